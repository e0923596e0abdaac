// The easing equations: "back" with the usual overshoot constant, and the elastic in-out curve.
#include "engine/easing.h"

#include <cmath>
#include <iterator>

namespace gw::ease {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kTwoPi = 2 * static_cast<float>(M_PI);

struct Equation {
    Curve curve;
    float (*value)(float t, float period);
};

constexpr Equation kEquations[] = {
    {Curve::BackIn, [](float t, float) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {Curve::BackOut,
     [](float t, float) {
         t -= 1;
         return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
     }},
    {Curve::BackInOut,
     [](float t, float) {
         const float s = kOvershoot * 1.525f;
         t *= 2;
         if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
         t -= 2;
         return (t * t * ((s + 1) * t + s)) / 2 + 1;
     }},
    {Curve::ElasticInOut,
     [](float t, float period) {
         if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
         t = t * 2 - 1;
         if (period <= 0) period = 0.3f * 1.5f;
         const float s = period / 4;
         if (t < 0) return -0.5f * std::pow(2.f, 10 * t) * std::sin((t - s) * kTwoPi / period);
         return std::pow(2.f, -10 * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1;
     }},
};

}  // namespace

float at(Curve curve, float t, float period) {
    for (const Equation& e : kEquations)
        if (e.curve == curve) return e.value(t, period);
    return t;
}

}  // namespace gw::ease
