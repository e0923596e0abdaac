// Level 6: the make-up brush. Two cuts, two parts assembled, a part placed and coloured, the brush boxed;
// each step is a step object of its own (levels/brush/).
#pragma once
#include <string>

#include "levels/LevelBase.h"
#include "levels/Tool.h"

namespace gw {
class ProgressTimer;
}

class BrushToolMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<BrushToolMakerView> create();
    ~BrushToolMakerView() override;
    std::string className() const override { return "BrushToolMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }

    // The next step's tools come in, with the tool sound.
    void WhichStepEnter();

    // ---- the steps, in play order (levels/brush/) ----
    class BlankCut;
    class Assembly;
    class Colouring;
    class Boxing;

    // ---- shared by the steps ----
    // A step's fill: the old one goes, a new bar timer grows from empty.
    static gw::ProgressTimer* ReplaceFill(gw::ProgressTimer* old, gw::Node* parent, const std::string& asset,
                                          const char* name, gw::Vec2 at, gw::Vec2 midpoint, gw::Vec2 rate,
                                          float seconds);

    // The knife cuts both blanks.
    Tool knife_{probe_};
    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for knife_
    // The boxed brush's handle, in the colour chosen for the brush's lower piece.
    gw::Sprite* handle_ = nullptr;
};
