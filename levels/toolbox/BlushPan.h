// Step 6 of the toolbox level: the powder tool presses the colour powder into the blush pan, the cleaner
// wipes off the loose dust, and a colour from the strip colours the blush, as often as the player likes,
// until Next.
#pragma once
#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::BlushPan : public StepOf<ToolBoxMakingView> {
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

private:
    void DragPowderTool(gw::Vec2 p);
    void PressBlush();
    void PickCleaner();
    void DragCleaner(gw::Vec2 p);
    void CleanDust();
    void DropCleaner();
    void ChooseColour(int e);

    gw::Sprite* blushBase_ = nullptr;
    gw::Sprite* blushPowder1_ = nullptr;
    gw::Sprite* blushPowder2_ = nullptr;
    gw::Sprite* blushDust_ = nullptr;
    gw::Sprite* blushColorLayer_ = nullptr;
    gw::Sprite* cleanerSprite_ = nullptr;  // as the layout makes it, for cleaner_
    Tool cleaner_{v.probe_};
    gw::Sprite* colorPanel_ = nullptr;
    ItemStrip colorStrip_;
};
