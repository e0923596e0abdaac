// Step 4 of the nail polish level: the bowl carried to the bottle's neck and poured in. The step makes
// the bottle, which the last step colours.
#pragma once
#include "levels/NailPoliseMakerView.h"

class NailPoliseMakerView::Filling : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickBowl();
    void MoveBowl(gw::Vec2 p);
    void FillBottle();
    void DropBowl();

    gw::Sprite* box_ = nullptr;  // PolishBox: the bottle
    gw::Sprite* liquid_ = nullptr;
    gw::Sprite* colour_ = nullptr;
    gw::Sprite* front_ = nullptr;
    gw::ParticleSystem* liquidDropFx_ = nullptr;
};
