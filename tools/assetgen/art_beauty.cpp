// Cosmetics: lashes, lipsticks, polish bottles, compacts, blush pieces, swatches, nails, eyebrows,
// brushes, decorations and the product pictures built from them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art_kinds.h"

namespace assetgen {
namespace {

const Rgb kGold{1.0, 0.82, 0.4};
const Rgb kLash{0.18, 0.12, 0.2};

// The seven lash designs: lash length, count, curl, lash colour tint, extra ornament.
struct LashDesign {
    double length, curl;
    int count;
    Rgb colour;
    int ornament;  // 0 none, 1 hearts, 2 gems, 3 rainbow tips
};
LashDesign lashDesign(int design) {
    static const LashDesign d[7] = {
        {0.5, 0.2, 16, kLash, 0},
        {0.85, 0.35, 22, kLash, 0},
        {0.7, 0.6, 26, {0.35, 0.2, 0.35}, 0},
        {0.65, 0.3, 18, kLash, 3},
        {0.6, 0.25, 18, {0.85, 0.3, 0.55}, 1},
        {0.75, 0.3, 20, {0.3, 0.2, 0.5}, 2},
        {0.9, 0.5, 14, {0.25, 0.4, 0.8}, 0},
    };
    return d[((design - 1) % 7 + 7) % 7];
}

// A hair rooted at p, `lean` radians from upright (positive to the right), bending further the same way
// towards its tip by `bend` (radians).
void fillLeaningHair(cairo_t* cr, Pt p, double len, double lean, double bend, double rootWidth, Rgb colour) {
    auto along = [&](double angle, double k) {
        return Pt{p.x + std::sin(angle) * len * k, p.y - std::cos(angle) * len * k};
    };
    pathHair(cr, p, along(lean, 0.4), along(lean + bend * 0.5, 0.75), along(lean + bend, 1.0), rootWidth);
    setColour(cr, colour);
    cairo_fill(cr);
}

}  // namespace

void drawLashStrip(Art& a, double cx, double cy, double w, double h, int design, Rgb colour, bool oneEye) {
    const LashDesign d = lashDesign(design);
    cairo_t* cr = a.cr;
    const double bandY = cy + h * 0.3;
    auto bandAt = [&](double t) {  // t 0..1 along the band (an upward arch)
        const double x = cx - w / 2 + w * t;
        const double y = bandY - std::sin(M_PI * t) * h * 0.28;
        return Pt{x, y};
    };
    // Long and short hairs alternate; a pair's single lash has its long sweep at the outer (left) corner.
    const int count = d.count + d.count / 2;
    for (int i = 0; i < count; ++i) {
        const double t = 0.03 + 0.94 * i / (count - 1);
        const Pt p = bandAt(t);
        const double shape = oneEye ? 0.6 + 0.4 * std::sin(M_PI * (1 - t) * 0.72) : 0.55 + 0.45 * std::sin(M_PI * t);
        const double len = h * d.length * shape * (i % 2 ? 0.72 : 1.0);
        const double lean = oneEye ? -0.62 + 0.62 * t : (t - 0.5) * 1.25;
        const double bend = lean * (0.3 + d.curl * 0.6) + (oneEye ? -0.05 : 0.0);
        Rgb c = d.colour;
        if (d.ornament == 3) c = darken(paletteColour(i / 2 % 7 + 1), 0.1);
        fillLeaningHair(cr, p, len, lean, bend, std::max(2.0, h * 0.06), c);
    }
    // Band: a soft ribbon with rounded ends and a light stripe along it.
    auto bandPath = [&] {
        cairo_move_to(cr, bandAt(0).x, bandAt(0).y);
        for (int i = 1; i <= 20; ++i) cairo_line_to(cr, bandAt(i / 20.0).x, bandAt(i / 20.0).y);
    };
    bandPath();
    a.pen.stroke(darken(colour, 0.5), h * 0.1);
    bandPath();
    a.pen.stroke(colour, h * 0.06);
    bandPath();
    a.pen.stroke(lighten(colour, 0.55), h * 0.018, 0.8);
    if (d.ornament == 1 || d.ornament == 2) {
        for (int i = 1; i < 5; ++i) {
            const Pt p = bandAt(i / 5.0);
            if (d.ornament == 1)
                pathHeart(cr, p.x, p.y, h * 0.12);
            else
                pathStar(cr, p.x, p.y, h * 0.07, h * 0.03, 4);
            a.pen.body(d.ornament == 1 ? Rgb{1, 0.5, 0.7} : Rgb{0.7, 0.9, 1.0}, std::max(1.0, h * 0.015));
        }
    }
}

void drawDecoration(Art& a, int design, double cx, double cy, double size, Rgb colour) {
    const double lw = a.pen.lineFor(size);
    cairo_t* cr = a.cr;
    switch (((design - 1) % 8 + 8) % 8) {
        case 0:
            pathStar(cr, cx, cy + size * 0.04, size * 0.5, size * 0.24, 5);
            break;
        case 1:
            pathHeart(cr, cx, cy, size * 0.95);
            break;
        case 2:
            pathFlower(cr, cx, cy, size * 0.38, 5);
            break;
        case 3: {  // bow
            pathEllipse(cr, cx - size * 0.24, cy, size * 0.24, size * 0.18);
            pathEllipse(cr, cx + size * 0.24, cy, size * 0.24, size * 0.18);
            a.pen.body(colour, lw);
            pathEllipse(cr, cx, cy, size * 0.11, size * 0.12);
            break;
        }
        case 4:  // gem
            pathPolygon(cr, {{cx - size * 0.4, cy - size * 0.12},
                             {cx - size * 0.2, cy - size * 0.36},
                             {cx + size * 0.2, cy - size * 0.36},
                             {cx + size * 0.4, cy - size * 0.12},
                             {cx, cy + size * 0.42}});
            break;
        case 5: {  // butterfly
            pathEllipse(cr, cx - size * 0.22, cy - size * 0.12, size * 0.22, size * 0.2);
            pathEllipse(cr, cx + size * 0.22, cy - size * 0.12, size * 0.22, size * 0.2);
            pathEllipse(cr, cx - size * 0.16, cy + size * 0.18, size * 0.15, size * 0.14);
            pathEllipse(cr, cx + size * 0.16, cy + size * 0.18, size * 0.15, size * 0.14);
            a.pen.body(colour, lw);
            pathRoundRect(cr, cx - size * 0.05, cy - size * 0.3, size * 0.1, size * 0.6, size * 0.05);
            colour = darken(colour, 0.4);
            break;
        }
        case 6:  // crown
            pathPolygon(cr, {{cx - size * 0.42, cy + size * 0.3},
                             {cx - size * 0.42, cy - size * 0.25},
                             {cx - size * 0.2, cy},
                             {cx, cy - size * 0.38},
                             {cx + size * 0.2, cy},
                             {cx + size * 0.42, cy - size * 0.25},
                             {cx + size * 0.42, cy + size * 0.3}});
            break;
        default: {  // pearl string
            for (int i = 0; i < 5; ++i)
                pathEllipse(cr, cx + (i - 2) * size * 0.2, cy + std::abs(i - 2) * size * -0.06, size * 0.1, size * 0.1);
            break;
        }
    }
    a.pen.body(colour, lw);
    a.pen.gloss(cx - size * 0.12, cy - size * 0.14, size * 0.1, size * 0.06, 0.8);
}

void drawLipstick(Art& a, double cx, double cy, double w, double h, Rgb colour) {
    const double lw = a.pen.lineFor(w * 2);
    const double x0 = cx - w / 2, y0 = cy - h / 2;
    pathRoundRect(a.cr, x0, y0 + h * 0.55, w, h * 0.45, w * 0.15);
    a.pen.body(kGold, lw);
    pathRoundRect(a.cr, x0 + w * 0.08, y0 + h * 0.4, w * 0.84, h * 0.18, w * 0.1);
    a.pen.body(lighten(kGold, 0.3), lw);
    cairo_move_to(a.cr, x0 + w * 0.16, y0 + h * 0.42);
    cairo_line_to(a.cr, x0 + w * 0.16, y0 + h * 0.12);
    cairo_line_to(a.cr, x0 + w * 0.84, y0 + h * 0.02);
    cairo_line_to(a.cr, x0 + w * 0.84, y0 + h * 0.42);
    cairo_close_path(a.cr);
    a.pen.body(colour, lw);
    a.pen.gloss(x0 + w * 0.35, y0 + h * 0.25, w * 0.08, h * 0.08);
    a.pen.gloss(x0 + w * 0.3, y0 + h * 0.75, w * 0.08, h * 0.14, 0.5);
}

void drawPolishBottle(Art& a, double cx, double cy, double w, double h, Rgb colour, int layer) {
    // layer 0: whole bottle; 1: back glass; 2: liquid only; 3: front (cap, shine, label) over the liquid.
    const double lw = a.pen.lineFor(w);
    const double x0 = cx - w / 2, y0 = cy - h / 2;
    auto glassPath = [&]() { pathRoundRect(a.cr, x0 + w * 0.04, y0 + h * 0.36, w * 0.92, h * 0.62, w * 0.28); };
    if (layer == 0 || layer == 1) {
        glassPath();
        a.pen.body({0.86, 0.92, 1.0}, lw);
    }
    if (layer == 0 || layer == 2) {
        pathRoundRect(a.cr, x0 + w * 0.12, y0 + h * 0.5, w * 0.76, h * 0.44, w * 0.22);
        a.pen.body(colour, lw * 0.6);
    }
    if (layer == 0 || layer == 3) {
        glassPath();
        a.pen.stroke(tonesOf({0.6, 0.7, 0.9}).outline, lw);
        pathRoundRect(a.cr, x0 + w * 0.3, y0 + h * 0.26, w * 0.4, h * 0.12, w * 0.06);
        a.pen.body({0.9, 0.9, 0.95}, lw);
        pathRoundRect(a.cr, x0 + w * 0.26, y0 + h * 0.02, w * 0.48, h * 0.27, w * 0.12);
        a.pen.body(layer == 3 ? Rgb{0.35, 0.3, 0.45} : darken(colour, 0.35), lw);
        a.pen.gloss(x0 + w * 0.26, y0 + h * 0.62, w * 0.07, h * 0.16, 0.75);
        a.pen.gloss(x0 + w * 0.42, y0 + h * 0.09, w * 0.06, h * 0.04, 0.6);
    }
}

// The nail polish bottle being filled: wide glass with its neck reaching the top of the canvas and no cap
// (the cap is its own image and seats on the neck at the end). Layers as in drawPolishBottle.
void drawOpenPolishBottle(Art& a, Rgb colour, int layer) {
    const double w = a.w, h = a.h;
    const double lw = a.pen.lineFor(w * 0.9);
    auto glassPath = [&]() { pathRoundRect(a.cr, w * 0.07, h * 0.2, w * 0.86, h * 0.76, w * 0.26); };
    auto neckPath = [&]() { pathRoundRect(a.cr, w * 0.4, lw * 0.5, w * 0.2, h * 0.24, w * 0.04); };
    if (layer == 1) {
        neckPath();
        a.pen.body({0.86, 0.92, 1.0}, lw);
        glassPath();
        a.pen.body({0.86, 0.92, 1.0}, lw);
    }
    if (layer == 2) {
        pathRoundRect(a.cr, w * 0.14, h * 0.36, w * 0.72, h * 0.54, w * 0.2);
        a.pen.body(colour, lw * 0.6);
    }
    if (layer == 3) {
        glassPath();
        a.pen.stroke(tonesOf({0.6, 0.7, 0.9}).outline, lw);
        neckPath();
        a.pen.stroke(tonesOf({0.6, 0.7, 0.9}).outline, lw);
        // Shoulder collar where the neck meets the glass, and the thread at the neck's mouth.
        pathRoundRect(a.cr, w * 0.33, h * 0.17, w * 0.34, h * 0.07, w * 0.04);
        a.pen.body({0.9, 0.9, 0.95}, lw);
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(a.cr, w * 0.41, h * (0.04 + 0.045 * i));
            cairo_line_to(a.cr, w * 0.59, h * (0.06 + 0.045 * i));
            a.pen.stroke(tonesOf({0.6, 0.7, 0.9}).outline, lw * 0.6, 0.6);
        }
        a.pen.gloss(w * 0.22, h * 0.55, w * 0.06, h * 0.18, 0.75);
        a.pen.gloss(w * 0.42, h * 0.1, w * 0.025, h * 0.05, 0.6);
        pathHeart(a.cr, w * 0.72, h * 0.8, w * 0.09);
        setColour(a.cr, {1, 1, 1}, 0.7);
        cairo_fill(a.cr);
    }
}

