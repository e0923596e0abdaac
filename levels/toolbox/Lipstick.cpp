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

void View::Lipstick::Build() {
    // clang-format off
    static constexpr LayoutNode<Lipstick> kLayout[] = {
        {.name = "Lollipop1", .asset = "BoxMk_Step11_Select_Lolipop_1.png", .pos = {185, 592}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &Lipstick::lollipops_},
        {.name = "Lollipop2", .asset = "BoxMk_Step11_Select_Lolipop_2.png", .pos = {467, 592}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &Lipstick::lollipops_},
        {.name = "Lollipop3", .asset = "BoxMk_Step11_Select_Lolipop_3.png", .pos = {185, 338}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &Lipstick::lollipops_},
        {.name = "Lollipop4", .asset = "BoxMk_Step11_Select_Lolipop_4.png", .pos = {467, 338}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &Lipstick::lollipops_},
        {.name = "Mortar", .asset = "BoxMk_Step11_Kothdi.png", .pos = {316 + 1500, 489}, .z = 3, .opacity = kSpent,
         .slot = &Lipstick::mortar_},
        {.name = "MortarCandy", .asset = "BoxMk_Step11_Kothdi_Lolipop_1_1.png", .pos = {}, .z = -1, .slot = &Lipstick::mortarCandy_,
         .parent = &Lipstick::mortar_},
        {.name = "Hammer", .asset = "BoxMk_Step11_Hummer.png", .pos = {629 + kOff, 411}, .z = 10, .opacity = kSpent,
         .slot = &Lipstick::hammer_},
        {.name = "MeltBowl", .asset = "BoxMk_Step12_Fire_Stand_Bowl.png", .pos = {325 + kOff, 738}, .opacity = kSpent,
         .slot = &Lipstick::meltBowl_},
        {.name = "MeltColor1", .asset = "BoxMk_Step12_Bowl_Color_1_1.png", .pos = {229, 137}, .opacity = 0,
         .slot = &Lipstick::meltColor1_, .parent = &Lipstick::meltBowl_},
        {.name = "MeltColor2", .asset = "BoxMk_Step12_Bowl_Color_1_2.png", .pos = {225, 136}, .opacity = 0,
         .slot = &Lipstick::meltColor2_, .parent = &Lipstick::meltBowl_},
        {.name = "Burner", .asset = "BoxMk_Step12_Fire_Stand.png", .pos = {334 + kOff, 515}, .slot = &Lipstick::burner_},
        {.name = "Candle", .asset = "BoxMk_Step12_Minbati.png", .pos = {212, 154}, .slot = &Lipstick::candle_,
         .parent = &Lipstick::burner_},
        {.name = "CandleFlame", .asset = "BoxMk_Step12_Minbati_Fire.png", .pos = {215, 241}, .hidden = true,
         .slot = &Lipstick::candleFlame_, .parent = &Lipstick::burner_},
        {.name = "Lighter", .asset = "BoxMk_Step12_Liter.png", .pos = {131 - kOff, 365}, .opacity = kSpent,
         .slot = &Lipstick::lighter_},
        {.name = "LighterFlame", .asset = "BoxMk_Step12_Liter_Fire.png", .pos = {252, 268}, .z = -1, .hidden = true,
         .slot = &Lipstick::lighterFlame_, .parent = &Lipstick::lighter_},
        {.name = "Lipstick", .asset = "BoxMk_Step13_Lipstick.png", .pos = {318 + kOff, 565}, .z = 5, .opacity = kSpent,
         .slot = &Lipstick::lipstick_},
        {.name = "LipstickLiquid", .asset = "BoxMk_Step13_LipsTick_Liq_1.png", .pos = {97, 439}, .opacity = 0,
         .slot = &Lipstick::lipstickLiquid_, .parent = &Lipstick::lipstick_},
        {.name = "LipstickTop", .asset = "BoxMk_Step13_Lipstick_TopPart_1.png", .pos = {95, 539}, .opacity = 0,
         .slot = &Lipstick::lipstickTop_, .parent = &Lipstick::lipstick_},

    };
    // clang-format on
    v.BuildLayout<Lipstick>(this, kLayout);
    mortarCandy_->setPosition(Centre(mortar_));
    // The hammer swings about its lower right corner; the flame grows up from its wick.
    hammer_->setAnchorPoint({1, 0});
    candleFlame_->setAnchorPoint({0.5f, 0});
    for (int n = 1; n <= 4; ++n) {
        lollipops_[n - 1]->run(RepeatForever(Seq(Delay(0.3f * n), BackOut(ScaleTo(0.5f, 1.05f)), ScaleTo(0.3f, 1.0f))));
    }
    candleFlame_->run(Forever(BackOut(ScaleTo(0.3f, 1, 1.1f)), ScaleTo(0.3f, 1, 1)));
    candleFlame_->run(RepeatForever(Seq(RotateBy(1, -10), RotateBy(1, 10), RotateBy(1, 10), RotateBy(1, -10))));
    lighterFlame_->run(Forever(ScaleTo(0.2f, 1.17f, 1), ScaleTo(0.2f, 1, 1)));
}

