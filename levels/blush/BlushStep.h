// One step scene of the blush level: the nodes it builds, its entry, and what its touches do. The level
// (BlushToolMakeView) owns the step it builds and hands it the scene's touches (moves floored to the
// finger floor); a step's entry runs 1.0 s after the scene is built.
#pragma once
#include "levels/BlushToolMakeView.h"
#include "levels/LevelStep.h"
#include "levels/Tool.h"

class BlushToolMakeView::Step : public StepOf<BlushToolMakeView> {
public:
    explicit Step(BlushToolMakeView& level) : StepOf(level) {}
    // Next, in the steps that show it: by default a burst at the button and the next step once it has hidden.
    void NextPressed() override;
};
