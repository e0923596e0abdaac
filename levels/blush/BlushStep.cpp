// What a blush step does unless it says otherwise.
#include "levels/blush/BlushStep.h"

#include "engine/audio.h"

void BlushToolMakeView::Step::NextPressed() {
    gw::audio().playEffect("particle 1.mp3");
    v.Burst(Completion::StarBurst, v.nextButton_->position());
    v.AdvanceStep(0.5f);
}
