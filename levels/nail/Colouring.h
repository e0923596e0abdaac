// Step 8 of the nail polish level: a colour from the palette strip, poured into the bottle from its pot,
// as often as the player likes; Next closes the bottle with its cap and ends the level.
#pragma once
#include "levels/NailPoliseMakerView.h"

class NailPoliseMakerView::Colouring : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;
    void NextPressed() override { CloseBottle(); }

private:
    void ChooseColour(int i);
    void PourColour();
    void CloseBottle();

    gw::Sprite* panel_ = nullptr;  // ColourPanel
    ItemStrip strip_;
    gw::Sprite* potSprite_ = nullptr;  // as the layout makes it, for pot_
    gw::Sprite* cap_ = nullptr;
    // The pot is tapped, not carried: live once it is in place.
    Tool pot_{v.probe_};
    int chosen_ = 0;  // the colour picked last, 1..7
};
