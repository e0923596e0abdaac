// Step 3: the stove switched on, the marshmallows melted in the pan and stirred, the stove off.
#include "levels/blush/Melting.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The spoon stirs from beside the pan and waits off to the right.
ToolSpot SpoonSpot() { return {.home = D(485, 939), .entry = {1000, 0}}; }
}  // namespace

void View::Melting::Build() {
    // clang-format off
    const LayoutNode<Melting> kLayout[] = {
        {.name = "Stove", .asset = "Blush_Step3_Gas.png", .pos = D(320, 419) - Vec2{1000, 0}, .slot = &Melting::stove_},
        {.name = "OffButton", .asset = "Blush_Step3_Gas_Btn_1.png", .pos = D(240, 105),
         .slot = &Melting::offButton_, .parent = &Melting::stove_},
        {.name = "OnButton", .asset = "Blush_Step3_Gas_Btn_2.png", .pos = D(343, 107),
         .slot = &Melting::onButton_, .parent = &Melting::stove_},
        {.name = "Flame", .asset = "Blush_Step3_BowlGas_1.png", .pos = D(313, 535), .hidden = true,
         .slot = &Melting::flame_},
        {.name = "Pan", .asset = "Blush_Step3_Bowl_1.png", .pos = D(312, 638) + Vec2{1000, 0}, .slot = &Melting::bowl_},
        {.name = "PanMarshmallow", .asset = "Blush_Step3_BowlMarsMallow.png", .pos = {242, 112}, .opacity = 0,
         .slot = &Melting::bowlFill_, .parent = &Melting::bowl_},
        {.name = "Mixture", .asset = "Blush_Step3_BowlMixer_1.png", .pos = {230, 135}, .opacity = 0,
         .slot = &Melting::bowlFill2_, .parent = &Melting::bowl_},
    };
    // clang-format on
    v.BuildLayout<Melting>(this, kLayout);
    switchOff_.Attach(offButton_, Choice::State::Waiting);
    switchOn_.Attach(onButton_, Choice::State::Waiting);
    flame_->run(RepeatForever(
        Animate({"Blush_Step3_BowlGas_1.png", "Blush_Step3_BowlGas_2.png", "Blush_Step3_BowlGas_3.png"}, 0.2f)));
    bowlFill2_->run(RepeatForever(Squash(0.98f, 1.015f)));
    bowlFill2_->run(RepeatForever(
        Animate({"Blush_Step3_BowlMixer_1.png", "Blush_Step3_BowlMixer_2.png", "Blush_Step3_BowlMixer_3.png"}, 0.4f)));
    // clang-format off
    const LayoutNode<Melting> kLayout2[] = {
        {.name = "PanRim", .asset = "Blush_Step3_Bowl_2.png", .pos = Centre(bowl_), .parent = &Melting::bowl_},
        {.name = "Spoon", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = SpoonSpot().Parked(),
         .opacity = kSpent, .idle = Pulse(0.85f), .slot = &Melting::spoonSprite_},
        {.name = "SmallBowl", .asset = "Blush_Step3_Bowl_1.png", .pos = D(409, 908) + Vec2{1000, 0}, .z = 4,
         .slot = &Melting::smallBowl_},
        {.name = "SmallBowlMarshmallow", .asset = "Bowl_MashMallow.png", .pos = D(227, 122), .z = 4,
         .slot = &Melting::smallBowlFill_, .parent = &Melting::smallBowl_},
    };
    // clang-format on
    v.BuildLayout<Melting>(this, kLayout2);
    spoon_.Attach(spoonSprite_, SpoonSpot());
    pourBowl_.Attach(smallBowl_, Choice::State::Waiting);
    // clang-format off
    const LayoutNode<Melting> kLayout3[] = {
        {.name = "SmallBowlRim", .asset = "Blush_Step3_Bowl_2.png", .pos = Centre(smallBowl_), .z = 4,
         .parent = &Melting::smallBowl_},
    };
    // clang-format on
    v.BuildLayout<Melting>(this, kLayout3);
    pour_ = v.AddParticles(v.content_, "MashMallow2Particle.plist", D(340, 905), ArtScale(), 30, false);
}

