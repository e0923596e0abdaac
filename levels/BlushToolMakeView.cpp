// Level 2, the blush kit: the shared scene build and touch pipeline of the ten step scenes, and each
// step's layout, tasks and animation chains.
#include "levels/BlushToolMakeView.h"

#include <cmath>

#include "app/Globals.h"
#include "app/Sound.h"
#include "bridge/BannerSqueeze.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/renderer.h"

using namespace gw;
using View = BlushToolMakeView;

namespace {
// The hand shows the wafer sheet the way to the cake, resting a moment at the cake.
constexpr HandPass kSheetHand{.seconds = 1, .rest = 0.5f};
// A design-canvas point as this level places it (see DesignX/DesignY).
Vec2 D(float x, float y) { return {DesignX(x), DesignY(y)}; }

ActionPtr BackInMove(Vec2 to) { return BackIn(MoveTo(0.5f, to)); }
ActionPtr BackInShift(Vec2 by) { return BackIn(MoveBy(0.5f, by)); }
ActionPtr MakeLive(Sprite* s) {
    return Call([s] { s->setOpacity(255); });
}
ActionPtr Press() { return Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)); }
// The dough's roll wobble (steps 6 and 8), three seconds.
ActionPtr RollWobble() { return Seq(ScaleTo(1.0f, 1.15f, 0.79f), ScaleTo(1.0f, 0.89f, 1.15f), ScaleTo(1.0f, 1, 1)); }
void Loop(const char* file) { audio().playEffect(file, true); }
void StopEffects() { audio().stopAllEffects(); }

// Tags of actions the level stops on their own.
constexpr int kKnifeFrames = 71;
constexpr int kMixFrames = 72;

// Cut-shape spots of step 8 and decoration spots of step 9 (design units).
constexpr Vec2 kShapeSpots[6] = {{216, 735}, {395, 736}, {214, 590}, {403, 590}, {219, 443}, {406, 446}};
constexpr Vec2 kDecorationSpots[4] = {{307, 784}, {116, 348}, {546, 360}, {337, 334}};
// Step 7's panel slots.
constexpr Vec2 kSlots[4] = {{184, 154}, {455, 158}, {174, 147}, {455, 159}};
// Step 10's box parts and the blush pieces inside the compact, per cutter shape.
constexpr Vec2 kBoxParts[4] = {{324, 910}, {320, 461}, {320, 659}, {320, 882}};
constexpr Vec2 kPieceSpots[4][6] = {
    {{60, 107}, {55, 42}, {135, 110}, {135, 41}, {211, 109}, {212, 43}},
    {{63, 110}, {62, 45}, {137, 111}, {138, 41}, {214, 109}, {216, 44}},
    {{54, 101}, {54, 39}, {134, 100}, {134, 41}, {213, 103}, {214, 39}},
    {{57, 111}, {58, 39}, {132, 110}, {134, 39}, {205, 111}, {205, 37}},
};
// The strips of steps 8 and 10: 1050 wide, showing 609, starting at their right end.
constexpr float kStripContent = 1050;
constexpr float kStripView = 609;
const Vec2 kStripRightEnd{-(kStripContent - kStripView), 0};

// The cutter shape of step 8 as step 10 reads it: an unset or odd value draws shape 1.
int ShapeNumber() { return WhichShapSelect >= 1 && WhichShapSelect <= 4 ? WhichShapSelect : 1; }
int PieceColour(int i) {
    unsigned c = BlushColorMaintain[i];
    return c >= 1 && c <= 7 ? static_cast<int>(c) : 1;
}

// A child sprite placed in its parent's space.
Sprite* AddChildSprite(Node* parent, const std::string& name, const std::string& asset, Vec2 pos, int z = 0) {
    auto s = Sprite::create(asset);
    s->setName(name);
    s->setPosition(pos);
    s->setTag(0);
    parent->addChild(s, z);
    return s.get();
}
}  // namespace

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

const char* View::BackgroundAsset() const {
    return ViewNumber == 5 || ViewNumber == 6 || ViewNumber == 8 ? "BlushMake_Step5BG.png" : "BlushMake_Background.png";
}

void View::AddLevelNodes() {
    Step = ViewNumber;
    switch (Step) {
        case 1: BuildCreamCake(); break;
        case 2: BuildMarshmallow(); break;
        case 3: BuildMelting(); break;
        case 4: BuildDough(); break;
        case 5: BuildKneading(); break;
        case 6: BuildRolling(); break;
        case 7: BuildCakeAndBox(); break;
        case 8: BuildShapes(); break;
        case 9: BuildCompact(); break;
        case 10: BuildPacking(); break;
        default: break;
    }
    static constexpr LayoutNode<View> kHints[] = {
        {.name = "HandHint", .asset = hint::kHandAsset, .pos = kParked, .z = 10, .slot = &View::handHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {118, 600}, .z = 10, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},
    };
    BuildLayout<View>(this, kHints);
    tapHint_->setPosition(D(118, 600));
}

void View::ToolEntery() {
    switch (Step) {
        case 1: EnterCreamCake(); break;
        case 2: EnterMarshmallow(); break;
        case 3: EnterMelting(); break;
        case 4: EnterDough(); break;
        case 5: EnterKneading(); break;
        case 6: EnterRolling(); break;
        case 7: EnterCakeAndBox(); break;
        case 8: EnterShapes(); break;
        case 9: EnterCompact(); break;
        case 10: EnterPacking(); break;
        default: break;
    }
}

// ---- shared ----

void View::AdvanceStep(float seconds) {
    ++ViewNumber;
    background_->run(Seq(Delay(seconds), Call([] {
                             Director::instance().replaceScene(TransitionFade::create(1.0f, View::createScene()));
                         })));
}

void View::PickTool(Sprite* tool, float growSeconds, bool glitter) {
    Pick(tool, growSeconds);
    if (glitter) Loop("GlitterSound.mp3");
}

void View::DropBack(Sprite* tool, Vec2 home) {
    StopEffects();
    ParkToolStar();
    SendHome(tool, home, PopUp());
}

void View::ProbeAt(Vec2 p) { probe_->setPosition(p + content_->position()); }

Rect View::ProbeBox() const {
    Rect box = probe_->boundingBox();
    box.origin = box.origin - content_->position();
    return box;
}

// ---- touches ----

void View::NextPressed() {
    if (Step == 10) {
        NextBoxPart();
        return;
    }
    audio().playEffect("particle 1.mp3");
    Burst(Completion::StarBurst, nextButton_->position());
    AdvanceStep(0.5f);
}

void View::TouchBegan(Vec2 p) {
    switch (Step) {
        case 1:
            if (IsLive(knife_) && Contains(knife_, p)) PickTool(knife_, 0.2f, true);
            break;
        case 2:
            if (IsLive(knife_) && Contains(knife_, p)) PickBagKnife();
            else if (IsLive(bag_) && Contains(bag_, p)) PourBag();
            break;
        case 3:
            if (IsLive(onButton_) && Contains(tapHint_, p)) SwitchStoveOn();
            else if (IsLive(smallBowl_) && Contains(smallBowl_, p)) PourSmallBowl();
            else if (IsLive(spoon_) && Contains(spoon_, p)) PickTool(spoon_, 0.2f, true);
            else if (IsLive(offButton_) && Contains(tapHint_, p)) SwitchStoveOff();
            break;
        case 4:
            if (IsLive(spoon_) && Contains(spoon_, p)) SpoonFlour();
            if (IsLive(crank_) && Contains(crank_, p)) {
                TapSound();
                turnHint_->setVisible(false);
                progressFrame_->run(BackOut(ScaleTo(0.5f, 1)));
                crankGhost_->setVisible(false);
                Loop("GlitterSound.mp3");
                crank_->setTag(1);
                crank_->setRotation(CrankAngle(p));
            }
            if (IsLive(liquidBowl_) && Contains(liquidBowl_, p)) PourLiquid();
            if (IsLive(stirSpoon_) && Contains(stirSpoon_, p)) PickTool(stirSpoon_, 0.2f, true);
            break;
        case 5:
            if (IsLive(dough_) && !dough_->runsAnyAction() && Contains(dough_, p)) KneadDough();
            break;
        case 6:
            if (IsLive(pin_) && Contains(pin_, p)) PickTool(pin_, 0.2f, true);
            break;
        case 7:
            if (IsLive(sheet_) && Contains(sheet_, p)) {
                HideIndication();
                Pick(sheet_, 0.2f);
                break;
            }
            for (int k = 1; k <= 4; ++k) {
                Sprite* item = panelItems_[k - 1];
                if (IsLive(item) && Contains(item, p)) {
                    TapSound();
                    PickedItem = k;
                    DraggingItem = true;
                    break;
                }
            }
            break;
        case 8: {
            if (IsLive(shaker_) && Contains(shaker_, p)) ShakeSalt();
            if (IsLive(pin_) && Contains(pin_, p)) PickTool(pin_, 0.2f, true);
            if (int k = LiveItemAt(cutters_, p)) {
                ChooseCutter(k);
                break;
            }
            if (IsLive(cutter_) && Contains(cutter_, p)) PickTool(cutter_, 0.3f, false);
            if (IsLive(brush_) && Contains(brush_, p)) PickTool(brush_, 0.3f, false);
            break;
        }
        case 9:
            if (IsLive(knife_) && Contains(knife_, p)) {
                PickTool(knife_, 0.3f, false);
                (part1_->opacity() == 253 ? part4Lines_[MoveCount - 1] : part1Line_)->setVisible(true);
            } else if (IsLive(part1_) && Contains(part1_, p)) {
                TapPartOne();
            } else if (IsLive(polisher_) && Contains(polisher_, p)) {
                PickTool(polisher_, 0.3f, true);
            } else if (IsLive(part3_) && tapHint_->isVisible() && Contains(part3_, p)) {
                PressPartThree();
            }
            for (int d = 1; d <= 3; ++d) {
                if (IsLive(decorations_[d]) && Contains(decorations_[d], p)) {
                    TapSound();
                    DraggingItem = true;
                    PickedItem = d;
                    break;
                }
            }
            break;
        case 10:
            if (EatMode) {
                Bite(p);
            } else if (IsLive(compact_) && Contains(compact_, p)) {
                Pick(compact_, 0.3f);
            } else if (IsLive(lipstick_) && Contains(lipstick_, p)) {
                Pick(lipstick_, 0.3f);
            }
            break;
        default:
            break;
    }
}

