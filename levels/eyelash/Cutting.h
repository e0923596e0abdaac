// The eyelash level's two knife cuts: the first strip cut and finished with a tap on the ring, then the
// second strip cut. The knife and the ring are the level's; each strip is its step's own.
#pragma once
#include "levels/EyeLashToolMakerView.h"

class EyeLashToolMakerView::FirstCut : public StepOf<EyeLashToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void CutFirstStrip();
    void TapRing();

    gw::Sprite* strip_ = nullptr;  // Piece2
    gw::Sprite* part_ = nullptr;
    gw::Sprite* ring_ = nullptr;
    gw::Sprite* line_ = nullptr;
    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for the level's knife
};

class EyeLashToolMakerView::SecondCut : public StepOf<EyeLashToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void CutSecondStrip();

    gw::Sprite* strip_ = nullptr;  // Piece3
    gw::Sprite* part_ = nullptr;
    gw::Sprite* line_ = nullptr;
};