void View::Melting::Enter() {
    audio().playEffect("Panel Entry.mp3");
    stove_->run(Elastic(MoveTo(1.0f, D(320, 419))));
    bowl_->run(Seq(Elastic(MoveTo(1.0f, D(312, 638))), Call([this] {
                       v.tapHint_->setPosition(D(388, 353));
                       v.tapHint_->setVisible(true);
                       switchOn_.Open();
                   })));
}

void View::Melting::SwitchStoveOn() {
    onButton_->run(Press());
    switchOn_.Spend();
    audio().playEffect("Washing machine on_off button.mp3");
    v.tapHint_->setVisible(false);
    flame_->setVisible(true);
    v.background_->run(Seq(Delay(0.3f), Call([this] {
                               SteamSoundId = audio().playEffect("steam machine.mp3", true);
                               audio().playEffect("Panel Entry.mp3");
                               smallBowl_->run(Seq(Elastic(MoveTo(1.0f, D(409, 908))), Call([this] {
                                                       v.tapHint_->setPosition(smallBowl_->position());
                                                       v.tapHint_->setVisible(true);
                                                       pourBowl_.Open();
                                                   })));
                           })));
}

void View::Melting::PourSmallBowl() {
    v.tapHint_->setVisible(false);
    pourBowl_.Spend();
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
        v.StepDone(bowl_);
    };
    smallBowl_->run(Seq(RotateBy(0.5f, -85), Call(pourStart), Delay(4.0f), Call(pourEnd), RotateBy(0.5f, 85),
                        BackInShift({1000, 0}), Sound("Panel Entry.mp3"),
                        Call([this] { spoon_.Enter(Elastic(spoon_.ToHome(1.0f))); })));
}

void View::Melting::PickSpoon() {
    spoon_.Pick(0.2f);
    Loop("GlitterSound.mp3");
}

void View::Melting::StirPan(Vec2 p) {
    if (!stir_.Follow(p, spoon_.node(), v.ToolStar(), bowlFill2_)) return;
    if (!Rub(bowlFill_, -3, 10, {bowlFill2_})) return;
    bowlFill_->setOpacity(0);
    bowlFill_->setScale(0);
    bowlFill2_->setOpacity(255);
    bowlFill2_->resume();
    if (++MoveCount < 50) return;
    StopEffects();
    v.ParkToolStar();
    bowlFill2_->stopAllActions();
    bowlFill2_->setScale(1);
    v.StepDone(bowl_);
    spoon_.Spend();
    spoon_.node()->run(Seq(BackInShift({-1000, 0}), Call([this] {
                               MoveCount = 0;
                               v.tapHint_->setPosition(D(273, 368));
                               v.tapHint_->setVisible(true);
                               switchOff_.Open();
                           })));
}

void View::Melting::SwitchStoveOff() {
    audio().stopEffect(SteamSoundId);
    StopEffects();
    offButton_->run(Press());
    switchOff_.Spend();
    audio().playEffect("Washing machine on_off button.mp3");
    v.tapHint_->setVisible(false);
    flame_->setVisible(false);
    audio().playEffect("Well_Done.mp3");
    v.AdvanceStepAfter(0.5f);
}

// ---- touches ----

void View::Melting::Began(Vec2 p) {
    if (switchOn_.IsLive() && Contains(v.tapHint_, p))
        SwitchStoveOn();
    else if (pourBowl_.Takes(p))
        PourSmallBowl();
    else if (spoon_.Takes(p))
        PickSpoon();
    else if (switchOff_.IsLive() && Contains(v.tapHint_, p))
        SwitchStoveOff();
}

void View::Melting::Moved(Vec2 p) {
    if (spoon_.IsHeld()) StirPan(p);
}

void View::Melting::Ended(Touch* touch, Vec2 p) {
    if (!spoon_.IsHeld()) return;
    bowlFill2_->pause();
    v.ParkToolStar();
    spoon_.DropHome(PopUp(), Tool::Loop::Stop);
}
