// The toolbox level's batter: the ingredients one by one, the blender, and the pour into the baking tray.
#include "levels/toolbox/Batter.h"

#include "app/Globals.h"
#include "app/Sound.h"
#include "engine/audio.h"
#include "hud/SettingPanel.h"
#include "levels/toolbox/Oven.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// Tag of a pouring tool's back-and-forth motion, so that the pour can end it.
constexpr int kMotionTag = 77;
// What an ingredient does once it has reached the bowl.
enum class Job { Pour, CrackEgg, AddButter, Blend };
// What the finger carries: a piece of the panel tool (the flour spoon, the egg, a butter, the spice
// spoon), or the tool itself (sugar, milk, blender), which then hides in the panel.
enum class Carried { Piece, Tool };
// How a pour gets to its pouring point and moves while it pours: shaken over the bowl, sprinkled from
// the side, or tipped in.
enum class Tilt { Shake, Sprinkle, Tip };

// One ingredient: its panel tool, its job at the bowl and how it is carried and poured.
struct Ingredient {
    ToolSpot spot;
    Job job;
    Carried carried = Carried::Piece;
    bool arrow = true;  // the drop arrow shows over the bowl while it is carried
    float lift = 50;    // how far above the finger it rides (design units)
    Tilt tilt = Tilt::Shake;
    const char* pourSound = "washing powder.mp3";
    bool leavesAfterPour = false;  // its panel tool leaves once poured
    const char* loop = nullptr;    // a sound that loops while it is held
};
// The hand blender is held above the finger so that its blade guard dips into the batter where the
// finger rubs.
constexpr float kBlenderLift = 145;
// The seven ingredients in the order they come (index 1..7 at 0..6); the panel tools wait to the right.
// clang-format off
constexpr Ingredient kIngredients[7] = {
    // flour
    {.spot = {.home = {512, 731}, .entry = {kOff, 0}}, .job = Job::Pour, .leavesAfterPour = true},
    // sugar
    {.spot = {.home = {96, 707}, .entry = {kOff, 0}}, .job = Job::Pour, .carried = Carried::Tool,
     .tilt = Tilt::Sprinkle, .leavesAfterPour = true},
    // egg
    {.spot = {.home = {485, 644}, .entry = {kOff, 0}}, .job = Job::CrackEgg, .arrow = false},
    // two pieces of butter
    {.spot = {.home = {485, 644}, .entry = {kOff, 0}}, .job = Job::AddButter},
    // spice
    {.spot = {.home = {487, 700}, .entry = {kOff, 0}}, .job = Job::Pour, .leavesAfterPour = true},
    // milk
    {.spot = {.home = {506, 745}, .entry = {kOff, 0}}, .job = Job::Pour, .carried = Carried::Tool,
     .tilt = Tilt::Tip, .pourSound = "add_water.mp3"},
    // blender
    {.spot = {.home = {400, 566}, .entry = {kOff, 0}}, .job = Job::Blend, .carried = Carried::Tool,
     .lift = kBlenderLift, .loop = "GlanderSoundEffect.mp3"},
};
// clang-format on
// The mixing bowl works in the middle and waits to the left; once full it waits by the tray.
constexpr ToolSpot kMixBowl{.home = {310, 410}, .entry = {-kOff, 0}};
constexpr Vec2 kBowlByTray{227, 655};
// The baking tray: the oven takes it, gives it back and puts it back here when it is released outside.
constexpr ToolSpot kBakeTray{.home = {325, 389}, .entry = {kOff, 0}};
}  // namespace

