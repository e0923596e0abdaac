// Level 5, the eyebrow kit: its steps in play order and the hints that several steps show.
#include "levels/EyeBrowToolMakerView.h"

#include "engine/audio.h"
#include "levels/eyebrow/Assembly.h"
#include "levels/eyebrow/Cutting.h"
#include "levels/eyebrow/Restyle.h"

using namespace gw;
using View = EyeBrowToolMakerView;

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

View::~EyeBrowToolMakerView() = default;

// The steps build their nodes in this order; the hints come last, above them.
void View::AddLevelNodes() {
    AddStep(std::make_unique<FirstBlank>(*this));
    AddStep(std::make_unique<SecondBlank>(*this));
    AddStep(std::make_unique<Assembly>(*this));
    AddStep(std::make_unique<Restyle>(*this, Restyle::Base));
    AddStep(std::make_unique<Restyle>(*this, Restyle::Top));

    // clang-format off
    static constexpr LayoutNode<View> kHints[] = {
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {398, 467}, .z = 10, .hidden = true,
         .idle = Pulse(0.9f), .slot = &View::roundHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {418, 450}, .z = 10, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},
    };
    // clang-format on
    BuildLayout<View>(this, kHints);
}

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    StepOn();
}

void View::AdvanceStep() {
    scheduleOnce([this] { WhichStepEnter(); }, 0.5f);
}