void View::TouchMoved(Vec2 touch) {
    Vec2 p = FingerFloor(touch);
    switch (Step) {
        case 1:
            if (Held(knife_)) SpreadCream(p);
            break;
        case 2:
            if (Held(knife_)) {
                knife_->setPosition(p + Vec2{0, 50});
                ProbeAt(p + Vec2{-50, 130});
                if (Meets(knife_, cutLine_)) CutBag();
            }
            break;
        case 3:
            if (Held(spoon_)) StirPan(p);
            break;
        case 4:
            if (Held(crank_)) TurnCrank(p);
            if (Held(stirSpoon_)) StirDough(p);
            break;
        case 6:
            if (Held(pin_)) RollDough(p);
            break;
        case 7:
            if (Held(sheet_)) LaySheet(p);
            else if (DraggingItem) DragBoxItem(p);
            break;
        case 8:
            if (Held(pin_)) RollShapeDough(p);
            if (Held(cutter_)) CutShape(p);
            if (Held(brush_)) BrushPieces(p);
            break;
        case 9:
            if (Held(knife_)) CutCompact(p);
            else if (Held(polisher_)) PolishPart(p);
            if (DraggingItem) PlaceDecoration(p);
            break;
        case 10:
            if (Held(compact_)) {
                compact_->setPosition(p + Vec2{0, 50});
                PackItem(compact_, D(250, 686));
            } else if (Held(lipstick_)) {
                lipstick_->setPosition(p + Vec2{0, 50});
                PackItem(lipstick_, D(491, 708));
            }
            break;
        default:
            break;
    }
}

void View::TouchEnded(Touch* touch, Vec2 p) {
    switch (Step) {
        case 1:
            if (Held(knife_)) DropBack(knife_, D(415, 947));
            break;
        case 2:
            if (Held(knife_)) DropBagKnife();
            break;
        case 3:
            if (Held(spoon_)) {
                bowlFill2_->pause();
                DropBack(spoon_, D(485, 939));
            }
            break;
        case 4:
            if (Held(crank_)) ReleaseCrank();
            if (Held(stirSpoon_)) {
                bowlFill2_->pause();
                DropBack(stirSpoon_, D(485, 939));
            }
            break;
        case 6:
        case 8:
            if (Step == 8 && Held(cutter_)) DropBack(cutter_, D(546, 909));
            if (Step == 8 && Held(brush_)) DropBack(brush_, D(554, 905));
            if (Held(pin_)) {
                sparkle_->setPosition(kParked);
                DropBack(pin_, D(319, 356));
            }
            if (Step == 8 && strip_.view->isTouchEnabled())
                if (auto at = TapOnStrip(touch, strip_.view))
                    if (int k = LiveItemAt(strip_.items, *at)) ChooseColour(k);
            break;
        case 7:
            if (Held(sheet_)) {
                ParkToolStar();
                sheet_->setTag(0);
                sheet_->setPosition(D(331, 922));
                sheet_->setScale(0);
                sheet_->run(BackOut(ScaleTo(0.5f, 1)));
                CallIndication(sheet_->position(), cake_->position(), kSheetHand);
            } else if (DraggingItem) {
                DraggingItem = false;
                Sprite* item = panelItems_[PickedItem - 1];
                item->setScale(0);
                item->setPosition(D(kSlots[PickedItem - 1].x, kSlots[PickedItem - 1].y));
                item->run(BackOut(ScaleTo(0.5f, 1)));
            }
            break;
        case 9:
            if (Held(knife_)) {
                part1Line_->setVisible(false);
                DropBack(knife_, D(495, 640));
            } else if (Held(polisher_)) {
                DropBack(polisher_, D(516, 659));
            }
            if (DraggingItem) {
                DraggingItem = false;
                Vec2 spot = kDecorationSpots[PickedItem];
                decorations_[PickedItem]->setPosition(D(spot.x, spot.y));
            }
            break;
        case 10:
            if (Held(compact_) || Held(lipstick_)) {
                Sprite* item = Held(compact_) ? compact_ : lipstick_;
                SendHome(item, item == compact_ ? D(200, 100) : D(474, 133), PopUp(0.7f));
            }
            if (strip_.view->isTouchEnabled())
                if (auto at = TapOnStrip(touch, strip_.view))
                    if (int k = LiveItemAt(strip_.items, *at)) ChooseDesign(k, p);
            break;
        default:
            break;
    }
}

// ---- step 1: cream cake ----

void View::BuildCreamCake() {
    table_ = AddChildSprite(content_, "Table", "BlushMake_Table.png", D(320, 496) - Vec2{0, 1500});
    cakeLower_ = AddChildSprite(content_, "CakeLower", "BlushMake_CakeFirst.png", D(320, 847) - Vec2{1500, 0});
    cakeUpper_ = AddChildSprite(content_, "CakeUpper", "BlushMake_CakeFirst.png", D(320, 940) - Vec2{1500, 0}, 2);
    struct Layer { const char* asset; Vec2 pos; int z; };
    static constexpr Layer kCreams[] = {
        {"BlushMake_Cream_1.png", {320, 558}, 0}, {"BlushMake_Cream_1.png", {320, 651}, 2},
        {"BlushMake_Cream_2.png", {320, 584}, 4}};
    for (int i = 0; i < 3; ++i) {
        Sprite* cream = AddChildSprite(content_, Numbered("Cream%d", i + 1), kCreams[i].asset,
                                       D(kCreams[i].pos.x, kCreams[i].pos.y), kCreams[i].z);
        cream->setOpacity(0);
        creams_.push_back(cream);
    }
    knife_ = AddChildSprite(content_, "Knife", "BlushMake_Knief.png", D(415, 947) + Vec2{1000, 0}, 4);
    Spend(knife_);
    knife_->run(IdleAction(Pulse(0.85f)));
}

void View::EnterCreamCake() {
    Sprite* cake = cakeLower_;
    Sprite* knife = knife_;
    table_->run(Seq(Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(320, 496))), Call([cake] {
                        audio().playEffect("Panel Entry.mp3");
                        cake->run(Seq(MoveTo(0.5f, {DesignX(320), cake->position().y}), Delay(0.5f),
                                      MoveTo(0.5f, D(320, 547)), Squash(0.98f, 1.05f)));
                    }),
                    Delay(1.0f), Sound("Panel Entry.mp3"),
                    Call([knife] { knife->run(Seq(Elastic(MoveTo(1.0f, D(415, 947))), MakeLive(knife))); })));
}

void View::SpreadCream(Vec2 p) {
    knife_->setPosition(p + Vec2{-50, 50});
    ProbeAt(p + Vec2{-50, 50});
    ToolStar()->setPosition(p + Vec2{-150, 50});
    Sprite* cream = creams_[CreamIndex - 1];
    if (!ProbeHits(cream)) return;
    RubSound("Mask Spread.mp3");
    if (!Rub(cream, 3, 250)) return;
    StopEffects();
    StepDone(cream);
    ParkToolStar();
    cream->setOpacity(255);
    AcceptJob(knife_);
    knife_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackInMove(D(415, 947) + Vec2{1000, 0}),
                    Call([this] { CreamDone(); }), Delay(1.0f), Elastic(MoveTo(1.0f, D(415, 947))), MakeLive(knife_)));
}

void View::CreamDone() {
    int done = CreamIndex++;
    if (done == 1) {
        audio().playEffect("Panel Entry.mp3");
        cakeUpper_->run(Seq(MoveTo(0.5f, {DesignX(320), cakeUpper_->position().y}), Delay(0.5f),
                            MoveTo(0.5f, D(320, 640)), Squash(0.98f, 1.05f)));
    } else if (done == 3) {
        knife_->stopAllActions();
        audio().playEffect("Well_Done.mp3");
        AdvanceStep(1.0f);
    }
}

// ---- step 2: marshmallow bag ----

void View::BuildMarshmallow() {
    bag_ = AddChildSprite(content_, "Bag", "MashMallow_Packate_1.png", D(209, 545) - Vec2{1000, 0}, 4);
    Spend(bag_);
    bagStrip_ = AddChildSprite(content_, "BagStrip", "MashMallow_Cut.png", D(304, 706), 4);
    bagStrip_->setVisible(false);
    cutLine_ = AddChildSprite(content_, "CutLine", "MashMallow_Cut_Indication.png", D(290, 695), 4);
    cutLine_->setVisible(false);
    cutLine_->run(RepeatForever(Seq(TintBy(0.5f, 100, 100, 100), TintBy(0.5f, 255, 255, 255))));
    knife_ = AddChildSprite(content_, "Knife", "Knief_1.png", D(480, 388) + Vec2{1000, 0}, 4);
    Spend(knife_);
    knife_->run(IdleAction(Pulse(0.85f)));
    bowl_ = AddChildSprite(content_, "Bowl", "Blush_Step3_Bowl_1.png", D(312, 442) + Vec2{1000, 0}, 4);
    bowlFill_ = AddChildSprite(bowl_, "BowlMarshmallow", "Bowl_MashMallow.png", D(227, 122), 4);
    bowlFill_->setOpacity(0);
    AddChildSprite(bowl_, "BowlRim", "Blush_Step3_Bowl_2.png", Centre(bowl_), 4);
    pour_ = AddParticles(content_, "MashMallowParticle.plist", D(270, 657), ArtScale(), 30, false);
}