void drawProduct(Art& a, int product, double cx, double cy, double size) {
    const double s = size;
    switch (((product - 1) % 7 + 7) % 7) {
        case 0: {  // make-up box with lipstick
            pathRoundRect(a.cr, cx - s * 0.45, cy - s * 0.05, s * 0.9, s * 0.45, s * 0.08);
            a.pen.body(paletteColour(1), a.pen.lineFor(s));
            pathRoundRect(a.cr, cx - s * 0.47, cy - s * 0.2, s * 0.94, s * 0.18, s * 0.06);
            a.pen.body(paletteColour(6), a.pen.lineFor(s));
            drawLipstick(a, cx + s * 0.22, cy - s * 0.3, s * 0.14, s * 0.36, paletteColour(7));
            pathHeart(a.cr, cx - s * 0.1, cy + s * 0.18, s * 0.2);
            a.pen.body({1, 1, 1}, a.pen.lineFor(s) * 0.6);
            break;
        }
        case 1: {  // blush compact, open: the lid with its mirror above, hinged to the pan
            pathRoundRect(a.cr, cx - s * 0.1, cy - s * 0.1, s * 0.2, s * 0.12, s * 0.04);
            a.pen.body(kGold, a.pen.lineFor(s));
            pathEllipse(a.cr, cx, cy - s * 0.22, s * 0.4, s * 0.18);
            a.pen.body(paletteColour(6), a.pen.lineFor(s));
            pathEllipse(a.cr, cx, cy - s * 0.22, s * 0.3, s * 0.12);
            a.pen.body({0.8, 0.92, 1.0}, a.pen.lineFor(s) * 0.7);
            cairo_move_to(a.cr, cx - s * 0.15, cy - s * 0.17);
            cairo_line_to(a.cr, cx - s * 0.05, cy - s * 0.28);
            a.pen.stroke({1, 1, 1}, a.pen.lineFor(s), 0.9);
            pathEllipse(a.cr, cx, cy + s * 0.15, s * 0.45, s * 0.28);
            a.pen.body(paletteColour(1), a.pen.lineFor(s));
            pathHeart(a.cr, cx, cy + s * 0.15, s * 0.38);
            a.pen.body({1, 0.55, 0.6}, a.pen.lineFor(s));
            break;
        }
        case 2:
            drawPolishBottle(a, cx, cy, s * 0.55, s * 0.9, paletteColour(7), 0);
            break;
        case 3:
            drawLashStrip(a, cx, cy - s * 0.04, s * 0.95, s * 0.66, 2, {0.3, 0.2, 0.3});
            break;
        case 4: {  // eyebrow kit: an open palette, a brow stencil in its lid, three brow powders, a brush
            const double lw = a.pen.lineFor(s);
            pathRoundRect(a.cr, cx - s * 0.4, cy - s * 0.44, s * 0.8, s * 0.44, s * 0.1);
            a.pen.body(paletteColour(1), lw);
            pathRoundRect(a.cr, cx - s * 0.34, cy - s * 0.39, s * 0.68, s * 0.33, s * 0.07);
            setColour(a.cr, lighten(paletteColour(1), 0.55));
            cairo_fill(a.cr);
            // The brow in the stencil: a soft arch, full at its inner end and tapering to the outer end.
            cairo_move_to(a.cr, cx - s * 0.26, cy - s * 0.12);
            cairo_curve_to(a.cr, cx - s * 0.14, cy - s * 0.3, cx + s * 0.1, cy - s * 0.34, cx + s * 0.28, cy - s * 0.2);
            cairo_curve_to(a.cr, cx + s * 0.08, cy - s * 0.26, cx - s * 0.1, cy - s * 0.22, cx - s * 0.24,
                           cy - s * 0.07);
            cairo_close_path(a.cr);
            a.pen.body({0.5, 0.32, 0.22}, lw * 0.7);
            pathRoundRect(a.cr, cx - s * 0.3, cy - s * 0.04, s * 0.6, s * 0.05, s * 0.02);
            a.pen.body(kGold, lw * 0.7);
            pathRoundRect(a.cr, cx - s * 0.44, cy, s * 0.88, s * 0.32, s * 0.1);
            a.pen.body(paletteColour(1), lw);
            const Rgb powders[3] = {{0.8, 0.62, 0.48}, {0.62, 0.43, 0.31}, {0.44, 0.29, 0.21}};
            for (int k = 0; k < 3; ++k) {
                const double px = cx + (k - 1) * s * 0.27;
                pathEllipse(a.cr, px, cy + s * 0.13, s * 0.12, s * 0.09);
                a.pen.body({0.9, 0.91, 0.95}, lw * 0.7);
                pathEllipse(a.cr, px, cy + s * 0.135, s * 0.095, s * 0.068);
                a.pen.body(powders[k], lw * 0.6);
                a.pen.gloss(px - s * 0.03, cy + s * 0.11, s * 0.03, s * 0.015, 0.6);
            }
            // The angled brow brush lying in front: slanted bristles at the left, collar, handle.
            cairo_save(a.cr);
            cairo_translate(a.cr, cx, cy + s * 0.33);
            cairo_rotate(a.cr, -0.12);
            pathRoundRect(a.cr, -s * 0.2, -s * 0.035, s * 0.56, s * 0.07, s * 0.035);
            a.pen.body(paletteColour(6), lw * 0.8);
            pathRoundRect(a.cr, -s * 0.28, -s * 0.045, s * 0.1, s * 0.09, s * 0.02);
            a.pen.body({0.85, 0.86, 0.92}, lw * 0.7);
            pathPolygon(a.cr,
                        {{-s * 0.28, -s * 0.04}, {-s * 0.28, s * 0.04}, {-s * 0.42, s * 0.06}, {-s * 0.38, -s * 0.05}});
            a.pen.body({0.36, 0.24, 0.18}, lw * 0.7);
            cairo_restore(a.cr);
            break;
        }
        case 5: {  // brush
            cairo_save(a.cr);
            cairo_translate(a.cr, cx, cy);
            cairo_rotate(a.cr, 0.6);
            pathRoundRect(a.cr, -s * 0.06, -s * 0.1, s * 0.12, s * 0.55, s * 0.05);
            a.pen.body(paletteColour(6), a.pen.lineFor(s));
            pathRoundRect(a.cr, -s * 0.08, -s * 0.18, s * 0.16, s * 0.12, s * 0.02);
            a.pen.body({0.85, 0.85, 0.9}, a.pen.lineFor(s));
            pathDrop(a.cr, 0, -s * 0.32, s * 0.24, s * 0.3);
            a.pen.body(paletteColour(1), a.pen.lineFor(s));
            cairo_restore(a.cr);
            break;
        }
        default: {  // handbag
            cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_EVEN_ODD);
            pathEllipse(a.cr, cx, cy - s * 0.15, s * 0.26, s * 0.24);
            pathEllipse(a.cr, cx, cy - s * 0.15, s * 0.18, s * 0.16);
            a.pen.body(paletteColour(6), a.pen.lineFor(s));
            cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_WINDING);
            pathRoundRect(a.cr, cx - s * 0.42, cy - s * 0.1, s * 0.84, s * 0.5, s * 0.14);
            a.pen.body(paletteColour(1), a.pen.lineFor(s));
            drawDecoration(a, 4, cx, cy + s * 0.12, s * 0.28, paletteColour(3));
            break;
        }
    }
}

