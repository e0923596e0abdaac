// Level 2: the blush kit, made like a cake in ten steps; every step is a scene of its own (ViewNumber),
// built by its own step object (levels/blush/).
#pragma once
#include <initializer_list>
#include <memory>

#include "levels/LevelBase.h"

class BlushToolMakeView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<BlushToolMakeView> create();
    ~BlushToolMakeView() override;
    std::string className() const override { return "BlushToolMakeView"; }

private:
    const char* BackgroundAsset() const override;
    void AddLevelNodes() override;
    void FirstStepEntry() override { ToolEntery(); }
    float FirstStepDelay() const override { return 1.0f; }
    gw::Node* ProbeParent() override { return this; }
    void NextPressed() override;
    void TouchBegan(gw::Vec2 p) override;
    void TouchMoved(gw::Vec2 p) override;
    void TouchEnded(gw::Touch* touch, gw::Vec2 p) override;

    // The current step's entry, 1.0 s after the scene is built.
    void ToolEntery();

    // ---- shared by all steps ----
    // Counts the step at once and replaces this scene with the next one after `seconds` (an input lock).
    void AdvanceStep(float seconds);
    // Waits `seconds` (an input lock), then counts the step and replaces this scene with the next one.
    void AdvanceStepAfter(float seconds);
    // A rolling pin dragged over `surface` (steps 6 and 8): the pin (its roller 50 above the finger), the
    // probe and the sparkle follow the touch; the rolled sprites wobble while the probe is on the surface,
    // paced by the first of them, and hold still off it. False while off the surface.
    bool RollPin(gw::Sprite* pin, gw::Node* sparkle, gw::Vec2 p, gw::Node* surface,
                 std::initializer_list<gw::Node*> rolled);

    // ---- the steps (levels/blush/, one file each) ----
    class Step;
    class CreamCake;
    class Marshmallow;
    class Melting;
    class Dough;
    class Kneading;
    class Rolling;
    class CakeAndBox;
    class Shapes;
    class Compact;
    class Packing;
    // The step this scene builds, made for its ViewNumber.
    std::unique_ptr<Step> MakeStep(int step);

    int StepNumber = 1;  // the ViewNumber this scene builds
    std::unique_ptr<Step> step_;

    // Present in every step.
    gw::Sprite* tapHint_ = nullptr;
    // The current move's touch point as the finger gave it, before the finger floor (content space).
    gw::Vec2 fingerMove_;
};
