// Hints and frames: rings, pointing hands, arrows, dotted cut lines, panels and progress bars.
#include <algorithm>
#include <cmath>

#include "art_kinds.h"

namespace assetgen {
namespace {

// A white glove hand pointing up-left with the index finger; `press` lowers and squashes it a little.
void hand(Art& a, double press) {
    cairo_t* cr = a.cr;
    const double s = a.minSide();
    const double lw = a.line();
    cairo_save(cr);
    cairo_translate(cr, a.w * 0.5, a.h * 0.5 + press * s * 0.06);
    cairo_scale(cr, 1 + press * 0.04, 1 - press * 0.05);
    cairo_rotate(cr, -0.35);
    const double u = s / 10;
    // Fingertip sits near the top-left of the image: that is the spot the hint points at.
    pathRoundRect(cr, -u * 1.0, -u * 4.6, u * 2.0, u * 5.0, u * 1.0);  // index finger
    a.pen.body(a.base(), lw);
    pathRoundRect(cr, -u * 2.2, -u * 1.0, u * 5.4, u * 4.6, u * 1.8);  // palm and folded fingers
    a.pen.body(a.base(), lw);
    for (int i = 0; i < 3; ++i) {
        pathRoundRect(cr, u * (0.9 + i * 0.0), -u * (0.6 - i * 1.2), u * 2.1, u * 1.2, u * 0.6);
        a.pen.body(a.base(), lw * 0.8);
    }
    pathRoundRect(cr, -u * 3.0, u * 0.0, u * 1.6, u * 2.6, u * 0.8);  // thumb
    a.pen.body(a.base(), lw * 0.8);
    pathRoundRect(cr, -u * 2.0, u * 3.4, u * 4.8, u * 1.4, u * 0.5);  // cuff
    a.pen.body({0.55, 0.78, 1.0}, lw);
    a.pen.gloss(-u * 0.3, -u * 3.4, u * 0.35, u * 0.8, 0.8);
    cairo_restore(cr);
}

}  // namespace

void draw_hand(Art& a) {
    const std::string mode = a.field(0);
    if (mode == "tap2") {
        // Pressed frame: small ripple rings at the fingertip.
        for (int i = 1; i <= 2; ++i) {
            pathEllipse(a.cr, a.w * 0.3, a.h * 0.16, a.minSide() * 0.1 * i, a.minSide() * 0.05 * i);
            a.pen.stroke({1, 1, 1}, a.line() * 0.8, 0.9);
        }
        hand(a, 1.0);
    } else {
        if (mode == "move") {
            // Motion lines behind the hand.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(a.cr, a.w * 0.72, a.h * (0.55 + i * 0.1));
                cairo_line_to(a.cr, a.w * 0.95, a.h * (0.5 + i * 0.1));
                a.pen.stroke({1, 1, 1}, a.line(), 0.9);
            }
        }
        hand(a, 0.0);
    }
}

void draw_ring(Art& a) {
    // A glowing ring: soft outer glow, a thick candy ring, sparkles on it; marks a spot to tap or drop on.
    const double cx = a.w / 2, cy = a.h / 2;
    const double r = a.minSide() * 0.38;
    const double lw = a.line();
    const Rgb c = a.base();
    const bool dashed = a.field(0) == "dashed";
    a.pen.glow(cx, cy, a.minSide() * 0.5, lighten(c, 0.4), 0.6);
    // The rotating halo is a slimmer ring so that what it circles stays the eye-catcher.
    const double outer = a.minSide() * (dashed ? 0.045 : 0.07), inner = a.minSide() * (dashed ? 0.035 : 0.05);
    cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_EVEN_ODD);
    pathEllipse(a.cr, cx, cy, r + outer, r + outer);
    pathEllipse(a.cr, cx, cy, r - inner, r - inner);
    a.pen.body(c, lw);
    cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_WINDING);
    const int dots = dashed ? 12 : 6;
    if (dashed) {
        // Little pearls between the sparkles, so the turning is easy to see.
        for (int i = 0; i < dots; ++i) {
            const double ang = 2 * M_PI * (i + 0.5) / dots;
            pathEllipse(a.cr, cx + std::cos(ang) * r, cy + std::sin(ang) * r, a.minSide() * 0.022, a.minSide() * 0.022);
            a.pen.fill({1, 1, 0.95});
        }
    }
    for (int i = 0; i < dots; ++i) {
        const double ang = 2 * M_PI * i / dots;
        a.pen.glint(cx + std::cos(ang) * (r + a.minSide() * 0.01), cy + std::sin(ang) * (r + a.minSide() * 0.01),
                    a.minSide() * 0.06);
    }
}

void draw_arrow(Art& a) {
    // A fat arrow pointing up (the game flips it to point down at drop targets).
    const double lw = a.line();
    const double w = a.w, h = a.h;
    cairo_move_to(a.cr, w / 2, lw * 1.5);
    cairo_line_to(a.cr, w - lw * 1.5, h * 0.5);
    cairo_line_to(a.cr, w * 0.68, h * 0.5);
    cairo_line_to(a.cr, w * 0.68, h - lw * 1.5);
    cairo_line_to(a.cr, w * 0.32, h - lw * 1.5);
    cairo_line_to(a.cr, w * 0.32, h * 0.5);
    cairo_line_to(a.cr, lw * 1.5, h * 0.5);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    a.pen.gloss(w * 0.45, h * 0.3, w * 0.08, h * 0.1);
}

