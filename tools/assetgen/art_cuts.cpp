// Blanks that the player cuts along dotted guides. The whole blank, its cut stages and the pieces that fall
// away are drawn on the same canvas from the same outline, clipped at the cut lines, so they line up
// exactly when the game stacks them at one position.
#include "art_kinds.h"

#include <cmath>

namespace assetgen {
namespace {

// The blank's outline, filling the canvas with a margin.
void blankPath(Art& a, const std::string& shape, double m)
{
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

void decorate(Art& a, const std::string& shape)
{
    const double w = a.w, h = a.h;
    if (shape == "brow") {
        for (int i = 0; i < 22; ++i) {
            const double t = 0.06 + 0.88 * i / 22;
            const double x = w * t, y = h * (0.72 - std::sin(t * M_PI) * 0.38);
            cairo_move_to(a.cr, x, y + h * 0.1);
            cairo_line_to(a.cr, x + w * 0.03, y - h * 0.08);
            a.pen.stroke(darken(a.base(), 0.3), std::max(2.0, h * 0.025), 0.55);
        }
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

} // namespace

void draw_cut_blank(Art& a)
{
    // Variant "shape:state:left:right": left/right are the cut lines' x in pixels (0 = no such cut).
    // States: whole, cutL, cutR, cutLR (the remaining blank), offL, offR (the falling piece), groove
    // (cut once along the left line without separating), done (both cuts and a finishing shine).
    const std::string shape = a.field(0);
    const std::string state = a.field(1);
    const double left = a.number(2, 0), right = a.number(3, 0);
    const double lw = a.line();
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
        for (int i = 0; i < 5; ++i) a.pen.glint(x0 + (x1 - x0) * (0.15 + 0.175 * i), a.h * (0.4 + (i % 2) * 0.2), a.minSide() * 0.06);
    cairo_restore(a.cr);
}

void draw_palette(Art& a)
{
    // A flat make-up palette with 2 rows x 3 wells in the shape of the blush pieces.
    const int shape = a.number(0, 1);
    const double lw = a.line();
    a.pen.groundShadow(a.w / 2, a.h * 0.92, a.w * 0.46, a.h * 0.07);
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, a.h * 0.2);
    a.pen.body(a.base(), lw);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            pathShape(a.cr, shape, a.w * (0.21 + 0.29 * col), a.h * (0.29 + 0.43 * row), a.h * 0.36);
            setColour(a.cr, darken(a.base(), 0.2), 0.55);
            cairo_fill(a.cr);
        }
    a.pen.gloss(a.w * 0.25, a.h * 0.12, a.w * 0.16, a.h * 0.04, 0.6);
}

void draw_powder_cake(Art& a)
{
    // Pressed powder in a pan: an ellipse of colour with an embossed heart and a sheen;
    // variant "loose" draws a heap of loose powder instead.
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2;
    if (a.field(0) == "loose") {
        cairo_move_to(a.cr, lw, a.h - lw);
        cairo_curve_to(a.cr, a.w * 0.2, a.h * 0.1, a.w * 0.8, a.h * 0.1, a.w - lw, a.h - lw);
        cairo_close_path(a.cr);
        a.pen.body(a.base(), lw);
        for (int i = 0; i < 40; ++i) {
            pathEllipse(a.cr, a.rng.range(a.w * 0.15, a.w * 0.85), a.rng.range(a.h * 0.4, a.h * 0.9), 3, 3);
            setColour(a.cr, lighten(a.base(), 0.4), 0.8);
            cairo_fill(a.cr);
        }
        return;
    }
    pathEllipse(a.cr, cx, cy, a.w / 2 - lw, a.h / 2 - lw);
    a.pen.body(a.base(), lw);
    pathHeart(a.cr, cx, cy, a.minSide() * 0.5);
    a.pen.stroke(darken(a.base(), 0.15), lw, 0.6);
    for (int i = 0; i < 14; ++i) a.pen.glint(a.rng.range(a.w * 0.2, a.w * 0.8), a.rng.range(a.h * 0.25, a.h * 0.75), a.minSide() * 0.03);
    a.pen.gloss(cx - a.w * 0.2, cy - a.h * 0.22, a.w * 0.12, a.h * 0.06, 0.6);
}

} // namespace assetgen