void View::Batter::Build() {
    // clang-format off
    static constexpr LayoutNode<Batter> kLayout[] = {
        // The mixing bowl and what grows in it.
        {.name = "MixBowl", .asset = "BoxMk_Bowl_1.png", .pos = kMixBowl.Parked(), .opacity = kSpent,
         .slot = &Batter::mixBowlSprite_},
        {.name = "BowlItem1", .asset = "BoxMk_Bowl_Use_Item_1.png", .pos = {235, 128}, .scale = {0, 0},
         .parent = &Batter::mixBowlSprite_, .series = &Batter::bowlItems_},
        {.name = "BowlItem2", .asset = "BoxMk_Bowl_Use_Item_2.png", .pos = {244, 121}, .scale = {0, 0},
         .parent = &Batter::mixBowlSprite_, .series = &Batter::bowlItems_},
        {.name = "BowlItem3", .asset = "BoxMk_Bowl_Use_Item_3.png", .pos = {255, 132}, .scale = {0, 0},
         .parent = &Batter::mixBowlSprite_, .series = &Batter::bowlItems_},
        {.name = "BowlItem4", .asset = "BoxMk_Bowl_Use_Item_4.png", .pos = {175, 129}, .z = 1, .scale = {0, 0},
         .parent = &Batter::mixBowlSprite_, .series = &Batter::bowlItems_},
        {.name = "BowlItem5", .asset = "BoxMk_Bowl_Use_Item_5.png", .pos = {230, 133}, .z = 1, .scale = {0, 0},
         .parent = &Batter::mixBowlSprite_, .series = &Batter::bowlItems_},
        {.name = "BowlItem6", .asset = "BoxMk_Bowl_Use_Item_6.png", .pos = {229, 141}, .z = 1, .scale = {0, 0},
         .parent = &Batter::mixBowlSprite_, .series = &Batter::bowlItems_},
        {.name = "BowlButter2", .asset = "BoxMk_Bowl_Use_Item_4.png", .pos = {299, 156}, .scale = {0, 0},
         .slot = &Batter::bowlButter2_, .parent = &Batter::mixBowlSprite_},
        {.name = "MixAnim", .asset = "BoxMk_Mix_Anim_1.png", .pos = {229, 141}, .z = 1, .opacity = 0,
         .slot = &Batter::mixAnim_, .parent = &Batter::mixBowlSprite_},
        {.name = "MixBowlFront", .asset = "BoxMk_Bowl_2.png", .pos = {}, .z = 1, .slot = &Batter::mixBowlFront_,
         .parent = &Batter::mixBowlSprite_},
        {.name = "EggAnim", .asset = "BoxMk_Egg_Anim_1.png", .pos = {303, 586}, .hidden = true,
         .slot = &Batter::eggAnim_},

        // The ingredients, parked right of where they work.
        {.name = "PanelTool1", .asset = "BoxMk_PanelTool_Flour.png", .pos = kIngredients[0].spot.Parked(), .opacity = kSpent,
         .series = &Batter::panelSprites_},
        {.name = "PanelTool2", .asset = "BoxMk_PanelTool_Sugar.png", .pos = kIngredients[1].spot.Parked(), .opacity = kSpent,
         .series = &Batter::panelSprites_},
        {.name = "PanelTool3", .asset = "BoxMk_PanelTool_EggPlat.png", .pos = kIngredients[2].spot.Parked(), .opacity = kSpent,
         .series = &Batter::panelSprites_},
        {.name = "PanelTool4", .asset = "BoxMk_PanelTool_EggPlat.png", .pos = kIngredients[3].spot.Parked(), .opacity = kSpent,
         .series = &Batter::panelSprites_},
        {.name = "PanelTool5", .asset = "BoxMk_PanelTool_Hot_Masala.png", .pos = kIngredients[4].spot.Parked(), .opacity = kSpent,
         .series = &Batter::panelSprites_},
        {.name = "PanelTool6", .asset = "BoxMk_PanelTool_Milk.png", .pos = kIngredients[5].spot.Parked(), .opacity = kSpent,
         .series = &Batter::panelSprites_},
        {.name = "PanelTool7", .asset = "BoxMk_Use_Blander_1.png", .pos = kIngredients[6].spot.Parked(), .opacity = kSpent,
         .series = &Batter::panelSprites_},
        {.name = "FlourSpoon", .asset = "BoxMk_PanelTool_Flour_Spoon.png", .pos = {543 + kOff, 851},
         .slot = &Batter::flourSpoon_},
        {.name = "UseTool1", .asset = "BoxMk_PanelTool_Flour_Spoon.png", .pos = kParked, .series = &Batter::useTools_},
        {.name = "UseTool2", .asset = "BoxMk_PanelTool_Sugar.png", .pos = kParked, .series = &Batter::useTools_},
        {.name = "UseTool3", .asset = "BoxMk_UseTool_Egg.png", .pos = kParked, .series = &Batter::useTools_},
        {.name = "UseTool4", .asset = "BoxMk_Bowl_Use_Item_4.png", .pos = kParked, .series = &Batter::useTools_},
        {.name = "UseTool5", .asset = "BoxMk_PanelTool_Hot_Masala_Spoon.png", .pos = kParked,
         .series = &Batter::useTools_},
        {.name = "UseTool6", .asset = "BoxMk_UseTool_Milk.png", .pos = kParked, .series = &Batter::useTools_},
        {.name = "UseTool7", .asset = "BoxMk_Use_Blander_1.png", .pos = kParked, .series = &Batter::useTools_},
        {.name = "BakeTray", .asset = "BoxMk_Step8_Bowl_1.png", .pos = kBakeTray.Parked(), .z = 2, .opacity = kSpent,
         .slot = &Batter::bakeTraySprite_},
        {.name = "TrayBatter1", .asset = "BoxMk_Step8_Box_Liq_1.png", .pos = {299, 215}, .opacity = 0,
         .slot = &Batter::trayBatter1_, .parent = &Batter::bakeTraySprite_},
        {.name = "TrayBatter2", .asset = "BoxMk_Step8_Box_Liq_2.png", .pos = {299, 215}, .opacity = 0,
         .slot = &Batter::trayBatter2_, .parent = &Batter::bakeTraySprite_},
    };
    // clang-format on
    v.BuildLayout<Batter>(this, kLayout);
    mixBowl_.Attach(mixBowlSprite_, kMixBowl);
    bakeTray_.Attach(bakeTraySprite_, kBakeTray);
    panelTools_.reserve(panelSprites_.size());
    for (size_t i = 0; i < panelSprites_.size(); ++i)
        panelTools_.emplace_back(v.probe_).Attach(panelSprites_[i], kIngredients[i].spot);
    mixBowlFront_->setPosition(Centre(mixBowl_.node()));
    useTools_[6]->run(RepeatForever(
        Animate({"BoxMk_Use_Blander_1.png", "BoxMk_Use_Blander_2.png", "BoxMk_Use_Blander_3.png"}, 0.1f)));

    // The first bake is the batter's: the raw batter turns into the baked one.
    v.oven_->Load(1, bakeTray_, trayBatter1_, trayBatter2_);
}

