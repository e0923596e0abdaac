// Level 3, nail polish: layout, the player's eight tasks and their animation chains.
#include "levels/NailPoliseMakerView.h"

#include <cmath>

#include "app/Globals.h"
#include "app/Sound.h"
#include "engine/audio.h"

using namespace gw;
using View = NailPoliseMakerView;

namespace {
// Tools wait this far (design units) to the side of, or below, where they work.
constexpr float kPark = 1000;
// The plate, the cake and the cap wait further out.
constexpr float kFar = 1500;

// The kitchen tools breathe a little faster on the way down than on the way up (seconds).
constexpr Idle kKitchenPulse{
    .kind = Idle::Pulse, .scaleTo = 0.9f, .scaleBack = 1, .outSeconds = 0.4f, .backSeconds = 0.5f};
constexpr Idle kToolPulse = Pulse(0.85f);
constexpr Idle kHomePulse = Pulse(0.9f);
constexpr Idle kIndication = Blink(1.0f, 1.0f);

// Rest points of the tools (design units).
constexpr Vec2 kScoopHome{482, 401};
constexpr Vec2 kJugHome{510, 521};
constexpr Vec2 kMixHome{498, 414};
constexpr Vec2 kBowlFillPlace{180, 519};
// Where the hand shows the bowl the way to: the bottle's neck.
constexpr Vec2 kBottleMouth{491, 649};
constexpr Vec2 kKnifeHome{519, 635};
constexpr Vec2 kSpreadHome{524, 629};
constexpr Vec2 kPotPlace{379, 797};

// Stirring counts while the spoon's tip is over the bowl's inside.
constexpr Rect kStirArea{{170, 439}, {300, 180}};
// The bottle's neck: the bowl pours once its box reaches it.
constexpr Rect kBottleNeck{{428, 629}, {120, 60}};
// The stir counter's end value.
constexpr int kStirsToFinish = 100;

// Where the knife starts each cut and the two points it slides through.
struct CutPath {
    Vec2 start, first, second;
};
constexpr CutPath kCuts[] = {
    {{377, 405}, {339, 350}, {390, 296}},
    {{526, 405}, {554, 346}, {627, 314}},
};
}  // namespace

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

