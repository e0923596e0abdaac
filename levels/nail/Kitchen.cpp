// The nail polish level's scoop, water and stirring steps.
#include "levels/nail/Kitchen.h"

#include "app/Globals.h"
#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/nail/NailShared.h"

using namespace gw;
using namespace nail;
using View = NailPoliseMakerView;

namespace {
constexpr ToolSpot kScoop{.home = {482, 401}, .entry = {kPark, 0}};
constexpr ToolSpot kJug{.home = {510, 521}, .entry = {kPark, 0}};
constexpr ToolSpot kMixSpoon{.home = {498, 414}, .entry = {kPark, 0}};
// The bowl is poured from its filling place; it waits left of the table, higher, and crosses the table
// with the first three steps.
constexpr ToolSpot kBowl{.home = {180, 519}, .entry = {1 - kPark, -152}};

// Stirring counts while the spoon's tip is over the bowl's inside.
constexpr Rect kStirArea{{170, 439}, {300, 180}};
// The stir counter's end value.
constexpr int kStirsToFinish = 100;
}  // namespace

// ---- step 1: scoop ----

void View::Scoop::Build() {
    // clang-format off
    static constexpr LayoutNode<Scoop> kLayout[] = {
        {.name = "Plate", .asset = "NailP_Step1_BGPlat.png", .pos = {320 - kFar, 547}, .slot = &Scoop::plate_},
        {.name = "Cake", .asset = "NailP_Step1_Cake.png", .pos = {315 + kFar, 570}, .slot = &Scoop::cake_},
        {.name = "CakeRing", .asset = "NailP_Step1_Cake_Ring.png", .pos = {322, 626}, .hidden = true,
         .idle = kIndication, .slot = &Scoop::ring_},
        {.name = "Bowl", .asset = "NailP_Step1_Bowl_1.png", .pos = kBowl.Parked(),
         .slot = &Scoop::bowlSprite_},
        {.name = "BowlCake", .asset = "NailP_Step1_Bowl_2.png", .pos = {165, 44}, .scale = {0, 0},
         .slot = &Scoop::bowlCake_, .parent = &Scoop::bowlSprite_},
        {.name = "BowlWater", .asset = "NailP_Step2_Bowl_Water.png", .pos = {169, 53}, .scale = {0, 0},
         .slot = &Scoop::bowlWater_, .parent = &Scoop::bowlSprite_},
        {.name = "BowlMix", .asset = "NailP_Step3_BowlAnim_1.png", .pos = {169, 53}, .opacity = 0,
         .slot = &Scoop::bowlMix_, .parent = &Scoop::bowlSprite_},
        {.name = "BowlRim", .asset = "NailP_Step1_Bowl_3.png", .pos = {171, 32}, .parent = &Scoop::bowlSprite_},
        {.name = "SpoonScoop", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = kScoop.Parked(),
         .idle = kKitchenPulse, .slot = &Scoop::spoonSprite_},
        {.name = "SpoonPiece", .asset = "NailP_Step1_Cake_CutPart.png", .pos = {51, 64}, .hidden = true,
         .slot = &Scoop::piece_, .parent = &Scoop::spoonSprite_},
    };
    // clang-format on
    v.BuildLayout<Scoop>(this, kLayout);
    bowlMix_->run(RepeatForever(
        Animate({"NailP_Step3_BowlAnim_1.png", "NailP_Step3_BowlAnim_2.png", "NailP_Step3_BowlAnim_3.png"}, 0.3f)));
    v.bowl_.Attach(bowlSprite_, kBowl);
    v.bowlCake_ = bowlCake_;
    v.bowlWater_ = bowlWater_;
    v.bowlMix_ = bowlMix_;
    spoon_.Attach(spoonSprite_, kScoop);
}

void View::Scoop::Enter() {
    plate_->run(ElasticInOut(MoveBy(1.0f, {kFar, 0})));
    cake_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), ElasticInOut(MoveBy(1.0f, {-kFar, 0})), Call([this] {
                       audio().playEffect("Panel Entry.mp3");
                       spoon_.Enter(ElasticInOut(spoon_.InFromPark(1.0f)));
                       v.bowl_.node()->run(ElasticInOut(MoveBy(1.0f, {kPark, 0})));
                   })));
}

void View::Scoop::PickScoopSpoon() {
    spoon_.Pick(0.3f);
    ring_->setVisible(true);
}

