// Bubble lettering from our own stroke font, so captions never depend on installed system fonts.
#pragma once
#include <cairo.h>

#include <string_view>

#include "colour.h"

namespace assetgen {

// Width in pixels of a text drawn with letters of the given height.
double letteringWidth(std::string_view text, double height);

// Thick rounded letters: dark outline, coloured body, white shine; centred on (cx, cy).
void drawLettering(cairo_t* cr, std::string_view text, double cx, double cy, double height, Rgb fill, double tilt = 0);

// The address glyphs: upper and lower case, digits and the signs of web addresses.
bool hasAddressGlyph(char c);
// One glyph of an address on a grid of the given unit (pixels): 4 units wide, capitals 6 high from top,
// descenders down to 8.
void drawAddressGlyph(cairo_t* cr, char c, double x, double top, double unit, Rgb ink);

}  // namespace assetgen
