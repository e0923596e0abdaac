// The toolbox level's box: filling it, restyling its decorations, and the level's end.
#include "levels/toolbox/BoxFilling.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "hud/SettingPanel.h"
#include "levels/toolbox/Cake.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// The lipstick and the blush pop up where they wait on the box panel.
constexpr ToolSpot kLipstick{.home = {140, 112}, .entry = {0, 0}};
constexpr ToolSpot kBlush{.home = {430, 95}, .entry = {0, 0}};
// Where the particles of a restyled decoration burst (decoration 2 uses the box itself).
constexpr Vec2 kStyleBurst[5] = {{468, 889}, {0, 0}, {321, 686}, {177, 522}, {345, 716}};
}  // namespace

void View::BoxFilling::Build() {
    // clang-format off
    static constexpr LayoutNode<BoxFilling> kLayout[] = {
        {.name = "BoxPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - kOff}, .z = 5,
         .slot = &BoxFilling::boxPanel_},
        {.name = "BoxLipstick", .asset = "BoxMk_Step13_Lipstick.png", .pos = kLipstick.home, .z = 5, .opacity = kSpent,
         .scale = {0, 0}, .slot = &BoxFilling::lipstickSprite_},
        {.name = "BoxLipstickTop", .asset = "BoxMk_Step13_Lipstick_TopPart_1.png", .pos = {95, 539},
         .slot = &BoxFilling::boxLipstickTop_, .parent = &BoxFilling::lipstickSprite_},
        {.name = "BoxBlush", .asset = "BoxMk_Step_16_PanelColor_1.png", .pos = kBlush.home, .z = 5, .opacity = kSpent,
         .scale = {0, 0}, .slot = &BoxFilling::blushSprite_},
        // On the box's top: the lipstick lies on its side, the blush pan beside it, clear of the decorations.
        {.name = "LipstickSlot", .asset = "BoxMk_Step13_Lipstick.png", .pos = {248, 712}, .z = 5, .hidden = true,
         .scale = {0.35f, 0.35f}, .rotation = 90, .slot = &BoxFilling::lipstickSlot_},
        {.name = "LipstickSlotTop", .asset = "BoxMk_Step13_Lipstick_TopPart_1.png", .pos = {95, 539},
         .slot = &BoxFilling::lipstickSlotTop_, .parent = &BoxFilling::lipstickSlot_},
        {.name = "BlushSlot", .asset = "BoxMk_Step_16_PanelColor_1.png", .pos = {425, 708}, .z = 5, .hidden = true,
         .scale = {1.1f, 1.1f}, .slot = &BoxFilling::blushSlot_},
        {.name = "StylePanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - kOff}, .z = 5,
         .slot = &BoxFilling::stylePanel_},
    };
    // clang-format on
    v.BuildLayout<BoxFilling>(this, kLayout);
    lipstick_.Attach(lipstickSprite_, kLipstick);
    blush_.Attach(blushSprite_, kBlush);
    const std::vector<Sprite*>& decors = v.cake_->BoxDecorations();
    restyles_.Attach({decors.begin(), decors.begin() + 5}, Choice::State::Live);
    for (Sprite* slot : {lipstickSlot_, blushSlot_})
        slot->run(Forever(TintTo(0.5f, {100, 100, 100}), TintTo(0.5f, {255, 255, 255})));
}

void View::BoxFilling::ColourLipstick(int n) {
    for (Sprite* top : {boxLipstickTop_, lipstickSlotTop_})
        top->setTexture(Numbered("BoxMk_Step13_Lipstick_TopPart_%d.png", n));
}

void View::BoxFilling::ColourBlush(int e) {
    for (Sprite* s : {blushSprite_, blushSlot_}) s->setTexture(Numbered("BoxMk_Step_16_PanelColor_%d.png", e));
}

void View::BoxFilling::BuildStrip() {
    // The strip shows its right end until it arrives.
    styleStrip_ = v.MakeItemPanel(stylePanel_, {.name = "StyleScroll",
                                                .pos = {10, 0},
                                                .contentWidth = 1000,
                                                .offset = {-(1000 - 609), 0},
                                                .itemAsset = "Step9_BoxPanelItm_%d.png",
                                                .itemName = "StyleChoice%d",
                                                .count = 6,
                                                .firstX = 90,
                                                .spacing = 200,
                                                .firstTag = 2001});
    for (Choice& style : styleStrip_.items) style.node()->setScale(0.85f);
}

