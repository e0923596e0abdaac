// Step 6: the dough rolled with the pin through three sheets.
#pragma once
#include <vector>

#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Rolling : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void RollDough(gw::Vec2 p);

    int MoveCount = 0;
    int SheetIndex = 1;
    gw::Sprite* dough_ = nullptr;
    std::vector<gw::Sprite*> sheets_;
    gw::Sprite* pinSprite_ = nullptr;  // as the layout makes it, for pin_
    Tool pin_{v.probe_};
    gw::ParticleSystem* sparkle_ = nullptr;
};
