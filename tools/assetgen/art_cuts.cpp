// Blanks that the player cuts along dotted guides. The whole blank, its cut stages and the pieces that fall
// away are drawn on the same canvas from the same outline, clipped at the cut lines, so they line up
// exactly when the game stacks them at one position.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art_kinds.h"

namespace assetgen {
namespace {

// The blank's outline, filling the canvas with a margin.
void blankPath(Art& a, const std::string& shape, double m) {
    cairo_t* cr = a.cr;
    const double w = a.w, h = a.h;
    if (shape == "brow") {
        cairo_move_to(cr, m, h * 0.7);
        cairo_curve_to(cr, w * 0.16, h * 0.08, w * 0.62, m, w - m, h * 0.42);
        cairo_curve_to(cr, w * 0.7, h * 0.62, w * 0.3, h * 0.7, m + w * 0.04, h - m);
        cairo_close_path(cr);
    } else if (shape == "nail") {
        cairo_move_to(cr, m, h - m);
        cairo_line_to(cr, m, h * 0.42);
        cairo_curve_to(cr, m, m, w - m, m, w - m, h * 0.42);
        cairo_line_to(cr, w - m, h - m);
        cairo_close_path(cr);
    } else if (shape == "bristle") {
        // A brush head lying on its side: round tip on the left, flat end on the right.
        cairo_move_to(cr, w - m, h * 0.22);
        cairo_curve_to(cr, w * 0.45, m, m, h * 0.2, m, h * 0.5);
        cairo_curve_to(cr, m, h * 0.8, w * 0.45, h - m, w - m, h * 0.78);
        cairo_close_path(cr);
    } else if (shape == "handle") {
        cairo_move_to(cr, m, h * 0.3);
        cairo_line_to(cr, w * 0.8, h * 0.18);
        cairo_curve_to(cr, w - m, h * 0.18, w - m, h * 0.82, w * 0.8, h * 0.82);
        cairo_line_to(cr, m, h * 0.7);
        cairo_close_path(cr);
    } else {  // compact: a rounded case
        pathRoundRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.25);
    }
}

void decorate(Art& a, const std::string& shape) {
    const double w = a.w, h = a.h;
    if (shape == "brow") {
        // Brow hairs: fine tapering strokes scattered across the brow's thickness, rising steeply at the
        // head and lying flatter towards the tail, in a darker and a lighter tone, kept inside the brow.
        // Their seed comes from the canvas, not the asset name, so every cut stage of one blank shows the
        // same hairs and the pieces line up.
        Rng hairs = Rng::fromName(shape, static_cast<std::uint64_t>(w * 1000 + h));
        cairo_save(a.cr);
        blankPath(a, shape, a.line() * 1.5);
        cairo_clip(a.cr);
        constexpr int kHairs = 120;
        for (int i = 0; i < kHairs; ++i) {
            const double t = hairs.range(0.01, 0.99);
            const double centre = h * (0.85 - 0.43 * std::sin(std::min(t, 0.6) / 0.6 * M_PI / 2));
            const double half = h * (0.17 + 0.1 * std::sin(M_PI * t)) * (1 - 0.8 * t * t);
            const Pt root{w * t, centre + half * hairs.range(-1.0, 0.8)};
            const double ang = 1.15 - 0.9 * t;  // radians above the horizontal, towards the tail
            const double len = h * (0.24 - 0.12 * t) * hairs.range(0.8, 1.2);
            const Pt tip{root.x + std::cos(ang) * len, root.y - std::sin(ang) * len};
            pathHair(a.cr, root, {root.x + std::cos(ang) * len * 0.4, root.y - std::sin(ang) * len * 0.45},
                     {root.x + std::cos(ang * 0.8) * len * 0.75, root.y - std::sin(ang * 0.8) * len * 0.72}, tip,
                     std::max(2.5, h * 0.03));
            a.pen.fill(i % 2 ? lighten(a.base(), 0.22) : darken(a.base(), 0.25), 0.65);
        }
        cairo_restore(a.cr);
    } else if (shape == "bristle") {
        for (int i = 0; i < 7; ++i) {
            cairo_move_to(a.cr, w * 0.2, h * (0.3 + i * 0.065));
            cairo_line_to(a.cr, w * 0.95, h * (0.28 + i * 0.07));
            a.pen.stroke(lighten(a.base(), 0.35), std::max(2.0, h * 0.02), 0.6);
        }
    } else if (shape == "nail") {
        pathRoundRect(a.cr, w * 0.2, h * 0.72, w * 0.6, h * 0.18, w * 0.06);
        setColour(a.cr, {1, 1, 1}, 0.4);
        cairo_fill(a.cr);
    } else if (shape == "compact") {
        pathEllipse(a.cr, w / 2, h / 2, w * 0.32, h * 0.3);
        setColour(a.cr, lighten(a.base(), 0.4), 0.8);
        cairo_fill(a.cr);
    }
    a.pen.gloss(w * 0.3, h * 0.3, w * 0.1, h * 0.07, 0.55);
}

// A coat of shiny colour over a blank cut at both lines, drawn for an image that sits `lift` pixels below
// the blank (same canvas size): only the blank's lower part falls on this canvas, so the coat covers that
// part, with a soft wavy edge where the spreading reached, streaks of the spatula and sparkles.
void drawCoat(Art& a, const std::string& shape, double left, double right, double lift) {
    const double lw = a.line();
    const double h = a.h;
    const double shown = h - lift;     // rows of this canvas that the blank covers
    const double edge = shown * 0.08;  // the wavy upper edge of the coat
    cairo_save(a.cr);
    cairo_move_to(a.cr, left, edge);
    constexpr int kWaves = 5;
    for (int i = 0; i < kWaves; ++i) {
        const double xa = left + (right - left) * i / kWaves, xb = left + (right - left) * (i + 1) / kWaves;
        cairo_curve_to(a.cr, xa + (xb - xa) * 0.3, edge + shown * 0.1, xa + (xb - xa) * 0.7, edge + shown * 0.1, xb,
                       edge);
    }
    cairo_line_to(a.cr, right, h);
    cairo_line_to(a.cr, left, h);
    cairo_close_path(a.cr);
    cairo_clip(a.cr);
    cairo_translate(a.cr, 0, -lift);
    blankPath(a, shape, lw * 1.5);
    a.pen.body(a.base(), lw);
    blankPath(a, shape, lw * 2.5);
    cairo_clip(a.cr);
    for (int i = 0; i < 4; ++i) {
        const double y = lift + shown * (0.3 + 0.17 * i);
        cairo_move_to(a.cr, left + (right - left) * 0.15, y);
        cairo_curve_to(a.cr, left + (right - left) * 0.4, y - shown * 0.08, left + (right - left) * 0.6,
                       y + shown * 0.08, left + (right - left) * 0.85, y);
        a.pen.stroke(lighten(a.base(), 0.3), lw * 1.4, 0.55);
    }
    cairo_restore(a.cr);
    a.pen.gloss(left + (right - left) * 0.2, shown * 0.5, (right - left) * 0.05, shown * 0.25, 0.7);
    for (int i = 0; i < 5; ++i)
        a.pen.glint(left + (right - left) * (0.22 + 0.14 * i), shown * (0.35 + (i % 2) * 0.3), a.minSide() * 0.05);
}

}  // namespace

