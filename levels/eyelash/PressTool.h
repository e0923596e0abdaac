// The eyelash level's press tool: carried onto the ring, it presses the lash into its case.
#pragma once
#include "levels/EyeLashToolMakerView.h"

class EyeLashToolMakerView::PressTool : public StepOf<EyeLashToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickPressTool();
    void PressLash();
    void DropPressTool();

    gw::Sprite* holder_ = nullptr;
    gw::Sprite* toolSprite_ = nullptr;  // as the layout makes it, for tool_
    Tool tool_{v.probe_};
};