void View::Batter::BuildPlatesAndStreams() {
    // Plates carry their pieces; the spice jar its spoon.
    auto piece = [](Sprite* parent, const char* name, const char* asset, Vec2 pos) {
        auto s = Sprite::create(asset);
        s->setName(name);
        s->setPosition(pos);
        s->setTag(0);
        parent->addChild(s);
        return s.get();
    };
    plateEgg_ = piece(panelSprites_[2], "PlateEgg", "BoxMk_UseTool_Egg.png", {136, 96});
    plateButter_.push_back(piece(panelSprites_[3], "PlateButter1", "BoxMk_PanelTool_Butter.png", {189, 93}));
    plateButter_.push_back(piece(panelSprites_[3], "PlateButter2", "BoxMk_PanelTool_Butter.png", {92, 79}));
    spiceSpoon_ = piece(panelSprites_[4], "SpiceSpoon", "BoxMk_PanelTool_Hot_Masala_Spoon.png", {140, 159});
    pieces_ = {flourSpoon_, nullptr, plateEgg_, nullptr, spiceSpoon_, nullptr, nullptr};

    // The streams, stopped until a pour starts them.
    auto stream = [this](Node* parent, const char* file, Vec2 pos) {
        return v.AddParticles(parent, file, pos, ArtScale(), 30, false);
    };
    streams_[0] = stream(v.content_, "pourFlour.plist", {374, 587});
    streams_[1] = stream(useTools_[1], "SugarParticle.plist", {103, 274});
    streams_[1]->setRotation(-150);
    streams_[4] = stream(v.content_, "HotPowderPart.plist", {374, 550});
    streams_[5] = stream(v.content_, "MilkDrop.plist", {330, 651});
    batterStream_ = stream(v.content_, "BowlLiqDropPart.plist", {240, 504});
}