void View::Lipstick::Enter() {
    for (int n = 1; n <= 4; ++n) lollipops_[n - 1]->run(Seq(Delay(0.1f * n), Show()));
    v.background_->run(Seq(Delay(1), Call([this] {
                               for (Sprite* l : lollipops_) l->setOpacity(255);
                           })));
}

void View::Lipstick::ChooseLollipop(int n) {
    TapSound();
    colour_ = n;
    for (Sprite* l : lollipops_) {
        Spend(l);
        l->stopAllActions();
        l->setScale(1);
    }
    meltColor1_->setTexture(Numbered("BoxMk_Step12_Bowl_Color_%d_1.png", n));
    meltColor2_->setTexture(Numbered("BoxMk_Step12_Bowl_Color_%d_2.png", n));
    lipstickLiquid_->setTexture(Numbered("BoxMk_Step13_LipsTick_Liq_%d.png", n));
    lipstickTop_->setTexture(Numbered("BoxMk_Step13_Lipstick_TopPart_%d.png", n));
    v.box_->ColourLipstick(n);
    mortarCandy_->setTexture(Numbered("BoxMk_Step11_Kothdi_Lolipop_%d_1.png", n));

    lollipops_[n - 1]->run(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.3f, 1.0f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                                   for (Sprite* l : lollipops_) l->run(BackIn(ScaleTo(0.5f, 0)));
                               }),
                               Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                                   mortar_->run(Elastic(MoveBy(1, {-1500, 0})));
                                   hammer_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"),
                                                    Elastic(MoveBy(1, {-1000, 0})), Call([this] {
                                                        v.tapHint_->setPosition(505, 482);
                                                        v.tapHint_->setVisible(true);
                                                    }),
                                                    FadeTo(0, 255)));
                               })));
}

void View::Lipstick::Crush() {
    TapSound();
    Spend(hammer_);
    v.tapHint_->setVisible(false);
    auto strike = [this] {
        return Seq(
            RotateBy(0.5f, 90), BackIn(RotateBy(0.5f, -90)), Call([this] {
                ++hammerHits_;
                mortarCandy_->setTexture(Numbered("BoxMk_Step11_Kothdi_Lolipop_%d_%d.png", colour_, hammerHits_));
                audio().playEffect("Hummer.mp3");
            }));
    };
    hammer_->run(Seq(strike(), strike()));
    v.background_->run(Seq(Delay(3), Call([this] {
                               v.StepDone(mortar_);
                               audio().playEffect("Tool Entry & Exit 1.mp3");
                               hammer_->run(BackIn(MoveBy(0.5f, {1000, 0})));
                               mortar_->run(Seq(Spawn(MoveBy(1, {0, 500}), ScaleTo(1, 0.7f)), Call([this] {
                                                    v.tapHint_->setPosition(331, 928);
                                                    v.tapHint_->setVisible(true);
                                                }),
                                                FadeTo(0, 255)));
                               for (Sprite* s : {meltBowl_, burner_})
                                   s->run(Seq(Delay(0.5f), BackOut(MoveBy(0.5f, {-1000, 0}))));
                           })));
}

void View::Lipstick::DropCandy() {
    TapSound();
    Spend(mortar_);
    v.tapHint_->setVisible(false);
    mortarCandy_->run(Seq(MoveBy(1, {0, -200}), Call([this] {
                              meltColor1_->setOpacity(255);
                              mortarCandy_->setVisible(false);
                              v.StepDoneAt({326, 762});
                              mortar_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                              lighter_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"),
                                                BackIn(MoveBy(0.5f, {1000, 0})), FadeTo(1, 255)));
                          })));
}