void View::AddLevelNodes() {
    // clang-format off
    static constexpr LayoutNode<View> kKitchen[] = {
        {.name = "Plate", .asset = "NailP_Step1_BGPlat.png", .pos = {320 - kFar, 547}, .slot = &View::plate_},
        {.name = "Cake", .asset = "NailP_Step1_Cake.png", .pos = {315 + kFar, 570}, .slot = &View::cake_},
        {.name = "CakeRing", .asset = "NailP_Step1_Cake_Ring.png", .pos = {322, 626}, .hidden = true,
         .idle = kIndication, .slot = &View::cakeRing_},
        {.name = "Bowl", .asset = "NailP_Step1_Bowl_1.png", .pos = {181 - kPark, 367}, .opacity = kSpent,
         .slot = &View::bowl_},
        {.name = "BowlCake", .asset = "NailP_Step1_Bowl_2.png", .pos = {165, 44}, .scale = {0, 0},
         .slot = &View::bowlCake_, .parent = &View::bowl_},
        {.name = "BowlWater", .asset = "NailP_Step2_Bowl_Water.png", .pos = {169, 53}, .scale = {0, 0},
         .slot = &View::bowlWater_, .parent = &View::bowl_},
        {.name = "BowlMix", .asset = "NailP_Step3_BowlAnim_1.png", .pos = {169, 53}, .opacity = 0,
         .slot = &View::bowlMix_, .parent = &View::bowl_},
        {.name = "BowlRim", .asset = "NailP_Step1_Bowl_3.png", .pos = {171, 32}, .parent = &View::bowl_},
        {.name = "SpoonScoop", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = {482 + kPark, 401}, .opacity = kSpent,
         .idle = kKitchenPulse, .slot = &View::spoonScoop_},
        {.name = "SpoonPiece", .asset = "NailP_Step1_Cake_CutPart.png", .pos = {51, 64}, .hidden = true,
         .slot = &View::spoonPiece_, .parent = &View::spoonScoop_},
        {.name = "WaterJug", .asset = "CakeMake_PanelTool_WaterJug.png", .pos = {510 + kPark, 521}, .opacity = kSpent,
         .idle = kKitchenPulse, .slot = &View::waterJug_},
    };
    // clang-format on
    BuildLayout<View>(this, kKitchen);
    bowlMix_->run(RepeatForever(
        Animate({"NailP_Step3_BowlAnim_1.png", "NailP_Step3_BowlAnim_2.png", "NailP_Step3_BowlAnim_3.png"}, 0.3f)));

    // The water leaves at the tip of the jug's spout (its top-left corner, in the jug's own units).
    tapWaterFx_ = AddParticles(waterJug_, "TapWater.plist", {12, 170}, ArtScale(), 30, false);
    tapWaterFx_->setName("TapWaterFx");
    tapWaterFx_->setRotation(75);

    // clang-format off
    static constexpr LayoutNode<View> kBottle[] = {
        {.name = "SpoonMix", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = {498 + kPark, 414}, .opacity = kSpent,
         .idle = kKitchenPulse, .slot = &View::spoonMix_},
        {.name = "PolishBox", .asset = "NailP_Step1_NailPolice_Box_1.png", .pos = {487 + kPark, 520},
         .slot = &View::polishBox_},
        {.name = "BoxLiquid", .asset = "NailP_Step1_NailPolice_Box_2.png", .pos = {148, 149}, .opacity = 0,
         .slot = &View::boxLiquid_, .parent = &View::polishBox_},
        {.name = "BoxColour", .asset = "NailP_Step8_Box_Color_1.png", .pos = {148, 149}, .opacity = 0,
         .slot = &View::boxColour_, .parent = &View::polishBox_},
        // Centred on the bottle once its size is known (below).
        {.name = "BoxFront", .asset = "NailP_Step1_NailPolice_Box_3.png", .pos = {}, .slot = &View::boxFront_,
         .parent = &View::polishBox_},
    };
    // clang-format on
    BuildLayout<View>(this, kBottle);
    Size box = polishBox_->contentSize();
    boxFront_->setPosition(box.width / 2, box.height / 2);

    liquidDropFx_ = AddParticles(content_, "Liq_Drop.plist", {453, 748}, ArtScale(), 30, false);
    liquidDropFx_->setName("LiquidDropFx");

    // clang-format off
    static constexpr LayoutNode<View> kShape[] = {
        {.name = "CutItem", .asset = "NailP_Step5_CutItem_1.png", .pos = {320 + kPark, 485}, .slot = &View::cutItem_},
        {.name = "CutGuide1", .asset = "NailP_Step5_Cut_Indication_1.png", .pos = {229, 490}, .hidden = true,
         .idle = kIndication, .series = &View::cutGuides_},
        {.name = "CutPart1", .asset = "NailP_Step5_CutPart_1.png", .pos = {320, 485}, .hidden = true,
         .series = &View::cutParts_},
        {.name = "CutGuide2", .asset = "NailP_Step5_Cut_Indication_2.png", .pos = {440, 497}, .hidden = true,
         .idle = kIndication, .series = &View::cutGuides_},
        {.name = "CutPart2", .asset = "NailP_Step5_CutPart_2.png", .pos = {320, 485}, .hidden = true,
         .series = &View::cutParts_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = {519 + kPark, 635}, .z = 4, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::knife_},
        {.name = "UseItem1", .asset = "NailP_Step6_UseItem_1.png", .pos = {317 + kPark, 570}, .slot = &View::useItem1_},
        {.name = "UseItem2", .asset = "NailP_Step6_UseItem_2.png", .pos = {316, 429}, .opacity = 0,
         .slot = &View::useItem2_},
        {.name = "UseTool", .asset = "NailP_Step6_UseTool.png", .pos = {524 + kPark, 629}, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::useTool_},
        {.name = "DarkPaint", .asset = "NailP_Step7_DarkNailPaint.png", .pos = {320 + kPark, 709},
         .slot = &View::darkPaint_},
        {.name = "ToolPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {320, 91 - kPark}, .slot = &View::toolPanel_},
        {.name = "PlacedTool1", .asset = "NailP_Step7_UseTool_1.png", .pos = {321, 606}, .hidden = true,
         .series = &View::placedTools_},
        {.name = "PlacedTool2", .asset = "NailP_Step7_UseTool_2.png", .pos = {320, 818}, .hidden = true,
         .series = &View::placedTools_},
        // The pieces wait shrunk to nothing on the panel's rest line and become live when they pop up.
        {.name = "PanelTool1", .asset = "NailP_Step7_PanelTool_1.png", .pos = {190, 90}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::panelTools_},
        {.name = "PanelTool2", .asset = "NailP_Step7_PanelTool_2.png", .pos = {485, 90}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::panelTools_},
        {.name = "ColourPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - kPark}, .z = 5,
         .slot = &View::colourPanel_},
    };
    // clang-format on
    BuildLayout<View>(this, kShape);

    // Seven colours at a pitch of 150 fill the content; it starts scrolled to its right end.
    colourStrip_ = MakeItemPanel(colourPanel_, {.name = "ColourScroll",
                                                .pos = {10, 0},
                                                .viewWidth = 609,
                                                .viewHeightFactor = 1.5f,
                                                .contentWidth = 1050,
                                                .offset = {-441, 0},
                                                .itemAsset = "Step7_ShapColor_%d.png",
                                                .itemName = "ColourItem%d",
                                                .count = 7,
                                                .firstX = 90,
                                                .spacing = 150,
                                                .firstTag = 2001});

    // clang-format off
    static constexpr LayoutNode<View> kFinish[] = {
        {.name = "ColourPot", .asset = "Step7_ShapUseColor_1.png", .pos = {379 + kPark, 797}, .z = 10, .opacity = kSpent,
         .slot = &View::colourPot_},
        {.name = "PolishCap", .asset = "NailP_Step9_NailPolise_Top.png", .pos = {312, 714 + kFar}, .z = 10,
         .slot = &View::polishCap_},
        {.name = "DropArrow", .asset = hint::kArrowAsset, .pos = {222, 624}, .hidden = true, .idle = Bounce(30, 0.8f),
         .flipY = true, .slot = &View::dropArrow_},
        {.name = "HandHint", .asset = hint::kHandAsset, .pos = kParked, .z = 10, .slot = &View::handHint_},
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {316, 415}, .z = 10, .hidden = true,
         .idle = Pulse(0.9f), .slot = &View::roundHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {357, 780}, .z = 10, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},
    };
    // clang-format on
    BuildLayout<View>(this, kFinish);
}

