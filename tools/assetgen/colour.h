// Colours and the tone family (light, shade, outline) derived from one base colour.
#pragma once
#include <string_view>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// "#rrggbb" or "rrggbb"; anything unreadable gives mid grey.
Rgb parseHex(std::string_view text);

Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double amount);  // towards white in HSL lightness, amount 0..1
Rgb darken(Rgb c, double amount);   // towards black in HSL lightness
double luminance(Rgb c);

// All tones of the cartoon style come from one base fill.
struct Tones {
    Rgb base;
    Rgb light;    // top of the body gradient
    Rgb shade;    // bottom of the body gradient, rim shading
    Rgb outline;  // the dark contour line
};
Tones tonesOf(Rgb base);

// The seven-colour pastel palette shared by all "colour N" variants.
Rgb paletteColour(int index);  // index 1..7 (wraps)

}  // namespace assetgen