void View::EnterMarshmallow() {
    audio().playEffect("Panel Entry.mp3");
    bag_->run(Elastic(MoveTo(1.0f, D(209, 545))));
    knife_->run(Seq(Elastic(MoveTo(1.0f, D(480, 388))), MakeLive(knife_)));
}

void View::PickBagKnife() {
    Pick(knife_, 0.2f);
    cutLine_->setVisible(true);
    Action* frames = knife_->run(RepeatForever(Animate({"Knief_1.png", "Knief_2.png"}, 0.2f)));
    frames->setTag(kKnifeFrames);
    Loop("GrassCut.mp3");
}

void View::CutBag() {
    cutLine_->setVisible(false);
    AcceptJob(knife_);
    knife_->setPosition(D(443, 548));
    auto cut = [this] {
        knife_->stopActionByTag(kKnifeFrames);
        knife_->setTexture("Knief_1.png");
        StopEffects();
        StepDone(bag_);
        bag_->setTexture("MashMallow_Packate_2.png");
        bagStrip_->setVisible(true);
        bagStrip_->run(Spawn(MoveBy(1.0f, {0, -800}), FadeTo(1.0f, 0)));
    };
    auto bringBowl = [this] {
        audio().playEffect("Panel Entry.mp3");
        bowl_->run(Elastic(MoveTo(1.0f, D(312, 442))));
        bag_->run(MoveBy(0.5f, {-100, 0}));
    };
    auto pourReady = [this] {
        tapHint_->setVisible(true);
        bag_->setOpacity(255);
    };
    knife_->run(Seq(Spawn(RotateBy(1.0f, -45), MoveTo(1.0f, D(310, 780))), Call(cut), Delay(0.5f),
                    Sound("Panel Exit.mp3"), BackInMove(D(443, 548) - Vec2{1000, 0}), Call(bringBowl), Delay(0.6f),
                    Call(pourReady)));
}

void View::DropBagKnife() {
    cutLine_->setVisible(false);
    knife_->stopAllActions();
    knife_->setTexture("Knief_1.png");
    DropBack(knife_, D(480, 388));
}

void View::PourBag() {
    Spend(bag_);
    TapSound();
    tapHint_->setVisible(false);
    auto pourStart = [this] {
        bag_->run(JumpBy(4.0f, {0, 0}, 10, 10));
        pour_->start();
        Loop("washing powder.mp3");
        bowlFill_->run(FadeTo(4.0f, 255));
    };
    auto pourEnd = [this] {
        StopEffects();
        pour_->stopSystem();
        StepDone(bowl_);
    };
    bag_->run(Seq(Spawn(MoveTo(0.5f, D(41, 711)), RotateBy(0.5f, 70)), Call(pourStart), Delay(4.0f), Call(pourEnd),
                  RotateBy(0.5f, -70), Sound("Panel Exit.mp3"), BackInShift({-1000, 0}),
                  Call([this] { AdvanceStep(1.0f); })));
}

// ---- step 3: melting ----

void View::BuildMelting() {
    stove_ = AddChildSprite(content_, "Stove", "Blush_Step3_Gas.png", D(320, 419) - Vec2{1000, 0});
    offButton_ = AddChildSprite(stove_, "OffButton", "Blush_Step3_Gas_Btn_1.png", D(240, 105));
    Spend(offButton_);
    onButton_ = AddChildSprite(stove_, "OnButton", "Blush_Step3_Gas_Btn_2.png", D(343, 107));
    Spend(onButton_);
    flame_ = AddChildSprite(content_, "Flame", "Blush_Step3_BowlGas_1.png", D(313, 535));
    flame_->setVisible(false);
    flame_->run(RepeatForever(
        Animate({"Blush_Step3_BowlGas_1.png", "Blush_Step3_BowlGas_2.png", "Blush_Step3_BowlGas_3.png"}, 0.2f)));
    bowl_ = AddChildSprite(content_, "Pan", "Blush_Step3_Bowl_1.png", D(312, 638) + Vec2{1000, 0});
    bowlFill_ = AddChildSprite(bowl_, "PanMarshmallow", "Blush_Step3_BowlMarsMallow.png", {242, 112});
    bowlFill_->setOpacity(0);
    bowlFill2_ = AddChildSprite(bowl_, "Mixture", "Blush_Step3_BowlMixer_1.png", {230, 135});
    bowlFill2_->setOpacity(0);
    bowlFill2_->run(RepeatForever(Squash(0.98f, 1.015f)));
    bowlFill2_->run(RepeatForever(
        Animate({"Blush_Step3_BowlMixer_1.png", "Blush_Step3_BowlMixer_2.png", "Blush_Step3_BowlMixer_3.png"}, 0.4f)));
    AddChildSprite(bowl_, "PanRim", "Blush_Step3_Bowl_2.png", Centre(bowl_));
    spoon_ = AddChildSprite(content_, "Spoon", "Blush_Step3_Mixing_Spoon.png", D(485, 939) + Vec2{1000, 0});
    Spend(spoon_);
    spoon_->run(IdleAction(Pulse(0.85f)));
    smallBowl_ = AddChildSprite(content_, "SmallBowl", "Blush_Step3_Bowl_1.png", D(409, 908) + Vec2{1000, 0}, 4);
    Spend(smallBowl_);
    smallBowlFill_ = AddChildSprite(smallBowl_, "SmallBowlMarshmallow", "Bowl_MashMallow.png", D(227, 122), 4);
    AddChildSprite(smallBowl_, "SmallBowlRim", "Blush_Step3_Bowl_2.png", Centre(smallBowl_), 4);
    pour_ = AddParticles(content_, "MashMallow2Particle.plist", D(340, 905), ArtScale(), 30, false);
}

void View::EnterMelting() {
    audio().playEffect("Panel Entry.mp3");
    stove_->run(Elastic(MoveTo(1.0f, D(320, 419))));
    bowl_->run(Seq(Elastic(MoveTo(1.0f, D(312, 638))), Call([this] {
                       tapHint_->setPosition(D(388, 353));
                       tapHint_->setVisible(true);
                       onButton_->setOpacity(255);
                   })));
}

void View::SwitchStoveOn() {
    onButton_->run(Press());
    Spend(onButton_);
    audio().playEffect("Washing machine on_off button.mp3");
    tapHint_->setVisible(false);
    flame_->setVisible(true);
    background_->run(Seq(Delay(0.3f), Call([this] {
                             SteamSoundId = audio().playEffect("steam machine.mp3", true);
                             audio().playEffect("Panel Entry.mp3");
                             smallBowl_->run(Seq(Elastic(MoveTo(1.0f, D(409, 908))), Call([this] {
                                                     tapHint_->setPosition(smallBowl_->position());
                                                     tapHint_->setVisible(true);
                                                     smallBowl_->setOpacity(255);
                                                 })));
                         })));
}

void View::PourSmallBowl() {
    tapHint_->setVisible(false);
    Spend(smallBowl_);
    auto pourStart = [this] {
        pour_->start();
        Loop("washing powder.mp3");
        smallBowlFill_->run(FadeTo(4.0f, 0));
        bowlFill_->run(FadeTo(4.0f, 255));
    };
    // Stopping every effect also ends the stove's steam loop.
    auto pourEnd = [this] {
        pour_->stopSystem();
        StopEffects();
        StepDone(bowl_);
    };
    smallBowl_->run(Seq(RotateBy(0.5f, -85), Call(pourStart), Delay(4.0f), Call(pourEnd), RotateBy(0.5f, 85),
                        BackInShift({1000, 0}), Sound("Panel Entry.mp3"),
                        Call([this] { spoon_->run(Seq(Elastic(MoveTo(1.0f, D(485, 939))), MakeLive(spoon_))); })));
}

void View::StirPan(Vec2 p) {
    spoon_->setPosition(p + Vec2{-50, 50});
    ProbeAt(p + Vec2{-120, -30});
    ToolStar()->setPosition(p + Vec2{-150, 0});
    if (!ProbeHits(Rect{D(154, 630), {250, 100}})) {
        bowlFill2_->pause();
        return;
    }
    if (!Rub(bowlFill_, -3, 10, {bowlFill2_})) return;
    bowlFill_->setOpacity(0);
    bowlFill_->setScale(0);
    bowlFill2_->setOpacity(255);
    bowlFill2_->resume();
    if (++MoveCount < 50) return;
    StopEffects();
    ParkToolStar();
    bowlFill2_->stopAllActions();
    bowlFill2_->setScale(1);
    StepDone(bowl_);
    AcceptJob(spoon_);
    spoon_->run(Seq(BackInShift({-1000, 0}), Call([this] {
                        MoveCount = 0;
                        tapHint_->setPosition(D(273, 368));
                        tapHint_->setVisible(true);
                        offButton_->setOpacity(255);
                    })));
}

void View::SwitchStoveOff() {
    audio().stopEffect(SteamSoundId);
    StopEffects();
    offButton_->run(Press());
    Spend(offButton_);
    audio().playEffect("Washing machine on_off button.mp3");
    tapHint_->setVisible(false);
    flame_->setVisible(false);
    audio().playEffect("Well_Done.mp3");
    AdvanceStep(0.5f);
}

// ---- step 4: flour machine ----

