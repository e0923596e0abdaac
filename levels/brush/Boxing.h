// Step 5 of the brush level: the brush carried into its box, then the box's two parts coloured from a
// palette strip, the lower part first, each until Next.
#pragma once
#include "levels/BrushToolMakerView.h"

class BrushToolMakerView::Boxing : public StepOf<BrushToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;
    void NextPressed() override;

private:
    void PickBrush();
    void BoxBrush();
    void DropBrush();
    void ChoosePalette(int i);
    // Next after the lower part: the palette comes back with the upper part's colours.
    void SwapPalette();
    void FinishLevel();

    gw::Sprite* box_ = nullptr;
    gw::Sprite* shadow_ = nullptr;
    gw::Sprite* brushSprite_ = nullptr;  // as the layout makes it, for brush_
    gw::Sprite* handle_ = nullptr;       // the level's handle_
    gw::Sprite* panel_ = nullptr;
    ItemStrip palette_;
    Tool brush_{v.probe_};
    size_t part_ = 0;  // the box part the palette colours, in the order of the box parts' table
    gw::ProgressTimer* fills_[2] = {};
    bool finished_ = false;
};
