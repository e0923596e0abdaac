// The toolbox level's oven: its three bakes, from the door opening to the item coming out.
#include "levels/toolbox/Oven.h"

#include "app/Globals.h"
#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// One bake of the oven: where its item goes when released outside, the oven mouth the hint points to,
// the item's offset from the finger while dragged, where it lands when it comes out, and how it differs
// from the other bakes.
struct BakeRule {
    Vec2 putBack;
    Vec2 mouth;
    Vec2 dragOffset;
    Vec2 landing;
    bool arrivalSound = false;  // the oven comes with the tool sound (within a step rather than at its start)
    int openZ = 0;              // the item's z once the door has opened; 0 leaves it
    bool behindDoor = true;     // in the oven, the item goes behind the door
    bool firstBake = false;     // released outside, the tray goes back under the bowl and the arrow goes
    float showSeconds = 0;      // out again, the item shows this long and leaves; 0: it stays for the step
};
// clang-format off
constexpr BakeRule kBake[3] = {
    {.putBack = {325, 389}, .mouth = {261, 761}, .dragOffset = {0, 50}, .landing = {322, 395},
     .behindDoor = false, .firstBake = true, .showSeconds = 0.5f},  // the batter tray
    {.putBack = {318, 565}, .mouth = {211, 752}, .dragOffset = {0, 80}, .landing = {318, 565},
     .showSeconds = 1},                                              // the lipstick mould
    {.putBack = {318, 394}, .mouth = {211, 752}, .dragOffset = {0, 50}, .landing = {318, 394},
     .arrivalSound = true, .openZ = 3},                              // the colour bowl
};
// clang-format on
const BakeRule& RuleOf(int bake) { return kBake[bake - 1]; }
// The door slides in with the oven, from the right.
constexpr ToolSpot kDoor{.home = {248, 705}, .entry = {kOff, 0}};
// Inside the oven (content-layer units): low enough that the closed door hides the tallest item, the
// lipstick mould at scale 0.35.
const Rect kOvenMouth{{185, 771}, {150, 80}};
constexpr Vec2 kInOven{256, 706};
}  // namespace

void View::Oven::Build() {
    // clang-format off
    static constexpr LayoutNode<Oven> kLayout[] = {
        {.name = "Oven", .asset = "BoxMk_Step8_Ovan.png", .pos = {340 + kOff, 775}, .slot = &Oven::body_},
        {.name = "OvenSwitch", .asset = "BoxMk_Step8_Ovan_Btn_1.png", .pos = {380, 279}, .opacity = kSpent,
         .slot = &Oven::switchSprite_, .parent = &Oven::body_},
        {.name = "OvenKnob", .asset = "BoxMk_Step8_Ovan_Btn_2.png", .pos = {382, 223}, .opacity = kSpent,
         .slot = &Oven::knob_, .parent = &Oven::body_},
        {.name = "OvenDoor", .asset = "BoxMk_Step8_Ovan_Door_1.png", .pos = kDoor.Parked(), .opacity = kSpent,
         .slot = &Oven::doorSprite_},
    };
    // clang-format on
    v.BuildLayout<Oven>(this, kLayout);
    door_.Attach(doorSprite_, kDoor);
    switch_.Attach(switchSprite_, {.home = switchSprite_->position(), .entry = {0, 0}});
}

void View::Oven::BuildSteam() {
    steam_ = v.AddParticles(v.content_, "OvenParticle.plist", {272, 777}, ArtScale(), 30, false);
    steam_->setLocalZOrder(2);
    steam_->setName("OvenSteam");
}

void View::Oven::Tapped(Vec2 p) {
    if (door_.Takes(p)) Open();
    if (switch_.state() == Tool::State::Live && Contains(v.tapHint_, p)) Bake();
}

void View::Oven::Arrive(float doorDelay) {
    if (RuleOf(bake_).arrivalSound) audio().playEffect("Tool Entry & Exit 1.mp3");
    body_->run(BackOut(MoveBy(0.5f, {-kOff, 0})));
    door_.node()->run(BackOut(MoveBy(0.5f, {-kOff, 0})));
    door_.Enter(Seq(Delay(doorDelay), Call([this] {
                        v.tapHint_->setPosition(273, 819);
                        v.tapHint_->setVisible(true);
                    })));
}

void View::Oven::Open() {
    v.tapHint_->setVisible(false);
    TapSound();
    audio().playEffect("Washing mashine door close.mp3");
    door_.Spend();
    door_.node()->run(Seq(
        Animate({"BoxMk_Step8_Ovan_Door_1.png", "BoxMk_Step8_Ovan_Door_2.png", "BoxMk_Step8_Ovan_Door_3.png"}, 0.2f),
        Call([this] {
            item_->Ready();
            Sprite* item = item_->node();
            if (RuleOf(bake_).openZ) item->setLocalZOrder(RuleOf(bake_).openZ);
            v.CallIndication(item->position(), RuleOf(bake_).mouth, kHand);
        })));
}

