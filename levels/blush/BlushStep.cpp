// What a blush step does unless it says otherwise.
#include "levels/blush/BlushStep.h"

#include "engine/action.h"
#include "engine/audio.h"

void BlushToolMakeView::Step::NextPressed() {
    gw::audio().playEffect("particle 1.mp3");
    v.Burst(Completion::StarBurst, v.nextButton_->position());
    // The step is counted and left once the button has hidden, half a second on.
    BlushToolMakeView* level = &v;
    v.nextButton_->run(gw::Seq(gw::Delay(0.5f), gw::Call([level] { level->AdvanceStep(0); })));
}
