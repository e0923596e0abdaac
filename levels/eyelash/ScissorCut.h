// The eyelash level's scissors: carried to the ring, they cut the third piece while snipping.
#pragma once
#include "levels/EyeLashToolMakerView.h"

class EyeLashToolMakerView::ScissorCut : public StepOf<EyeLashToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickScissors();
    void CutWithScissors();
    void DropScissors();

    gw::Sprite* piece_ = nullptr;  // Piece4
    gw::Sprite* part_ = nullptr;
    gw::Sprite* scissorsSprite_ = nullptr;  // as the layout makes it, for scissors_
    Tool scissors_{v.probe_};
};
