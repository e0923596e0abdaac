// Level 4: the false-eyelash set. Choose a lash, cut and press it with four tools, choose a top; each
// task is a step object of its own (levels/eyelash/).
#pragma once
#include "levels/LevelBase.h"
#include "levels/Tool.h"

class EyeLashToolMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<EyeLashToolMakerView> create();
    ~EyeLashToolMakerView() override;
    std::string className() const override { return "EyeLashToolMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { ViewStart(); }

    // Phase 1 enters: the lash strip rises and scrolls into view.
    void ViewStart() { StepOn(); }

    // ---- the steps, in play order (levels/eyelash/) ----
    class LashChoice;
    class FirstCut;
    class SecondCut;
    class ScissorCut;
    class PressTool;
    class TopChoice;

    // ---- shared by the steps ----
    // The knife's stroke along one strip's guide line: it snaps to `from` and runs to `to`; the strip shows
    // its cut picture and its cut-off part slides away.
    struct Stroke {
        gw::Vec2 from;
        gw::Vec2 to;
        const char* cutTexture = nullptr;
    };
    // The knife in the finger shows the guide line it cuts along.
    void PickKnife(gw::Sprite* line);
    // The knife follows the finger; true when it meets the line.
    bool DragKnife(gw::Vec2 p, gw::Sprite* line);
    // One cut: `afterwards` runs once the knife is back in its parked place.
    void CutStrip(const Stroke& stroke, gw::Sprite* line, gw::Sprite* strip, gw::Sprite* part,
                  gw::ActionPtr afterwards);
    // Released off the line: home, pulsing; the line stays shown.
    void DropKnife();

    // The knife works on both strips.
    Tool knife_{probe_};
    // RoundHint: tapped to finish the first strip, then the spot where the scissors and the press tool go.
    gw::Sprite* ring_ = nullptr;
};