void View::Batter::Enter() {
    mixBowl_.node()->run(Seq(BackOut(mixBowl_.InFromPark(0.5f)), Call([this] { ToolCome(); })));
}

void View::Batter::ToolCome() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    if (toolIndex_ == 1) flourSpoon_->run(BackOut(MoveTo(0.5f, {543, 851})));
    Tool& tool = panelTools_[toolIndex_ - 1];
    tool.Enter(Seq(BackOut(tool.ToHome(0.5f)), Call([this] { ArrivalHint(); })));
}

void View::Batter::ArrivalHint() {
    Sprite* tool = panelTools_[toolIndex_ - 1].node();
    switch (kIngredients[toolIndex_ - 1].job) {
        case Job::Blend:
            v.handHint_->stopAllActions();
            v.handHint_->setRotation(0);
            v.handHint_->setPosition(484, 530);
            v.handHint_->run(Forever(MoveBy(1, {-300, 0}), MoveBy(1, {300, 0})));
            break;
        case Job::CrackEgg:
            v.CallIndication(tool->position(), {531, 454}, kHand);
            break;
        case Job::Pour:
        case Job::AddButter:
            v.CallIndication(tool->position(), mixBowl_.node()->position() + Vec2{0, 70}, kHand);
            break;
    }
}

void View::Batter::PickPanelTool(Vec2 p) {
    const Ingredient& ingredient = kIngredients[toolIndex_ - 1];
    Tool& tool = panelTools_[toolIndex_ - 1];
    tool.Take();
    useTools_[toolIndex_ - 1]->setPosition(p);
    v.HideIndication();
    if (ingredient.loop) audio().playEffect(ingredient.loop, true);
    if (ingredient.arrow) v.dropArrow_->setVisible(true);
    (ingredient.carried == Carried::Tool ? tool.node() : CarriedPiece())->setVisible(false);
}

void View::Batter::DragPanelTool(Vec2 p) {
    const Ingredient& ingredient = kIngredients[toolIndex_ - 1];
    Sprite* use = useTools_[toolIndex_ - 1];
    use->setPosition(p + Vec2{0, ingredient.lift});
    bool there = false;
    switch (ingredient.job) {
        case Job::Blend:
            v.probe_.MoveTo(p + Vec2{-70, -50});
            if (v.probe_.Meets({{113, 370}, {300, 100}})) Blend();
            return;
        case Job::CrackEgg:
            there = use->boundingBox().intersectsRect({{494, 422}, {50, 50}});
            break;
        case Job::Pour:
        case Job::AddButter:
            there = Meets(use, v.dropArrow_);
            break;
    }
    if (!there) return;
    v.dropArrow_->setVisible(false);
    panelTools_[toolIndex_ - 1].Spend();
    if (ingredient.job == Job::CrackEgg)
        CrackEgg();
    else if (ingredient.job == Job::AddButter)
        AddButter();
    else
        Pour();
}