// ---- step bookkeeping ----

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    switch (step) {
        case 1:
            plate_->run(ElasticInOut(MoveBy(1.0f, {kFar, 0})));
            cake_->run(
                Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), ElasticInOut(MoveBy(1.0f, {-kFar, 0})), Call([this] {
                        audio().playEffect("Panel Entry.mp3");
                        spoonScoop_->run(Seq(ElasticInOut(MoveBy(1.0f, {-kPark, 0})), FadeTo(0, 255)));
                        bowl_->run(ElasticInOut(MoveBy(1.0f, {kPark, 0})));
                    })));
            break;
        case 2:
            bowl_->run(MoveTo(0.5f, {223, 519}));
            waterJug_->run(Seq(ElasticInOut(MoveBy(1.0f, {-kPark, 0})), FadeTo(0, 255)));
            break;
        case 3:
            bowl_->run(MoveTo(0.5f, {320, 519}));
            spoonMix_->run(Seq(ElasticInOut(MoveBy(1.0f, {-kPark, 0})), FadeTo(0, 255)));
            break;
        case 4:
            // The hand shows the way to the bottle while the bowl waits to be picked.
            bowl_->run(Seq(MoveTo(0.5f, kBowlFillPlace),
                           Call([this] { CallIndication(bowl_->position(), kBottleMouth); }), FadeTo(0.5f, 255)));
            polishBox_->run(MoveBy(0.5f, {-kPark, 0}));
            break;
        case 5:
            subCount = 1;
            cutItem_->run(ElasticInOut(MoveBy(1.0f, {-kPark, 0})));
            knife_->run(
                Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(MoveBy(1.0f, {-kPark, 0})), FadeTo(0.5f, 255)));
            break;
        case 6:
            useItem1_->run(MoveBy(0.5f, {-kPark, 0}));
            useTool_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), MoveBy(0.5f, {-kPark, 0}), FadeTo(0, 255)));
            break;
        case 7:
            darkPaint_->run(MoveBy(0.5f, {-kPark, 0}));
            toolPanel_->run(Seq(MoveBy(0.5f, {0, kPark}), Call([this] {
                                    for (int k = 1; k <= 2; ++k) {
                                        panelTools_[k - 1]->run(Seq(Delay(0.2f * float(k)),
                                                                    Sound("Tool Entry & Exit 1.mp3"),
                                                                    BackOut(ScaleTo(0.5f, 1)), FadeTo(0, 255)));
                                    }
                                })));
            break;
        case 8:
            // Once the palette is up it slides from its right end to its left end while input stays locked.
            polishBox_->run(Seq(MoveTo(0.5f, {313, 462}), Call([this] {
                                    colourPanel_->run(Seq(BackOut(MoveBy(0.5f, {0, kPark})),
                                                          Call([this] { PeekStrip(colourStrip_.view); })));
                                })));
            break;
        default:
            break;
    }
}

