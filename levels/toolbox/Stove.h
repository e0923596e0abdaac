// The toolbox level's gas stove (step 4): it slides in, its on switch lights the flame, its off switch puts
// the flame out, and it slides away again.
#pragma once
#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::Stove {
public:
    explicit Stove(ToolBoxMakingView& level) : v(level) {}

    // The stove with its off and on switches, and the flame above it (their place in the level's layout).
    void Build();

    // Slides in from the left in 1 s.
    void Arrive();
    // The on switch, then the off switch, takes taps (on the tap hint over it).
    void ArmOn() { on_.Ready(); }
    void ArmOff() { off_.Ready(); }
    bool OnTapped(gw::Vec2 p) const { return on_.state() == Tool::State::Live && Contains(v.tapHint_, p); }
    bool OffTapped(gw::Vec2 p) const { return off_.state() == Tool::State::Live && Contains(v.tapHint_, p); }
    // Pressed, with a click: the flame lights, or (every sound stopped first) goes out.
    void SwitchOn();
    void SwitchOff();
    // Slides back out after 0.5 s.
    void Leave();

private:
    ToolBoxMakingView& v;
    gw::Sprite* body_ = nullptr;
    // The switches take taps: tools that stay in place.
    gw::Sprite* offSprite_ = nullptr;
    Tool off_{v.probe_};
    gw::Sprite* onSprite_ = nullptr;
    Tool on_{v.probe_};
    gw::Sprite* flame_ = nullptr;
};
