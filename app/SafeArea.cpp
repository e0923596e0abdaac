// Safe-area insets from the host, turned into the units of the view.
#include "app/SafeArea.h"

#include "app/Globals.h"

namespace {
SafeAreaInsets& stored() {
    static SafeAreaInsets insets;
    return insets;
}

// View units per window pixel: the view keeps the window's aspect, so one factor serves both axes.
float viewPerPixel() { return CurscreenSize.height > 0 ? ViewResolutionSize.height / CurscreenSize.height : 0.f; }
}  // namespace

void setSafeAreaInsets(SafeAreaInsets pixels) { stored() = pixels; }

gw::Vec2 SafeTopLeft(gw::Vec2 p) {
    const SafeAreaInsets& in = stored();
    float k = viewPerPixel();
    return {p.x + in.left * k, p.y - in.top * k};
}

gw::Vec2 SafeTopRight(gw::Vec2 p) {
    const SafeAreaInsets& in = stored();
    float k = viewPerPixel();
    return {p.x - in.right * k, p.y - in.top * k};
}
