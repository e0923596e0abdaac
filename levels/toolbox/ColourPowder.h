// Step 5 of the toolbox level: the stove's mix is poured into the colour bowl, a colour drop goes in, the
// spoon stirs it, the oven bakes the bowl and the powder tool grinds the baked colour into powder.
#pragma once
#include "levels/Stirring.h"
#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"
#include "levels/toolbox/ToolboxShared.h"

class ToolBoxMakingView::ColourPowder : public StepOf<ToolBoxMakingView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickStoveBowl();
    void DragStoveBowl(gw::Vec2 p);
    void PourMixture();
    void DropStoveBowl();
    void AddColour();
    void StirColour(gw::Vec2 p);
    void ColourStirred();
    void DragPowderTool(gw::Vec2 p);
    void MakePowder();

    // The stove step's bowl and its mix, poured here.
    Tool stoveBowl_{v.probe_};
    gw::Sprite* stoveMix_ = nullptr;

    gw::Sprite* colorBowlSprite_ = nullptr;  // as the layout makes it, for colorBowl_, which the oven takes
    Tool colorBowl_{v.probe_};
    gw::Sprite* colorBase_ = nullptr;
    gw::Sprite* colorInBowl_ = nullptr;
    gw::Sprite* colorSwirl_ = nullptr;
    gw::Sprite* colorPowder_ = nullptr;
    gw::Sprite* colorBowlFront_ = nullptr;
    gw::Sprite* colorToolSprite_ = nullptr;  // as the layout makes it, for colorTool_
    Tool colorTool_{v.probe_};
    gw::Sprite* colorDrop_ = nullptr;
    Stirring stir_{v.probe_, {.bowl = {{137, 355}, {380, 130}}, .strokes = toolbox::kStirStrokes}};
};
