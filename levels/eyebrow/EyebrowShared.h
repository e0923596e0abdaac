// What the eyebrow level's steps share: how far parked nodes wait, the tools' pulses and the guides'
// blink.
#pragma once
#include "levels/LevelBase.h"

namespace eyebrow {
// Parked tools and pieces wait this far to the right of (or below) where they work (design units).
inline constexpr float kPark = 1000;
inline constexpr Idle kToolPulse = Pulse(0.85f);
inline constexpr Idle kGuideBlink = Blink(1.0f, 1.0f);
// Drop-backs regrow with this pulse.
inline constexpr Idle kDropPulse = Pulse(0.9f);
}  // namespace eyebrow
