// What the toolbox level's steps share: how far parked nodes wait, the stirring's length, the carried
// tools' pulse, and the back-and-forth motions that repeat forever.
#pragma once
#include "engine/action.h"
#include "levels/LevelBase.h"
#include "levels/Tool.h"

namespace toolbox {
// Tools, bowls and panels wait this far beside (or below) where they work (design units).
inline constexpr float kOff = 1000;
// Moves of the spoon at full mix that stir the stove's pieces (counting the pieces dropped in) and the
// colour bowl's mix.
inline constexpr int kStirStrokes = 50;
// The knife's and the spoon's idle.
inline constexpr Idle kToolPulse = Pulse(0.85f);

// The spoon works on the stove first, then in the colour bowl; it waits to the right of the stove.
inline constexpr ToolSpot kSpoonOnStove{.home = {485, 939}, .entry = {kOff, 0}};
inline constexpr ToolSpot kSpoonInColour{.home = {485, 766}, .entry = {kOff, 939 - 766}};
// The powder tool grinds in the colour bowl, then presses in the blush pan, from one home.
inline constexpr ToolSpot kPowderTool{.home = {522, 762}, .entry = {kOff, 0}};

// A back-and-forth motion that repeats forever.
inline gw::ActionPtr Forever(gw::ActionPtr a, gw::ActionPtr b) {
    return gw::RepeatForever(gw::Seq(std::move(a), std::move(b)));
}
}  // namespace toolbox