void View::BuildDough() {
    turnHint_ = AddChildSprite(content_, "TurnHint", "RotationIndication.png", D(296, 993), 4);
    turnHint_->setVisible(false);
    turnHint_->run(RepeatForever(Seq(Spawn(RotateBy(1.0f, -360), ScaleTo(1.0f, 0.7f)),
                                     Spawn(RotateBy(1.0f, -360), ScaleTo(1.0f, 1)))));
    progressFrame_ = AddChildSprite(content_, "ProgressFrame", "Step4_Progressbar_1.png", D(334, 1026), 4);
    progressFrame_->setScale(0);
    auto bar = ProgressTimer::create("Step4_Progressbar_2.png");
    bar->setName("Progress");
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    // Centred in the frame with its lower-left corner as origin, the fill grows from the frame's left end.
    bar->setPosition(Centre(progressFrame_) - Vec2{bar->contentSize().width / 2, bar->contentSize().height / 2});
    progressFrame_->addChild(bar, 0);
    progress_ = bar.get();

    bowl_ = AddChildSprite(content_, "MixingBowl", "Blush_Step3_Bowl_1.png", D(307, 486) - Vec2{1000, 0}, 4);
    bowlFill_ = AddChildSprite(bowl_, "FlourDough", "Step4_Bowl_Loat.png", D(227, 140), 4);
    bowlFill_->setOpacity(0);
    bowlFill2_ = AddChildSprite(bowl_, "MixedDough", "Step4_BowlMix_1.png", D(227, 140), 4);
    bowlFill2_->setOpacity(0);
    AddChildSprite(bowl_, "MixingBowlRim", "Blush_Step3_Bowl_2.png", Centre(bowl_), 4);

    machine_ = AddChildSprite(content_, "Machine", "Step4_Machine.png", D(290, 768) + Vec2{1000, 0}, 4);
    crank_ = AddChildSprite(content_, "Crank", "Step4_Machine_Round.png", D(200, 843) + Vec2{1000, 0}, 4);
    crank_->setAnchorPoint({0.5f, 1});
    Spend(crank_);
    crankGhost_ = AddChildSprite(content_, "CrankGhost", "Step4_Machine_Round.png", D(200, 843), 4);
    crankGhost_->setAnchorPoint({0.5f, 1});
    crankGhost_->setVisible(false);
    crankGhost_->setOpacity(100);
    crankGhost_->run(RepeatForever(RotateBy(3.0f, 360)));
    flour_ = AddParticles(content_, "FlourParticle.plist", D(288, 654), ArtScale(), 30, false);

    spoon_ = AddChildSprite(content_, "FlourSpoon", "Step4_Spoon.png", D(494, 1012) + Vec2{1000, 0});
    Spend(spoon_);
    spoon_->run(IdleAction(Pulse(0.85f)));
    spoonFlour_ = AddParticles(spoon_, "FlourSpoonParticle.plist", D(52, 36), ArtScale(), 0, false);

    liquidBowl_ = AddChildSprite(content_, "LiquidBowl", "Blush_Step3_Bowl_1.png", D(446, 741) + Vec2{1000, 0}, 5);
    liquidBowl_->setScale(0.7f);
    Spend(liquidBowl_);
    liquid_ = AddChildSprite(liquidBowl_, "Liquid", "Blush_Step3_BowlMixer_1.png", {230, 135});
    AddChildSprite(liquidBowl_, "LiquidBowlRim", "Blush_Step3_Bowl_2.png", Centre(liquidBowl_));
    liquidPour_ = AddParticles(liquidBowl_, "MixParticle.plist", {80, 148}, ArtScale(), 0, false);
    liquidPour_->setRotation(90);

    stirSpoon_ = AddChildSprite(content_, "StirSpoon", "Blush_Step3_Mixing_Spoon.png", D(485, 939) + Vec2{1000, 0}, 10);
    Spend(stirSpoon_);
    stirSpoon_->run(IdleAction(Pulse(0.85f)));

    HandlePivot = content_->convertToWorldSpace(D(193, 843));
}

void View::EnterDough() {
    audio().playEffect("Panel Entry.mp3");
    bowl_->run(Elastic(MoveTo(1.0f, D(307, 486))));
    machine_->run(Elastic(MoveTo(1.0f, D(290, 768))));
    crank_->run(Elastic(MoveTo(1.0f, D(200, 843))));
    spoon_->run(Seq(Delay(1.0f), Elastic(MoveTo(1.0f, D(494, 1012))), Call([this] {
                        tapHint_->setPosition(D(471, 974));
                        tapHint_->setVisible(true);
                        spoon_->setOpacity(255);
                    })));
}

float View::CrankAngle(Vec2 p) const {
    Vec2 t = content_->convertToWorldSpace(p);
    return -57.29578f * std::atan2(t.y - HandlePivot.y, t.x - HandlePivot.x) - 65;
}

void View::SpoonFlour() {
    spoon_->stopAllActions();
    spoon_->setScale(1);
    Spend(spoon_);
    TapSound();
    tapHint_->setVisible(false);
    spoonFlour_->start();
    spoon_->run(Repeat(Seq(MoveBy(1.0f, {-150, 0}), MoveBy(1.0f, {150, 0})), 3));
    Loop("washing powder.mp3");
    background_->run(Seq(Delay(2.0f), Call([this] { flour_->start(); })));
    background_->run(Seq(Delay(6.0f), Call([this] {
                             crankGhost_->setVisible(true);
                             turnHint_->setVisible(true);
                             crank_->setOpacity(255);
                             spoonFlour_->stopSystem();
                             audio().playEffect("Panel Exit.mp3");
                             spoon_->run(BackInMove(D(485, 939) + Vec2{1000, 0}));
                         })));
}

void View::TurnCrank(Vec2 p) {
    crank_->setRotation(CrankAngle(p));
    bool full = Rub(bowlFill_, 1, 250);
    progress_->setPercentage(progress_->percentage() + 0.4f);
    if (!full) return;
    progress_->setPercentage(100);
    StopEffects();
    machine_->run(BackIn(MoveTo(1.0f, machine_->position() + Vec2{1000, 0})));
    crank_->run(BackIn(MoveTo(1.0f, crank_->position() + Vec2{1000, 0})));
    progressFrame_->run(BackIn(ScaleTo(0.5f, 0)));
    AcceptJob(crank_);
    StepDone(bowl_);
    flour_->stopSystem();
    background_->run(Seq(Delay(1.0f), Call([this] {
                             liquidBowl_->run(Seq(Elastic(MoveTo(1.0f, D(446, 741))), FadeTo(1.0f, 255)));
                         }),
                         Delay(1.5f), Call([this] {
                             tapHint_->setPosition(D(447, 697));
                             tapHint_->setVisible(true);
                         })));
}

void View::ReleaseCrank() {
    turnHint_->setVisible(true);
    StopEffects();
    progressFrame_->run(ScaleTo(0.5f, 0));
    crankGhost_->setVisible(true);
    crank_->setTag(0);
}

void View::PourLiquid() {
    Spend(liquidBowl_);
    TapSound();
    tapHint_->setVisible(false);
    auto pourStart = [this] {
        liquidBowl_->run(Repeat(Seq(MoveBy(1.5f, {-150, 0}), MoveBy(1.5f, {150, 0})), 2));
        liquidPour_->start();
        Loop("add_water.mp3");
        bowlFill2_->run(FadeTo(3.0f, 255));
        liquid_->run(FadeTo(3.0f, 0));
    };
    auto pourEnd = [this] {
        liquidPour_->stopSystem();
        StopEffects();
        StepDone(bowl_);
    };
    liquidBowl_->run(Seq(Spawn(MoveTo(0.5f, D(385, 743)), RotateBy(0.5f, -90)), Call(pourStart), Delay(3.0f),
                         Call(pourEnd), Delay(0.5f), RotateBy(0.5f, 90), BackInShift({1000, 0}),
                         Sound("Panel Entry.mp3"),
                         Call([this] { stirSpoon_->run(Seq(Elastic(MoveTo(1.0f, D(485, 939))), MakeLive(stirSpoon_))); })));
}

void View::StirDough(Vec2 p) {
    stirSpoon_->setPosition(p + Vec2{-50, 50});
    ProbeAt(p + Vec2{-120, -30});
    ToolStar()->setPosition(p + Vec2{-150, 0});
    if (!ProbeHits(Rect{D(133, 440), {333, 150}})) {
        bowlFill2_->pause();
        return;
    }
    if (!bowl_->runsAnyAction())
        bowl_->run(Seq(ScaleTo(0.5f, 0.98f, 1.05f), ScaleTo(0.5f, 1.05f, 0.98f), ScaleTo(0.5f, 1, 1)));
    bool mixed = Rub(bowlFill_, -3, 10);
    if (!probe_->runsAnyAction()) {
        bowlFill2_->resume();
        probe_->run(Delay(1.0f));
        // One churning animation at a time: the new one takes over from the last.
        bowlFill2_->stopActionByTag(kMixFrames);
        Action* frames = bowlFill2_->run(
            RepeatForever(Animate({"Step4_BowlMix_1.png", "Step4_BowlMix_2.png", "Step4_BowlMix_3.png"}, 0.3f)));
        frames->setTag(kMixFrames);
    }
    if (!mixed) return;
    bowlFill_->setOpacity(0);
    if (++MoveCount < 100) return;
    StopEffects();
    ParkToolStar();
    bowlFill2_->stopAllActions();
    bowlFill2_->setScale(1);
    bowlFill2_->setTexture("Step4_BowlMix_4.png");
    Tool_Complete_Particle(D(300, 497), false);
    audio().playEffect("Well_Done.mp3");
    AcceptJob(stirSpoon_);
    stirSpoon_->run(Seq(BackInShift({-1000, 0}), Call([this] { MoveCount = 0; })));
    AdvanceStep(1.0f);
}

// ---- step 5: kneading ----