void View::NextStep() {
    ++step;
    scheduleOnce([this] { WhichStepEnter(); }, 0.5f);
}

// ---- step 1: scoop ----

void View::PickScoopSpoon() {
    Pick(spoonScoop_, 0.3f);
    cakeRing_->setVisible(true);
}

void View::MoveScoopSpoon(Vec2 p) {
    spoonScoop_->setPosition(p.x, p.y + 50);
    MoveProbe({p.x - 40, p.y - 30});
    if (ProbeMeets(cakeRing_->boundingBox())) ScoopCake();
}

void View::ScoopCake() {
    AcceptJob(spoonScoop_);
    cakeRing_->setVisible(false);
    spoonScoop_->setPosition(445, 764);
    spoonScoop_->run(Seq(BackIn(MoveBy(0.5f, {30, 30})), MoveBy(0.5f, {-50, -50}), Sound("Panel Entry.mp3"),
                         Call([this] {
                             spoonPiece_->setVisible(true);
                             cake_->setTexture("NailP_Step1_Cake_1.png");
                             StepDone(cake_);
                         }),
                         Delay(0.3f), Spawn(JumpBy(0.5f, {0, 0}, 40, 1), MoveTo(0.5f, {252, 612})), RotateBy(0.5f, -30),
                         MoveBy(0.5f, {-80, -80}), Call([this] {
                             spoonPiece_->run(ScaleTo(0.3f, 0));
                             bowlCake_->run(BackOut(ScaleTo(0.5f, 1)));
                         }),
                         Delay(0.5f), Call([this] { StepDone(bowl_); }), BackIn(MoveTo(0.5f, {445 - kPark, 764})),
                         Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                             plate_->run(BackOut(MoveBy(0.5f, {-kFar, 0})));
                             cake_->run(BackOut(MoveBy(0.5f, {-kFar, 0})));
                             NextStep();
                         })));
}

void View::DropScoopSpoon() {
    cakeRing_->setVisible(false);
    SendHome(spoonScoop_, kScoopHome, kHomePulse);
}

// ---- step 2: water ----

void View::PickWaterJug() {
    TapSound();
    waterJug_->setTag(1);
    waterJug_->stopAllActions();
    waterJug_->setScale(1);
    dropArrow_->setVisible(true);
    waterJug_->setTexture("CakeMake_UseTool_WaterJug.png");
}

void View::MoveWaterJug(Vec2 p) {
    waterJug_->setPosition(p.x, p.y + 50);
    if (Meets(waterJug_, dropArrow_)) PourWater();
}

void View::PourWater() {
    AcceptJob(waterJug_);
    dropArrow_->setVisible(false);
    Vec2 hit = waterJug_->position();
    waterJug_->run(Seq(Spawn(MoveTo(0.5f, {387, 693}), RotateBy(0.5f, -75)), Call([this] {
                           tapWaterFx_->start();
                           audio().playEffect("add_water.mp3", true);
                           bowlWater_->run(ScaleTo(4.0f, 1));
                           // The jug rises as it empties; the pour ends after 4 s.
                           waterJug_->run(Seq(MoveBy(2.0f, {0, 80}), Delay(2.0f), Call([this] {
                                                  audio().stopAllEffects();
                                                  tapWaterFx_->stopSystem();
                                                  StepDone(bowl_);
                                              })));
                       }),
                       Delay(4.5f), RotateTo(0.5f, 0), BackIn(MoveTo(0.5f, {hit.x - kPark, hit.y})),
                       Call([this] { NextStep(); })));
}

void View::DropWaterJug() {
    waterJug_->setTexture("CakeMake_PanelTool_WaterJug.png");
    dropArrow_->setVisible(false);
    SendHome(waterJug_, kJugHome, kHomePulse);
}

