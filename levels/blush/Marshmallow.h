// Step 2: the marshmallow bag cut open with a knife and poured into a bowl.
#pragma once
#include <vector>

#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Marshmallow : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickBagKnife();
    void CutBag();
    void DropBagKnife();
    void PourBag();

    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for knife_
    Tool knife_{v.probe_};
    gw::Sprite* bag_ = nullptr;
    Choice pourBag_;  // the cut bag, tapped to pour it
    gw::Sprite* bagStrip_ = nullptr;
    gw::Sprite* cutLine_ = nullptr;
    gw::Sprite* bowl_ = nullptr;
    gw::Sprite* bowlFill_ = nullptr;
    gw::ParticleSystem* pour_ = nullptr;
};