void draw_lash_card(Art& a) {
    // A presentation card holding a pair of lashes of one design.
    const int design = a.number(0, 1);
    const double lw = a.line();
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, a.minSide() * 0.12);
    a.pen.body(a.base(), lw);
    const double m = a.minSide() * 0.08;
    pathRoundRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m, a.minSide() * 0.08);
    setColour(a.cr, lighten(a.base(), 0.6));
    cairo_fill(a.cr);
    // A left and a right lash, mirrored, their long sweeps at the outer corners so they never cross; the
    // longest designs are trimmed by the card's face rather than poking out of it.
    cairo_save(a.cr);
    pathRoundRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m, a.minSide() * 0.08);
    cairo_clip(a.cr);
    drawLashStrip(a, a.w * 0.3, a.h * 0.58, a.w * 0.34, a.h * 0.55, design, paletteColour(design), true);
    cairo_save(a.cr);
    cairo_translate(a.cr, a.w, 0);
    cairo_scale(a.cr, -1, 1);
    drawLashStrip(a, a.w * 0.3, a.h * 0.58, a.w * 0.34, a.h * 0.55, design, paletteColour(design), true);
    cairo_restore(a.cr);
    cairo_restore(a.cr);
    // A little heart label between the lashes' feet and sparkles in the free lower corners.
    pathHeart(a.cr, a.w / 2, a.h * 0.85, a.minSide() * 0.11);
    a.pen.body(lighten(paletteColour(design), 0.2), a.line() * 0.6);
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? a.rng.range(m * 2, a.w * 0.3) : a.rng.range(a.w * 0.7, a.w - m * 2);
        a.pen.glint(x, a.rng.range(a.h * 0.78, a.h - m * 2), a.minSide() * 0.035);
    }
    a.pen.gloss(a.w * 0.22, m * 0.55, a.w * 0.14, m * 0.22, 0.55);
}

void draw_lash_option(Art& a) {
    // A strip tile: one lash of the design on a rounded tile with the design's colour.
    const int design = a.number(0, 1);
    const double lw = a.line();
    a.pen.groundShadow(a.w / 2, a.h * 0.92, a.w * 0.42, a.h * 0.06);
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw - a.h * 0.04, a.minSide() * 0.2);
    a.pen.body(lighten(paletteColour(design), 0.3), lw);
    // The lash stays inside the tile, even the longest design.
    cairo_save(a.cr);
    pathRoundRect(a.cr, lw * 2, lw * 2, a.w - 4 * lw, a.h - 4 * lw - a.h * 0.04, a.minSide() * 0.17);
    cairo_clip(a.cr);
    drawLashStrip(a, a.w / 2, a.h * 0.56, a.w * 0.72, a.h * 0.56, design, paletteColour(design));
    cairo_restore(a.cr);
    a.pen.gloss(a.w * 0.3, a.h * 0.16, a.w * 0.16, a.h * 0.05, 0.6);
}

void draw_lash_piece(Art& a) {
    // A false-lash strip to be cut: a gently arched band with curled lashes. Variant "state:cut:design":
    // whole (with the part to cut off), cut (the part left of x = cut gone), done (cut, and finished with a
    // golden band), off (only the cut-off part: the image is that part, and cut is the width of the whole
    // strip it came from, so the piece's lashes continue the strip's exactly).
    const std::string state = a.field(0);
    const int design = a.number(2, 1);
    const double lw = a.line();
    const bool off = state == "off";
    const double fullW = off ? a.number(1, static_cast<int>(a.w)) : a.w;
    const double cut = off ? a.w : a.number(1, static_cast<int>(a.w * 0.2));
    const double x0 = (state == "cut" || state == "done") ? cut : 0;
    const double x1 = off ? a.w : a.w;
    const LashDesign d = lashDesign(design);
    auto bandY = [&](double x) { return a.h * (0.8 - 0.12 * std::sin(M_PI * x / fullW)); };
    cairo_save(a.cr);
    cairo_rectangle(a.cr, x0, 0, x1 - x0, a.h);
    cairo_clip(a.cr);
    // The clear backing tape the lashes come on: it hides whatever lies under the strip, so the strip
    // reads as one piece even on top of the lash card.
    pathRoundRect(a.cr, lw, a.h * 0.06, fullW - 2 * lw, a.h * 0.9, a.h * 0.16);
    cairo_path_t* tape = cairo_copy_path(a.cr);
    a.pen.fill({1, 0.98, 0.99}, 0.9);
    cairo_append_path(a.cr, tape);
    a.pen.stroke(lighten(a.tones().outline, 0.35), lw, 0.8);
    cairo_path_destroy(tape);
    a.pen.gloss(fullW * 0.3, a.h * 0.14, fullW * 0.2, a.h * 0.03, 0.6);
    // Lashes: evenly spaced along the whole strip, long and short in turn, longer towards its middle,
    // tapering and curling to the right.
    const int count = static_cast<int>(fullW / (a.h * 0.085));
    for (int i = 0; i < count; ++i) {
        const double x = lw * 2 + (fullW - lw * 4) * (i + 0.5) / count;
        const double t = x / fullW;
        const double len =
            a.h * std::min(0.62, d.length * 0.75) * (0.7 + 0.3 * std::sin(M_PI * t)) * (i % 2 ? 0.78 : 1.0);
        const double y = bandY(x);
        Rgb c = d.colour;
        if (d.ornament == 3) c = darken(paletteColour(i / 2 % 7 + 1), 0.1);
        pathHair(a.cr, {x, y}, {x - len * 0.05, y - len * 0.5}, {x + len * 0.15, y - len * 0.85},
                 {x + len * (0.25 + d.curl * 0.3), y - len}, std::max(3.0, a.h * 0.05));
        a.pen.fill(c);
    }
    // Band: its round ends stay inside the backing tape.
    const double bandInset = lw + a.h * 0.1;
    cairo_move_to(a.cr, bandInset, bandY(bandInset));
    for (int i = 1; i <= 24; ++i) {
        const double x = bandInset + (fullW - 2 * bandInset) * i / 24;
        cairo_line_to(a.cr, x, bandY(x));
    }
    cairo_path_t* band = cairo_copy_path(a.cr);
    a.pen.stroke(a.tones().outline, a.h * 0.16);
    cairo_append_path(a.cr, band);
    a.pen.stroke(a.base(), a.h * 0.11);
    cairo_append_path(a.cr, band);
    a.pen.stroke(lighten(a.base(), 0.5), a.h * 0.03, 0.8);
    if (state == "done") {
        cairo_append_path(a.cr, band);
        a.pen.stroke(kGold, a.h * 0.05);
        for (int i = 0; i < 4; ++i) {
            const double x = x0 + (x1 - x0) * (0.15 + i * 0.23);
            a.pen.glint(x, bandY(x), a.h * 0.08);
        }
    }
    cairo_path_destroy(band);
    // The fresh cut edge.
    const double edge = off ? a.w - 1 : (x0 > 0 ? x0 + 1 : -1);
    if (edge > 0) {
        cairo_move_to(a.cr, edge, a.h * 0.06);
        cairo_line_to(a.cr, edge, a.h * 0.96);
        a.pen.stroke(lighten(a.tones().outline, 0.35), lw, 0.8);
        cairo_move_to(a.cr, edge, bandY(edge) - a.h * 0.09);
        cairo_line_to(a.cr, edge, bandY(edge) + a.h * 0.09);
        a.pen.stroke(a.tones().outline, lw * 1.6);
    }
    cairo_restore(a.cr);
}

void draw_lash_top(Art& a) {
    // The finished lash with its top decoration (design 1..6).
    const int design = a.number(0, 1);
    // A lighter lash than the long strips so the decorations, the player's choice, stand out.
    drawLashStrip(a, a.w / 2, a.h * 0.6, a.w * 0.9, a.h * 0.72, 1, paletteColour(design));
    for (int i = 0; i < 3; ++i)
        drawDecoration(a, design, a.w * (0.28 + i * 0.22), a.h * (0.76 - (i == 1 ? 0.07 : 0)),
                       a.h * (i == 1 ? 0.42 : 0.32), paletteColour(design));
}

void draw_deco(Art& a) {
    // A single decoration (variant: design[:colour index]) on a transparent or tiled ground.
    const int design = a.number(0, 1);
    const int colour = a.number(1, 0);
    const bool tile = a.field(2) == "tile";
    const double s = a.minSide();
    if (tile) {
        const double lw = a.line();
        pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, s * 0.22);
        a.pen.body(lighten(a.base(), 0.45), lw);
    } else {
        a.pen.groundShadow(a.w / 2, a.h * 0.9, a.w * 0.3, a.h * 0.05, 0.15);
    }
    drawDecoration(a, design, a.w / 2, a.h / 2, s * (tile ? 0.62 : 0.86), colour ? paletteColour(colour) : a.base());
}

void draw_swatch(Art& a) {
    // A round colour pot seen from above; variant "pan": a pressed powder pan seen from the front and a
    // little above (a silver pan with its rim, the powder pressed in with an embossed heart and a sheen),
    // the make-up box's blush and the colour choices it is picked from.
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2, r = a.minSide() * 0.44;
    if (a.field(0) == "pan") {
        const double ry = r * 0.68;
        a.pen.groundShadow(cx, cy + ry * 1.05, r * 0.9, ry * 0.18);
        pathEllipse(a.cr, cx, cy + ry * 0.14, r, ry);
        a.pen.body({0.8, 0.82, 0.88}, lw);
        pathEllipse(a.cr, cx, cy, r, ry);
        a.pen.body({0.9, 0.91, 0.95}, lw);
        pathEllipse(a.cr, cx, cy + ry * 0.03, r * 0.82, ry * 0.8);
        a.pen.body(a.base(), lw * 0.8);
        // The press's emboss: a heart, a shade line with a lit edge under it.
        cairo_save(a.cr);
        cairo_translate(a.cr, cx, cy + ry * 0.03);
        cairo_scale(a.cr, 1, 0.68);
        pathHeart(a.cr, 0, 0, r * 0.8);
        a.pen.stroke(darken(a.base(), 0.22), lw * 0.8, 0.7);
        pathHeart(a.cr, 0, lw * 0.9, r * 0.8);
        cairo_restore(a.cr);
        a.pen.stroke(lighten(a.base(), 0.45), lw * 0.6, 0.7);
        for (int i = 0; i < 6; ++i)
            a.pen.glint(cx + r * a.rng.range(-0.55, 0.55), cy + ry * a.rng.range(-0.45, 0.45), r * 0.07);
        a.pen.gloss(cx - r * 0.35, cy - ry * 0.4, r * 0.22, ry * 0.1, 0.7);
        return;
    }
    a.pen.groundShadow(cx, cy + r * 0.9, r * 0.9, r * 0.15);
    pathEllipse(a.cr, cx, cy, r, r);
    a.pen.body({0.95, 0.95, 1.0}, lw);
    pathEllipse(a.cr, cx, cy, r * 0.78, r * 0.78);
    a.pen.body(a.base(), lw);
    a.pen.gloss(cx - r * 0.3, cy - r * 0.35, r * 0.25, r * 0.14);
}

