// Phase 1 of the eyelash level: a lash design chosen from a scrolling strip, as often as the player likes,
// until Next.
#pragma once
#include "levels/EyeLashToolMakerView.h"

class EyeLashToolMakerView::LashChoice : public StepOf<EyeLashToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    // The strip in the panel, made once every step has built its nodes (the order the scene's nodes are
    // numbered in).
    void BuildStrip();
    void Enter() override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;
    void NextPressed() override;

private:
    void ChooseLash(int i);

    gw::Sprite* card_ = nullptr;  // LashCard: the chosen design, dropped in from above
    gw::Sprite* panel_ = nullptr;
    ItemStrip strip_;
};
