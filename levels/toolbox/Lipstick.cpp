// The toolbox level's lipstick: lollipop, mortar, candle and mould.
#include "levels/toolbox/Lipstick.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/toolbox/BoxFilling.h"
#include "levels/toolbox/Oven.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// The hammer strikes from the right of the mortar; the mortar, once the candy is crushed, rises to
// pour it into the bowl over the candle, and waits far to the right.
constexpr ToolSpot kHammer{.home = {629, 411}, .entry = {kOff, 0}};
constexpr ToolSpot kMortar{.home = {316, 989}, .entry = {1500, -500}};
// The lighter works left of the candle and waits to the left.
constexpr ToolSpot kLighter{.home = {131, 365}, .entry = {-kOff, 0}};
// The melting bowl: from over the candle (where it waits, right of the screen until the candy is in) to
// beside the mould, where it is poured from.
constexpr ToolSpot kMeltBowl{.home = {137, 649}, .entry = {325 + kOff - 137, 738 - 649}};
// The lipstick mould, which the oven takes.
constexpr ToolSpot kMould{.home = {318, 565}, .entry = {kOff, 0}};
}  // namespace

void View::Lipstick::Build() {
    // clang-format off
    static constexpr LayoutNode<Lipstick> kLayout[] = {
        {.name = "Lollipop1", .asset = "BoxMk_Step11_Select_Lolipop_1.png", .pos = {185, 592}, .z = 5, .hidden = true,
         .series = &Lipstick::lollipopSprites_},
        {.name = "Lollipop2", .asset = "BoxMk_Step11_Select_Lolipop_2.png", .pos = {467, 592}, .z = 5, .hidden = true,
         .series = &Lipstick::lollipopSprites_},
        {.name = "Lollipop3", .asset = "BoxMk_Step11_Select_Lolipop_3.png", .pos = {185, 338}, .z = 5, .hidden = true,
         .series = &Lipstick::lollipopSprites_},
        {.name = "Lollipop4", .asset = "BoxMk_Step11_Select_Lolipop_4.png", .pos = {467, 338}, .z = 5, .hidden = true,
         .series = &Lipstick::lollipopSprites_},
        {.name = "Mortar", .asset = "BoxMk_Step11_Kothdi.png", .pos = kMortar.Parked(), .z = 3, .opacity = kSpent,
         .slot = &Lipstick::mortarSprite_},
        {.name = "MortarCandy", .asset = "BoxMk_Step11_Kothdi_Lolipop_1_1.png", .pos = {}, .z = -1, .slot = &Lipstick::mortarCandy_,
         .parent = &Lipstick::mortarSprite_},
        {.name = "Hammer", .asset = "BoxMk_Step11_Hummer.png", .pos = kHammer.Parked(), .z = 10, .opacity = kSpent,
         .slot = &Lipstick::hammerSprite_},
        {.name = "MeltBowl", .asset = "BoxMk_Step12_Fire_Stand_Bowl.png", .pos = kMeltBowl.Parked(), .opacity = kSpent,
         .slot = &Lipstick::meltBowlSprite_},
        {.name = "MeltColor1", .asset = "BoxMk_Step12_Bowl_Color_1_1.png", .pos = {229, 137}, .opacity = 0,
         .slot = &Lipstick::meltColor1_, .parent = &Lipstick::meltBowlSprite_},
        {.name = "MeltColor2", .asset = "BoxMk_Step12_Bowl_Color_1_2.png", .pos = {225, 136}, .opacity = 0,
         .slot = &Lipstick::meltColor2_, .parent = &Lipstick::meltBowlSprite_},
        {.name = "Burner", .asset = "BoxMk_Step12_Fire_Stand.png", .pos = {334 + kOff, 515}, .slot = &Lipstick::burner_},
        {.name = "Candle", .asset = "BoxMk_Step12_Minbati.png", .pos = {212, 154}, .slot = &Lipstick::candle_,
         .parent = &Lipstick::burner_},
        {.name = "CandleFlame", .asset = "BoxMk_Step12_Minbati_Fire.png", .pos = {215, 241}, .hidden = true,
         .slot = &Lipstick::candleFlame_, .parent = &Lipstick::burner_},
        {.name = "Lighter", .asset = "BoxMk_Step12_Liter.png", .pos = kLighter.Parked(), .opacity = kSpent,
         .slot = &Lipstick::lighterSprite_},
        {.name = "LighterFlame", .asset = "BoxMk_Step12_Liter_Fire.png", .pos = {252, 268}, .z = -1, .hidden = true,
         .slot = &Lipstick::lighterFlame_, .parent = &Lipstick::lighterSprite_},
        {.name = "Lipstick", .asset = "BoxMk_Step13_Lipstick.png", .pos = kMould.Parked(), .z = 5, .opacity = kSpent,
         .slot = &Lipstick::lipstickSprite_},
        {.name = "LipstickLiquid", .asset = "BoxMk_Step13_LipsTick_Liq_1.png", .pos = {97, 439}, .opacity = 0,
         .slot = &Lipstick::lipstickLiquid_, .parent = &Lipstick::lipstickSprite_},
        {.name = "LipstickTop", .asset = "BoxMk_Step13_Lipstick_TopPart_1.png", .pos = {95, 539}, .opacity = 0,
         .slot = &Lipstick::lipstickTop_, .parent = &Lipstick::lipstickSprite_},

    };
    // clang-format on
    v.BuildLayout<Lipstick>(this, kLayout);
    hammer_.Attach(hammerSprite_, kHammer);
    mortar_.Attach(mortarSprite_, kMortar);
    lighter_.Attach(lighterSprite_, kLighter);
    meltBowl_.Attach(meltBowlSprite_, kMeltBowl);
    lipstick_.Attach(lipstickSprite_, kMould);
    lollipops_.Attach(lollipopSprites_, Choice::State::Waiting);
    mortarCandy_->setPosition(Centre(mortar_.node()));
    // The hammer swings about its lower right corner; the flame grows up from its wick.
    hammer_.node()->setAnchorPoint({1, 0});
    candleFlame_->setAnchorPoint({0.5f, 0});
    for (int n = 1; n <= 4; ++n) {
        lollipops_.node(n)->run(
            RepeatForever(Seq(Delay(0.3f * n), BackOut(ScaleTo(0.5f, 1.05f)), ScaleTo(0.3f, 1.0f))));
    }
    candleFlame_->run(Forever(BackOut(ScaleTo(0.3f, 1, 1.1f)), ScaleTo(0.3f, 1, 1)));
    candleFlame_->run(RepeatForever(Seq(RotateBy(1, -10), RotateBy(1, 10), RotateBy(1, 10), RotateBy(1, -10))));
    lighterFlame_->run(Forever(ScaleTo(0.2f, 1.17f, 1), ScaleTo(0.2f, 1, 1)));
}