void draw_shape_piece(Art& a) {
    // A blush piece in shape N (1 round, 2 heart, 3 star, 4 flower). Variant "shape:style":
    // colour (pressed powder with a sheen), blank (uncoloured dough), set (dough with the cutter's edge),
    // cutter (the metal cutter itself), outline (just a line of the shape).
    const int shape = a.number(0, 1);
    const std::string style = a.field(1);
    const double s = a.minSide();
    const double lw = a.line();
    const double size = s - lw * 4;
    if (style == "cutter") {
        a.pen.groundShadow(a.w / 2, a.h * 0.9, a.w * 0.35, a.h * 0.06);
        pathShape(a.cr, shape, a.w / 2, a.h / 2, size);
        a.pen.stroke({0.3, 0.35, 0.45}, lw * 3.2);
        pathShape(a.cr, shape, a.w / 2, a.h / 2, size);
        a.pen.stroke({0.85, 0.88, 0.95}, lw * 2);
        pathShape(a.cr, shape, a.w / 2, a.h / 2, size);
        a.pen.stroke({1, 1, 1}, lw * 0.6, 0.8);
        pathRoundRect(a.cr, a.w * 0.4, a.h * 0.42, a.w * 0.2, a.h * 0.16, a.w * 0.06);
        a.pen.body(a.base(), lw);
        return;
    }
    pathShape(a.cr, shape, a.w / 2, a.h / 2, size);
    if (style == "blank") {
        a.pen.body({0.98, 0.9, 0.82}, lw);
    } else if (style == "set") {
        a.pen.body({0.98, 0.9, 0.82}, lw);
        pathShape(a.cr, shape, a.w / 2, a.h / 2, size * 0.82);
        a.pen.stroke({0.85, 0.72, 0.6}, lw, 0.8);
    } else {
        a.pen.body(a.base(), lw);
        for (int i = 0; i < 12; ++i) a.pen.glint(a.w * a.rng.range(0.3, 0.7), a.h * a.rng.range(0.3, 0.7), s * 0.03);
    }
    a.pen.gloss(a.w * 0.38, a.h * 0.34, size * 0.14, size * 0.07, 0.6);
}

void draw_box_part(Art& a) {
    // A plain rounded box face: 2 a box front, 3 a tray front with three wells, 4 a mirror frame (the
    // brush's box and its coloured bands, the tall mirror of the blush kit's decorating step).
    const int part = a.number(0, 1);
    const double lw = a.line();
    const double r = a.minSide() * 0.18;
    if (part == 4) {
        pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, r);
        a.pen.body(a.base(), lw);
        pathRoundRect(a.cr, a.w * 0.1, a.h * 0.15, a.w * 0.8, a.h * 0.7, r * 0.6);
        a.pen.body({0.8, 0.92, 1.0}, lw);
        cairo_move_to(a.cr, a.w * 0.2, a.h * 0.7);
        cairo_line_to(a.cr, a.w * 0.35, a.h * 0.3);
        a.pen.stroke({1, 1, 1}, lw * 1.5, 0.8);
    } else {
        pathRoundRect(a.cr, lw, lw + a.h * 0.05, a.w - 2 * lw, a.h - 2 * lw - a.h * 0.05, r);
        a.pen.body(a.base(), lw);
        pathRoundRect(a.cr, a.w * 0.06, a.h * 0.18, a.w * 0.88, a.h * 0.64, r * 0.7);
        setColour(a.cr, lighten(a.base(), 0.3), 0.9);
        cairo_fill(a.cr);
        if (part == 3) {
            for (int i = 0; i < 3; ++i) {
                pathEllipse(a.cr, a.w * (0.25 + i * 0.25), a.h * 0.5, a.w * 0.09, a.h * 0.2);
                setColour(a.cr, darken(a.base(), 0.2), 0.6);
                cairo_fill(a.cr);
            }
        }
    }
    a.pen.gloss(a.w * 0.25, a.h * 0.2, a.w * 0.15, a.h * 0.05, 0.6);
}

void draw_kit_part(Art& a) {
    // The blush kit: an open case made of cake, seen from the front and a little above. Parts: 1 the lid
    // standing behind (its top band carries the design), 2 the case's front with its clasp and the cream
    // piped along its top, 3 the open tray with the compact's recess and the lipstick's slot (its front
    // rim carries the design), 4 the mirror set in the lid (its gold frame carries the design). In the
    // game the parts overlap where they join: the tray's back rim, with the hinge, covers the lid's foot,
    // and the tray's front covers the top of the case's front. Variant "part[:design[:top|bottom]]".
    const int part = a.number(0, 1);
    const int design = a.number(1, 0);
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const Rgb cream{1.0, 0.97, 0.93};
    // A pressed-in hollow: its wall in shade, the floor lit, the shade deepest under the back edge.
    auto recess = [&](const auto& path, Rgb floor, double depth) {
        path();
        setColour(a.cr, mix(floor, a.tones().shade, 0.6));
        cairo_fill(a.cr);
        cairo_save(a.cr);
        path();
        cairo_clip(a.cr);
        cairo_translate(a.cr, 0, depth);
        path();
        setColour(a.cr, floor);
        cairo_fill(a.cr);
        cairo_restore(a.cr);
        path();
        a.pen.stroke(a.tones().outline, lw * 0.7, 0.8);
    };
    auto decorations = [&](int count, double y0, double y1, double size) {
        for (int i = 0; i < count; ++i)
            drawDecoration(a, design, w * (0.1 + 0.8 * i / (count - 1)), i % 2 ? y1 : y0, size,
                           paletteColour(design + i));
    };
    switch (part) {
        case 1: {
            pathRoundRect(a.cr, lw, lw, w - 2 * lw, h - 2 * lw, h * 0.24);
            a.pen.body(a.base(), lw);
            pathRoundRect(a.cr, w * 0.04, h * 0.3, w * 0.92, h * 0.7 - lw * 2, h * 0.16);
            setColour(a.cr, lighten(a.base(), 0.3));
            cairo_fill(a.cr);
            a.pen.gloss(w * 0.25, h * 0.1, w * 0.15, h * 0.035, 0.6);
            if (design > 0) decorations(7, h * 0.15, h * 0.15, h * 0.2);
            break;
        }
        case 2: {
            pathRoundRect(a.cr, lw, lw, w - 2 * lw, h - 2 * lw, h * 0.2);
            a.pen.body(a.base(), lw);
            // The cream piped along the top, hanging in drops under the tray's front.
            cairo_move_to(a.cr, lw * 2, h * 0.2);
            cairo_line_to(a.cr, w - lw * 2, h * 0.2);
            const int drips = 9;
            for (int i = drips; i >= 0; --i) {
                const double x = lw * 2 + (w - lw * 4) * i / drips;
                const double depth = h * (i % 2 ? 0.47 : 0.42);
                cairo_line_to(a.cr, x, h * 0.4);
                if (i > 0) {
                    const double xm = x - (w - lw * 4) / drips / 2;
                    cairo_curve_to(a.cr, x, depth + h * 0.04, xm + w * 0.02, depth + h * 0.06, xm, depth);
                }
            }
            cairo_close_path(a.cr);
            a.pen.body(cream, lw * 0.8);
            // The clasp the lid closes on.
            pathRoundRect(a.cr, w * 0.45, h * 0.3, w * 0.1, h * 0.2, w * 0.025);
            a.pen.body(kGold, lw);
            a.pen.gloss(w * 0.48, h * 0.36, w * 0.012, h * 0.04, 0.8);
            if (design > 0) decorations(5, h * 0.76, h * 0.66, h * 0.26);
            a.pen.gloss(w * 0.2, h * 0.62, w * 0.1, h * 0.03, 0.5);
            break;
        }
        case 3: {
            pathRoundRect(a.cr, lw, h * 0.04, w - 2 * lw, h * 0.96 - lw, h * 0.1);
            a.pen.body(a.base(), lw);
            const Rgb floor = lighten(a.base(), 0.5);
            recess([&] { pathRoundRect(a.cr, w * 0.025, h * 0.07, w * 0.95, h * 0.63, h * 0.07); }, floor, h * 0.05);
            // The compact's recess and the lipstick's slot (where the packed pieces come to rest).
            recess([&] { pathRoundRect(a.cr, w * 0.045, h * 0.155, w * 0.615, h * 0.52, h * 0.08); }, cream, h * 0.035);
            recess([&] { pathRoundRect(a.cr, w * 0.772, h * 0.06, w * 0.184, h * 0.6, w * 0.05); }, cream, h * 0.035);
            // The hinge along the back rim, where the lid stands up from the tray: a gold barrel in three
            // knuckles.
            for (int i = 0; i < 3; ++i) {
                pathRoundRect(a.cr, w * (0.2 + 0.2 * i), lw, w * 0.19, h * 0.055, h * 0.025);
                a.pen.body(i == 1 ? darken(kGold, 0.08) : kGold, lw * 0.8);
            }
            if (design > 0) decorations(7, h * 0.85, h * 0.85, h * 0.19);
            a.pen.gloss(w * 0.2, h * 0.78, w * 0.1, h * 0.02, 0.5);
            break;
        }
        default: {
            const double t = h * 0.13;                       // frame width
            const double top = h * 0.07, bottom = h * 0.87;  // the frame's edges, clear of the canvas
            pathRoundRect(a.cr, w * 0.05, top, w * 0.9, bottom - top, h * 0.3);
            a.pen.body(kGold, lw);
            pathRoundRect(a.cr, w * 0.05 + t, top + t, w * 0.9 - 2 * t, bottom - top - 2 * t, h * 0.2);
            cairo_path_t* glass = cairo_copy_path(a.cr);
            a.pen.body({0.8, 0.92, 1.0}, lw * 0.8);
            cairo_save(a.cr);
            cairo_append_path(a.cr, glass);
            cairo_clip(a.cr);
            // Reflections: a broad streak with a thin one beside it, and one more to the right.
            const struct { double x, width; } streaks[] = {{0.22, 3}, {0.3, 1.2}, {0.66, 3}};
            for (const auto& s : streaks) {
                cairo_move_to(a.cr, w * s.x, h * 0.9);
                cairo_line_to(a.cr, w * s.x + h * 0.5, 0);
                a.pen.stroke({1, 1, 1}, lw * s.width, 0.7);
            }
            cairo_restore(a.cr);
            cairo_path_destroy(glass);
            if (design > 0)
                for (int i = 0; i < 6; ++i) {
                    const double x = w * (i % 3 == 0 ? 0.1 : i % 3 == 1 ? 0.5 : 0.9);
                    const double y = i < 3 ? top + t * 0.5 : bottom - t * 0.5;
                    drawDecoration(a, design, x, y, t * 1.6, paletteColour(design + i));
                }
            break;
        }
    }
}

