// Step 3 of the brush level: two brush parts carried onto their outlines on the dark brush.
#pragma once
#include <vector>

#include "levels/BrushToolMakerView.h"

class BrushToolMakerView::Assembly : public StepOf<BrushToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickPiece(int index);
    void PlacePiece();
    void DropPiece();

    gw::Sprite* darkBrush_ = nullptr;
    std::vector<gw::Sprite*> partSprites_;  // as the layout makes them, for parts_
    std::vector<gw::Sprite*> slots_;        // slot k at index k - 1
    Tool parts_[2] = {Tool{v.probe_}, Tool{v.probe_}};
    int held_ = 0;  // the part in the finger, 1 or 2; 0 for none
};
