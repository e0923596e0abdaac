// Steps 4 and 5 of the eyebrow level: the finished kit restyled from the option panel, its base first,
// then its top piece, each until Next; Next after the top ends the level.
#pragma once
#include "levels/EyeBrowToolMakerView.h"

class EyeBrowToolMakerView::Restyle : public StepOf<EyeBrowToolMakerView> {
public:
    // What the options restyle.
    enum Part { Base, Top };
    Restyle(EyeBrowToolMakerView& level, Part part) : StepOf(level), part_(part) {}
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void NextPressed() override { ClosePanel(); }

private:
    void BringPanel();
    void ChooseOption(int i);
    void ClosePanel();

    const Part part_;
};
