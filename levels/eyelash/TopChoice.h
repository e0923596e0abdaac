// The eyelash level's last choice: a top decoration from a panel that rises from below, as often as the
// player likes; Next then clears the panel and ends the level.
#pragma once
#include <vector>

#include "levels/EyeLashToolMakerView.h"

class EyeLashToolMakerView::TopChoice : public StepOf<EyeLashToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void NextPressed() override;

private:
    void ChooseTop(int k);
    void FinishLevel();

    gw::Sprite* decoration_ = nullptr;  // TopDecoration
    gw::Sprite* sideTool_ = nullptr;
    gw::Sprite* panel_ = nullptr;
    std::vector<gw::Sprite*> optionSprites_;  // as the layout makes them, for options_
    ChoiceRow options_;
};