void draw_lipstick(Art& a) {
    // Variants: (none) a whole lipstick; mould (a gold tube with a clear bullet mould on top, to be filled);
    // liquid (the melted colour filling the mould's bullet); tip (the set colour's slanted tip).
    const std::string part = a.field(0);
    const double lw = a.line();
    const double w = a.w, h = a.h;
    auto bullet = [&](double x0, double y0, double bw, double bh) {
        cairo_move_to(a.cr, x0, y0 + bh);
        cairo_line_to(a.cr, x0, y0 + bh * 0.28);
        cairo_line_to(a.cr, x0 + bw, y0);
        cairo_line_to(a.cr, x0 + bw, y0 + bh);
        cairo_close_path(a.cr);
    };
    if (part == "mould") {
        // Mould region: the top 45 % (the liquid image sits at 439 px and the tip at 539 px from the bottom).
        a.pen.groundShadow(w / 2, h * 0.97, w * 0.42, h * 0.02);
        pathRoundRect(a.cr, w * 0.12, h * 0.56, w * 0.76, h * 0.42, w * 0.12);
        a.pen.body({1.0, 0.82, 0.4}, lw);
        pathRoundRect(a.cr, w * 0.18, h * 0.46, w * 0.64, h * 0.12, w * 0.06);
        a.pen.body({1.0, 0.9, 0.6}, lw);
        bullet(w * 0.2, h * 0.04, w * 0.6, h * 0.43);
        setColour(a.cr, {0.85, 0.93, 1.0}, 0.55);
        cairo_fill_preserve(a.cr);
        a.pen.stroke(tonesOf({0.6, 0.7, 0.9}).outline, lw);
        a.pen.gloss(w * 0.32, h * 0.75, w * 0.06, h * 0.12, 0.6);
        return;
    }
    if (part == "liquid") {
        pathRoundRect(a.cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.1);
        a.pen.body(a.base(), lw);
        a.pen.gloss(w * 0.3, h * 0.3, w * 0.1, h * 0.2, 0.6);
        return;
    }
    if (part == "tip") {
        bullet(w * 0.04, h * 0.04, w * 0.92, h * 0.92);
        a.pen.body(a.base(), lw);
        a.pen.gloss(w * 0.3, h * 0.45, w * 0.1, h * 0.15, 0.7);
        return;
    }
    a.pen.groundShadow(w / 2, h * 0.95, w * 0.4, h * 0.03);
    drawLipstick(a, w / 2, h / 2, w * 0.7, h * 0.94, a.base());
}

void draw_polish(Art& a) {
    // Variant: whole | back | liquid | front.
    const std::string part = a.field(0);
    if (part == "silhouette") {
        // The dark outline of the bottle to build, made of the body and cap pieces' own outlines a little
        // enlarged, so each piece covers its place exactly. Variant "silhouette:bx:by:bw:bh:cx:cy:cw:ch":
        // where the placed body and cap images lie on this canvas (pixels from the top-left corner).
        const double lw = a.line();
        const double grow = lw * 1.2;
        auto grown = [&](double x, double y, double w, double h, double r) {
            pathRoundRect(a.cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
        };
        const double bx = a.number(1, 0), by = a.number(2, 0), bw = a.number(3, 1), bh = a.number(4, 1);
        const double cx = a.number(5, 0), cy = a.number(6, 0), cw = a.number(7, 1), ch = a.number(8, 1);
        const double blw = a.pen.lineFor(std::min(bw, bh));
        grown(cx + cw * 0.42, cy + ch * 0.7, cw * 0.16, ch * 0.28, cw * 0.06);
        a.pen.flat(a.base(), darken(a.base(), 0.5), lw);
        grown(cx + cw * 0.1, cy + ch * 0.02, cw * 0.8, ch * 0.75, cw * 0.2);
        a.pen.flat(a.base(), darken(a.base(), 0.5), lw);
        grown(bx + bw * 0.06, by + blw, bw * 0.88, bh - 2 * blw, bw * 0.24);
        a.pen.flat(a.base(), darken(a.base(), 0.5), lw);
        return;
    }
    if (part == "body") {
        // The glass body of the bottle to build, with its polish.
        const double lw = a.line();
        const double w = a.w, h = a.h;
        pathRoundRect(a.cr, w * 0.06, lw, w * 0.88, h - 2 * lw, w * 0.24);
        a.pen.body({0.86, 0.92, 1.0}, lw);
        pathRoundRect(a.cr, w * 0.14, h * 0.25, w * 0.72, h * 0.68, w * 0.18);
        a.pen.body(a.base(), lw * 0.7);
        a.pen.gloss(w * 0.26, h * 0.45, w * 0.06, h * 0.2, 0.8);
        return;
    }
    const int layer = part == "back" ? 1 : part == "liquid" ? 2 : part == "front" ? 3 : 0;
    if (layer <= 1) a.pen.groundShadow(a.w / 2, a.h * 0.95, a.w * 0.4, a.h * 0.03);
    if (layer == 0) {
        drawPolishBottle(a, a.w / 2, a.h / 2, a.w * 0.9, a.h * 0.96, a.base(), layer);
        return;
    }
    drawOpenPolishBottle(a, a.base(), layer);
}

void draw_polish_cap(Art& a) {
    const double lw = a.line();
    if (a.field(0) == "seated") {
        // The cap of the open bottle, screwed down over the neck: its hollow lower half slides over the
        // neck until its rim rests on the collar at the canvas foot, so the cap fills the lower part of
        // the canvas and hides the neck; grip ridges and a shine.
        const double top = a.h * 0.34, w = a.w;
        pathRoundRect(a.cr, w * 0.1, top, w * 0.8, a.h - top - a.h * 0.06, w * 0.22);
        a.pen.body(a.base(), lw);
        for (int i = 1; i < 5; ++i) {
            cairo_move_to(a.cr, w * (0.1 + 0.16 * i), top + a.h * 0.06);
            cairo_line_to(a.cr, w * (0.1 + 0.16 * i), a.h * 0.86);
            a.pen.stroke(darken(a.base(), 0.25), lw * 0.8, 0.6);
        }
        pathRoundRect(a.cr, w * 0.04, a.h * 0.89, w * 0.92, a.h * 0.11 - lw * 0.5, w * 0.08);
        a.pen.body(lighten(a.base(), 0.2), lw);
        a.pen.gloss(w * 0.3, top + a.h * 0.14, w * 0.08, a.h * 0.08);
        a.pen.glint(w * 0.66, top + a.h * 0.08, w * 0.12);
        return;
    }
    pathRoundRect(a.cr, a.w * 0.1, a.h * 0.02, a.w * 0.8, a.h * 0.75, a.w * 0.2);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, a.w * 0.42, a.h * 0.75, a.w * 0.16, a.h * 0.23, a.w * 0.06);
    a.pen.body({0.6, 0.5, 0.4}, lw);
    a.pen.gloss(a.w * 0.35, a.h * 0.2, a.w * 0.1, a.h * 0.12);
}

void draw_drop(Art& a) {
    pathDrop(a.cr, a.w / 2, a.h / 2, a.w * 0.8, a.h * 0.9);
    a.pen.body(a.base(), a.line());
    a.pen.gloss(a.w * 0.4, a.h * 0.6, a.w * 0.1, a.h * 0.1, 0.8);
}

void draw_compact(Art& a) {
    // A compact case: variants lid | base | pan:shape | mirror, optional design number.
    const std::string part = a.field(0);
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2;
    const double rx = a.w / 2 - lw * 2, ry = a.h / 2 - lw * 2;
    a.pen.groundShadow(cx, cy + ry * 0.9, rx * 0.9, ry * 0.12);
    pathEllipse(a.cr, cx, cy, rx, ry);
    a.pen.body(a.base(), lw);
    if (part == "pan") {
        pathShape(a.cr, a.number(1, 1), cx, cy, std::min(rx, ry) * 1.4);
        a.pen.body(paletteColour(a.number(2, 1)), lw);
    } else if (part == "mirror") {
        pathEllipse(a.cr, cx, cy, rx * 0.8, ry * 0.8);
        a.pen.body({0.8, 0.92, 1.0}, lw);
        cairo_move_to(a.cr, cx - rx * 0.4, cy + ry * 0.3);
        cairo_line_to(a.cr, cx - rx * 0.1, cy - ry * 0.4);
        a.pen.stroke({1, 1, 1}, lw * 2, 0.8);
    } else {
        pathEllipse(a.cr, cx, cy, rx * 0.82, ry * 0.82);
        setColour(a.cr, lighten(a.base(), 0.35));
        cairo_fill(a.cr);
        if (a.number(1, 0) > 0)
            drawDecoration(a, a.number(1, 0), cx, cy, std::min(rx, ry), paletteColour(a.number(1, 0) + 2));
    }
    a.pen.gloss(cx - rx * 0.4, cy - ry * 0.5, rx * 0.25, ry * 0.1);
}