void View::BuildKneading() {
    dough_ = AddChildSprite(content_, "Dough", "BlushMake_Step5_Loat.png", D(319, 566) + Vec2{0, 1000});
    Spend(dough_);
    leftHand_ = AddChildSprite(content_, "LeftHand", "BlushMake_Step5_HandAnim_1.png", D(130, 450) - Vec2{1000, 0});
    rightHand_ = AddChildSprite(content_, "RightHand", "BlushMake_Step5_HandAnim_2.png", D(507, 450) + Vec2{1000, 0});
}

void View::EnterKneading() {
    audio().playEffect("FunnySFX_4.mp3");
    dough_->run(Seq(Elastic(MoveTo(1.0f, D(319, 566))), Sound("FunnySFX_4.mp3"), Squash(0.85f, 1.15f), Delay(1.0f), Call([this] {
                        tapHint_->setPosition(D(327, 555));
                        tapHint_->setVisible(true);
                        dough_->setOpacity(255);
                    })));
    leftHand_->run(Seq(Delay(1.0f), MoveTo(1.0f, D(130, 450))));
    rightHand_->run(Seq(Delay(1.0f), MoveTo(1.0f, D(507, 450))));
}

void View::KneadDough() {
    ShowNext();
    TapSound();
    tapHint_->setVisible(false);
    int k = KneadPhase;
    KneadPhase = k == 3 ? 1 : k + 1;
    float lock = 2.5f;
    if (k == 1) {
        dough_->run(Seq(Sound("FunnySFX_4.mp3"), Spawn(MoveBy(1.0f, {0, 350}), ScaleTo(1.0f, 1.35f, 1.05f)),
                        Spawn(MoveBy(1.0f, {0, -350}), Sound("FunnySFX_4.mp3"), ScaleTo(1.0f, 1, 1)),
                        Squash(0.98f, 1.05f), Delay(0.5f)));
        for (Sprite* hand : {leftHand_, rightHand_}) hand->run(Seq(MoveBy(0.3f, {0, 50}), MoveBy(1.0f, {0, -50})));
    } else if (k == 2) {
        dough_->run(Seq(Sound("FunnySFX_4.mp3"), Spawn(MoveBy(1.0f, {0, -200}), ScaleTo(1.0f, 1.4f, 1)),
                        Spawn(MoveBy(1.0f, {0, 200}), Sound("FunnySFX_4.mp3"), ScaleTo(1.0f, 1, 1)), Delay(0.5f)));
        leftHand_->run(Seq(MoveBy(1.0f, {-100, -200}), MoveBy(0.5f, {100, 200})));
        rightHand_->run(Seq(MoveBy(1.0f, {100, -200}), MoveBy(0.5f, {-100, 200})));
    } else {
        dough_->run(Seq(Sound("FunnySFX_4.mp3"), ScaleTo(0.5f, 1.25f, 1), Sound("FunnySFX_4.mp3"),
                        BackOut(ScaleTo(0.5f, 1, 1)), Delay(0.5f)));
        for (Sprite* hand : {leftHand_, rightHand_}) hand->run(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.8f, 1)));
        lock = 2.0f;
    }
    background_->run(Seq(Delay(lock), Call([this] { Tool_Complete_Particle(dough_->position(), false); })));
}

// ---- step 6: rolling ----

void View::BuildRolling() {
    dough_ = AddChildSprite(content_, "DoughLump", "BlushMake_Step5_Loat.png", D(312, 583) + Vec2{0, 1000});
    for (int i = 1; i <= 3; ++i) {
        Sprite* sheet = AddChildSprite(content_, Numbered("Sheet%d", i), Numbered("BlushMake_Step5_Loat_%d.png", i),
                                       D(312, 583));
        sheet->setOpacity(0);
        sheets_.push_back(sheet);
    }
    pin_ = AddChildSprite(content_, "RollingPin", "BlushMake_Step5_Velan.png", D(319, 356) - Vec2{0, 1000});
    Spend(pin_);
    sparkle_ = AddParticles(content_, "MagicParticle.plist", kParked, 1, 30, true);
}

void View::EnterRolling() {
    audio().playEffect("FunnySFX_4.mp3");
    dough_->run(Seq(Elastic(MoveTo(1.0f, D(312, 583))), Sound("FunnySFX_4.mp3"), Squash(0.85f, 1.15f)));
    pin_->run(Seq(Elastic(MoveTo(1.0f, D(319, 356))), MakeLive(pin_)));
}

void View::RollDough(Vec2 p) {
    Vec2 at = p + Vec2{0, 50};
    pin_->setPosition(at);
    ProbeAt(at);
    sparkle_->setPosition(at);
    Sprite* sheet = sheets_[SheetIndex - 1];
    if (!ProbeHits(dough_)) {
        dough_->pause();
        sheet->pause();
        return;
    }
    dough_->resume();
    sheet->resume();
    if (!dough_->runsAnyAction()) {
        dough_->run(RollWobble());
        sheet->run(RollWobble());
    }
    int c = MoveCount++;
    if (c >= 99 && c <= 101) {
        dough_->stopAllActions();
        dough_->run(FadeTo(1.0f, 0));
        sheets_[0]->run(FadeTo(0.5f, 255));
    } else if ((c >= 199 && c <= 201) || (c >= 299 && c <= 301)) {
        int from = c < 250 ? 1 : 2;
        dough_->stopAllActions();
        sheets_[from - 1]->run(FadeTo(0.5f, 0));
        SheetIndex = from + 1;
        sheets_[from]->run(FadeTo(0.5f, 255));
    } else if (c > 348) {
        StopEffects();
        dough_->stopAllActions();
        sheet = sheets_[SheetIndex - 1];
        sheet->stopAllActions();
        sheet->run(ScaleTo(0.5f, 1, 1));
        AcceptJob(pin_);
        StepDone(dough_);
        AdvanceStep(0.5f);
    }
}

// ---- step 7: cake sheet and box parts ----

void View::BuildCakeAndBox() {
    table_ = AddChildSprite(content_, "Table", "BlushMake_Table.png", D(320, 496) - Vec2{0, 1500});
    cake_ = AddChildSprite(content_, "Cake", "BlushMake_Cream_2.png", D(320, 584) + Vec2{-1000, 500});
    sheet_ = AddChildSprite(content_, "RolledSheet", "BlushMake_Step5_Loat_3.png", D(331, 922) + Vec2{1000, 200});
    Spend(sheet_);
    for (int k = 1; k <= 4; ++k) {
        Sprite* part = AddChildSprite(content_, Numbered("BoxPart%d", k), Numbered("Step6_BoxUseItm_%d.png", k),
                                      D(kBoxParts[k - 1].x, kBoxParts[k - 1].y));
        part->setScale(0);
        boxParts_.push_back(part);
    }
    panel_ = AddChildSprite(content_, "BoxPanel", "Step6_Panel.png", D(320, 155) - Vec2{0, 1000});
    for (int k = 1; k <= 4; ++k) {
        Sprite* item = AddChildSprite(content_, Numbered("PanelItem%d", k), Numbered("Step6_BoxPanelItm_%d.png", k),
                                      D(kSlots[k - 1].x, kSlots[k - 1].y));
        item->setScale(0);
        panelItems_.push_back(item);
    }
}

void View::EnterCakeAndBox() {
    table_->run(Seq(Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(320, 496))), Call([this] {
                        audio().playEffect("Panel Entry.mp3");
                        cake_->run(Seq(MoveTo(0.5f, {DesignX(320), cake_->position().y}), Delay(0.5f),
                                       MoveTo(0.5f, D(320, 547)), Squash(0.85f, 1.15f)));
                    }),
                    Delay(1.0f), Sound("Panel Entry.mp3"), Call([this] {
                        sheet_->run(Seq(Elastic(MoveTo(1.0f, D(331, 922))),
                                        Call([this] { CallIndication(sheet_->position(), cake_->position(), kSheetHand); }),
                                        FadeTo(1.0f, 255)));
                    })));
}

void View::LaySheet(Vec2 p) {
    Vec2 at = p + Vec2{0, 50};
    sheet_->setPosition(at);
    ProbeAt(at);
    ToolStar()->setPosition(at);
    if (!ProbeHits(Rect{D(138, 489), {350, 150}})) return;
    ParkToolStar();
    AcceptJob(sheet_);
    sheet_->setPosition(D(309, 589));
    StepDone(sheet_);
    cake_->run(Squash(0.85f, 1.15f));
    auto raisePanel = [this] {
        audio().playEffect("Panel Entry.mp3");
        panel_->run(Seq(BackInOut(MoveTo(1.0f, panel_->position() + Vec2{0, 1000})), Call([this] {
                            panelItems_[0]->run(Seq(Delay(0.1f), ElasticInOut(ScaleTo(0.5f, 1), 0.3f)));
                            panelItems_[1]->run(Seq(Delay(0.2f), ElasticInOut(ScaleTo(0.5f, 1), 0.3f)));
                        })));
    };
    sheet_->run(Seq(Spawn(ScaleTo(1.0f, 1, 1.5f), FadeTo(1.0f, 0)), Delay(0.5f), Call(raisePanel)));
}

void View::DragBoxItem(Vec2 p) {
    Sprite* item = panelItems_[PickedItem - 1];
    item->setPosition(p + Vec2{0, 50});
    ProbeAt(p + Vec2{0, 50});
    if (!ProbeHits(Rect{D(129, 473), {324, 170}})) return;
    StepDone(cake_);
    DraggingItem = false;
    item->setOpacity(0);
    boxParts_[PickedItem - 1]->run(ElasticInOut(ScaleTo(1.0f, 1), 0.3f));
    ++PlacedCount;
    if (PickedItem == 2) panelItems_[3]->run(BackOut(ScaleTo(0.5f, 1)));
    if (PickedItem == 1) panelItems_[2]->run(BackOut(ScaleTo(0.5f, 1)));
    if (PlacedCount < 4) return;
    LockInput(4.0f);
    audio().playEffect("Panel Exit.mp3");
    panel_->run(Seq(BackInShift({0, -1000}), Delay(1.0f), Call([this] { AdvanceStep(0); })));
}