void draw_cut_blank(Art& a) {
    // Variant "shape:state:left:right[:lift]": left/right are the cut lines' x in pixels (0 = no such cut).
    // States: whole, cutL, cutR, cutLR (the remaining blank), offL, offR (the falling piece), groove
    // (cut once along the left line without separating), done (both cuts and a finishing shine), coat (a
    // glossy coat spread over the cut blank, for an image placed `lift` pixels below the blank).
    const std::string shape = a.field(0);
    const std::string state = a.field(1);
    const double left = a.number(2, 0), right = a.number(3, 0);
    const double lw = a.line();
    if (state == "coat") {
        drawCoat(a, shape, left, right, a.number(4, 0));
        return;
    }
    double x0 = 0, x1 = a.w;
    if (state == "cutL" || state == "cutLR" || state == "done") x0 = left;
    if (state == "cutR" || state == "cutLR" || state == "done") x1 = right;
    if (state == "offL") x1 = left;
    if (state == "offR") x0 = right;
    cairo_save(a.cr);
    cairo_rectangle(a.cr, x0, 0, x1 - x0, a.h);
    cairo_clip(a.cr);
    if (state == "whole" || state == "groove") a.pen.groundShadow(a.w / 2, a.h * 0.94, a.w * 0.45, a.h * 0.05, 0.15);
    blankPath(a, shape, lw * 1.5);
    a.pen.body(a.base(), lw);
    decorate(a, shape);
    // Fresh cut edges: a dark line along each cut that bounds this piece, kept inside the outline.
    blankPath(a, shape, lw * 1.5);
    cairo_clip(a.cr);
    for (const double x : {x0, x1}) {
        if (x <= 0 || x >= a.w) continue;
        cairo_move_to(a.cr, x, 0);
        cairo_line_to(a.cr, x, a.h);
        a.pen.stroke(a.tones().outline, lw * 2.2);
    }
    if (state == "groove") {
        cairo_move_to(a.cr, left, a.h * 0.1);
        cairo_line_to(a.cr, left, a.h * 0.9);
        a.pen.stroke(a.tones().outline, lw * 1.5);
        cairo_move_to(a.cr, left + lw, a.h * 0.1);
        cairo_line_to(a.cr, left + lw, a.h * 0.9);
        a.pen.stroke({1, 1, 1}, lw * 0.7, 0.8);
    }
    if (state == "done")
        for (int i = 0; i < 5; ++i)
            a.pen.glint(x0 + (x1 - x0) * (0.15 + 0.175 * i), a.h * (0.4 + (i % 2) * 0.2), a.minSide() * 0.06);
    cairo_restore(a.cr);
}

