// One step scene of the blush level: the nodes it builds, its entry, and what its touches do. The level
// (BlushToolMakeView) owns the step it builds and hands it the scene's touches.
#pragma once
#include "levels/BlushToolMakeView.h"
#include "levels/Tool.h"

class BlushToolMakeView::Step {
public:
    explicit Step(BlushToolMakeView& level) : v(level) {}
    virtual ~Step() = default;

    // The step's own nodes, created while the scene is built.
    virtual void Build() = 0;
    // The step's entry, 1.0 s after the scene is built.
    virtual void Enter() = 0;
    // Touches, after the level's lock test; p in content-layer space (moves floored to the finger floor).
    virtual void Began(gw::Vec2 p) {}
    virtual void Moved(gw::Vec2 p) {}
    virtual void Ended(gw::Touch* touch, gw::Vec2 p) {}
    // Next, in the steps that show it: by default a burst at the button and the next step once it has hidden.
    virtual void NextPressed();

protected:
    // The level: its content layer, skeleton helpers and the shared hints.
    BlushToolMakeView& v;
};