void View::Scoop::MoveScoopSpoon(Vec2 p) {
    spoon_.Follow({p.x, p.y + 50});
    v.probe_.MoveTo({p.x - 40, p.y - 30});
    if (v.probe_.Meets(ring_->boundingBox())) ScoopCake();
}

void View::Scoop::ScoopCake() {
    spoon_.Spend();
    ring_->setVisible(false);
    Sprite* spoon = spoon_.node();
    spoon->setPosition(445, 764);
    spoon->run(Seq(BackIn(MoveBy(0.5f, {30, 30})), MoveBy(0.5f, {-50, -50}), Sound("Panel Entry.mp3"), Call([this] {
                       piece_->setVisible(true);
                       cake_->setTexture("NailP_Step1_Cake_1.png");
                       v.StepDone(cake_);
                   }),
                   Delay(0.3f), Spawn(JumpBy(0.5f, {0, 0}, 40, 1), MoveTo(0.5f, {252, 612})), RotateBy(0.5f, -30),
                   MoveBy(0.5f, {-80, -80}), Call([this] {
                       piece_->run(ScaleTo(0.3f, 0));
                       v.bowlCake_->run(BackOut(ScaleTo(0.5f, 1)));
                   }),
                   Delay(0.5f), Call([this] { v.StepDone(v.bowl_.node()); }), BackIn(MoveTo(0.5f, {445 - kPark, 764})),
                   Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                       plate_->run(BackOut(MoveBy(0.5f, {-kFar, 0})));
                       cake_->run(BackOut(MoveBy(0.5f, {-kFar, 0})));
                       v.NextStep();
                   })));
}

void View::Scoop::DropScoopSpoon() {
    ring_->setVisible(false);
    spoon_.DropHome(kHomePulse);
}

void View::Scoop::Began(Vec2 p) {
    if (spoon_.Takes(p)) PickScoopSpoon();
}

void View::Scoop::Moved(Vec2 p) {
    if (spoon_.IsHeld()) MoveScoopSpoon(FingerFloor(p));
}

void View::Scoop::Ended(Touch* touch, Vec2 p) {
    if (spoon_.IsHeld()) DropScoopSpoon();
}

// ---- step 2: water ----

void View::Water::Build() {
    // clang-format off
    static constexpr LayoutNode<Water> kLayout[] = {
        {.name = "WaterJug", .asset = "CakeMake_PanelTool_WaterJug.png", .pos = kJug.Parked(),
         .idle = kKitchenPulse, .slot = &Water::jugSprite_},
    };
    // clang-format on
    v.BuildLayout<Water>(this, kLayout);
    jug_.Attach(jugSprite_, kJug);
    // The water leaves at the tip of the jug's spout (its top-left corner, in the jug's own units).
    tapWaterFx_ = v.AddParticles(jugSprite_, "TapWater.plist", {12, 170}, ArtScale(), 30, false);
    tapWaterFx_->setName("TapWaterFx");
    tapWaterFx_->setRotation(75);
}

void View::Water::Enter() {
    v.bowl_.node()->run(MoveTo(0.5f, {223, 519}));
    jug_.Enter(ElasticInOut(jug_.InFromPark(1.0f)));
}

// The jug is held at its full size, tilted ready to pour.
void View::Water::PickWaterJug() {
    jug_.Take();
    jug_.node()->stopAllActions();
    jug_.node()->setScale(1);
    v.dropArrow_->setVisible(true);
    jug_.node()->setTexture("CakeMake_UseTool_WaterJug.png");
}

void View::Water::MoveWaterJug(Vec2 p) {
    jug_.Follow({p.x, p.y + 50});
    if (Meets(jug_.node(), v.dropArrow_)) PourWater();
}

void View::Water::PourWater() {
    jug_.Spend();
    v.dropArrow_->setVisible(false);
    Sprite* jug = jug_.node();
    Vec2 hit = jug->position();
    jug->run(Seq(Spawn(MoveTo(0.5f, {387, 693}), RotateBy(0.5f, -75)), Call([this, jug] {
                     tapWaterFx_->start();
                     audio().playEffect("add_water.mp3", true);
                     v.bowlWater_->run(ScaleTo(4.0f, 1));
                     // The jug rises as it empties; the pour ends after 4 s.
                     jug->run(Seq(MoveBy(2.0f, {0, 80}), Delay(2.0f), Call([this] {
                                      audio().stopAllEffects();
                                      tapWaterFx_->stopSystem();
                                      v.StepDone(v.bowl_.node());
                                  })));
                 }),
                 Delay(4.5f), RotateTo(0.5f, 0), BackIn(MoveTo(0.5f, {hit.x - kPark, hit.y})),
                 Call([this] { v.NextStep(); })));
}

