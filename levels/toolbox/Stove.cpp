// The toolbox level's gas stove: its place, its two switches and its flame.
#include "levels/toolbox/Stove.h"

#include "engine/audio.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

void View::Stove::Build() {
    // clang-format off
    static constexpr LayoutNode<Stove> kLayout[] = {
        {.name = "GasStove", .asset = "Blush_Step3_Gas.png", .pos = {320 - kOff, 419}, .slot = &Stove::body_},
        {.name = "GasOffSwitch", .asset = "Blush_Step3_Gas_Btn_1.png", .pos = {240, 105}, .opacity = kSpent,
         .slot = &Stove::offSprite_, .parent = &Stove::body_},
        {.name = "GasOnSwitch", .asset = "Blush_Step3_Gas_Btn_2.png", .pos = {343, 107}, .opacity = kSpent,
         .slot = &Stove::onSprite_, .parent = &Stove::body_},
        {.name = "GasFlame", .asset = "Blush_Step3_BowlGas_1.png", .pos = {313, 535}, .hidden = true,
         .slot = &Stove::flame_},
    };
    // clang-format on
    v.BuildLayout<Stove>(this, kLayout);
    off_.Attach(offSprite_, {.home = offSprite_->position(), .entry = {0, 0}});
    on_.Attach(onSprite_, {.home = onSprite_->position(), .entry = {0, 0}});
    flame_->run(RepeatForever(
        Animate({"Blush_Step3_BowlGas_1.png", "Blush_Step3_BowlGas_2.png", "Blush_Step3_BowlGas_3.png"}, 0.2f)));
}

void View::Stove::Arrive() { body_->run(Elastic(MoveBy(1, {kOff, 0}))); }

void View::Stove::SwitchOn() {
    on_.node()->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1.0f)));
    on_.Spend();
    audio().playEffect("Washing machine on_off button.mp3");
    flame_->setVisible(true);
}

void View::Stove::SwitchOff() {
    audio().stopAllEffects();
    off_.node()->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1.0f)));
    off_.Spend();
    audio().playEffect("Washing machine on_off button.mp3");
    flame_->setVisible(false);
}

void View::Stove::Leave() { body_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {-kOff, 0})))); }
