// What the brush level's steps share: how far parked nodes wait, the released tools' pulse, the outlines'
// blink, and the slide that brings a parked node in.
#pragma once
#include "engine/action.h"
#include "levels/LevelBase.h"

namespace brush {
// Tools and pieces wait this far right of (or below) where they work (design units).
inline constexpr float kOff = 1000;
// Placed parts leave the table for good.
inline constexpr gw::Vec2 kGone{100000, 100000};
// Every released tool regrows into this pulse.
inline constexpr Idle kHomePulse = Pulse(0.9f);
inline constexpr Idle kOutline = Blink(1.0f, 1.0f);

// Slides a parked node in from the right.
inline gw::ActionPtr SlideIn() { return gw::ElasticInOut(gw::MoveBy(1.0f, {-kOff, 0})); }
}  // namespace brush
