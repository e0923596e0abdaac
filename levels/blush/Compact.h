// Step 9: five jobs on the compact parts: cut, polish, press, cut twice, three decorations.
#pragma once
#include <vector>

#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Compact : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void TapPartOne();
    void PressPartThree();
    void CutCompact(gw::Vec2 p);
    void CutPartFour(int line);
    void PolishPart(gw::Vec2 p);
    void PlaceDecoration(gw::Vec2 p);

    int MoveCount = 0;
    int PickedItem = 1;
    bool DraggingItem = false;
    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for knife_
    Tool knife_{v.probe_};
    gw::Sprite* part1_ = nullptr;
    // The compact's first piece: tapped once it is cut; done once tapped, and the knife then cuts the fourth.
    Choice tapPart1_;
    gw::Sprite* part1Line_ = nullptr;
    gw::Sprite* part2_ = nullptr;
    gw::Sprite* shine_ = nullptr;
    gw::Sprite* polisherSprite_ = nullptr;  // as the layout makes it, for polisher_
    Tool polisher_{v.probe_};
    gw::Sprite* part3_ = nullptr;
    Choice pressPart3_;  // the third piece, tapped (with the tap hint showing) to press it
    gw::Sprite* part4_ = nullptr;
    std::vector<gw::Sprite*> part4Lines_;
    std::vector<gw::Sprite*> decorationSprites_;  // as the layout makes them, for decorations_
    ChoiceRow decorations_;                       // decorations 1..3, tapped to drag one onto its target
    std::vector<gw::Sprite*> targets_;
};
