// Step 1: three cream layers spread on a two-layer cake with a knife.
#pragma once
#include <vector>

#include "levels/blush/BlushStep.h"

class BlushToolMakeView::CreamCake : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void SpreadCream(gw::Vec2 p);
    void CreamDone();

    int CreamIndex = 1;
    gw::Sprite* table_ = nullptr;
    gw::Sprite* cakeLower_ = nullptr;
    gw::Sprite* cakeUpper_ = nullptr;
    std::vector<gw::Sprite*> creams_;
    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for knife_
    Tool knife_{v.probe_};
};