void draw_rotation_hint(Art& a) {
    // Circular arrow (three-quarter loop with a head): turn the crank.
    const double cx = a.w / 2, cy = a.h / 2, r = a.minSide() * 0.34;
    const double lw = a.line();
    cairo_arc(a.cr, cx, cy, r, 0.3, 2 * M_PI - 0.5);
    a.pen.stroke(a.tones().outline, a.minSide() * 0.16);
    cairo_arc(a.cr, cx, cy, r, 0.3, 2 * M_PI - 0.5);
    a.pen.stroke(a.base(), a.minSide() * 0.11);
    const double ang = 2 * M_PI - 0.5;
    const Pt tip{cx + std::cos(ang) * r, cy + std::sin(ang) * r};
    const Pt dir{-std::sin(ang), std::cos(ang)};
    const Pt nrm{std::cos(ang), std::sin(ang)};
    const double hs = a.minSide() * 0.16;
    pathPolygon(a.cr, {{tip.x + dir.x * hs * 1.3, tip.y + dir.y * hs * 1.3},
                       {tip.x + nrm.x * hs - dir.x * hs * 0.2, tip.y + nrm.y * hs - dir.y * hs * 0.2},
                       {tip.x - nrm.x * hs - dir.x * hs * 0.2, tip.y - nrm.y * hs - dir.y * hs * 0.2}});
    a.pen.body(a.base(), lw);
}

void draw_panel(Art& a) {
    // A shelf panel: rounded board with a scalloped trim and a recessed inner tray.
    const double lw = a.line();
    const double r = a.minSide() * 0.2;
    a.pen.groundShadow(a.w / 2, a.h - lw * 2, a.w * 0.48, a.h * 0.06);
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, r);
    a.pen.body(a.base(), lw);
    const double m = a.minSide() * 0.1;
    pathRoundRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m, r * 0.7);
    setColour(a.cr, lighten(a.base(), 0.55), 0.85);
    cairo_fill_preserve(a.cr);
    a.pen.stroke(a.tones().shade, lw * 0.6, 0.8);
    // Stitching along the tray.
    const double dash[] = {lw * 2, lw * 2};
    cairo_set_dash(a.cr, dash, 2, 0);
    pathRoundRect(a.cr, m * 0.55, m * 0.55, a.w - 1.1 * m, a.h - 1.1 * m, r * 0.85);
    a.pen.stroke({1, 1, 1}, lw * 0.5, 0.85);
    cairo_set_dash(a.cr, nullptr, 0, 0);
    a.pen.gloss(a.w * 0.2, m * 0.5, a.w * 0.12, m * 0.25, 0.6);
}

void draw_dotted(Art& a) {
    // Dotted guide: white dashes with a dark edge so they read on any colour. The variant gives the path:
    // "v" vertical, "h" horizontal, "d" diagonal, "arc", "shape:N" outline of shape N, "ring".
    const std::string mode = a.field(0);
    const double lw = std::clamp(a.minSide() * 0.25, 6.0, 9.0);
    const double m = lw * 1.5;
    if (mode == "v") {
        cairo_move_to(a.cr, a.w / 2, m);
        cairo_line_to(a.cr, a.w / 2, a.h - m);
    } else if (mode == "h") {
        cairo_move_to(a.cr, m, a.h / 2);
        cairo_line_to(a.cr, a.w - m, a.h / 2);
    } else if (mode == "d") {
        cairo_move_to(a.cr, m, a.h - m);
        cairo_line_to(a.cr, a.w - m, m);
    } else if (mode == "arc") {
        cairo_move_to(a.cr, m, a.h - m);
        cairo_curve_to(a.cr, a.w * 0.3, m, a.w * 0.7, m, a.w - m, a.h - m);
    } else if (mode == "shape") {
        pathShape(a.cr, a.number(1, 1), a.w / 2, a.h / 2, a.minSide() - 2 * m);
    } else {
        pathEllipse(a.cr, a.w / 2, a.h / 2, a.w / 2 - m, a.h / 2 - m);
    }
    // Round beads: zero-length dashes with round caps, a dark rim under a white core.
    cairo_path_t* p = cairo_copy_path(a.cr);
    const double dash[] = {0, lw * 2.3};
    cairo_set_dash(a.cr, dash, 2, 0);
    a.pen.stroke(a.tones().outline, lw * 1.6);
    cairo_append_path(a.cr, p);
    a.pen.stroke({1, 1, 1}, lw * 1.0);
    cairo_path_destroy(p);
    cairo_set_dash(a.cr, nullptr, 0, 0);
}

void draw_progress_frame(Art& a) {
    const double lw = a.line();
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, a.h / 2);
    a.pen.body(a.base(), lw);
    const double m = a.h * 0.2;
    pathRoundRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m, (a.h - 2 * m) / 2);
    setColour(a.cr, darken(a.base(), 0.45), 0.8);
    cairo_fill(a.cr);
    a.pen.gloss(a.w * 0.25, a.h * 0.2, a.w * 0.18, a.h * 0.08, 0.6);
}

void draw_progress_fill(Art& a) {
    // Candy-striped fill; the game reveals it from the left.
    pathRoundRect(a.cr, 0, 0, a.w, a.h, a.h / 2);
    cairo_save(a.cr);
    cairo_clip_preserve(a.cr);
    a.pen.body(a.base(), 0.01);
    for (double x = -a.h; x < a.w + a.h; x += a.h) {
        pathPolygon(a.cr, {{x, a.h}, {x + a.h * 0.5, a.h}, {x + a.h, 0}, {x + a.h * 0.5, 0}});
        setColour(a.cr, {1, 1, 1}, 0.3);
        cairo_fill(a.cr);
    }
    a.pen.gloss(a.w / 2, a.h * 0.28, a.w * 0.48, a.h * 0.12, 0.55);
    cairo_restore(a.cr);
}

}  // namespace assetgen