void draw_nail(Art& a) {
    // A press-on nail shape; stage 1 uncut (square with two corners to trim), 2 one corner trimmed,
    // 3 both trimmed (a round-tipped nail). Variant "stage[:style]" where style "dark" or "shine".
    const int stage = a.number(0, 1);
    const std::string style = a.field(1);
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const double cr = stage == 1 ? w * 0.08 : w * 0.45;
    const double cl = stage <= 2 ? w * 0.08 : w * 0.45;
    cairo_new_sub_path(a.cr);
    cairo_move_to(a.cr, lw * 2, h - lw * 2);
    cairo_line_to(a.cr, lw * 2, cl + lw * 2);
    cairo_curve_to(a.cr, lw * 2, lw * 2, lw * 2, lw * 2, cl + lw * 2, lw * 2);
    cairo_line_to(a.cr, w - cr - lw * 2, lw * 2);
    cairo_curve_to(a.cr, w - lw * 2, lw * 2, w - lw * 2, lw * 2, w - lw * 2, cr + lw * 2);
    cairo_line_to(a.cr, w - lw * 2, h - lw * 2);
    cairo_close_path(a.cr);
    a.pen.body(style == "dark" ? darken(a.base(), 0.4) : a.base(), lw);
    pathRoundRect(a.cr, w * 0.15, h * 0.7, w * 0.7, h * 0.22, w * 0.1);
    setColour(a.cr, {1, 1, 1}, 0.45);
    cairo_fill(a.cr);
    a.pen.gloss(w * 0.32, h * 0.3, w * 0.08, h * 0.2, style == "shine" ? 0.9 : 0.55);
}

namespace {

// The arched tapering stroke of a brow in the box (x, y, w, h), from its head at `head` to its tail at `tail`
// (fractions of w).
void pathBrow(cairo_t* cr, double x, double y, double w, double h, double head = 0.04, double tail = 0.97) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + w * head, y + h * 0.62);
    cairo_curve_to(cr, x + w * 0.2, y + h * 0.2, x + w * 0.55, y + h * 0.05, x + w * tail, y + h * 0.45);
    cairo_curve_to(cr, x + w * 0.6, y + h * 0.38, x + w * 0.3, y + h * 0.55, x + w * (head + 0.04), y + h * 0.92);
    cairo_close_path(cr);
}

// Forty white dots strewn over the image (inside the clip the caller set), the glitter of a polish glaze.
void glitterDots(Art& a) {
    const double w = a.w, h = a.h;
    for (int i = 0; i < 40; ++i) {
        pathEllipse(a.cr, a.rng.range(w * 0.05, w * 0.95), a.rng.range(h * 0.1, h * 0.9), h * 0.012, h * 0.012);
        a.pen.fill({1, 1, 1}, 0.85);
    }
}

// The eyebrow kit the pieces are assembled in: a rounded case with a brow-shaped well for each piece,
// drawn from the piece's own outline at the box where it lies when placed. Variant
// "kit:design:x1:y1:w1:h1:x2:y2:w2:h2" (boxes in pixels from the top-left corner); "kitshine:..." is the
// polish glaze over the case.
void drawBrowKit(Art& a, bool shine) {
    const double lw = a.line();
    const double w = a.w, h = a.h, r = a.minSide() * 0.22;
    pathRoundRect(a.cr, lw, lw, w - 2 * lw, h - 2 * lw, r);
    if (shine) {
        cairo_save(a.cr);
        cairo_clip_preserve(a.cr);
        a.pen.fill({1, 1, 1}, 0.2);
        cairo_move_to(a.cr, w * 0.08, h * 0.3);
        cairo_curve_to(a.cr, w * 0.3, h * 0.1, w * 0.6, h * 0.1, w * 0.92, h * 0.25);
        a.pen.stroke({1, 1, 1}, h * 0.06, 0.6);
        glitterDots(a);
        cairo_restore(a.cr);
        for (int i = 0; i < 5; ++i) a.pen.glint(w * (0.15 + i * 0.17), h * (0.5 - std::sin(i * 0.9) * 0.3), h * 0.08);
        return;
    }
    const int design = a.number(1, 0);
    const Rgb body = design ? paletteColour(design) : a.base();
    a.pen.body(lighten(body, 0.35), lw);
    pathRoundRect(a.cr, lw * 4, lw * 4, w - 8 * lw, h - 8 * lw, r * 0.8);
    a.pen.stroke(lighten(body, 0.7), lw, 0.9);
    const double grow = lw * 1.5;
    for (int well = 0; well < 2; ++well) {
        const double x = a.number(2 + well * 4, 0), y = a.number(3 + well * 4, 0);
        const double bw = a.number(4 + well * 4, 1), bh = a.number(5 + well * 4, 1);
        pathBrow(a.cr, x - grow, y - grow, bw + 2 * grow, bh + 2 * grow);
        a.pen.flat(darken(body, 0.45), darken(body, 0.6), lw);
    }
    a.pen.gloss(w * 0.25, h * 0.12, w * 0.12, h * 0.04, 0.6);
}

}  // namespace

void draw_eyebrow(Art& a) {
    // An eyebrow-shaped piece (an arched tapering stroke); variant "style[:design]":
    // whole, cut1/cut2 (tail / head trimmed), round (just the rounded head), outline, shine; or the kit
    // case the pieces go into (kit, kitshine).
    const std::string style = a.field(0);
    if (style == "kit" || style == "kitshine") {
        drawBrowKit(a, style == "kitshine");
        return;
    }
    const int design = a.number(1, 0);
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const double head = (style == "cut2" || style == "cut3") ? 0.14 : 0.04;
    const double tail = (style == "cut1" || style == "cut3" || style == "cut2") ? 0.85 : 0.97;
    auto browPath = [&] { pathBrow(a.cr, 0, 0, w, h, head, tail); };
    browPath();
    if (style == "outline") {
        const double dash[] = {lw * 2, lw * 1.6};
        cairo_set_dash(a.cr, dash, 2, 0);
        a.pen.stroke({1, 1, 1}, lw * 1.4);
        cairo_set_dash(a.cr, nullptr, 0, 0);
        return;
    }
    if (style == "shine") {
        // A polished sheen laid over the brow: a light glaze, a bright streak following the arch, glitter
        // dots and sparkles, all kept inside the brow so that its colour still shows.
        cairo_save(a.cr);
        cairo_clip_preserve(a.cr);
        a.pen.fill({1, 1, 1}, 0.18);
        cairo_move_to(a.cr, w * (head + 0.06), h * 0.56);
        cairo_curve_to(a.cr, w * 0.24, h * 0.26, w * 0.55, h * 0.14, w * (tail - 0.08), h * 0.4);
        a.pen.stroke({1, 1, 1}, h * 0.07, 0.6);
        cairo_move_to(a.cr, w * (head + 0.12), h * 0.66);
        cairo_curve_to(a.cr, w * 0.3, h * 0.42, w * 0.5, h * 0.34, w * 0.62, h * 0.36);
        a.pen.stroke({1, 1, 1}, h * 0.025, 0.5);
        glitterDots(a);
        cairo_restore(a.cr);
        for (int i = 0; i < 5; ++i) a.pen.glint(w * (0.2 + i * 0.15), h * (0.5 - std::sin(i * 0.7) * 0.2), h * 0.1);
        return;
    }
    a.pen.body(design ? paletteColour(design) : a.base(), lw);
    // Hair strokes, kept inside the brow.
    cairo_save(a.cr);
    browPath();
    cairo_clip(a.cr);
    for (int i = 0; i < 14; ++i) {
        const double t = 0.1 + 0.8 * i / 14;
        const double x = w * (head + (tail - head) * t);
        const double y = h * (0.7 - std::sin(t * M_PI) * 0.35);
        cairo_move_to(a.cr, x, y + h * 0.08);
        cairo_line_to(a.cr, x + w * 0.04, y - h * 0.1);
        a.pen.stroke(darken(design ? paletteColour(design) : a.base(), 0.3), std::max(1.5, h * 0.02), 0.6);
    }
    cairo_restore(a.cr);
    a.pen.gloss(w * 0.4, h * 0.3, w * 0.1, h * 0.04, 0.5);
}