void View::Batter::Pour() {
    const Ingredient& ingredient = kIngredients[toolIndex_ - 1];
    const int tool = toolIndex_;
    Sprite* use = useTools_[tool - 1];
    Vec2 dropped = use->position();
    ParticleSystem* stream = streams_[tool - 1];
    ActionPtr toPourPoint;
    ActionPtr motion;
    switch (ingredient.tilt) {
        case Tilt::Shake:
            toPourPoint = MoveTo(0.5f, {412, 616});
            motion = Forever(RotateBy(0.5f, -10), RotateBy(0.5f, 10));
            break;
        case Tilt::Sprinkle:
            toPourPoint = Seq(MoveTo(0.5f, {210, 672}), RotateBy(0.5f, 150));
            motion = Forever(MoveBy(0.5f, {-50, 50}), MoveBy(0.5f, {50, -50}));
            break;
        case Tilt::Tip:
            toPourPoint = Spawn(MoveTo(0.5f, {477, 635}), RotateBy(0.5f, -75));
            break;
    }
    const char* sound = ingredient.pourSound;
    Sprite* item = bowlItems_[tool - 1];
    use->run(Seq(toPourPoint, Call([use, motion, stream, sound, item] {
                     if (motion) use->run(motion)->setTag(kMotionTag);
                     stream->start();
                     audio().playEffect(sound, true);
                     item->run(ScaleTo(4, 1));
                 }),
                 Delay(4), Call([this, use, stream, tool, &ingredient] {
                     use->stopActionByTag(kMotionTag);
                     stream->stopSystem();
                     audio().stopAllEffects();
                     v.StepDoneAt(mixBowl_.node()->position() + Vec2{0, 20});
                     if (ingredient.leavesAfterPour) panelTools_[tool - 1].node()->run(BackIn(MoveBy(0.5f, {kOff, 0})));
                 }),
                 RotateTo(0.3f, 0), BackIn(MoveTo(0.5f, dropped - Vec2{kOff, 0})), Call([this] {
                     ++toolIndex_;
                     ToolCome();
                 })));
}

void View::Batter::CrackEgg() {
    Sprite* egg = useTools_[2];
    panelTools_[2].node()->run(MoveBy(0.5f, {kOff, 0}));
    egg->run(JumpBy(1, {0, 0}, 30, 3));
    egg->run(
        Seq(Place({527, 492}), Delay(1), Sound("egg_crack.mp3"), MoveTo(0.5f, {314, 667}), Call([this, egg] {
                egg->setVisible(false);
                eggAnim_->setVisible(true);
                eggAnim_->run(Animate({"BoxMk_Egg_Anim_1.png", "BoxMk_Egg_Anim_2.png", "BoxMk_Egg_Anim_3.png"}, 0.3f));
                bowlItems_[2]->run(BackOut(ScaleTo(0.5f, 1)));
            }),
            Delay(1), Call([this] {
                eggAnim_->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
                v.StepDoneAt(mixBowl_.node()->position() + Vec2{0, 20});
                ++toolIndex_;
                ToolCome();
            })));
}

void View::Batter::AddButter() {
    Sprite* butter = useTools_[3];
    butter->setPosition(320, 592);
    butter->run(
        Seq(MoveTo(0.5f, {317, 401}), Place(kParked), Call([this] {
                v.Tool_Complete_Particle(mixBowl_.node()->position() + Vec2{0, 20}, false);
                (butterCount_ == 1 ? bowlItems_[3] : bowlButter2_)->run(BackOut(ScaleTo(0.5f, 1)));
                ++butterCount_;
                Tool& plate = panelTools_[3];
                if (butterCount_ > 2) {
                    v.hud_->play_vocal();
                    plate.node()->run(Seq(MoveBy(0.5f, {kOff, 0}), Call([this] {
                                              ++toolIndex_;
                                              ToolCome();
                                          })));
                } else {
                    plate.Ready();
                    v.CallIndication(plate.node()->position(), mixBowl_.node()->position() + Vec2{0, 70}, kHand);
                }
            })));
}

void View::Batter::Blend() {
    v.dropArrow_->setVisible(false);
    if (!Rub(mixAnim_, 5, 250)) return;
    mixAnim_->setOpacity(255);
    if (++blendMoves_ == 150) {
        FinishBlending();
        return;
    }
    if (!mixAnim_->runsAnyAction()) {
        mixAnim_->run(Animate(
            {"BoxMk_Mix_Anim_1.png", "BoxMk_Mix_Anim_2.png", "BoxMk_Mix_Anim_3.png", "BoxMk_Mix_Anim_4.png"}, 0.3f));
    }
}

