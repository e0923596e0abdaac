// The nail polish level's filling step: the bowl poured into the bottle.
#include "levels/nail/Filling.h"

#include "app/Globals.h"
#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/nail/NailShared.h"

using namespace gw;
using namespace nail;
using View = NailPoliseMakerView;

namespace {
// Where the hand shows the bowl the way to: the bottle's neck.
constexpr Vec2 kBottleMouth{491, 649};
// The bottle's neck: the bowl pours once its box reaches it.
constexpr Rect kBottleNeck{{428, 629}, {120, 60}};
}  // namespace

void View::Filling::Build() {
    // clang-format off
    static constexpr LayoutNode<Filling> kLayout[] = {
        {.name = "PolishBox", .asset = "NailP_Step1_NailPolice_Box_1.png", .pos = {487 + kPark, 520},
         .slot = &Filling::box_},
        {.name = "BoxLiquid", .asset = "NailP_Step1_NailPolice_Box_2.png", .pos = {148, 149}, .opacity = 0,
         .slot = &Filling::liquid_, .parent = &Filling::box_},
        {.name = "BoxColour", .asset = "NailP_Step8_Box_Color_1.png", .pos = {148, 149}, .opacity = 0,
         .slot = &Filling::colour_, .parent = &Filling::box_},
        // Centred on the bottle once its size is known (below).
        {.name = "BoxFront", .asset = "NailP_Step1_NailPolice_Box_3.png", .pos = {}, .slot = &Filling::front_,
         .parent = &Filling::box_},
    };
    // clang-format on
    v.BuildLayout<Filling>(this, kLayout);
    front_->setPosition(Centre(box_));
    v.polishBox_ = box_;
    v.boxColour_ = colour_;

    liquidDropFx_ = v.AddParticles(v.content_, "Liq_Drop.plist", {453, 748}, ArtScale(), 30, false);
    liquidDropFx_->setName("LiquidDropFx");
}

// The hand shows the way to the bottle while the bowl waits to be picked; the bowl settles for 0.5 s
// after it has arrived and takes touches from half-way through.
void View::Filling::Enter() {
    Tool& bowl = v.bowl_;
    bowl.Enter(Seq(bowl.ToHome(0.5f), Call([this] { v.CallIndication(v.bowl_.node()->position(), kBottleMouth); }),
                   Delay(kSettle / 2)),
               Delay(kSettle / 2));
    box_->run(MoveBy(0.5f, {-kPark, 0}));
}

void View::Filling::PickBowl() {
    v.bowl_.Take();
    v.HideIndication();
    v.bowl_.node()->setLocalZOrder(5);
}

void View::Filling::MoveBowl(Vec2 p) {
    v.bowl_.Follow({p.x, p.y + 50});
    if (v.bowl_.node()->boundingBox().intersectsRect(kBottleNeck)) FillBottle();
}

void View::Filling::FillBottle() {
    v.bowl_.Spend();
    Sprite* bowl = v.bowl_.node();
    Vec2 hit = bowl->position();
    bowl->run(Seq(Spawn(MoveTo(0.5f, {450, 891}), RotateBy(0.5f, 75)), Call([this] {
                      for (Sprite* layer : {v.bowlCake_, v.bowlWater_, v.bowlMix_}) layer->run(FadeTo(3.0f, 0));
                      liquidDropFx_->start();
                      audio().playEffect("add_water.mp3", true);
                      liquid_->run(Seq(FadeTo(3.0f, 255), Call([this] {
                                           liquidDropFx_->stopSystem();
                                           audio().stopAllEffects();
                                           v.StepDone(box_);
                                       })));
                  }),
                  Delay(3.0f), RotateTo(0.3f, 0), BackIn(MoveTo(0.5f, {hit.x - kPark, hit.y})),
                  Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                      Vec2 at = box_->position();
                      box_->run(BackIn(MoveTo(0.5f, {at.x + kPark, at.y})));
                      v.NextStep();
                  })));
}

// Dropped anywhere else, the bowl is back at its filling place at once and the hand shows the way again.
void View::Filling::DropBowl() {
    v.bowl_.PutHome();
    v.CallIndication(v.bowl_.node()->position(), kBottleMouth);
}

void View::Filling::Began(Vec2 p) {
    if (v.bowl_.Takes(p)) PickBowl();
}

void View::Filling::Moved(Vec2 p) {
    if (v.bowl_.IsHeld()) MoveBowl(FingerFloor(p));
}

void View::Filling::Ended(Touch* touch, Vec2 p) {
    if (v.bowl_.IsHeld()) DropBowl();
}
