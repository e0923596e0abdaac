// Steps 1 and 2 of the brush level: the knife along a blank's guide, the cut-off piece sliding away.
// Both blanks are this step, each with its own row of the blanks' table.
#pragma once
#include "levels/BrushToolMakerView.h"

class BrushToolMakerView::BlankCut : public StepOf<BrushToolMakerView> {
public:
    // Low enough that the knife, lifted anywhere and carried 50 above the finger, meets no guide until
    // moved there.
    static constexpr ToolSpot kKnife{.home = {388, 260}, .entry = {1000, 0}};

    // `blank`: 0 for the first blank, 1 for the second.
    BlankCut(BrushToolMakerView& level, int blank) : StepOf(level), blank_(blank) {}
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickKnife();
    void CutBlank();
    void DropKnife();

    int blank_;
    gw::Sprite* item_ = nullptr;
    gw::Sprite* cutPart_ = nullptr;
    gw::Sprite* guide_ = nullptr;
};
