// Step 5: the dough kneaded by two hands, tap after tap, until Next.
#pragma once
#include <vector>

#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Kneading : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;

private:
    void KneadDough();

    int KneadPhase = 0;
    gw::Sprite* dough_ = nullptr;
    Choice knead_;  // the dough, tapped to knead it once it has settled in
    gw::Sprite* leftHand_ = nullptr;
    gw::Sprite* rightHand_ = nullptr;
};