void View::Water::DropWaterJug() {
    jug_.node()->setTexture("CakeMake_PanelTool_WaterJug.png");
    v.dropArrow_->setVisible(false);
    jug_.DropHome(kHomePulse);
}

void View::Water::Began(Vec2 p) {
    if (jug_.Takes(p)) PickWaterJug();
}

void View::Water::Moved(Vec2 p) {
    if (jug_.IsHeld()) MoveWaterJug(FingerFloor(p));
}

void View::Water::Ended(Touch* touch, Vec2 p) {
    if (jug_.IsHeld()) DropWaterJug();
}

// ---- step 3: mix ----

void View::Mixing::Build() {
    // clang-format off
    static constexpr LayoutNode<Mixing> kLayout[] = {
        {.name = "SpoonMix", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = kMixSpoon.Parked(),
         .idle = kKitchenPulse, .slot = &Mixing::spoonSprite_},
    };
    // clang-format on
    v.BuildLayout<Mixing>(this, kLayout);
    spoon_.Attach(spoonSprite_, kMixSpoon);
}

void View::Mixing::Enter() {
    v.bowl_.node()->run(MoveTo(0.5f, {320, 519}));
    spoon_.Enter(ElasticInOut(spoon_.InFromPark(1.0f)));
}

void View::Mixing::PickMixSpoon() {
    spoon_.Pick(0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

// The bowl wobbles and its swirl plays while the spoon's tip is inside the bowl; outside, the swirl pauses.
void View::Mixing::StirMixture(Vec2 p) {
    spoon_.Follow({p.x - 50, p.y + 50});
    v.probe_.MoveTo({p.x - 120, p.y - 30});
    v.ToolStar()->setPosition(p.x - 150, p.y);
    Sprite* bowl = v.bowl_.node();
    if (!v.probe_.Meets(kStirArea)) {
        v.bowlMix_->pause();
        return;
    }
    // A new wobble only once the previous one has ended.
    if (!bowl->runsAnyAction())
        bowl->run(Seq(ScaleTo(0.5f, 0.98f, 1.05f), ScaleTo(0.5f, 1.05f, 0.98f), ScaleTo(0.5f, 1, 1)));
    bool mixed = Rub(v.bowlMix_, 3, 250);
    // The probe's delay lets the swirl resume at most once a second.
    if (!v.probe_.sprite()->runsAnyAction()) {
        v.bowlMix_->resume();
        v.probe_.sprite()->run(Delay(1.0f));
    }
    if (mixed) {
        v.bowlMix_->setOpacity(255);
        if (++stirs_ == kStirsToFinish) MixtureDone();
    }
}

void View::Mixing::MixtureDone() {
    audio().stopAllEffects();
    v.ParkToolStar();
    Sprite* mix = v.bowlMix_;
    mix->stopAllActions();
    // Unpaused, so that the bowl's later fade-out runs on it.
    mix->resume();
    mix->setScale(1);
    v.StepDoneAt({300, 497});
    audio().playEffect("Well_Done.mp3");
    mix->setTexture("NailP_Step3_BowlAnim_4.png");
    spoon_.Spend();
    spoon_.node()->run(BackIn(MoveBy(0.5f, {-kPark, 0})));
    v.background_->run(Seq(Delay(1.0f), Call([this] { v.NextStep(); })));
}

void View::Mixing::DropMixSpoon() {
    v.bowlMix_->pause();
    v.ParkToolStar();
    spoon_.DropHome(PopUp(), Tool::Loop::Stop);
}

void View::Mixing::Began(Vec2 p) {
    if (spoon_.Takes(p)) PickMixSpoon();
}

void View::Mixing::Moved(Vec2 p) {
    if (spoon_.IsHeld()) StirMixture(FingerFloor(p));
}

void View::Mixing::Ended(Touch* touch, Vec2 p) {
    if (spoon_.IsHeld()) DropMixSpoon();
}