// ---- step 8: salt, roll, cut and colour ----

void View::BuildShapes() {
    saltedDough_ = AddChildSprite(content_, "SaltedDough", "Step7_UseLoat.png", D(313, 507));
    saltedDough_->setOpacity(0);
    shaker_ = AddChildSprite(content_, "SaltShaker", "Step7_LoatBottol.png", D(137, 830) - Vec2{1000, 0});
    Spend(shaker_);
    salt_ = AddParticles(shaker_, "SaltParticle.plist", {115, 280}, ArtScale(), 0, false);
    salt_->setRotation(-120);
    for (int i = 1; i <= 3; ++i) {
        Sprite* sheet = AddChildSprite(content_, Numbered("DoughSheet%d", i), Numbered("Step7_LoatAnim_%d.png", i),
                                       D(320, 583) + (i == 1 ? Vec2{0, 1500} : Vec2{}));
        if (i > 1) sheet->setOpacity(0);
        sheets_.push_back(sheet);
    }
    pin_ = AddChildSprite(content_, "RollingPin", "BlushMake_Step5_Velan.png", D(319, 356) - Vec2{0, 1000});
    Spend(pin_);
    sparkle_ = AddParticles(content_, "MagicParticle.plist", kParked, 1, 30, true);
    cutterPanel_ = AddChildSprite(content_, "CutterPanel", "Step7_Shap_Panel.png", D(320, 585) + Vec2{1500, 0});
    static constexpr Vec2 kCutters[4] = {{105, 593}, {249, 602}, {393, 589}, {534, 590}};
    for (int k = 1; k <= 4; ++k) {
        Sprite* c = AddChildSprite(content_, Numbered("Cutter%d", k), Numbered("Step7_Shap_Cutter_%d.png", k),
                                   D(kCutters[k - 1].x, kCutters[k - 1].y));
        Spend(c);
        c->setScale(0);
        cutters_.push_back(c);
    }
    for (int j = 1; j <= 6; ++j) {
        Vec2 spot = D(kShapeSpots[j - 1].x, kShapeSpots[j - 1].y);
        Sprite* line = AddChildSprite(content_, Numbered("ShapeLine%d", j), "Step7_Shap1_Indication.png", spot);
        line->setVisible(false);
        line->run(RepeatForever(Seq(TintTo(1.0f, {0, 0, 0}), TintTo(1.0f, {255, 255, 255}), Delay(1.0f))));
        shapeLines_.push_back(line);
        Sprite* cut = AddChildSprite(content_, Numbered("ShapeCut%d", j), "Step7_Shap_Set_1.png", spot);
        cut->setVisible(false);
        shapeCuts_.push_back(cut);
        Sprite* blank = AddChildSprite(content_, Numbered("Blank%d", j), "Step7_Shap_Normal_Cut_1.png", spot);
        blank->setVisible(false);
        blanks_.push_back(blank);
        Sprite* colour = AddChildSprite(content_, Numbered("Piece%d", j), "Step7_Shap_Color_1_1.png", spot);
        colour->setOpacity(0);
        colourPieces_.push_back(colour);
    }
    cutter_ = AddChildSprite(content_, "CutterTool", "Step7_Shap_Cutter_1.png", D(546, 909) + Vec2{1000, 0});
    Spend(cutter_);
    colourPanel_ = AddChildSprite(content_, "ColourPanel", "Step7_ShapColor_Panel.png", D(319, 100) - Vec2{0, 1000}, 5);
    strip_ = MakeItemPanel(colourPanel_, {.name = "ColourStrip",
                                          .pos = {10, 0},
                                          .viewWidth = kStripView,
                                          .contentWidth = kStripContent,
                                          .offset = kStripRightEnd,
                                          .itemAsset = "Step7_ShapColor_%d.png",
                                          .itemName = "Swatch%d",
                                          .count = 7,
                                          .firstX = 90,
                                          .spacing = 150});
    for (int k = 1; k <= 7; ++k) strip_.items[k - 1]->setTag(2000 + k);
    brush_ = AddChildSprite(content_, "Brush", "Step7_ShapUseColor_1.png", D(554, 905) + Vec2{1000, 0}, 10);
    Spend(brush_);
}

void View::EnterShapes() {
    audio().playEffect("Panel Entry.mp3");
    shaker_->run(Seq(Elastic(MoveTo(1.0f, D(137, 830))), Call([this] {
                         tapHint_->setPosition(shaker_->position());
                         tapHint_->setVisible(true);
                         shaker_->setOpacity(255);
                     })));
}

void View::ShakeSalt() {
    tapHint_->setVisible(false);
    TapSound();
    Spend(shaker_);
    shaker_->run(Seq(RotateBy(0.5f, 140), Call([this] {
                         salt_->start();
                         Loop("salt.mp3");
                         shaker_->run(RepeatForever(JumpBy(0.5f, {0, 0}, 20, 2)));
                         shaker_->run(RepeatForever(Seq(MoveBy(2.0f, {300, 0}), MoveBy(2.0f, {-300, 0}))));
                         saltedDough_->run(Seq(FadeTo(4.0f, 255), Call([this] { SaltDone(); })));
                     })));
}

void View::SaltDone() {
    StopEffects();
    salt_->stopSystem();
    salt_->setVisible(false);
    shaker_->stopAllActions();
    shaker_->run(Seq(RotateTo(0.5f, 0), BackIn(MoveTo(0.5f, {-1000, shaker_->position().y})), Call([this] {
                         StepDone(saltedDough_);
                         audio().playEffect("FunnySFX_4.mp3");
                         sheets_[0]->run(Seq(Elastic(MoveTo(1.0f, D(320, 583))), Sound("FunnySFX_4.mp3"), Squash(0.85f, 1.15f)));
                         pin_->run(Seq(Elastic(MoveTo(1.0f, D(319, 356))), MakeLive(pin_)));
                     })));
}

void View::RollShapeDough(Vec2 p) {
    Vec2 at = p + Vec2{0, 50};
    pin_->setPosition(at);
    ProbeAt(at);
    sparkle_->setPosition(at);
    Sprite* sheet = sheets_[SheetIndex - 1];
    if (!ProbeHits(sheets_[0])) {
        sheet->pause();
        return;
    }
    sheet->resume();
    if (!sheet->runsAnyAction()) sheet->run(RollWobble());
    int c = MoveCount++;
    if ((c >= 99 && c <= 101) || (c >= 199 && c <= 201)) {
        int from = c < 150 ? 1 : 2;
        sheets_[from - 1]->run(FadeTo(0.5f, 0));
        SheetIndex = from + 1;
        sheets_[from]->run(FadeTo(0.5f, 255));
    } else if (c > 298) {
        StopEffects();
        sheet = sheets_[SheetIndex - 1];
        sheet->stopAllActions();
        sheet->run(ScaleTo(0.5f, 1, 1));
        AcceptJob(pin_);
        pin_->run(BackInShift({-1500, 0}));
        StepDone(saltedDough_);
        sparkle_->setPosition(kParked);
        background_->run(Seq(Delay(0.5f), Call([this] {
                                 audio().playEffect("Panel Entry.mp3");
                                 // The choices pop up one by one once their panel has arrived.
                                 cutterPanel_->run(Seq(Elastic(MoveTo(1.0f, D(320, 585))), Call([this] {
                                     for (int k = 1; k <= 4; ++k)
                                         cutters_[k - 1]->run(Seq(Delay(0.1f * float(k)), Sound("Panel Entry.mp3"),
                                                                  BackOut(ScaleTo(0.3f, 1)), FadeTo(0.2f, 255)));
                                 })));
                             })));
    }
}

void View::ChooseCutter(int k) {
    WhichShapSelect = k;
    for (int j = 0; j < 6; ++j) {
        shapeLines_[j]->setTexture(Numbered("Step7_Shap%d_Indication.png", k));
        blanks_[j]->setTexture(Numbered("Step7_Shap_Normal_Cut_%d.png", k));
        shapeCuts_[j]->setTexture(Numbered("Step7_Shap_Set_%d.png", k));
        colourPieces_[j]->setTexture(Numbered("Step7_Shap_Color_%d_1.png", k));
    }
    cutter_->setTexture(Numbered("Step7_Shap_Cutter_%d.png", k));
    TapSound();
    for (Sprite* c : cutters_) Spend(c);
    auto shrinkAll = [this] {
        for (Sprite* c : cutters_) c->run(ScaleTo(0.5f, 0));
    };
    auto bringTool = [this] {
        for (Sprite* line : shapeLines_) line->setVisible(true);
        cutter_->run(Seq(Elastic(MoveTo(1.0f, D(546, 909))), MakeLive(cutter_)));
    };
    // The chosen cutter's own shrink runs alongside the others'; the chain goes on after it.
    cutters_[k - 1]->run(Seq(BackIn(ScaleTo(0.5f, 0.85f)), ScaleTo(0.3f, 1), Call(shrinkAll),
                             Delay(0.5f + 0.3f), Call([this] { cutterPanel_->run(BackIn(ScaleTo(0.5f, 0))); }),
                             Delay(0.5f + 0.5f), Call(bringTool)));
}

