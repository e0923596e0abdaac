// Easing curves: the standard equations that the easing wrappers of actions (BackOut(MoveTo(...)))
// apply to an action's normalised time, all in one table.
#pragma once

namespace gw::ease {

enum class Curve { BackIn, BackOut, BackInOut, ElasticInOut };

// The curve's value at t (0..1). period: the elastic curve's period, as a share of the action's length
// (the other curves take none).
float at(Curve curve, float t, float period = 0.3f);

inline float backIn(float t) { return at(Curve::BackIn, t); }
inline float backOut(float t) { return at(Curve::BackOut, t); }
inline float backInOut(float t) { return at(Curve::BackInOut, t); }
inline float elasticInOut(float t, float period) { return at(Curve::ElasticInOut, t, period); }

}  // namespace gw::ease