void View::Lipstick::PickLighter() {
    TapSound();
    lighter_->setTag(1);
    lighterFlame_->setVisible(true);
    v.roundHint_->setVisible(true);
}

void View::Lipstick::DragLighter(Vec2 p) {
    lighter_->setPosition(p + Vec2{0, 50});
    v.MoveProbe(p + Vec2{120, 180});
    if (Meets(v.probe_, v.roundHint_)) LightCandle();
}

void View::Lipstick::LightCandle() {
    v.roundHint_->setVisible(false);
    v.StepDone(v.roundHint_);
    AcceptJob(lighter_);
    candleFlame_->setVisible(true);
    lighter_->run(BackIn(MoveTo(0.5f, lighter_->position() - Vec2{1000, 0})));
    v.background_->run(Seq(Delay(1), Call([this] {
                               meltColor1_->run(FadeTo(4, 0));
                               meltColor2_->run(FadeTo(4, 255));
                           }),
                           Delay(4), Call([this] {
                               v.StepDoneAt({324, 769});
                               burner_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {1000, 0}))));
                               meltBowl_->run(Seq(Delay(0.5f), Spawn(MoveTo(0.5f, {137, 649}), ScaleTo(0.5f, 0.55f)),
                                                  Call([this] {
                                                      v.CallIndication(meltBowl_->position(), {322, 768}, kHand);
                                                  }),
                                                  FadeTo(0, 255)));
                               lipstick_->run(Seq(Delay(0.5f), BackOut(MoveBy(0.5f, {-1000, 0}))));
                           })));
}

void View::Lipstick::DropLighter() {
    v.SendHome(lighter_, {131, 365}, PopUp(), Running::Keep);
    lighterFlame_->setVisible(false);
    v.roundHint_->setVisible(false);
}

void View::Lipstick::PickMeltBowl() {
    TapSound();
    meltBowl_->setTag(1);
    v.HideIndication();
    meltBowl_->setLocalZOrder(5);
}

void View::Lipstick::DragMeltBowl(Vec2 p) {
    meltBowl_->setPosition(p + Vec2{0, 50});
    v.MoveProbe(p + Vec2{50, 50});
    if (v.ProbeMeets({{278, 761}, {90, 26}})) PourIntoMould();
}

void View::Lipstick::PourIntoMould() {
    AcceptJob(meltBowl_);
    meltBowl_->setPosition(237, 881);
    meltBowl_->run(Seq(Delay(0.3f), RotateBy(0.5f, 75), Call([this] {
                           audio().playEffect("add_water.mp3", true);
                           meltColor2_->run(FadeTo(4, 0));
                           lipstickLiquid_->run(FadeTo(4, 255));
                       }),
                       Delay(4), Call([this] {
                           audio().stopAllEffects();
                           v.StepDone(lipstick_);
                       }),
                       RotateBy(0.5f, -75), BackIn(MoveTo(0.5f, {237 - 1000, 881})), Call([this] {
                           v.oven_->Load(2, lipstick_, lipstickLiquid_, lipstickTop_);
                           v.oven_->Arrive(0.5f);
                       })));
}

void View::Lipstick::DropMeltBowl() {
    meltBowl_->setLocalZOrder(0);
    meltBowl_->setTag(0);
    meltBowl_->setPosition(137, 649);
    v.CallIndication(meltBowl_->position(), {322, 768}, kHand);
}

void View::Lipstick::Began(Vec2 p) {
    auto hit = [p](Sprite* s) { return IsLive(s) && Contains(s, p); };
    v.oven_->Tapped(p);
    if (int n = LiveItemAt(lollipops_, p)) ChooseLollipop(n);
    if (hit(hammer_)) Crush();
    if (hit(mortar_)) DropCandy();
    if (hit(lighter_)) PickLighter();
    if (hit(meltBowl_)) PickMeltBowl();
    if (v.oven_->ItemTakes(p)) v.oven_->Pick();
}

void View::Lipstick::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (v.oven_->ItemHeld()) v.oven_->Drag(p);
    if (Held(lighter_)) DragLighter(p);
    if (Held(meltBowl_)) DragMeltBowl(p);
}

void View::Lipstick::Ended(Touch* touch, Vec2 p) {
    if (v.oven_->ItemHeld()) v.oven_->Drop();
    if (Held(lighter_)) DropLighter();
    if (Held(meltBowl_)) DropMeltBowl();
}