void View::BoxFilling::Enter() {
    audio().playEffect("Panel Entry.mp3");
    v.cake_->Box()->run(Elastic(MoveTo(1, {306, 565})));
    boxPanel_->run(Seq(Elastic(MoveBy(0.5f, {0, kOff})), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                           lipstick_.Enter(BackOut(ScaleTo(0.3f, 0.3f)));
                           blush_.Enter(BackOut(ScaleTo(0.3f, 1.3f)));
                       })));
}

void View::BoxFilling::PickBoxItem(Tool& item, Sprite* slot) {
    item.Take();
    slot->setVisible(true);
}

void View::BoxFilling::DragBoxItem(Tool& item, Sprite* slot, Vec2 p) {
    item.Follow(p + Vec2{0, 50});
    if (!Meets(item.node(), slot)) return;
    // Placed: the slot's copy shows it from now on.
    item.Spend();
    if (&item == &lipstick_) boxLipstickTop_->setVisible(false);
    item.node()->setOpacity(0);
    slot->setVisible(true);
    slot->stopAllActions();
    slot->setColor({255, 255, 255});
    v.StepDone(slot);
    if (lipstick_.IsSpent() && blush_.IsSpent()) BoxFilled();
}

void View::BoxFilling::DropBoxItem(Tool& item, Sprite* slot, Vec2 home) {
    item.Ready();
    slot->setVisible(false);
    item.node()->setPosition(home);
}

void View::BoxFilling::BoxFilled() {
    boxPanel_->run(Seq(
        Delay(1), Sound("Tool Entry & Exit 1.mp3"), BackIn(MoveBy(0.5f, {0, -kOff})), Delay(0.5f),
        Sound("Panel Entry.mp3"), Call([this] {
            stylePanel_->run(Seq(BackOut(MoveBy(0.5f, {0, kOff})), Call([this] { v.PeekStrip(styleStrip_.view); })));
        })));
}

void View::BoxFilling::ChooseStyle(int f) {
    TapSound();
    v.LockInput(1);
    styleStrip_.items.node(f)->run(Seq(ScaleTo(0.3f, 0.75f), ScaleTo(0.3f, 0.85f)));
    styleVariant_ = styleVariant_ < 7 ? styleVariant_ + 1 : 1;
    const std::vector<Sprite*>& decors = v.cake_->BoxDecorations();
    if (f == 2) decors[5]->setTexture(Numbered("BoxMk_Step_17_BoxUseItm_6_%d.png", styleVariant_));
    Sprite* decor = decors[f - 1];
    decor->setTexture(Numbered("BoxMk_Step_17_BoxUseItm_%d_%d.png", f, styleVariant_));
    restyles_.at(f).Spend();
    v.StepDoneAt(f == 2 ? v.cake_->Box()->position() : kStyleBurst[f - 1]);
    for (const Choice& restyle : restyles_)
        if (restyle.IsLive()) return;
    if (!v.nextButton_->isVisible()) v.nextButton_->setVisible(true);
}

void View::BoxFilling::FinishLevel() {
    styleStrip_.view->setContentOffset({-(1000 - 609), 0});
    styleStrip_.view->setTouchEnabled(false);
    stylePanel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kOff})), Call([this] {
                             v.LevelComplete();
                             v.hud_->play_vocal();
                         })));
}

void View::BoxFilling::NextPressed() { FinishLevel(); }

void View::BoxFilling::Began(Vec2 p) {
    if (lipstick_.Takes(p)) PickBoxItem(lipstick_, lipstickSlot_);
    if (blush_.Takes(p)) PickBoxItem(blush_, blushSlot_);
}

void View::BoxFilling::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (lipstick_.IsHeld()) DragBoxItem(lipstick_, lipstickSlot_, p);
    if (blush_.IsHeld()) DragBoxItem(blush_, blushSlot_, p);
}

void View::BoxFilling::Ended(Touch* touch, Vec2 p) {
    if (lipstick_.IsHeld()) DropBoxItem(lipstick_, lipstickSlot_, kLipstick.home);
    if (blush_.IsHeld()) DropBoxItem(blush_, blushSlot_, kBlush.home);
    // Styles 1 to 5 lie within the strip's content and can be chosen.
    if (auto at = v.TapOnStrip(touch, styleStrip_.view))
        if (int f = styleStrip_.items.TakenAt(*at, 5)) ChooseStyle(f);
}
