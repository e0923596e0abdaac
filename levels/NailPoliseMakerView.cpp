// Level 3, nail polish: its steps in play order and the hints that several steps show.
#include "levels/NailPoliseMakerView.h"

#include "engine/audio.h"
#include "levels/nail/Colouring.h"
#include "levels/nail/Filling.h"
#include "levels/nail/Kitchen.h"
#include "levels/nail/Shaping.h"

using namespace gw;
using View = NailPoliseMakerView;

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

View::~NailPoliseMakerView() = default;

// The steps build their nodes in this order; the hints come last, above them.
void View::AddLevelNodes() {
    AddStep(std::make_unique<Scoop>(*this));
    AddStep(std::make_unique<Water>(*this));
    AddStep(std::make_unique<Mixing>(*this));
    AddStep(std::make_unique<Filling>(*this));
    AddStep(std::make_unique<Cutting>(*this));
    AddStep(std::make_unique<Spreading>(*this));
    AddStep(std::make_unique<Placing>(*this));
    AddStep(std::make_unique<Colouring>(*this));

    // clang-format off
    static constexpr LayoutNode<View> kHints[] = {
        {.name = "DropArrow", .asset = hint::kArrowAsset, .pos = {222, 624}, .hidden = true, .idle = Bounce(30, 0.8f),
         .flipY = true, .slot = &View::dropArrow_},
        {.name = "HandHint", .asset = hint::kHandAsset, .pos = kParked, .z = 10, .slot = &View::handHint_},
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {316, 415}, .z = 10, .hidden = true,
         .idle = Pulse(0.9f), .slot = &View::roundHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {357, 780}, .z = 10, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},
    };
    // clang-format on
    BuildLayout<View>(this, kHints);
}

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    StepOn();
}

void View::NextStep() {
    scheduleOnce([this] { WhichStepEnter(); }, 0.5f);
}
