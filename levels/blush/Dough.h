// Step 4: flour through the sifting machine, the crank turned, the liquid poured and stirred.
#pragma once
#include <vector>

#include "engine/progress_timer.h"
#include "levels/Stirring.h"
#include "levels/blush/BlushShared.h"
#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Dough : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void SpoonFlour();
    void TurnCrank(gw::Vec2 p);
    void ReleaseCrank();
    void PourLiquid();
    void StirDough(gw::Vec2 p);
    float CrankAngle(gw::Vec2 p) const;

    int MoveCount = 0;
    gw::Vec2 HandlePivot;
    gw::Sprite* bowl_ = nullptr;
    gw::Sprite* bowlFill_ = nullptr;
    gw::Sprite* bowlFill2_ = nullptr;
    gw::Sprite* spoon_ = nullptr;
    Choice scoop_;                           // the flour spoon, tapped to scoop the flour in
    gw::Sprite* stirSpoonSprite_ = nullptr;  // as the layout makes it, for stirSpoon_
    Tool stirSpoon_{v.probe_};
    // Counted in MoveCount: the mix churns on the mixer's one-second beat, not on every stroke.
    Stirring stir_{v.probe_, {.bowl = {blush::D(133, 440), {333, 150}}}};
    gw::Sprite* turnHint_ = nullptr;
    gw::Sprite* progressFrame_ = nullptr;
    gw::ProgressTimer* progress_ = nullptr;
    gw::Sprite* machine_ = nullptr;
    gw::Sprite* crankSprite_ = nullptr;  // as the layout makes it, for crank_
    Tool crank_{v.probe_};
    gw::Sprite* crankGhost_ = nullptr;
    gw::ParticleSystem* flour_ = nullptr;
    gw::ParticleSystem* spoonFlour_ = nullptr;
    gw::Sprite* liquidBowl_ = nullptr;
    Choice pourBowl_;  // the liquid bowl, tapped to pour it
    gw::Sprite* liquid_ = nullptr;
    gw::ParticleSystem* liquidPour_ = nullptr;
};
