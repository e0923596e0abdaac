// What the nail polish level's steps share: how far parked nodes wait and the tools' pulses.
#pragma once
#include "levels/LevelBase.h"

namespace nail {
// Tools wait this far (design units) to the side of, or below, where they work.
inline constexpr float kPark = 1000;
// The plate, the cake and the cap wait further out.
inline constexpr float kFar = 1500;

// The kitchen tools breathe a little faster on the way down than on the way up (seconds).
inline constexpr Idle kKitchenPulse{
    .kind = Idle::Pulse, .scaleTo = 0.9f, .scaleBack = 1, .outSeconds = 0.4f, .backSeconds = 0.5f};
inline constexpr Idle kToolPulse = Pulse(0.85f);
// Every released tool that regrows into a pulse regrows into this one.
inline constexpr Idle kHomePulse = Pulse(0.9f);
inline constexpr Idle kIndication = Blink(1.0f, 1.0f);
// The bowl and the knife settle in this long (seconds) after they arrive.
inline constexpr float kSettle = 0.5f;
}  // namespace nail
