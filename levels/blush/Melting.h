// Step 3: the stove switched on, the marshmallows melted in the pan and stirred, the stove off.
#pragma once
#include <vector>

#include "levels/Stirring.h"
#include "levels/blush/BlushShared.h"
#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Melting : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void SwitchStoveOn();
    void PourSmallBowl();
    void PickSpoon();
    void StirPan(gw::Vec2 p);
    void SwitchStoveOff();

    int MoveCount = 0;
    unsigned SteamSoundId = 0;
    gw::Sprite* bowl_ = nullptr;
    gw::Sprite* bowlFill_ = nullptr;
    gw::Sprite* bowlFill2_ = nullptr;
    gw::ParticleSystem* pour_ = nullptr;
    gw::Sprite* stove_ = nullptr;
    gw::Sprite* offButton_ = nullptr;
    Choice switchOff_;  // the off button, tapped through the tap hint over it
    gw::Sprite* onButton_ = nullptr;
    Choice switchOn_;  // the on button, tapped through the tap hint over it
    gw::Sprite* flame_ = nullptr;
    gw::Sprite* smallBowl_ = nullptr;
    Choice pourBowl_;  // the small bowl, tapped to pour it
    gw::Sprite* smallBowlFill_ = nullptr;
    gw::Sprite* spoonSprite_ = nullptr;  // as the layout makes it, for spoon_
    Tool spoon_{v.probe_};
    // Counted in MoveCount: a stroke counts only once the marshmallow has melted.
    Stirring stir_{v.probe_, {.bowl = {blush::D(154, 630), {250, 100}}}};
};
