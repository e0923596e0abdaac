// The engine's random engine: one Mersenne Twister, reseeded by --seed so runs repeat exactly.
#include "engine/random.h"

#include <random>
#include <utility>

namespace gw {

namespace {

std::mt19937& engine() {
    static std::mt19937 e;
    return e;
}

}  // namespace

void randomSeed(uint32_t seed) { engine().seed(seed); }

int randomInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(engine());
}

}  // namespace gw
