// Step 4: flour through the sifting machine, the crank turned, the liquid poured and stirred.
#include "levels/blush/Dough.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The machine's crank turns where it is fitted and waits off to the right with the machine; the stirring
// spoon works from beside the bowl and waits off to the right.
ToolSpot CrankSpot() { return {.home = D(200, 843), .entry = {1000, 0}}; }
ToolSpot StirSpoonSpot() { return {.home = D(485, 939), .entry = {1000, 0}}; }
}  // namespace

void View::Dough::Build() {
    // clang-format off
    const LayoutNode<Dough> kLayout[] = {
        {.name = "TurnHint", .asset = "RotationIndication.png", .pos = D(296, 993), .z = 4, .hidden = true,
         .slot = &Dough::turnHint_},
        {.name = "ProgressFrame", .asset = "Step4_Progressbar_1.png", .pos = D(334, 1026), .z = 4, .scale = {0, 0},
         .slot = &Dough::progressFrame_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout);
    turnHint_->run(RepeatForever(
        Seq(Spawn(RotateBy(1.0f, -360), ScaleTo(1.0f, 0.7f)), Spawn(RotateBy(1.0f, -360), ScaleTo(1.0f, 1)))));
    auto bar = ProgressTimer::create("Step4_Progressbar_2.png");
    bar->setName("Progress");
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    // Centred in the frame with its lower-left corner as origin, the fill grows from the frame's left end.
    bar->setPosition(Centre(progressFrame_) - Vec2{bar->contentSize().width / 2, bar->contentSize().height / 2});
    progressFrame_->addChild(bar, 0);
    progress_ = bar.get();

    // clang-format off
    const LayoutNode<Dough> kLayout2[] = {
        {.name = "MixingBowl", .asset = "Blush_Step3_Bowl_1.png", .pos = D(307, 486) - Vec2{1000, 0}, .z = 4,
         .slot = &Dough::bowl_},
        {.name = "FlourDough", .asset = "Step4_Bowl_Loat.png", .pos = D(227, 140), .z = 4, .opacity = 0,
         .slot = &Dough::bowlFill_, .parent = &Dough::bowl_},
        {.name = "MixedDough", .asset = "Step4_BowlMix_1.png", .pos = D(227, 140), .z = 4, .opacity = 0,
         .slot = &Dough::bowlFill2_, .parent = &Dough::bowl_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout2);
    // clang-format off
    const LayoutNode<Dough> kLayout3[] = {
        {.name = "MixingBowlRim", .asset = "Blush_Step3_Bowl_2.png", .pos = Centre(bowl_), .z = 4,
         .parent = &Dough::bowl_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout3);

    // clang-format off
    const LayoutNode<Dough> kLayout4[] = {
        {.name = "Machine", .asset = "Step4_Machine.png", .pos = D(290, 768) + Vec2{1000, 0}, .z = 4,
         .slot = &Dough::machine_},
        {.name = "Crank", .asset = "Step4_Machine_Round.png", .pos = CrankSpot().Parked(), .z = 4,
         .slot = &Dough::crankSprite_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout4);
    crankSprite_->setAnchorPoint({0.5f, 1});
    crank_.Attach(crankSprite_, CrankSpot());
    // clang-format off
    const LayoutNode<Dough> kLayout5[] = {
        {.name = "CrankGhost", .asset = "Step4_Machine_Round.png", .pos = D(200, 843), .z = 4,
         .slot = &Dough::crankGhost_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout5);
    crankGhost_->setAnchorPoint({0.5f, 1});
    crankGhost_->setVisible(false);
    crankGhost_->setOpacity(100);
    crankGhost_->run(RepeatForever(RotateBy(3.0f, 360)));
    flour_ = v.AddParticles(v.content_, "FlourParticle.plist", D(288, 654), ArtScale(), 30, false);

    // clang-format off
    const LayoutNode<Dough> kLayout6[] = {
        {.name = "FlourSpoon", .asset = "Step4_Spoon.png", .pos = D(494, 1012) + Vec2{1000, 0},
         .idle = Pulse(0.85f), .slot = &Dough::spoon_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout6);
    scoop_.Attach(spoon_, Choice::State::Waiting);
    spoonFlour_ = v.AddParticles(spoon_, "FlourSpoonParticle.plist", D(52, 36), ArtScale(), 0, false);

    // clang-format off
    const LayoutNode<Dough> kLayout7[] = {
        {.name = "LiquidBowl", .asset = "Blush_Step3_Bowl_1.png", .pos = D(446, 741) + Vec2{1000, 0}, .z = 5,
         .scale = {0.7f, 0.7f}, .slot = &Dough::liquidBowl_},
        {.name = "Liquid", .asset = "Blush_Step3_BowlMixer_1.png", .pos = {230, 135}, .slot = &Dough::liquid_,
         .parent = &Dough::liquidBowl_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout7);
    pourBowl_.Attach(liquidBowl_, Choice::State::Waiting);
    // clang-format off
    const LayoutNode<Dough> kLayout8[] = {
        {.name = "LiquidBowlRim", .asset = "Blush_Step3_Bowl_2.png", .pos = Centre(liquidBowl_),
         .parent = &Dough::liquidBowl_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout8);
    liquidPour_ = v.AddParticles(liquidBowl_, "MixParticle.plist", {80, 148}, ArtScale(), 0, false);
    liquidPour_->setRotation(90);

    // clang-format off
    const LayoutNode<Dough> kLayout9[] = {
        {.name = "StirSpoon", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = StirSpoonSpot().Parked(), .z = 10,
         .opacity = kSpent, .idle = Pulse(0.85f), .slot = &Dough::stirSpoonSprite_},
    };
    // clang-format on
    v.BuildLayout<Dough>(this, kLayout9);
    stirSpoon_.Attach(stirSpoonSprite_, StirSpoonSpot());

    HandlePivot = v.content_->convertToWorldSpace(D(193, 843));
}

void View::Dough::Enter() {
    audio().playEffect("Panel Entry.mp3");
    bowl_->run(Elastic(MoveTo(1.0f, D(307, 486))));
    machine_->run(Elastic(MoveTo(1.0f, D(290, 768))));
    crank_.node()->run(Elastic(crank_.ToHome(1.0f)));
    spoon_->run(Seq(Delay(1.0f), Elastic(MoveTo(1.0f, D(494, 1012))), Call([this] {
                        v.tapHint_->setPosition(D(471, 974));
                        v.tapHint_->setVisible(true);
                        scoop_.Open();
                    })));
}

float View::Dough::CrankAngle(Vec2 p) const {
    Vec2 t = v.content_->convertToWorldSpace(p);
    return -57.29578f * std::atan2(t.y - HandlePivot.y, t.x - HandlePivot.x) - 65;
}

void View::Dough::SpoonFlour() {
    spoon_->stopAllActions();
    spoon_->setScale(1);
    scoop_.Spend();
    TapSound();
    v.tapHint_->setVisible(false);
    spoonFlour_->start();
    spoon_->run(Repeat(Seq(MoveBy(1.0f, {-150, 0}), MoveBy(1.0f, {150, 0})), 3));
    Loop("washing powder.mp3");
    v.background_->run(Seq(Delay(2.0f), Call([this] { flour_->start(); })));
    v.background_->run(Seq(Delay(6.0f), Call([this] {
                               crankGhost_->setVisible(true);
                               turnHint_->setVisible(true);
                               crank_.Ready();
                               spoonFlour_->stopSystem();
                               audio().playEffect("Panel Exit.mp3");
                               spoon_->run(BackInMove(D(485, 939) + Vec2{1000, 0}));
                           })));
}

void View::Dough::TurnCrank(Vec2 p) {
    crank_.node()->setRotation(CrankAngle(p));
    bool full = Rub(bowlFill_, 1, 250);
    progress_->setPercentage(progress_->percentage() + 0.4f);
    if (!full) return;
    progress_->setPercentage(100);
    StopEffects();
    machine_->run(BackIn(MoveTo(1.0f, machine_->position() + Vec2{1000, 0})));
    crank_.node()->run(BackIn(MoveTo(1.0f, crank_.node()->position() + Vec2{1000, 0})));
    progressFrame_->run(BackIn(ScaleTo(0.5f, 0)));
    crank_.Spend();
    v.StepDone(bowl_);
    flour_->stopSystem();
    v.background_->run(Seq(Delay(1.0f), Call([this] {
                               liquidBowl_->run(Seq(Elastic(MoveTo(1.0f, D(446, 741))), pourBowl_.OpenHalfway(1.0f)));
                           }),
                           Delay(1.5f), Call([this] {
                               v.tapHint_->setPosition(D(447, 697));
                               v.tapHint_->setVisible(true);
                           })));
}

void View::Dough::ReleaseCrank() {
    turnHint_->setVisible(true);
    StopEffects();
    progressFrame_->run(ScaleTo(0.5f, 0));
    crankGhost_->setVisible(true);
    crank_.Ready();
}

void View::Dough::PourLiquid() {
    pourBowl_.Spend();
    TapSound();
    v.tapHint_->setVisible(false);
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
        v.StepDone(bowl_);
    };
    liquidBowl_->run(Seq(Spawn(MoveTo(0.5f, D(385, 743)), RotateBy(0.5f, -90)), Call(pourStart), Delay(3.0f),
                         Call(pourEnd), Delay(0.5f), RotateBy(0.5f, 90), BackInShift({1000, 0}),
                         Sound("Panel Entry.mp3"),
                         Call([this] { stirSpoon_.Enter(Elastic(stirSpoon_.ToHome(1.0f))); })));
}

void View::Dough::StirDough(Vec2 p) {
    if (!stir_.Follow(p, stirSpoon_.node(), v.ToolStar(), bowlFill2_)) return;
    if (!bowl_->runsAnyAction())
        bowl_->run(Seq(ScaleTo(0.5f, 0.98f, 1.05f), ScaleTo(0.5f, 1.05f, 0.98f), ScaleTo(0.5f, 1, 1)));
    bool mixed = Rub(bowlFill_, -3, 10);
    if (!v.probe_.sprite()->runsAnyAction()) {
        bowlFill2_->resume();
        v.probe_.sprite()->run(Delay(1.0f));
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
    v.ParkToolStar();
    bowlFill2_->stopAllActions();
    bowlFill2_->setScale(1);
    bowlFill2_->setTexture("Step4_BowlMix_4.png");
    v.Tool_Complete_Particle(D(300, 497), false);
    audio().playEffect("Well_Done.mp3");
    stirSpoon_.Spend();
    stirSpoon_.node()->run(Seq(BackInShift({-1000, 0}), Call([this] { MoveCount = 0; })));
    v.AdvanceStepAfter(1.0f);
}

// ---- touches ----

void View::Dough::Began(Vec2 p) {
    if (scoop_.Takes(p)) SpoonFlour();
    if (crank_.Takes(p)) {
        crank_.Take();
        turnHint_->setVisible(false);
        progressFrame_->run(BackOut(ScaleTo(0.5f, 1)));
        crankGhost_->setVisible(false);
        Loop("GlitterSound.mp3");
        crank_.node()->setRotation(CrankAngle(p));
    }
    if (pourBowl_.Takes(p)) PourLiquid();
    if (stirSpoon_.Takes(p)) {
        stirSpoon_.Pick(0.2f);
        Loop("GlitterSound.mp3");
    }
}

void View::Dough::Moved(Vec2 p) {
    // The crank follows the finger itself, below the floor the dragged tools keep to as well.
    if (crank_.IsHeld()) TurnCrank(v.fingerMove_);
    if (stirSpoon_.IsHeld()) StirDough(p);
}

void View::Dough::Ended(Touch* touch, Vec2 p) {
    if (crank_.IsHeld()) ReleaseCrank();
    if (stirSpoon_.IsHeld()) {
        bowlFill2_->pause();
        v.ParkToolStar();
        stirSpoon_.DropHome(PopUp(), Tool::Loop::Stop);
    }
}
