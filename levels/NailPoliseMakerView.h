// Level 3: nail polish. Scoop cake, add water, stir, fill the bottle, cut and finish a nail shape,
// place two pieces, then colour the polish and close the bottle with its cap; each task is a step object
// of its own (levels/nail/).
#pragma once
#include "levels/LevelBase.h"
#include "levels/Tool.h"

class NailPoliseMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<NailPoliseMakerView> create();
    ~NailPoliseMakerView() override;
    std::string className() const override { return "NailPoliseMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }

    // The next step's tools come in, with the tool sound.
    void WhichStepEnter();
    // The current step's last callback: the next step enters 0.5 s later.
    void NextStep();

    // ---- the steps, in play order (levels/nail/) ----
    class Scoop;
    class Water;
    class Mixing;
    class Filling;
    class Cutting;
    class Spreading;
    class Placing;
    class Colouring;

    // ---- shared by the steps ----
    // The bowl the first four steps work in (the scoop step makes it), with its three layers; it becomes
    // a tool of its own when it is poured into the bottle.
    Tool bowl_{probe_};
    gw::Sprite* bowlCake_ = nullptr;
    gw::Sprite* bowlWater_ = nullptr;
    gw::Sprite* bowlMix_ = nullptr;
    // The bottle (the filling step makes it) and its colour layer, which the last step fills.
    gw::Sprite* polishBox_ = nullptr;
    gw::Sprite* boxColour_ = nullptr;
    // Hints, made after every step's nodes: the arrow over the bowl, the ring on the nail shape, the tap
    // on the colour pot.
    gw::Sprite* dropArrow_ = nullptr;
    gw::Sprite* roundHint_ = nullptr;
    gw::Sprite* tapHint_ = nullptr;
};