// ---- step 3: mix ----

void View::PickMixSpoon() {
    Pick(spoonMix_, 0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::StirMixture(Vec2 p) {
    spoonMix_->setPosition(p.x - 50, p.y + 50);
    MoveProbe({p.x - 120, p.y - 30});
    ToolStar()->setPosition(p.x - 150, p.y);
    if (!ProbeMeets(kStirArea)) {
        bowlMix_->pause();
        return;
    }
    // A new wobble only once the previous one has ended.
    if (!bowl_->runsAnyAction())
        bowl_->run(Seq(ScaleTo(0.5f, 0.98f, 1.05f), ScaleTo(0.5f, 1.05f, 0.98f), ScaleTo(0.5f, 1, 1)));
    bool mixed = Rub(bowlMix_, 3, 250);
    // The probe's delay lets the swirl resume at most once a second.
    if (!probe_->runsAnyAction()) {
        bowlMix_->resume();
        probe_->run(Delay(1.0f));
    }
    if (mixed) {
        bowlMix_->setOpacity(255);
        if (++subCount == kStirsToFinish) MixtureDone();
    }
}

void View::MixtureDone() {
    audio().stopAllEffects();
    ParkToolStar();
    bowlMix_->stopAllActions();
    // Unpaused, so that the bowl's later fade-out runs on it.
    bowlMix_->resume();
    bowlMix_->setScale(1);
    StepDoneAt({300, 497});
    audio().playEffect("Well_Done.mp3");
    bowlMix_->setTexture("NailP_Step3_BowlAnim_4.png");
    AcceptJob(spoonMix_);
    spoonMix_->run(Seq(BackIn(MoveBy(0.5f, {-kPark, 0})), Call([this] { subCount = 0; })));
    background_->run(Seq(Delay(1.0f), Call([this] { NextStep(); })));
}

void View::DropMixSpoon() {
    bowlMix_->pause();
    audio().stopAllEffects();
    ParkToolStar();
    SendHome(spoonMix_, kMixHome, PopUp());
}

// ---- step 4: fill ----

void View::PickBowl() {
    TapSound();
    HideIndication();
    bowl_->setTag(1);
    bowl_->setLocalZOrder(5);
}

void View::MoveBowl(Vec2 p) {
    bowl_->setPosition(p.x, p.y + 50);
    if (bowl_->boundingBox().intersectsRect(kBottleNeck)) FillBottle();
}

void View::FillBottle() {
    AcceptJob(bowl_);
    Vec2 hit = bowl_->position();
    bowl_->run(Seq(Spawn(MoveTo(0.5f, {450, 891}), RotateBy(0.5f, 75)), Call([this] {
                       for (Sprite* layer : {bowlCake_, bowlWater_, bowlMix_}) layer->run(FadeTo(3.0f, 0));
                       liquidDropFx_->start();
                       audio().playEffect("add_water.mp3", true);
                       boxLiquid_->run(Seq(FadeTo(3.0f, 255), Call([this] {
                                               liquidDropFx_->stopSystem();
                                               audio().stopAllEffects();
                                               StepDone(polishBox_);
                                           })));
                   }),
                   Delay(3.0f), RotateTo(0.3f, 0), BackIn(MoveTo(0.5f, {hit.x - kPark, hit.y})),
                   Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                       Vec2 at = polishBox_->position();
                       polishBox_->run(BackIn(MoveTo(0.5f, {at.x + kPark, at.y})));
                       NextStep();
                   })));
}

void View::DropBowl() {
    bowl_->setTag(0);
    bowl_->setPosition(kBowlFillPlace);
    CallIndication(bowl_->position(), kBottleMouth);
}

// ---- step 5: cut ----

void View::PickKnife() {
    Pick(knife_, 0.2f);
    cutGuides_[subCount - 1]->setVisible(true);
}

void View::MoveKnife(Vec2 p) {
    knife_->setPosition(p.x, p.y + 50);
    if (Meets(knife_, cutGuides_[subCount - 1])) CutAlongGuide();
}

