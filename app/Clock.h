// The time of day as the game reads it: whole seconds since the epoch (ad intervals, "AdCounter").
#pragma once
#include <cstdint>
#include <functional>

// Seconds since the epoch from the installed clock (the system clock unless one is installed).
int64_t CurrentTimeSeconds();
// Replaces the clock; null goes back to the system clock. Headless runs install one that advances with
// game time, so that a script sees the same intervals however fast it runs.
void SetClock(std::function<int64_t()> clock);