void View::Batter::FinishBlending() {
    for (Sprite* item : bowlItems_) item->setVisible(false);
    bowlButter2_->setScale(0);
    panelTools_[6].Spend();
    mixAnim_->stopAllActions();
    mixAnim_->setTexture("BoxMk_Mix_Anim_5.png");
    Sprite* use = useTools_[6];
    use->stopAllActions();
    audio().stopAllEffects();
    v.Tool_Complete_Particle(mixBowl_.node()->position() + Vec2{0, 20}, false);
    use->run(BackIn(MoveTo(0.5f, use->position() - Vec2{kOff, 0})));
    // The full bowl waits by the tray it is poured into.
    // It takes the finger once the hand starts showing it the way, half a second after it has arrived.
    mixBowl_.Enter(Seq(Delay(1), Sound("Panel Entry.mp3"), Call([this] {
                           bakeTraySprite_->run(MoveBy(0.5f, {-kOff, 0}));
                       }),
                       MoveTo(0.5f, kBowlByTray), Delay(0.5f), Call([this] {
                           v.CallIndication(mixBowl_.node()->position(), bakeTraySprite_->position(), kHand);
                       })));
}

void View::Batter::DropPanelTool() {
    const Ingredient& ingredient = kIngredients[toolIndex_ - 1];
    Tool& tool = panelTools_[toolIndex_ - 1];
    if (ingredient.loop) audio().stopAllEffects();
    if (ingredient.carried == Carried::Piece) CarriedPiece()->setVisible(true);
    tool.Ready();
    tool.node()->setVisible(true);
    useTools_[toolIndex_ - 1]->setPosition(kParked);
    v.dropArrow_->setVisible(false);
    ArrivalHint();
}

Sprite* View::Batter::CarriedPiece() const {
    return kIngredients[toolIndex_ - 1].job == Job::AddButter ? plateButter_[butterCount_ - 1]
                                                              : pieces_[toolIndex_ - 1];
}

void View::Batter::PickMixBowl() {
    v.dropArrow_->setPosition(320, 482);
    v.dropArrow_->setVisible(true);
    mixBowl_.Take();
    mixBowl_.node()->setLocalZOrder(3);
    v.HideIndication();
}

void View::Batter::DragMixBowl(Vec2 p) {
    mixBowl_.Follow(p + Vec2{0, 50});
    if (Meets(mixBowl_.node(), v.dropArrow_)) PourBatter();
}

void View::Batter::PourBatter() {
    v.dropArrow_->setVisible(false);
    mixBowl_.Spend();
    Vec2 dropped = mixBowl_.node()->position();
    mixBowl_.node()->run(Seq(Spawn(MoveTo(0.5f, {190, 713}), RotateBy(0.5f, 90)), Call([this] {
                                 batterStream_->start();
                                 audio().playEffect("add_water.mp3", true);
                                 mixAnim_->run(FadeTo(4, 0));
                                 trayBatter1_->run(FadeTo(4, 255));
                             }),
                             Delay(4), Call([this] {
                                 batterStream_->stopSystem();
                                 audio().stopAllEffects();
                                 v.Tool_Complete_Particle(mixBowl_.node()->position() + Vec2{0, 20}, false);
                             }),
                             RotateTo(0.3f, 0), BackIn(MoveTo(0.5f, dropped - Vec2{kOff, 0})),
                             Call([this] { v.oven_->Arrive(0.8f); })));
}

void View::Batter::DropMixBowl() {
    v.dropArrow_->setVisible(false);
    mixBowl_.Ready();
    mixBowl_.node()->setLocalZOrder(1);
    mixBowl_.node()->setPosition(kBowlByTray);
    v.CallIndication(kBowlByTray, bakeTraySprite_->position(), kHand);
}

void View::Batter::Began(Vec2 p) {
    if (panelTools_[toolIndex_ - 1].Takes(p)) PickPanelTool(p);
    if (mixBowl_.Takes(p)) PickMixBowl();
    v.oven_->Tapped(p);
    if (v.oven_->ItemTakes(p)) v.oven_->Pick();
}

void View::Batter::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (panelTools_[toolIndex_ - 1].IsHeld()) DragPanelTool(p);
    if (mixBowl_.IsHeld()) DragMixBowl(p);
    if (v.oven_->ItemHeld()) v.oven_->Drag(p);
}

void View::Batter::Ended(Touch* touch, Vec2 p) {
    if (panelTools_[toolIndex_ - 1].IsHeld()) DropPanelTool();
    if (mixBowl_.IsHeld()) DropMixBowl();
    if (v.oven_->ItemHeld()) v.oven_->Drop();
}
