// Declarations of every drawer; the list of kinds itself lives in art_kinds.inc.
#pragma once
#include "art.h"

namespace assetgen {
#define ASSETGEN_KIND(name) void draw_##name(Art& a);
#include "art_kinds.inc"
#undef ASSETGEN_KIND

// Small pictures of the seven finished products (level ids 1..7), shared by stands, loading
// pictures and thumbnails: 1 make-up box, 2 blush compact, 3 nail polish, 4 eyelashes,
// 5 eyebrow kit, 6 brush, 7 bag.
void drawProduct(Art& a, int product, double cx, double cy, double size);
void drawLipstick(Art& a, double cx, double cy, double w, double h, Rgb colour);
void drawPolishBottle(Art& a, double cx, double cy, double w, double h, Rgb colour, int layer);  // layer 0 = whole
// One lash on its band; oneEye draws a single eye's lash (long sweep at the left, outer corner) instead of
// a symmetric fan.
void drawLashStrip(Art& a, double cx, double cy, double w, double h, int design, Rgb colour, bool oneEye = false);
void drawDecoration(Art& a, int design, double cx, double cy, double size, Rgb colour);
}  // namespace assetgen
