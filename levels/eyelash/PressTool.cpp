// The press tool of the eyelash level: pick, carry to the ring, press, or drop back.
#include "levels/eyelash/PressTool.h"

#include "engine/audio.h"

using namespace gw;
using View = EyeLashToolMakerView;

namespace {
constexpr ToolSpot kPressTool{.home = {472, 493}, .entry = {1000, 0}};
// Where the ring marks the press while the tool is held, and where the tool presses.
constexpr Vec2 kPressSpot{314, 598};
constexpr Vec2 kPressedAt{315, 698};
}  // namespace

void View::PressTool::Build() {
    // clang-format off
    static constexpr LayoutNode<PressTool> kLayout[] = {
        {.name = "PressHolder", .asset = "ELMake_Step5_Tool_1.png", .pos = {1314, 490}, .slot = &PressTool::holder_},
        {.name = "PressTool", .asset = "ELMake_Step5_Tool_2.png", .pos = kPressTool.Parked(),
         .idle = Pulse(1.1f), .slot = &PressTool::toolSprite_},
    };
    // clang-format on
    v.BuildLayout<PressTool>(this, kLayout);
    tool_.Attach(toolSprite_, kPressTool);
}

// The holder arrives at (314, 490) with the tool.
void View::PressTool::Enter() {
    holder_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
    tool_.Enter(BackIn(tool_.InFromPark(0.5f)));
}

void View::PressTool::PickPressTool() {
    tool_.Pick(0.3f);
    v.ring_->setPosition(kPressSpot);
    v.ring_->setVisible(true);
}

void View::PressTool::PressLash() {
    tool_.Spend();
    v.ring_->setVisible(false);
    tool_.node()->setPosition(kPressedAt);
    tool_.node()->run(Squash(0.98f, 1.05f));
    v.StepDone(tool_.node());
    v.StepOn();
}

void View::PressTool::DropPressTool() {
    v.ring_->setVisible(false);
    tool_.DropHome(Pulse(0.85f), Tool::Loop::Stop);
}

void View::PressTool::Began(Vec2 p) {
    if (tool_.Takes(p)) PickPressTool();
}

void View::PressTool::Moved(Vec2 p) {
    if (!tool_.IsHeld()) return;
    tool_.Follow(FollowFinger(p));
    if (Meets(tool_.node(), v.ring_)) PressLash();
}

void View::PressTool::Ended(Touch* touch, Vec2 p) {
    if (tool_.IsHeld()) DropPressTool();
}