void draw_makeup_brush(Art& a) {
    // A make-up brush standing upright: variant part = whole | top (bristles) | bottom (handle) |
    // silhouette (see below), with an optional "outline" finish.
    const std::string part = a.field(0);
    const std::string finish = a.field(1);
    const double lw = a.line();
    const double w = a.w, h = a.h;
    if (part == "lying") {
        // The finished brush lying on its side, bristles left: "head" draws the bristles alone (the game
        // lays the handle the player coloured beside them, its collar against the bristles, from 36 % of
        // the width to the right end), "shadow" the whole brush's shadow-shaped slot in the box.
        auto head = [&] {
            cairo_move_to(a.cr, w * 0.37, h * 0.34);
            cairo_curve_to(a.cr, w * 0.22, lw, lw * 2, h * 0.22, lw * 2, h * 0.5);
            cairo_curve_to(a.cr, lw * 2, h * 0.78, w * 0.22, h - lw, w * 0.37, h * 0.66);
            cairo_close_path(a.cr);
        };
        if (finish == "shadow") {
            const Rgb c{0.2, 0.1, 0.25};
            head();
            a.pen.fill(c, 0.35);
            cairo_move_to(a.cr, w * 0.35, h * 0.33);
            cairo_line_to(a.cr, w * 0.93, h * 0.43);
            cairo_curve_to(a.cr, w * 0.95, h * 0.46, w * 0.95, h * 0.54, w * 0.93, h * 0.57);
            cairo_line_to(a.cr, w * 0.35, h * 0.67);
            cairo_close_path(a.cr);
            a.pen.fill(c, 0.35);
            return;
        }
        // The bristles as placed in step 4: their colour with a dashed white line just inside.
        head();
        a.pen.body(a.base(), lw);
        cairo_save(a.cr);
        cairo_translate(a.cr, w * 0.2, h / 2);
        cairo_scale(a.cr, 0.84, 0.8);
        cairo_translate(a.cr, -w * 0.2, -h / 2);
        head();
        cairo_restore(a.cr);
        const double dash[] = {lw * 2, lw * 1.6};
        cairo_set_dash(a.cr, dash, 2, 0);
        a.pen.stroke({1, 1, 1}, lw, 0.85);
        cairo_set_dash(a.cr, nullptr, 0, 0);
        a.pen.gloss(w * 0.14, h * 0.36, w * 0.06, h * 0.05, 0.6);
        return;
    }
    // Outlines of the parts inside a box (x, y, bw, bh) of the canvas.
    auto bristles = [&](double x, double y, double bw, double bh) {
        cairo_move_to(a.cr, x + bw * 0.25, y + bh - lw);
        cairo_curve_to(a.cr, x + bw * 0.05, y + bh * 0.5, x + bw * 0.3, y + lw * 2, x + bw * 0.5, y + lw * 2);
        cairo_curve_to(a.cr, x + bw * 0.7, y + lw * 2, x + bw * 0.95, y + bh * 0.5, x + bw * 0.75, y + bh - lw);
        cairo_close_path(a.cr);
    };
    auto handle = [&](double x, double y, double bw, double bh) {
        cairo_move_to(a.cr, x + bw * 0.3, y);
        cairo_line_to(a.cr, x + bw * 0.7, y);
        cairo_line_to(a.cr, x + bw * 0.58, y + bh - lw * 2);
        cairo_curve_to(a.cr, x + bw * 0.55, y + bh, x + bw * 0.45, y + bh, x + bw * 0.42, y + bh - lw * 2);
        cairo_close_path(a.cr);
    };
    auto ferrule = [&](double x, double y, double bw, double fh) {
        pathRoundRect(a.cr, x + bw * 0.24, y, bw * 0.52, fh, bw * 0.06);
    };
    const Rgb silver{0.85, 0.86, 0.92};
    if (part == "silhouette") {
        // The dark place of the brush to build, made of the bristle and handle pieces' own outlines at the
        // spots where the placed pieces lie. Variant "silhouette:tx:ty:tw:th:hx:hy:hw:hh[:ferrule]" gives
        // the boxes of the bristle and handle images on this canvas (pixels from the top-left corner);
        // "ferrule" adds the metal collar that joins them when the pieces leave a gap between them.
        const double tx = a.number(1, 0), ty = a.number(2, 0), tw = a.number(3, 1), th = a.number(4, 1);
        const double hx = a.number(5, 0), hy = a.number(6, 0), hw = a.number(7, 1), hh = a.number(8, 1);
        const Rgb fill = darken(a.base(), 0.35), edge = darken(a.base(), 0.6);
        handle(hx, hy + hh * 0.12, hw, hh * 0.88);
        a.pen.flat(fill, edge, lw);
        ferrule(hx, hy, hw, hh * 0.16);
        a.pen.flat(fill, edge, lw);
        bristles(tx, ty, tw, th);
        a.pen.flat(fill, edge, lw);
        if (a.field(9) == "ferrule") {
            const double top = ty + th - lw * 4, bottom = hy + lw * 4;
            ferrule(hx, top, hw, bottom - top);
            a.pen.body(silver, lw);
            for (int i = 1; i < 3; ++i) {
                cairo_move_to(a.cr, hx + hw * 0.26, top + (bottom - top) * i / 3);
                cairo_line_to(a.cr, hx + hw * 0.74, top + (bottom - top) * i / 3);
                a.pen.stroke(darken(silver, 0.25), lw * 0.7, 0.7);
            }
        }
        return;
    }
    // The "outline" finish is the piece as placed: its colour with a dashed white line just inside.
    auto paint = [&](Rgb c, const auto& path) {
        a.pen.body(c, lw);
        if (finish != "outline") return;
        cairo_save(a.cr);
        cairo_translate(a.cr, w / 2, h / 2);
        cairo_scale(a.cr, 0.88, 0.9);
        cairo_translate(a.cr, -w / 2, -h / 2);
        path();
        cairo_restore(a.cr);
        const double dash[] = {lw * 2, lw * 1.6};
        cairo_set_dash(a.cr, dash, 2, 0);
        a.pen.stroke({1, 1, 1}, lw, 0.85);
        cairo_set_dash(a.cr, nullptr, 0, 0);
    };
    if (part == "whole") {
        // A fan brush for dusting: soft bristles spread in a fan from the collar, a slim straight handle with
        // a rounded end (so that it never reads as a ball on a cone).
        const double cx = w / 2, collarY = h * 0.44;
        const Rgb hair{1.0, 0.93, 0.86};
        cairo_move_to(a.cr, cx - w * 0.14, collarY);
        cairo_curve_to(a.cr, cx - w * 0.3, h * 0.36, cx - w * 0.46, h * 0.24, cx - w * 0.44, h * 0.12);
        cairo_curve_to(a.cr, cx - w * 0.3, h * 0.03, cx + w * 0.3, h * 0.03, cx + w * 0.44, h * 0.12);
        cairo_curve_to(a.cr, cx + w * 0.46, h * 0.24, cx + w * 0.3, h * 0.36, cx + w * 0.14, collarY);
        cairo_close_path(a.cr);
        a.pen.body(hair, lw);
        // Strands fanning out from the collar, and the tips dipped in powder colour.
        for (int i = -4; i <= 4; ++i) {
            const double t = i / 4.0;
            cairo_move_to(a.cr, cx + t * w * 0.1, collarY - h * 0.02);
            cairo_line_to(a.cr, cx + t * w * 0.36, h * 0.1 + std::abs(t) * h * 0.04);
            a.pen.stroke(darken(hair, 0.12), std::max(1.0, lw * 0.5), 0.6);
        }
        cairo_move_to(a.cr, cx - w * 0.43, h * 0.12);
        cairo_curve_to(a.cr, cx - w * 0.3, h * 0.03, cx + w * 0.3, h * 0.03, cx + w * 0.43, h * 0.12);
        a.pen.stroke(paletteColour(1), lw * 1.6, 0.7);
        ferrule(0, collarY - h * 0.01, w, h * 0.1);
        a.pen.body(silver, lw);
        pathRoundRect(a.cr, cx - w * 0.09, collarY + h * 0.09, w * 0.18, h * 0.44, w * 0.09);
        a.pen.body(a.base(), lw);
        a.pen.gloss(cx - w * 0.03, h * 0.7, w * 0.025, h * 0.12, 0.6);
        return;
    } else if (part == "top") {
        auto path = [&] { bristles(0, 0, w, h); };
        path();
        paint(a.base(), path);
        // Bristle lines fanning towards the tip.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(a.cr, w * (0.5 + i * 0.07), h * 0.92);
            cairo_curve_to(a.cr, w * (0.5 + i * 0.08), h * 0.6, w * (0.5 + i * 0.07), h * 0.35, w * (0.5 + i * 0.05),
                           h * 0.18);
            a.pen.stroke(darken(a.base(), 0.15), std::max(1.5, lw * 0.6), 0.5);
        }
    } else if (part == "bottom") {
        // The handle with the metal collar at its top end.
        auto path = [&] { handle(0, h * 0.12, w, h * 0.88); };
        path();
        paint(a.base(), path);
        ferrule(0, lw, w, h * 0.16);
        a.pen.body(silver, lw);
        cairo_move_to(a.cr, w * 0.26, h * 0.11);
        cairo_line_to(a.cr, w * 0.74, h * 0.11);
        a.pen.stroke(darken(silver, 0.25), lw * 0.7, 0.7);
    }
    if (finish.empty()) a.pen.gloss(w * 0.4, h * 0.3, w * 0.06, h * 0.1, 0.6);
}

void draw_tweezers(Art& a) {
    // Lash tweezers standing tip down: two slim arms from a rounded joint at the top, bowing apart in the
    // middle where the fingers press (grip ridges there) and meeting again in fine steel tips.
    const double lw = a.line();
    const double cx = a.w / 2;
    auto armPath = [&](int side) {
        const double s = side;
        cairo_move_to(a.cr, cx + s * a.w * 0.03, a.h * 0.05);
        cairo_curve_to(a.cr, cx + s * a.w * 0.3, a.h * 0.2, cx + s * a.w * 0.42, a.h * 0.5, cx + s * a.w * 0.07,
                       a.h * 0.97);
        cairo_line_to(a.cr, cx + s * a.w * 0.02, a.h * 0.97);
        cairo_curve_to(a.cr, cx + s * a.w * 0.24, a.h * 0.52, cx + s * a.w * 0.16, a.h * 0.25, cx + s * a.w * 0.01,
                       a.h * 0.12);
        cairo_close_path(a.cr);
    };
    a.pen.groundShadow(cx, a.h * 0.975, a.w * 0.22, a.h * 0.015, 0.18);
    for (int side = -1; side <= 1; side += 2) {
        armPath(side);
        a.pen.body(a.base(), lw);
        // Steel tip: the same arm, filled in steel below the grip.
        cairo_save(a.cr);
        cairo_rectangle(a.cr, 0, a.h * 0.8, a.w, a.h * 0.2);
        cairo_clip(a.cr);
        armPath(side);
        a.pen.body({0.8, 0.85, 0.93}, lw * 0.8);
        cairo_restore(a.cr);
        // Grip ridges across the widest part of the arm.
        for (int k = 0; k < 3; ++k) {
            const double y = a.h * (0.42 + k * 0.06);
            const double x = cx + side * a.w * (0.27 - k * 0.015);
            cairo_move_to(a.cr, x - a.w * 0.06, y);
            cairo_line_to(a.cr, x + a.w * 0.06, y);
            a.pen.stroke(lighten(a.base(), 0.5), lw * 0.9, 0.9);
        }
    }
    pathEllipse(a.cr, cx, a.h * 0.065, a.w * 0.13, a.h * 0.045);
    a.pen.body(darken(a.base(), 0.15), lw);
    a.pen.gloss(cx - a.w * 0.04, a.h * 0.055, a.w * 0.05, a.h * 0.014, 0.8);
    a.pen.gloss(cx - a.w * 0.24, a.h * 0.3, a.w * 0.03, a.h * 0.07, 0.7);
}