void View::CutAlongGuide() {
    const CutPath& cut = kCuts[subCount - 1];
    cutGuides_[subCount - 1]->setVisible(false);
    knife_->setPosition(cut.start);
    AcceptJob(knife_);
    audio().playEffect("Knief.mp3");
    knife_->run(Seq(Delay(0.5f), MoveTo(0.3f, cut.first), MoveTo(0.3f, cut.second), Call([this] {
                        Sprite* part = cutParts_[subCount - 1];
                        part->setVisible(true);
                        part->run(Seq(MoveTo(1.0f, {-500, part->position().y}), FadeTo(0, 0)));
                        ++subCount;
                        cutItem_->setTexture(Numbered("NailP_Step5_CutItem_%d.png", subCount));
                        StepDone(cutItem_);
                    }),
                    Delay(0.5f), BackIn(MoveTo(0.5f, kKnifeHome)), Call([this] {
                        if (subCount == 3)
                            CuttingDone();
                        else
                            knife_->setOpacity(255);
                    })));
}

void View::CuttingDone() {
    Spend(knife_);
    subCount = 0;
    audio().playEffect("Panel Exit.mp3");
    knife_->run(BackIn(MoveBy(0.5f, {kPark, 0})));
    cutItem_->setTexture("NailP_Step5_CutItem_3.png");
    StepDone(cutItem_);
    cutItem_->run(Seq(BackOut(ScaleTo(0.3f, 1.1f)), ScaleTo(0.3f, 1), Delay(0.5f), BackIn(MoveBy(0.5f, {-kPark, 0})),
                      Sound("Panel Entry.mp3"), Call([this] { NextStep(); })));
}

void View::DropKnife() {
    cutGuides_[subCount - 1]->setVisible(false);
    audio().stopAllEffects();
    ParkToolStar();
    SendHome(knife_, kKnifeHome, PopUp());
}

// ---- step 6: spread ----

void View::PickSpreadTool() {
    Pick(useTool_, 0.3f);
    roundHint_->setVisible(true);
}

void View::SpreadFinish(Vec2 p) {
    useTool_->setPosition(p.x, p.y + 50);
    MoveProbe({p.x - 50, p.y + 20});
    if (!ProbeMeets(useItem2_->boundingBox())) return;
    roundHint_->setVisible(false);
    RubSound("Mask Spread.mp3");
    // 2 per rubbing move: the finish is complete after 125 moves.
    if (!Rub(useItem2_, 2, 250)) return;
    StepDone(useItem2_);
    useItem2_->setOpacity(255);
    AcceptJob(useTool_);
    useTool_->run(Seq(Delay(1.0f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {kPark, 0})), Sound("Panel Entry.mp3"),
                      Call([this] {
                          useItem1_->run(MoveBy(0.5f, {-kPark, 0}));
                          useItem2_->run(MoveBy(0.5f, {-kPark, 0}));
                          NextStep();
                      })));
}

void View::DropSpreadTool() {
    roundHint_->setVisible(false);
    SendHome(useTool_, kSpreadHome, kHomePulse);
}

// ---- step 7: place ----

void View::PickPanelPiece(int index) {
    TapSound();
    draggingPanelTool = true;
    panelToolIndex = index;
}

void View::MovePanelPiece(Vec2 p) {
    Sprite* piece = panelTools_[panelToolIndex - 1];
    Sprite* place = placedTools_[panelToolIndex - 1];
    if (DragWithProbe(piece, {p.x, p.y + 50}, place->boundingBox()) && !place->isVisible()) PlacePiece();
}

void View::PlacePiece() {
    draggingPanelTool = false;
    // The dragged piece stays where it is, invisible and no longer live.
    panelTools_[panelToolIndex - 1]->setOpacity(0);
    Sprite* place = placedTools_[panelToolIndex - 1];
    place->setVisible(true);
    StepDone(place);
    if (!placedTools_[0]->isVisible() || !placedTools_[1]->isVisible()) return;
    darkPaint_->run(Seq(FadeTo(0.5f, 0), Sound("Panel Entry.mp3"), Call([this] {
                            for (Sprite* placed : placedTools_) placed->run(BackIn(MoveBy(0.5f, {-kPark, 0})));
                            toolPanel_->run(MoveBy(0.5f, {0, -kPark}));
                            NextStep();
                        })));
}

void View::DropPanelPiece() {
    draggingPanelTool = false;
    Sprite* piece = panelTools_[panelToolIndex - 1];
    piece->setPosition(panelToolIndex == 1 ? panelToolHome1 : panelToolHome2);
    piece->setScale(0);
    piece->run(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.5f, 1.0f)));
}

