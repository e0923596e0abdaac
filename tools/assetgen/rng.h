// Seeded random numbers for procedural details (sprinkles, drips, pores, noise).
// SplitMix64: tiny, fast and identical on every platform, so each build gives the same bytes.
#pragma once
#include <cstdint>
#include <string_view>

namespace assetgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // Seed derived from a text (an asset name), FNV-1a.
    static Rng fromName(std::string_view name, std::uint64_t salt = 0) {
        std::uint64_t h = 1469598103934665603ull ^ salt;
        for (unsigned char c : name) {
            h ^= c;
            h *= 1099511628211ull;
        }
        return Rng(h);
    }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

}  // namespace assetgen
