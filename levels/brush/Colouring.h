// Step 4 of the brush level: the last part carried onto its outline, then a colour for the brush's lower
// piece from a panel that rises from below, as often as the player likes, until Next.
#pragma once
#include <vector>

#include "levels/BrushToolMakerView.h"

class BrushToolMakerView::Colouring : public StepOf<BrushToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;
    void NextPressed() override;

private:
    void PickTopPart();
    void PlaceTopPart();
    void DropTopPart();
    void ChooseColour(int i);

    gw::Sprite* darkBrush_ = nullptr;
    gw::Sprite* partSprite_ = nullptr;  // as the layout makes it, for part_
    gw::Sprite* slot_ = nullptr;
    gw::Sprite* panel_ = nullptr;
    std::vector<gw::Sprite*> optionSprites_;  // as the layout makes them, for options_
    ChoiceRow options_;
    gw::ProgressTimer* fill_ = nullptr;
    Tool part_{v.probe_};
};
