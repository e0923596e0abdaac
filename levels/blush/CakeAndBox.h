// Step 7: the sheet laid on the cake, four box parts dragged onto the box.
#pragma once
#include <vector>

#include "levels/blush/BlushStep.h"

class BlushToolMakeView::CakeAndBox : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void LaySheet(gw::Vec2 p);
    void DragBoxItem(gw::Vec2 p);

    int PickedItem = 1;
    bool DraggingItem = false;
    int PlacedCount = 0;
    gw::Sprite* table_ = nullptr;
    gw::Sprite* cake_ = nullptr;
    gw::Sprite* sheetSprite_ = nullptr;  // as the layout makes it, for sheet_
    Tool sheet_{v.probe_};
    std::vector<gw::Sprite*> boxParts_;
    gw::Sprite* panel_ = nullptr;
    std::vector<gw::Sprite*> panelItemSprites_;  // as the layout makes them, for panelItems_
    ChoiceRow panelItems_;                       // tapped to drag one onto the cake
};
