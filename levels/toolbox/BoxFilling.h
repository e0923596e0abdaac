// Step 7 of the toolbox level: the lipstick and the blush are carried into their places on the box, then
// each decoration is restyled from the style strip until Next ends the level.
#pragma once
#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::BoxFilling : public StepOf<ToolBoxMakingView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;
    void NextPressed() override;

    // The choice strip, made after every step's layout, where the level's order of nodes has it.
    void BuildStrip();

    // The colours chosen earlier: the lollipop's (1..4) for the lipstick's top, the blush's (1..7).
    void ColourLipstick(int n);
    void ColourBlush(int e);

private:
    void PickBoxItem(Tool& item, gw::Sprite* slot);
    void DragBoxItem(Tool& item, gw::Sprite* slot, gw::Vec2 p);
    void DropBoxItem(Tool& item, gw::Sprite* slot, gw::Vec2 home);
    void BoxFilled();
    void ChooseStyle(int f);
    void FinishLevel();

    int styleVariant_ = 0;  // last decoration variant shown, cycles 1..7

    gw::Sprite* boxPanel_ = nullptr;
    gw::Sprite* lipstickSprite_ = nullptr;  // as the layout makes it, for lipstick_
    Tool lipstick_{v.probe_};
    gw::Sprite* boxLipstickTop_ = nullptr;
    gw::Sprite* blushSprite_ = nullptr;  // as the layout makes it, for blush_
    Tool blush_{v.probe_};
    gw::Sprite* lipstickSlot_ = nullptr;
    gw::Sprite* lipstickSlotTop_ = nullptr;
    gw::Sprite* blushSlot_ = nullptr;
    gw::Sprite* stylePanel_ = nullptr;
    ItemStrip styleStrip_;
    // The box's decorations 1..5, each live until a style has been chosen for it.
    ChoiceRow restyles_;
};