void View::Lipstick::Enter() {
    for (int n = 1; n <= 4; ++n) lollipops_.node(n)->run(Seq(Delay(0.1f * n), Show()));
    v.background_->run(Seq(Delay(1), Call([this] { lollipops_.OpenAll(); })));
}

void View::Lipstick::ChooseLollipop(int n) {
    TapSound();
    colour_ = n;
    for (Choice& l : lollipops_) {
        l.Spend();
        l.node()->stopAllActions();
        l.node()->setScale(1);
    }
    meltColor1_->setTexture(Numbered("BoxMk_Step12_Bowl_Color_%d_1.png", n));
    meltColor2_->setTexture(Numbered("BoxMk_Step12_Bowl_Color_%d_2.png", n));
    lipstickLiquid_->setTexture(Numbered("BoxMk_Step13_LipsTick_Liq_%d.png", n));
    lipstickTop_->setTexture(Numbered("BoxMk_Step13_Lipstick_TopPart_%d.png", n));
    v.box_->ColourLipstick(n);
    mortarCandy_->setTexture(Numbered("BoxMk_Step11_Kothdi_Lolipop_%d_1.png", n));

    lollipops_.node(n)->run(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.3f, 1.0f), Sound("Tool Entry & Exit 1.mp3"),
                                Call([this] {
                                    for (Choice& l : lollipops_) l.node()->run(BackIn(ScaleTo(0.5f, 0)));
                                }),
                                Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                                    mortar_.node()->run(Elastic(MoveBy(1, {-1500, 0})));
                                    hammer_.Enter(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"),
                                                      Elastic(hammer_.InFromPark(1)), Call([this] {
                                                          v.tapHint_->setPosition(505, 482);
                                                          v.tapHint_->setVisible(true);
                                                      })));
                                })));
}

void View::Lipstick::Crush() {
    TapSound();
    hammer_.Spend();
    v.tapHint_->setVisible(false);
    auto strike = [this] {
        return Seq(
            RotateBy(0.5f, 90), BackIn(RotateBy(0.5f, -90)), Call([this] {
                ++hammerHits_;
                mortarCandy_->setTexture(Numbered("BoxMk_Step11_Kothdi_Lolipop_%d_%d.png", colour_, hammerHits_));
                audio().playEffect("Hummer.mp3");
            }));
    };
    hammer_.node()->run(Seq(strike(), strike()));
    v.background_->run(Seq(Delay(3), Call([this] {
                               v.StepDone(mortar_.node());
                               audio().playEffect("Tool Entry & Exit 1.mp3");
                               hammer_.node()->run(BackIn(MoveBy(0.5f, {kOff, 0})));
                               mortar_.Enter(Seq(Spawn(MoveBy(1, {0, 500}), ScaleTo(1, 0.7f)), Call([this] {
                                                     v.tapHint_->setPosition(331, 928);
                                                     v.tapHint_->setVisible(true);
                                                 })));
                               for (Sprite* s : {meltBowl_.node(), burner_})
                                   s->run(Seq(Delay(0.5f), BackOut(MoveBy(0.5f, {-kOff, 0}))));
                           })));
}