void View::CutShape(Vec2 p) {
    cutter_->setPosition(p + Vec2{0, 50});
    for (int j = 0; j < 6; ++j) {
        Sprite* line = shapeLines_[j];
        if (!line->isVisible() || !Meets(cutter_, line)) continue;
        line->setVisible(false);
        shapeCuts_[j]->setVisible(true);
        cutter_->setTag(0);
        cutter_->setScale(0);
        StepDone(line);
        cutter_->setPosition(D(546, 909));
        cutter_->run(BackOut(ScaleTo(0.5f, 1)));
        break;
    }
    for (Sprite* line : shapeLines_)
        if (line->isVisible()) return;
    if (Held(cutter_)) return;
    cutter_->stopAllActions();
    cutter_->setOpacity(0);
    cutter_->setPosition(kParked);
    Burst(Completion::NewTool, D(320, 583));
    Burst(Completion::StarBurst, D(320, 583));
    for (int j = 0; j < 6; ++j) {
        blanks_[j]->setVisible(true);
        shapeCuts_[j]->setVisible(false);
    }
    sheets_[2]->run(Seq(BackInShift({1000, 0}), Call([this] {
                            audio().playEffect("Panel Entry.mp3");
                            colourPanel_->run(Seq(BackOut(MoveTo(0.5f, colourPanel_->position() + Vec2{0, 1000})),
                                                  Call([this] { PeekStrip(strip_.view); })));
                        })));
}

void View::ChooseColour(int k) {
    TapSound();
    LockInput(1.0f);
    ChosenColour = k;
    strip_.items[k - 1]->run(Press());
    brush_->setTexture(Numbered("Step7_ShapUseColor_%d.png", k));
    if (std::fabs(brush_->position().x - DesignX(554)) > 0.5f)
        brush_->run(Seq(Elastic(MoveTo(1.0f, D(554, 905))), MakeLive(brush_)));
    for (Sprite* piece : colourPieces_) {
        if (piece->opacity() == 255) continue;
        piece->setOpacity(0);
        piece->setTexture(Numbered("Step7_Shap_Color_%d_%d.png", ShapeNumber(), k));
    }
}

void View::BrushPieces(Vec2 p) {
    brush_->setPosition(p + Vec2{0, 50});
    ProbeAt(p + Vec2{-30, -10});
    for (int i = 1; i <= 6; ++i) {
        Sprite* piece = colourPieces_[i - 1];
        if (!ProbeHits(blanks_[i - 1]) || piece->opacity() > 250) continue;
        RubSound("SpreadColor.mp3", 0.6f);
        if (!Rub(piece, 3, 250)) continue;
        BlushColorMaintain[i] = static_cast<unsigned>(ChosenColour);
        blanks_[i - 1]->setVisible(false);
        piece->run(Seq(Spawn(JumpBy(0.5f, {0, 0}, 30, 1), BackIn(ScaleTo(0.5f, 1.1f))), ScaleTo(0.3f, 1)));
        piece->setOpacity(255);
        StepDone(piece);
        if (++PlacedCount < 6) continue;
        AcceptJob(brush_);
        brush_->run(BackInShift({-1500, 0}));
        PlacedCount = 0;
        for (Sprite* swatch : strip_.items) Spend(swatch);
        colourPanel_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackInShift({0, -1000}),
                              Call([this] { AdvanceStep(0); })));
        return;
    }
}

// ---- step 9: compact parts ----

void View::BuildCompact() {
    MoveCount = 1;
    auto cutLineIdle = [] { return RepeatForever(Seq(BackIn(ScaleTo(0.5f, 1, 0.85f)), ScaleTo(0.5f, 1, 1))); };
    part1_ = AddChildSprite(content_, "PartOne", "Step9_Part1_1.png", D(307, 508) - Vec2{1000, 0});
    Spend(part1_);
    part1Line_ = AddChildSprite(content_, "PartOneLine", "Step9_Part1_Line.png", D(307, 508));
    part1Line_->setVisible(false);
    part1Line_->run(cutLineIdle());
    part2_ = AddChildSprite(content_, "PartTwo", "Step9_Part2_Itm.png", D(307, 508));
    part2_->setVisible(false);
    shine_ = AddChildSprite(content_, "Shine", "Step9_Part2_Itm_Shiner.png", D(307, 508));
    shine_->setOpacity(0);
    polisher_ = AddChildSprite(content_, "Polisher", "Step9_Part2_Itm_ShinerTools.png", D(516, 659) + Vec2{1000, 0});
    Spend(polisher_);
    polisher_->run(IdleAction(PulseY(0.85f)));
    knife_ = AddChildSprite(content_, "Knife", "Step9_Part1_Knief.png", D(495, 640) + Vec2{1000, 0}, 10);
    Spend(knife_);
    knife_->run(IdleAction(PulseY(0.85f)));
    part3_ = AddChildSprite(content_, "PartThree", "Step9_Part3_1.png", D(307, 508) + Vec2{1000, 0});
    Spend(part3_);
    part4_ = AddChildSprite(content_, "PartFour", "Step9_Part4_1.png", D(307, 508) + Vec2{1000, 0});
    static constexpr Vec2 kLines[2] = {{175, 500}, {415, 499}};
    for (int i = 1; i <= 2; ++i) {
        Sprite* line = AddChildSprite(content_, Numbered("PartFourLine%d", i), Numbered("Step9_Part4_Line_%d.png", i),
                                      D(kLines[i - 1].x, kLines[i - 1].y));
        line->setVisible(false);
        line->run(cutLineIdle());
        part4Lines_.push_back(line);
    }
    static constexpr Vec2 kTargets[4] = {kParked, {308, 603}, {309, 799}, {309, 988}};
    for (int d = 0; d <= 3; ++d) {
        Vec2 spot = D(kDecorationSpots[d].x, kDecorationSpots[d].y);
        decorations_.push_back(AddChildSprite(content_, Numbered("Decoration%d", d), Numbered("Step9_Part5_%d.png", d),
                                              spot + Vec2{1500, 0}));
    }
    for (int d = 0; d <= 3; ++d) {
        Sprite* target = AddChildSprite(content_, Numbered("DecorationTarget%d", d), Numbered("Step9_Part5_%d.png", d),
                                        d == 0 ? kParked : D(kTargets[d].x, kTargets[d].y));
        target->setScale(0.5f);
        target->setVisible(false);
        targets_.push_back(target);
    }
}

void View::EnterCompact() {
    part1_->run(Seq(Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(307, 508))), Sound("Panel Entry.mp3"),
                    Call([this] { knife_->run(Seq(Elastic(MoveTo(1.0f, D(495, 640))), MakeLive(knife_))); })));
}

void View::TapPartOne() {
    part1_->setOpacity(253);  // part 1 is done: the knife now cuts part 4
    TapSound();
    tapHint_->setVisible(false);
    part1_->run(Seq(Spawn(ScaleTo(0.5f, 1.1f), RotateTo(0.5f, 90)), Call([this] {
                        part1_->setVisible(false);
                        part2_->setVisible(true);
                        part2_->run(JumpBy(0.5f, {0, 0}, 20, 1));
                        polisher_->run(Seq(Elastic(MoveTo(1.0f, D(516, 659))), MakeLive(polisher_)));
                    })));
}

void View::PressPartThree() {
    TapSound();
    tapHint_->setVisible(false);
    ++MoveCount;
    part3_->setTexture(Numbered("Step9_Part3_%d.png", MoveCount));
    StepDone(part3_);
    if (MoveCount != 3) {
        tapHint_->run(Seq(Delay(1.0f), Show()));
        return;
    }
    Spend(part3_);
    part3_->run(Seq(RotateBy(0.5f, 90), Sound("Panel Exit.mp3"), BackInShift({1000, 0}), Call([this] {
                        MoveCount = 1;
                        part4_->run(Elastic(MoveTo(1.0f, D(307, 508))));
                        knife_->run(Seq(Elastic(MoveTo(1.0f, D(495, 640))), MakeLive(knife_)));
                    })));
}

void View::CutCompact(Vec2 p) {
    knife_->setPosition(p + Vec2{-50, 50});
    ProbeAt(p + Vec2{-150, 150});
    if (part1_->opacity() == 253) {
        if (MoveCount >= 1 && MoveCount <= 2 && ProbeHits(part4Lines_[MoveCount - 1])) CutPartFour(MoveCount);
        return;
    }
    if (!ProbeHits(part1Line_)) return;
    part1Line_->setVisible(false);
    knife_->setPosition(D(441, 513));
    AcceptJob(knife_);
    audio().playEffect("Knief.mp3");
    knife_->run(Seq(Delay(0.5f), MoveTo(0.5f, D(443, 286)), Call([this] {
                        part1_->setTexture("Step9_Part1_2.png");
                        StepDone(part1_);
                    }),
                    Delay(0.5f), BackInMove(D(495, 640) + Vec2{1000, 0}), Call([this] {
                        tapHint_->setPosition(D(306, 500));
                        tapHint_->setVisible(true);
                        part1_->setOpacity(255);
                    })));
}

void View::CutPartFour(int line) {
    part4Lines_[line - 1]->setVisible(false);
    knife_->setPosition(line == 1 ? D(280, 496) : D(500, 504));
    Vec2 end = line == 1 ? D(280, 287) : D(540, 284);
    AcceptJob(knife_);
    audio().playEffect("Knief.mp3");
    auto finishPart = [this] {
        if (MoveCount != 3) {
            knife_->setOpacity(255);
            return;
        }
        MoveCount = 0;
        audio().playEffect("Panel Exit.mp3");
        knife_->run(BackInShift({1000, 0}));
        part4_->setTexture("Step9_Part4_4.png");
        StepDone(part4_);
        part4_->run(Seq(BackOut(ScaleTo(0.3f, 1.1f)), ScaleTo(0.3f, 1), Delay(0.5f), BackInShift({-1000, 0}),
                        Sound("Panel Entry.mp3"), Call([this] {
                            for (int d = 0; d <= 3; ++d)
                                decorations_[d]->run(Elastic(MoveTo(1.0f, D(kDecorationSpots[d].x, kDecorationSpots[d].y))));
                        })));
    };
    knife_->run(Seq(Delay(0.5f), MoveTo(0.5f, end), Call([this] {
                        ++MoveCount;
                        part4_->setTexture(Numbered("Step9_Part4_%d.png", MoveCount));
                        StepDone(part4_);
                    }),
                    Delay(0.5f), BackInMove(D(495, 640)), Call(finishPart)));
}