// ---- step 8: colour and cap ----

void View::ChooseColour(int i) {
    TapSound();
    LockInput(1.0f);
    chosenColour = i;
    colourStrip_.items[i - 1]->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)));
    colourPot_->setTexture(Numbered("Step7_ShapUseColor_%d.png", i));
    // A pot already in place only takes the new colour.
    if (std::abs(colourPot_->position().x - kPotPlace.x) < 0.5f) return;
    colourPot_->run(Seq(ElasticInOut(MoveTo(1.0f, kPotPlace)), FadeTo(0, 255), Call([this] {
                            tapHint_->setPosition(colourPot_->position());
                            tapHint_->setVisible(true);
                        })));
}

void View::PourColour() {
    tapHint_->setVisible(false);
    TapSound();
    Spend(colourPot_);
    LockInput(5.0f);
    colourPot_->run(Seq(Delay(4.0f), BackOut(MoveBy(0.5f, {kPark, 0}))));
    ShowNext();
    boxColour_->setOpacity(0);
    boxColour_->setTexture(Numbered("NailP_Step8_Box_Color_%d.png", chosenColour));
    boxColour_->run(Seq(Delay(2.0f), FadeTo(1.0f, 255), Call([this] { StepDoneAt({319, 479}); })));
    for (int i = 1; i <= 5; ++i) {
        auto drop = Sprite::create(Numbered("NailP_Step8_Box_Color_Drop_%d.png", chosenColour));
        drop->setName(Numbered("ColourDrop%d", i));
        drop->setPosition(327, 691);
        drop->setScale(0);
        content_->addChild(drop, 0);
        drop->run(Seq(Delay(0.4f * float(i)), Spawn(MoveBy(0.3f, {0, -50}), ScaleTo(0.1f, 1)), Sound("Drop.mp3"),
                      RemoveSelf()));
    }
}

void View::CloseBottle() {
    // The level ends once: the palette leaves with its touch off, and a pot a later colour brought back
    // leaves with its hint, so nothing can pour or show Next again.
    colourStrip_.view->setTouchEnabled(false);
    tapHint_->setVisible(false);
    colourPot_->stopAllActions();
    Spend(colourPot_);
    colourPot_->setPosition(kPotPlace + Vec2{kPark, 0});
    colourPanel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kPark})), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                              polishCap_->run(MoveBy(0.5f, {0, -kFar}));
                              LevelComplete();
                          })));
}

// ---- touches ----

void View::TouchBegan(Vec2 p) {
    auto takes = [p](Sprite* tool) { return IsLive(tool) && Contains(tool, p); };
    if (takes(spoonScoop_))
        PickScoopSpoon();
    else if (takes(waterJug_))
        PickWaterJug();
    else if (takes(spoonMix_))
        PickMixSpoon();
    else if (takes(bowl_))
        PickBowl();
    else if (takes(knife_))
        PickKnife();
    else if (takes(useTool_))
        PickSpreadTool();

    if (takes(panelTools_[0]))
        PickPanelPiece(1);
    else if (takes(panelTools_[1]))
        PickPanelPiece(2);

    if (takes(colourPot_)) PourColour();
}

void View::TouchMoved(Vec2 p) {
    p = FingerFloor(p);
    if (Held(spoonScoop_)) MoveScoopSpoon(p);
    if (Held(waterJug_)) MoveWaterJug(p);
    if (Held(spoonMix_)) StirMixture(p);
    if (Held(bowl_)) MoveBowl(p);
    if (Held(knife_)) MoveKnife(p);
    if (Held(useTool_)) SpreadFinish(p);
    if (draggingPanelTool) MovePanelPiece(p);
}

void View::TouchEnded(Touch* touch, Vec2 p) {
    if (Held(spoonScoop_))
        DropScoopSpoon();
    else if (Held(waterJug_))
        DropWaterJug();
    else if (Held(spoonMix_))
        DropMixSpoon();
    else if (Held(bowl_))
        DropBowl();
    else if (Held(knife_))
        DropKnife();
    else if (Held(useTool_))
        DropSpreadTool();

    if (draggingPanelTool) DropPanelPiece();

    if (auto at = TapOnStrip(touch, colourStrip_.view))
        if (int i = LiveItemAt(colourStrip_.items, *at)) ChooseColour(i);
}