void draw_holder(Art& a) {
    // The lash case: a shallow tray as wide as the lash card's printed pair, which it covers, its rim
    // reaching the canvas top where the press comes to rest on it. In its floor the faint imprint of a
    // lash marks where the finished lash lies (the game lays it there centred on the case).
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w / 2, h * 0.95, w * 0.45, h * 0.04);
    pathRoundRect(a.cr, lw, lw, w - 2 * lw, h * 0.94 - lw, h * 0.2);
    a.pen.body(a.base(), lw);
    const Rgb floor = lighten(a.base(), 0.55);
    auto floorPath = [&] { pathRoundRect(a.cr, w * 0.05, h * 0.1, w * 0.9, h * 0.72, h * 0.14); };
    floorPath();
    setColour(a.cr, darken(a.base(), 0.12));
    cairo_fill(a.cr);
    cairo_save(a.cr);
    floorPath();
    cairo_clip(a.cr);
    cairo_translate(a.cr, 0, h * 0.05);
    floorPath();
    setColour(a.cr, floor);
    cairo_fill(a.cr);
    cairo_restore(a.cr);
    floorPath();
    a.pen.stroke(a.tones().outline, lw * 0.7, 0.7);
    cairo_push_group(a.cr);
    drawLashStrip(a, w / 2, h * 0.56, w * 0.68, h * 0.45, 1, darken(a.base(), 0.5));
    cairo_pop_group_to_source(a.cr);
    cairo_paint_with_alpha(a.cr, 0.22);
    a.pen.gloss(w * 0.25, h * 0.05, w * 0.12, h * 0.02, 0.6);
}

namespace {
// Draws a bag decoration with a white rim around it, so that it stands out on a bag of any colour (a blue
// gem on the blue bag included). `rim` is its width in pixels.
template <typename Draw>
void withWhiteRim(Art& a, double rim, Draw draw) {
    cairo_push_group(a.cr);
    draw();
    cairo_pattern_t* art = cairo_pop_group(a.cr);
    setColour(a.cr, {1, 1, 1});
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const double t = 2 * M_PI * i / kSteps;
        cairo_save(a.cr);
        cairo_translate(a.cr, std::cos(t) * rim, std::sin(t) * rim);
        cairo_mask(a.cr, art);
        cairo_restore(a.cr);
    }
    cairo_set_source(a.cr, art);
    cairo_paint(a.cr);
    cairo_pattern_destroy(art);
}
}  // namespace

void draw_handbag(Art& a) {
    // The bag of the bag level or one of its items; variant "item:category:variant".
    // Category 1: the bag itself in five shapes (tote, round purse, heart bag, satchel with a flap,
    // bucket bag); 2: front patches; 3: stickers; 4: hanging charms on a little chain.
    const int category = a.number(1, 1);
    const int variant = a.number(2, 1);
    const double s = a.minSide();
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const Rgb c = paletteColour(variant + category);
    switch (category) {
        case 1: {
            a.pen.groundShadow(w / 2, h * 0.96, w * 0.4, h * 0.03);
            // Handle.
            cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_EVEN_ODD);
            const double hy = variant == 4 ? h * 0.3 : h * 0.28;
            pathEllipse(a.cr, w / 2, hy, w * (variant == 2 ? 0.22 : 0.28), h * 0.22);
            pathEllipse(a.cr, w / 2, hy, w * (variant == 2 ? 0.16 : 0.21), h * 0.16);
            a.pen.body(darken(c, 0.15), lw);
            cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_WINDING);
            const double top = h * 0.4, bottom = h * 0.95;
            // The heart bag's lobes rise a little above the other bags' tops so that its point (0.95 of the
            // half size below the centre) ends at the common bottom instead of being cut by the canvas edge.
            const double heartSize = std::min(w * 0.8, (bottom - h * 0.33) / 0.9);
            const double heartY = bottom - heartSize / 2 * 0.95;
            switch (variant) {
                case 1:
                    pathPolygon(a.cr, {{w * 0.14, top}, {w * 0.86, top}, {w * 0.95, bottom}, {w * 0.05, bottom}});
                    break;
                case 2:
                    pathEllipse(a.cr, w / 2, (top + bottom) / 2, w * 0.44, (bottom - top) / 2);
                    break;
                case 3:
                    pathHeart(a.cr, w / 2, heartY, heartSize);
                    break;
                case 4:
                    pathRoundRect(a.cr, w * 0.06, top, w * 0.88, bottom - top, s * 0.08);
                    break;
                default: {
                    cairo_move_to(a.cr, w * 0.12, top);
                    cairo_line_to(a.cr, w * 0.88, top);
                    cairo_curve_to(a.cr, w * 0.95, bottom, w * 0.8, bottom, w / 2, bottom);
                    cairo_curve_to(a.cr, w * 0.2, bottom, w * 0.05, bottom, w * 0.12, top);
                    cairo_close_path(a.cr);
                }
            }
            a.pen.body(c, lw);
            if (variant == 4) {  // satchel flap with a clasp
                cairo_move_to(a.cr, w * 0.06, top + lw);
                cairo_line_to(a.cr, w * 0.94, top + lw);
                cairo_line_to(a.cr, w * 0.94, top + (bottom - top) * 0.35);
                cairo_curve_to(a.cr, w * 0.7, top + (bottom - top) * 0.55, w * 0.3, top + (bottom - top) * 0.55,
                               w * 0.06, top + (bottom - top) * 0.35);
                cairo_close_path(a.cr);
                a.pen.body(darken(c, 0.12), lw);
            }
            if (variant == 1 || variant == 5) {  // stitching band
                const double dash[] = {lw * 2, lw * 2};
                cairo_set_dash(a.cr, dash, 2, 0);
                cairo_move_to(a.cr, w * 0.12, top + (bottom - top) * 0.18);
                cairo_line_to(a.cr, w * 0.88, top + (bottom - top) * 0.18);
                a.pen.stroke({1, 1, 1}, lw * 0.6, 0.9);
                cairo_set_dash(a.cr, nullptr, 0, 0);
            }
            if (variant == 2 || variant == 3) {
                // Stitching just inside the edge, and a gold clasp at the top.
                const double dash[] = {lw * 2, lw * 2};
                cairo_set_dash(a.cr, dash, 2, 0);
                if (variant == 2)
                    pathEllipse(a.cr, w / 2, (top + bottom) / 2, w * 0.39, (bottom - top) / 2 - s * 0.05);
                else
                    pathHeart(a.cr, w / 2, heartY - heartSize * 0.02, heartSize * 0.86);
                a.pen.stroke(lighten(c, 0.5), lw * 0.6, 0.9);
                cairo_set_dash(a.cr, nullptr, 0, 0);
                const double claspY = variant == 2 ? top + lw : heartY - heartSize * 0.2;
                for (const double dx : {-1.0, 1.0}) {
                    pathEllipse(a.cr, w / 2 + dx * s * 0.035, claspY, s * 0.035, s * 0.035);
                    a.pen.body(kGold, lw * 0.8);
                }
            }
            a.pen.gloss(w * 0.3, top + (bottom - top) * 0.25, w * 0.1, h * 0.05, 0.6);
            break;
        }
        case 2:
            withWhiteRim(a, lw, [&] { drawDecoration(a, variant + 2, w / 2, h / 2, s * 0.86, c); });
            break;
        case 3:
            withWhiteRim(a, lw, [&] { drawDecoration(a, variant, w / 2, h / 2, s * 0.86, c); });
            break;
        default: {
            // A charm on a chain: key ring at the top, links, the charm below. On the bag ("hook" variant) the
            // game centres the charm on the bag's left edge, so the ring sits 52 px right of the centre, where
            // every bag shape's side passes, and the chain runs down from it to the charm outside the bag.
            const bool hook = a.field(3) == "hook";
            const double ringX = hook ? w / 2 + 52 : w / 2, ringY = h * 0.1;
            pathEllipse(a.cr, ringX, ringY, s * 0.08, s * 0.08);
            a.pen.stroke({0.7, 0.7, 0.75}, lw * 1.4);
            for (int i = 0; i < 3; ++i) {
                const double f = (i + 1) / 4.0;  // along the chain from the ring to the charm's top
                pathEllipse(a.cr, ringX + (w / 2 - ringX) * f, ringY + (h * 0.42 - ringY) * f, s * 0.03, s * 0.045);
                a.pen.stroke({0.75, 0.75, 0.8}, lw);
            }
            withWhiteRim(a, lw, [&] { drawDecoration(a, 5 + variant % 4, w / 2, h * 0.68, s * 0.62, c); });
            break;
        }
    }
}

void draw_bite(Art& a) {
    // The shape of one bite: a disc with a scalloped rim (teeth marks), white. The game erases the
    // snapshot with it and also paints the bitten edge with it, tinted, by a destination-alpha blend
    // that takes the colour as premultiplied: so the colour is stored multiplied by its own coverage
    // (the soft edge darkens to grey) and the tinted edge keeps a clean anti-aliased rim.
    const double cx = a.w / 2, cy = a.h / 2, r = a.minSide() * 0.3;
    const int bumps = 7;
    cairo_new_sub_path(a.cr);
    for (int i = 0; i < bumps; ++i) {
        const double a0 = 2 * M_PI * i / bumps, a1 = 2 * M_PI * (i + 1) / bumps;
        cairo_arc(a.cr, cx + std::cos((a0 + a1) / 2) * r, cy + std::sin((a0 + a1) / 2) * r, r * 0.45, a0 - 0.7,
                  a1 + 0.7);
    }
    cairo_close_path(a.cr);
    pathEllipse(a.cr, cx, cy, r, r);
    setColour(a.cr, {1, 1, 1});
    cairo_fill(a.cr);
    cairo_surface_t* s = cairo_get_target(a.cr);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            // Cairo keeps colour premultiplied (here equal to the coverage); one more factor of the
            // coverage leaves the written, straight colour equal to the coverage.
            std::uint32_t& px = reinterpret_cast<std::uint32_t*>(data + y * stride)[x];
            const std::uint32_t alpha = px >> 24, grey = (alpha * alpha + 127) / 255;
            px = alpha << 24 | grey << 16 | grey << 8 | grey;
        }
    cairo_surface_mark_dirty(s);
}

}  // namespace assetgen