void View::PolishPart(Vec2 p) {
    polisher_->setPosition(p + Vec2{0, 50});
    ProbeAt(p + Vec2{-85, -50});
    ToolStar()->setPosition(p + Vec2{-50, 0});
    if (!ProbeHits(shine_)) return;
    if (!Rub(shine_, 3, 250)) return;
    ParkToolStar();
    StopEffects();
    StepDone(shine_);
    AcceptJob(polisher_);
    background_->run(Seq(Delay(0.5f), Call([this] {
                             audio().playEffect("Panel Entry.mp3");
                             part2_->run(MoveTo(0.5f, {-1000, part2_->position().y}));
                             shine_->run(MoveTo(0.5f, {-1000, shine_->position().y}));
                             part3_->run(Seq(MoveTo(0.5f, D(307, 508)), Call([this] {
                                                 tapHint_->setPosition(part3_->position());
                                                 tapHint_->setVisible(true);
                                                 part3_->setOpacity(255);
                                             })));
                             polisher_->run(BackInShift({1500, 0}));
                         })));
}

void View::PlaceDecoration(Vec2 p) {
    Sprite* decoration = decorations_[PickedItem];
    decoration->setPosition(p + Vec2{0, 50});
    ProbeAt(p + Vec2{0, 50});
    Sprite* target = targets_[PickedItem];
    if (!ProbeHits(target)) return;
    DraggingItem = false;
    StepDone(target);
    decoration->setTag(0);
    decoration->setOpacity(0);
    decoration->setPosition(kParked);
    target->setVisible(true);
    target->run(BackOut(ScaleTo(0.5f, 1)));
    for (int d = 1; d <= 3; ++d)
        if (!targets_[d]->isVisible()) return;
    AdvanceStep(1.0f);
}

// ---- step 10: packing, box decoration, eating ----

void View::BuildPacking() {
    for (int k = 1; k <= 4; ++k)
        boxParts_.push_back(AddChildSprite(content_, Numbered("BoxPart%d", k), Numbered("Step6_BoxUseItm_%d.png", k),
                                           D(kBoxParts[k - 1].x, kBoxParts[k - 1].y) + Vec2{1500, 0}));
    panel_ = AddChildSprite(content_, "PackingPanel", "Step7_ShapColor_Panel.png", D(319, 100) - Vec2{0, 1000}, 5);
    int shape = ShapeNumber();
    compact_ = AddChildSprite(content_, "Compact", Numbered("Step11_Panel_Blush_Shape_%d.png", shape),
                              D(200, 100) - Vec2{0, 1000}, 5);
    compact_->setScale(0.6f);
    for (int i = 1; i <= 6; ++i) {
        Vec2 at = kPieceSpots[shape - 1][i - 1];
        Sprite* piece = AddChildSprite(compact_, Numbered("CompactPiece%d", i),
                                       Numbered("Step7_Shap_Color_%d_%d.png", shape, PieceColour(i)), D(at.x, at.y), 5);
        piece->setScale(0.5f);
    }
    lipstick_ = AddChildSprite(content_, "Lipstick", "Step11_PanelLipsTick.png", D(474, 133) - Vec2{0, 1000}, 5);
    designPanel_ = AddChildSprite(content_, "DesignPanel", "Step7_ShapColor_Panel.png", D(319, 100) - Vec2{0, 1000}, 5);
    strip_ = MakeItemPanel(designPanel_, {.name = "DesignStrip",
                                          .pos = {20, 0},
                                          .viewWidth = kStripView,
                                          .contentWidth = kStripContent,
                                          .offset = kStripRightEnd,
                                          .itemAsset = "Step11_BoxPanelTool_1_%d.png",
                                          .itemName = "Design%d",
                                          .count = 7,
                                          .firstX = 90,
                                          .spacing = 150});
    for (int k = 1; k <= 7; ++k) strip_.items[k - 1]->setTag(2000 + k);
    Size size = content_->contentSize();
    auto eat = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    eat->setName("EatTexture");
    // The image is centred on the node: at the layer's centre it covers the whole layer.
    eat->setPosition(size.width / 2, size.height / 2);
    content_->addChild(eat, 2);
    eatTexture_ = eat.get();
    crumbs_ = AddParticles(content_, "EatParticle.plist", kParked, 1, 30, false);
    eatCaption_ = AddChildSprite(content_, "TapToEatCaption", "tap_To_Eat.png", D(300, 896), 20);
    eatCaption_->setScale(0);
}

void View::EnterPacking() {
    audio().playEffect("Panel Entry.mp3");
    for (Sprite* part : boxParts_) part->run(Elastic(MoveTo(1.0f, part->position() - Vec2{1500, 0})));
    panel_->run(Elastic(MoveTo(1.0f, D(319, 100))));
    compact_->run(Elastic(MoveTo(1.0f, D(200, 100))));
    lipstick_->run(Elastic(MoveTo(1.0f, D(474, 133))));
}

void View::PackItem(Sprite* item, Vec2 place) {
    if (!item->boundingBox().intersectsRect(Rect{D(108, 583), {430, 189}})) return;
    AcceptJob(item);
    item->run(Seq(Spawn(JumpBy(0.5f, {0, 0}, 50, 1), MoveTo(0.5f, place)), Call([this, item] {
                      StepDone(item);
                      if (IsLive(compact_) || IsLive(lipstick_)) return;
                      panel_->run(BackInShift({0, -1000}));
                      audio().playEffect("Panel Entry.mp3");
                      designPanel_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {0, 1000})),
                                            Call([this] { PeekStrip(strip_.view, 0); })));
                  })));
}

void View::ChooseDesign(int k, Vec2 from) {
    TapSound();
    LockInput(1.0f);
    strip_.items[k - 1]->run(Press());
    std::string design = Numbered("Step11_BoxUseItems_%d_%d.png", BoxPart, k);
    Sprite* part = boxParts_[BoxPart - 1];
    // The copy starts under the finger and flies onto the box part being decorated.
    Sprite* copy = AddChildSprite(content_, "DesignCopy", design, from, 6);
    copy->setScale(0);
    copy->run(Seq(Spawn(ScaleTo(0.5f, 1), JumpBy(0.5f, {0, 0}, 80, 1), MoveTo(0.5f, part->position())),
                  Call([this, part, design] {
                      ShowNext();
                      part->setTexture(design);
                      StepDone(part);
                  }),
                  RemoveSelf()));
}

void View::NextBoxPart() {
    strip_.view->setContentOffset(kStripRightEnd);
    strip_.view->setTouchEnabled(false);
    int d = BoxPart++;
    if (d <= 3) {
        // Stays spent until the next design lands.
        nextButton_->stopAllActions();
        nextButton_->run(Seq(Delay(0.5f), Hide()));
        designPanel_->run(Seq(BackInShift({0, -1000}), Call([this] {
                                  for (int k = 1; k <= 7; ++k)
                                      strip_.items[k - 1]->setTexture(Numbered("Step11_BoxPanelTool_%d_%d.png", BoxPart, k));
                              }),
                              Delay(0.5f), Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(319, 100))),
                              Call([this] { PeekStrip(strip_.view, 0); })));
    } else if (d == 4) {
        designPanel_->run(Seq(BackInShift({0, -1000}), Sound("TapToEat.mp3"), Call([this] {
                                  TapToEat();
                                  tapHint_->setPosition(D(320, 584));
                                  tapHint_->setVisible(true);
                              })));
    } else {
        nextButton_->stopAllActions();
        nextButton_->setOpacity(253);  // no bite brings the button back any more
        nextButton_->run(Seq(Delay(0.5f), Hide()));
        LevelComplete();
    }
}

void View::TapToEat() {
    LockInput(2.0f);
    EatMode = true;
    // The snapshot is taken unsquashed and unshifted, then the scene gets its banner squeeze back.
    Node* scene = this->scene();
    if (scene) scene->setScaleY(1);
    content_->setPosition(0, 0);
    Sprite* kit[] = {boxParts_[0], boxParts_[1], boxParts_[2], boxParts_[3], compact_, lipstick_};
    eatTexture_->begin();
    for (Sprite* node : kit) eatTexture_->drawNode(node);
    eatTexture_->end();
    ApplyBannerSqueeze(scene);
    content_->setPosition(GameLayerPositionX, GameLayerPositionY);
    for (Sprite* node : kit) node->setVisible(false);
    eatCaption_->run(BackOut(ScaleTo(0.5f, 1)));
}

void View::Bite(Vec2 p) {
    tapHint_->setVisible(false);
    eatCaption_->stopAllActions();
    eatCaption_->setPosition(kParked);
    crumbs_->setPosition(p);
    crumbs_->start();
    if (nextButton_->opacity() != 253) nextButton_->setVisible(true);
    audio().playEffect("eatSound.mp3");
    // The bite is erased from the snapshot; the brush sprite only lends its shape.
    auto bite = Sprite::create("Sv_Brush.png");
    bite->setScale(3);
    bite->setPosition(p);
    bite->setBlendFunc(BlendFunc::erase());
    content_->addChild(bite);
    eatTexture_->begin();
    eatTexture_->drawNode(bite.get());
    eatTexture_->end();
    content_->removeChild(bite.get());
}