void View::Oven::Load(int bake, Tool& item, Sprite* raw, Sprite* baked, std::function<void()> whenOut) {
    bake_ = bake;
    item_ = &item;
    raw_ = raw;
    baked_ = baked;
    whenOut_ = std::move(whenOut);
}

void View::Oven::Pick() {
    v.HideIndication();
    item_->Take();
}

void View::Oven::Drag(Vec2 p) {
    Sprite* item = item_->node();
    Vec2 at = p + RuleOf(bake_).dragOffset;
    item->setPosition(at);
    v.probe_.MoveTo(at);
    if (!v.probe_.Meets(kOvenMouth)) return;
    item_->Spend();
    item->run(Seq(Spawn(ScaleTo(0.5f, 0.35f), MoveTo(0.5f, kInOven)), Call([this, item] {
                      if (RuleOf(bake_).behindDoor) item->setLocalZOrder(1);
                      door_.node()->setLocalZOrder(2);
                      audio().playEffect("Washing mashine door close.mp3");
                      door_.node()->run(Seq(Animate({"BoxMk_Step8_Ovan_Door_3.png", "BoxMk_Step8_Ovan_Door_2.png",
                                                     "BoxMk_Step8_Ovan_Door_1.png"},
                                                    0.2f),
                                            Call([this] {
                                                v.tapHint_->setPosition(476, 844);
                                                v.tapHint_->setVisible(true);
                                                switch_.Ready();
                                            })));
                  })));
}

void View::Oven::Drop() {
    item_->Ready();
    Sprite* item = item_->node();
    item->setPosition(RuleOf(bake_).putBack);
    if (RuleOf(bake_).firstBake) {
        item->setLocalZOrder(1);
        v.dropArrow_->setVisible(false);
    }
    v.CallIndication(item->position(), RuleOf(bake_).mouth, kHand);
}

void View::Oven::Bake() {
    steam_->start();
    switch_.node()->run(Seq(BackIn(ScaleTo(0.5f, 0.8f)), ScaleTo(0.3f, 1.0f)));
    v.tapHint_->setVisible(false);
    audio().playEffect("switch on.mp3");
    switch_.Spend();
    // The whole bake runs on the background, so no touch gets through until the oven has opened again.
    v.background_->run(Seq(
        Delay(1), Call([this] {
            audio().playEffect("steam machine.mp3", true);
            if (raw_) raw_->run(FadeTo(8, 0));
            if (baked_) baked_->run(FadeTo(8, 255));
        }),
        Delay(9), Call([this] {
            steam_->stopSystem();
            audio().stopAllEffects();
            audio().playEffect("Washing mashine door close.mp3");
            door_.Spend();
            door_.node()->run(Animate(
                {"BoxMk_Step8_Ovan_Door_1.png", "BoxMk_Step8_Ovan_Door_2.png", "BoxMk_Step8_Ovan_Door_3.png"}, 0.2f));
        }),
        Delay(0.6f), Call([this] {
            door_.node()->setLocalZOrder(1);
            audio().playEffect("Panel Exit.mp3");
            Sprite* item = item_->node();
            item->setLocalZOrder(2);
            ActionPtr out =
                Spawn(JumpBy(0.5f, {0, 0}, 50, 1), ScaleTo(0.5f, 1.0f), MoveTo(0.5f, RuleOf(bake_).landing));
            ActionPtr away = BackIn(MoveTo(0.5f, kInOven - Vec2{kOff, 0}));
            if (RuleOf(bake_).showSeconds > 0)
                item->run(Seq(out, Delay(RuleOf(bake_).showSeconds), away));
            else
                item->run(out);
            if (whenOut_) whenOut_();
        }),
        Delay(1), Call([this] { Done(); })));
}

void View::Oven::Done() {
    v.StepDone(item_->node());
    body_->run(BackIn(MoveBy(0.5f, {kOff, 0})));
    door_.node()->run(Seq(BackIn(MoveBy(0.5f, {kOff, 0})),
                          Call([this] { door_.node()->setTexture("BoxMk_Step8_Ovan_Door_1.png"); })));
    // An item that has left ends its step; one that stays out is the step's next task.
    if (RuleOf(bake_).showSeconds > 0) v.scheduleOnce([this] { v.WhichStepEnter(); }, 0.5f);
}
