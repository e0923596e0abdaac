// The screen's safe area: how far cutouts and rounded corners reach in from each edge. The Android host
// reports it in window pixels; the buttons that sit at the top corners (HUD, Next, the title's privacy
// and more-apps buttons) move inward by it. Nothing else moves, and with no insets nothing moves at all.
#pragma once
#include "engine/geometry.h"

struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;  // window pixels
};

void setSafeAreaInsets(SafeAreaInsets pixels);

// A point near the top-left / top-right corner, moved inward by the insets. The point is in view units
// (the HUD's) or in the content layer's design units: both are window pixels times the same factor.
gw::Vec2 SafeTopLeft(gw::Vec2 p);
gw::Vec2 SafeTopRight(gw::Vec2 p);
