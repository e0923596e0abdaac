// The engine's seeded random engine with a uniform integer draw.
#pragma once
#include <cstdint>

namespace gw {

void randomSeed(uint32_t seed);
// Uniform integer in [lo, hi], both ends included.
int randomInt(int lo, int hi);

}  // namespace gw