void View::Lipstick::DropCandy() {
    TapSound();
    mortar_.Spend();
    v.tapHint_->setVisible(false);
    mortarCandy_->run(Seq(MoveBy(1, {0, -200}), Call([this] {
                              meltColor1_->setOpacity(255);
                              mortarCandy_->setVisible(false);
                              v.StepDoneAt({326, 762});
                              mortar_.node()->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
                              // It takes the finger half a second after it has arrived.
                              lighter_.Enter(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"),
                                                 BackIn(lighter_.InFromPark(0.5f)), Delay(0.5f)));
                          })));
}

void View::Lipstick::PickLighter() {
    lighter_.Take();
    lighterFlame_->setVisible(true);
    v.roundHint_->setVisible(true);
}

void View::Lipstick::DragLighter(Vec2 p) {
    lighter_.Follow(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{120, 180});
    if (v.probe_.Meets(v.roundHint_)) LightCandle();
}

void View::Lipstick::LightCandle() {
    v.roundHint_->setVisible(false);
    v.StepDone(v.roundHint_);
    lighter_.Spend();
    candleFlame_->setVisible(true);
    lighter_.node()->run(BackIn(MoveTo(0.5f, lighter_.node()->position() - Vec2{kOff, 0})));
    v.background_->run(Seq(Delay(1), Call([this] {
                               meltColor1_->run(FadeTo(4, 0));
                               meltColor2_->run(FadeTo(4, 255));
                           }),
                           Delay(4), Call([this] {
                               v.StepDoneAt({324, 769});
                               burner_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {kOff, 0}))));
                               meltBowl_.Enter(
                                   Seq(Delay(0.5f), Spawn(meltBowl_.ToHome(0.5f), ScaleTo(0.5f, 0.55f)), Call([this] {
                                           v.CallIndication(meltBowl_.node()->position(), {322, 768}, kHand);
                                       })));
                               lipstick_.node()->run(Seq(Delay(0.5f), BackOut(MoveBy(0.5f, {-kOff, 0}))));
                           })));
}

void View::Lipstick::DropLighter() {
    lighter_.Ready();
    v.SendHome(lighter_.node(), kLighter.home, PopUp(), Running::Keep);
    lighterFlame_->setVisible(false);
    v.roundHint_->setVisible(false);
}

void View::Lipstick::PickMeltBowl() {
    meltBowl_.Take();
    v.HideIndication();
    meltBowl_.node()->setLocalZOrder(5);
}

void View::Lipstick::DragMeltBowl(Vec2 p) {
    meltBowl_.Follow(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{50, 50});
    if (v.probe_.Meets({{278, 761}, {90, 26}})) PourIntoMould();
}

void View::Lipstick::PourIntoMould() {
    meltBowl_.Spend();
    meltBowl_.node()->setPosition(237, 881);
    meltBowl_.node()->run(Seq(Delay(0.3f), RotateBy(0.5f, 75), Call([this] {
                                  audio().playEffect("add_water.mp3", true);
                                  meltColor2_->run(FadeTo(4, 0));
                                  lipstickLiquid_->run(FadeTo(4, 255));
                              }),
                              Delay(4), Call([this] {
                                  audio().stopAllEffects();
                                  v.StepDone(lipstick_.node());
                              }),
                              RotateBy(0.5f, -75), BackIn(MoveTo(0.5f, {237 - kOff, 881})), Call([this] {
                                  v.oven_->Load(2, lipstick_, lipstickLiquid_, lipstickTop_);
                                  v.oven_->Arrive(0.5f);
                              })));
}

void View::Lipstick::DropMeltBowl() {
    meltBowl_.node()->setLocalZOrder(0);
    meltBowl_.Ready();
    meltBowl_.node()->setPosition(kMeltBowl.home);
    v.CallIndication(meltBowl_.node()->position(), {322, 768}, kHand);
}

void View::Lipstick::Began(Vec2 p) {
    v.oven_->Tapped(p);
    if (int n = lollipops_.TakenAt(p)) ChooseLollipop(n);
    if (hammer_.Takes(p)) Crush();
    if (mortar_.Takes(p)) DropCandy();
    if (lighter_.Takes(p)) PickLighter();
    if (meltBowl_.Takes(p)) PickMeltBowl();
    if (v.oven_->ItemTakes(p)) v.oven_->Pick();
}

void View::Lipstick::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (v.oven_->ItemHeld()) v.oven_->Drag(p);
    if (lighter_.IsHeld()) DragLighter(p);
    if (meltBowl_.IsHeld()) DragMeltBowl(p);
}

void View::Lipstick::Ended(Touch* touch, Vec2 p) {
    if (v.oven_->ItemHeld()) v.oven_->Drop();
    if (lighter_.IsHeld()) DropLighter();
    if (meltBowl_.IsHeld()) DropMeltBowl();
}
