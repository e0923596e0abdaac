// What the toolbox level's steps share: how far parked nodes wait, the stirring's length, the carried
// tools' pulse, and the back-and-forth motions that repeat forever.
#pragma once
#include "engine/action.h"
#include "levels/LevelBase.h"

namespace toolbox {
// Tools, bowls and panels wait this far beside (or below) where they work (design units).
inline constexpr float kOff = 1000;
// Moves of the spoon at full mix that stir the stove's pieces (counting the pieces dropped in) and the
// colour bowl's mix.
inline constexpr int kStirStrokes = 50;
// The knife's and the spoon's idle.
inline constexpr Idle kToolPulse = Pulse(0.85f);

// A back-and-forth motion that repeats forever.
inline gw::ActionPtr Forever(gw::ActionPtr a, gw::ActionPtr b) {
    return gw::RepeatForever(gw::Seq(std::move(a), std::move(b)));
}
}  // namespace toolbox
