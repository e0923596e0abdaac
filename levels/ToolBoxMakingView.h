// Level 1: the cake-shaped make-up box. Batter and oven, cake decorating, lollipop lipstick, stove mixing,
// colour powder, blush, and filling and restyling the box; each step is a step object of its own
// (levels/toolbox/), and the oven of the three bakes and the gas stove are classes of their own there.
#pragma once
#include <memory>

#include "levels/LevelBase.h"
#include "levels/Tool.h"

class ToolBoxMakingView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<ToolBoxMakingView> create();
    ~ToolBoxMakingView() override;
    std::string className() const override { return "ToolBoxMakingView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }

    // The next step comes in, with the tool sound.
    void WhichStepEnter();

    // ---- the steps, in play order (levels/toolbox/) ----
    class Batter;
    class Cake;
    class Lipstick;
    class StoveMix;
    class ColourPowder;
    class BlushPan;
    class BoxFilling;

    // ---- shared by the steps ----
    // The oven bakes in the batter, lipstick and colour powder steps (levels/toolbox/Oven.h).
    class Oven;
    std::unique_ptr<Oven> oven_;
    // The gas stove of the stove step (levels/toolbox/Stove.h).
    class Stove;
    std::unique_ptr<Stove> stove_;
    // The hand shows each tool the way to where it works, turning as it goes.
    static constexpr HandPass kHand{.seconds = 2, .turn = -75};

    // Steps that later steps reach: the decorated cake is boxed, the stove's bowl is poured into the
    // colour bowl, the box shows the lipstick's and the blush's colours.
    Cake* cake_ = nullptr;
    StoveMix* stoveStep_ = nullptr;
    BoxFilling* box_ = nullptr;

    // The hints every step uses.
    gw::Sprite* dropArrow_ = nullptr;
    gw::Sprite* roundHint_ = nullptr;
    gw::Sprite* tapHint_ = nullptr;
    // The spoon stirs on the stove and in the colour bowl: picked, and released before the stirring is
    // done (the mix stops churning, the spoon goes back to home).
    void PickSpoon();
    void DropSpoon(gw::Sprite* mix);
    gw::Sprite* spoonSprite_ = nullptr;  // as the layout makes it, for spoon_
    Tool spoon_{probe_};
    // The powder tool grinds the colour powder and presses it into the blush pan: picked, dragged with
    // its tip and the star trail, released (the hand shows it the way to target again).
    void PickPowderTool();
    void DragPowderTool(gw::Vec2 p);
    void DropPowderTool(gw::Vec2 target);
    gw::Sprite* powderToolSprite_ = nullptr;  // as the layout makes it, for powderTool_
    Tool powderTool_{probe_};
};
