// Step 10: compact and lipstick packed, the four box parts decorated, the kit eaten.
#pragma once
#include <vector>

#include "engine/render_texture.h"
#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Packing : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;
    // Next decorates the next box part, or finishes the box.
    void NextPressed() override { NextBoxPart(); }

private:
    void PackItem(Tool& tool, gw::Vec2 place);
    void ChooseDesign(int k, gw::Vec2 from);
    void NextBoxPart();
    void TapToEat();
    void Bite(gw::Vec2 p);

    int BoxPart = 1;
    bool EatMode = false;
    std::vector<gw::Sprite*> boxParts_;
    gw::Sprite* panel_ = nullptr;
    ItemStrip strip_;
    Tool compact_{v.probe_};
    gw::Sprite* lipstickSprite_ = nullptr;  // as the layout makes it, for lipstick_
    Tool lipstick_{v.probe_};
    gw::Sprite* designPanel_ = nullptr;
    gw::RenderTexture* eatTexture_ = nullptr;
    gw::ParticleSystem* crumbs_ = nullptr;
    gw::Sprite* eatCaption_ = nullptr;
};