void draw_palette(Art& a) {
    // A flat make-up palette with 2 rows x 3 wells in the shape of the blush pieces, pressed in: each
    // well's back wall in shade, its floor lit. The pieces sit in them a little smaller than the wells,
    // so a shaded rim shows round every piece.
    const int shape = a.number(0, 1);
    const double lw = a.line();
    a.pen.groundShadow(a.w / 2, a.h * 0.92, a.w * 0.46, a.h * 0.07);
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, a.h * 0.2);
    a.pen.body(a.base(), lw);
    const Rgb floor = darken(a.base(), 0.08);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = a.w * (0.21 + 0.29 * col), y = a.h * (0.29 + 0.43 * row), size = a.h * 0.42;
            pathShape(a.cr, shape, x, y, size);
            setColour(a.cr, darken(a.base(), 0.35));
            cairo_fill(a.cr);
            cairo_save(a.cr);
            pathShape(a.cr, shape, x, y, size);
            cairo_clip(a.cr);
            pathShape(a.cr, shape, x, y + size * 0.1, size);
            setColour(a.cr, floor);
            cairo_fill(a.cr);
            cairo_restore(a.cr);
            pathShape(a.cr, shape, x, y, size);
            a.pen.stroke(darken(a.base(), 0.55), lw * 0.6);
        }
    a.pen.gloss(a.w * 0.25, a.h * 0.12, a.w * 0.16, a.h * 0.04, 0.6);
}

void draw_powder_cake(Art& a) {
    // Pressed powder in a pan: an ellipse of colour with an embossed heart and a sheen;
    // variant "loose" draws a heap of loose powder instead.
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2;
    if (a.field(0) == "loose") {
        // A soft heap lying in the pan: a rounded crown over a base that follows the pan's oval floor, shaded
        // darker towards the floor, with loose grains and a dusting spread around its foot.
        const double baseY = a.h * 0.72;
        pathEllipse(a.cr, cx, baseY, a.w / 2 - lw, a.h - baseY - lw);
        a.pen.fill(darken(a.base(), 0.08), 0.55);
        cairo_move_to(a.cr, a.w * 0.06, baseY);
        cairo_curve_to(a.cr, a.w * 0.12, a.h * 0.3, a.w * 0.3, a.h * 0.08, cx, a.h * 0.08);
        cairo_curve_to(a.cr, a.w * 0.7, a.h * 0.08, a.w * 0.88, a.h * 0.3, a.w * 0.94, baseY);
        cairo_curve_to(a.cr, a.w * 0.8, a.h * 0.98, a.w * 0.2, a.h * 0.98, a.w * 0.06, baseY);
        cairo_close_path(a.cr);
        a.pen.body(a.base(), lw);
        for (int i = 0; i < 40; ++i) {
            pathEllipse(a.cr, a.rng.range(a.w * 0.18, a.w * 0.82), a.rng.range(a.h * 0.25, a.h * 0.85), 3, 3);
            setColour(a.cr, lighten(a.base(), 0.4), 0.8);
            cairo_fill(a.cr);
        }
        a.pen.gloss(a.w * 0.4, a.h * 0.26, a.w * 0.12, a.h * 0.06, 0.6);
        return;
    }
    pathEllipse(a.cr, cx, cy, a.w / 2 - lw, a.h / 2 - lw);
    a.pen.body(a.base(), lw);
    pathHeart(a.cr, cx, cy, a.minSide() * 0.5);
    a.pen.stroke(darken(a.base(), 0.15), lw, 0.6);
    for (int i = 0; i < 14; ++i)
        a.pen.glint(a.rng.range(a.w * 0.2, a.w * 0.8), a.rng.range(a.h * 0.25, a.h * 0.75), a.minSide() * 0.03);
    a.pen.gloss(cx - a.w * 0.2, cy - a.h * 0.22, a.w * 0.12, a.h * 0.06, 0.6);
}

}  // namespace assetgen
