// Hand tools: knives, scissors, spoons, rolling pin, hammer, lighter, candle, flames, jugs, shakers, presses.
#include <algorithm>
#include <cmath>

#include "art_kinds.h"

namespace assetgen {
namespace {

const Rgb kSteel{0.78, 0.84, 0.92};
const Rgb kWood{0.86, 0.6, 0.38};

}  // namespace

void draw_knife(Art& a) {
    // Blade on the left with its tip at the left edge, handle on the right (the cut happens at the tip).
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w * 0.5, h * 0.9, w * 0.42, h * 0.07, 0.18);
    cairo_move_to(a.cr, lw * 2, h * 0.62);
    cairo_curve_to(a.cr, w * 0.15, h * 0.2, w * 0.4, h * 0.22, w * 0.6, h * 0.26);
    cairo_line_to(a.cr, w * 0.6, h * 0.7);
    cairo_curve_to(a.cr, w * 0.4, h * 0.72, w * 0.15, h * 0.72, lw * 2, h * 0.62);
    cairo_close_path(a.cr);
    a.pen.body(kSteel, lw);
    cairo_move_to(a.cr, w * 0.12, h * 0.42);
    cairo_curve_to(a.cr, w * 0.25, h * 0.3, w * 0.4, h * 0.32, w * 0.55, h * 0.34);
    a.pen.stroke({1, 1, 1}, lw * 1.2, 0.85);
    pathRoundRect(a.cr, w * 0.58, h * 0.22, w * 0.06, h * 0.54, w * 0.02);
    a.pen.body({0.95, 0.8, 0.4}, lw);
    pathRoundRect(a.cr, w * 0.63, h * 0.3, w * 0.35, h * 0.38, h * 0.18);
    a.pen.body(a.base(), lw);
    for (int i = 0; i < 3; ++i) {
        pathEllipse(a.cr, w * (0.72 + i * 0.08), h * 0.49, h * 0.04, h * 0.04);
        setColour(a.cr, lighten(a.base(), 0.6));
        cairo_fill(a.cr);
    }
    a.pen.gloss(w * 0.8, h * 0.38, w * 0.1, h * 0.04);
}

void draw_spatula(Art& a) {
    // Icing spatula seen from above: a long flat steel blade with a rounded tip pointing left, a collar,
    // and a chunky coloured handle on the right; a swirl of cream sits on the blade near its tip.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w * 0.5, h * 0.88, w * 0.44, h * 0.07, 0.18);
    // Blade: slightly wider at the tip than at the collar, as a palette knife is.
    const double tipX = lw * 1.5, rootX = w * 0.6, mid = h * 0.47;
    cairo_move_to(a.cr, rootX, mid - h * 0.13);
    cairo_line_to(a.cr, tipX + h * 0.2, mid - h * 0.2);
    cairo_curve_to(a.cr, tipX - h * 0.02, mid - h * 0.2, tipX - h * 0.02, mid + h * 0.2, tipX + h * 0.2, mid + h * 0.2);
    cairo_line_to(a.cr, rootX, mid + h * 0.13);
    cairo_close_path(a.cr);
    a.pen.body(kSteel, lw);
    // A bright edge along the blade's top and a groove down its middle.
    cairo_move_to(a.cr, tipX + h * 0.22, mid - h * 0.12);
    cairo_line_to(a.cr, rootX - w * 0.03, mid - h * 0.07);
    a.pen.stroke({1, 1, 1}, lw * 1.2, 0.85);
    cairo_move_to(a.cr, tipX + h * 0.35, mid + h * 0.05);
    cairo_line_to(a.cr, rootX - w * 0.04, mid + h * 0.04);
    a.pen.stroke(darken(kSteel, 0.2), lw * 0.6, 0.5);
    // Collar and handle.
    pathRoundRect(a.cr, rootX - w * 0.02, mid - h * 0.17, w * 0.08, h * 0.34, h * 0.06);
    a.pen.body({0.98, 0.82, 0.35}, lw);
    pathRoundRect(a.cr, w * 0.65, mid - h * 0.22, w * 0.35 - lw * 1.5, h * 0.44, h * 0.22);
    a.pen.body(a.base(), lw);
    pathHeart(a.cr, w * 0.83, mid + h * 0.01, h * 0.2);
    a.pen.body(lighten(a.base(), 0.55), lw * 0.6);
    a.pen.gloss(w * 0.76, mid - h * 0.12, w * 0.07, h * 0.04);
    // A swirl of cream on the blade near the tip.
    const Pt dab{w * 0.17, mid - h * 0.05};
    pathEllipse(a.cr, dab.x - h * 0.1, dab.y + h * 0.04, h * 0.11, h * 0.1);
    pathEllipse(a.cr, dab.x + h * 0.1, dab.y + h * 0.05, h * 0.11, h * 0.09);
    pathEllipse(a.cr, dab.x, dab.y - h * 0.03, h * 0.13, h * 0.12);
    a.pen.mergedBody({1, 0.9, 0.94}, lw * 0.8);
    pathEllipse(a.cr, dab.x, dab.y - h * 0.02, h * 0.07, h * 0.05);
    setColour(a.cr, {1, 1, 1}, 0.9);
    cairo_fill(a.cr);
}

void draw_scissors(Art& a) {
    // Frame 1 open, frame 2 closed: blades point to the upper left, finger rings at the lower right.
    // Each blade's handle carries on straight through the pivot and splays out a little further, so the
    // two rings sit apart and both read as finger holes.
    const bool open = a.number(0, 1) == 1;
    const double lw = a.line();
    const double s = a.minSide();
    const double px = a.w * 0.55, py = a.h * 0.52;  // pivot
    const double ahead = -2.36;                     // blade direction, radians (upper left)
    const double spread = open ? 0.3 : 0.05;
    a.pen.groundShadow(a.w * 0.55, a.h * 0.92, a.w * 0.35, a.h * 0.05, 0.18);
    for (int side = -1; side <= 1; side += 2) {
        const double bladeAng = ahead + side * spread;
        const double ringAng = ahead + M_PI - side * (spread + 0.42);
        const Pt ring{px + std::cos(ringAng) * s * 0.31, py + std::sin(ringAng) * s * 0.31};
        // Handle arm from the pivot to the ring.
        cairo_move_to(a.cr, px, py);
        cairo_line_to(a.cr, ring.x, ring.y);
        a.pen.stroke(a.tones().outline, s * 0.1);
        cairo_move_to(a.cr, px, py);
        cairo_line_to(a.cr, ring.x, ring.y);
        a.pen.stroke(a.base(), s * 0.1 - 2 * lw);
        // Finger ring: a candy loop with a gloss on its upper rim.
        cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_EVEN_ODD);
        pathEllipse(a.cr, ring.x, ring.y, s * 0.125, s * 0.105);
        pathEllipse(a.cr, ring.x, ring.y, s * 0.068, s * 0.052);
        a.pen.body(a.base(), lw);
        cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_WINDING);
        a.pen.gloss(ring.x - s * 0.04, ring.y - s * 0.075, s * 0.04, s * 0.014, 0.8);
        // Blade: a slim leaf of steel with a bright edge line.
        cairo_save(a.cr);
        cairo_translate(a.cr, px, py);
        cairo_rotate(a.cr, bladeAng);
        cairo_move_to(a.cr, -s * 0.05, -s * 0.055);
        cairo_curve_to(a.cr, s * 0.2, -s * 0.075, s * 0.42, -s * 0.035, s * 0.56, 0);
        cairo_curve_to(a.cr, s * 0.42, s * 0.045, s * 0.2, s * 0.06, -s * 0.05, s * 0.055);
        cairo_close_path(a.cr);
        a.pen.body(kSteel, lw);
        cairo_move_to(a.cr, s * 0.06, -s * 0.025);
        cairo_line_to(a.cr, s * 0.4, -s * 0.012);
        a.pen.stroke({1, 1, 1}, lw * 0.8, 0.85);
        cairo_restore(a.cr);
    }
    pathEllipse(a.cr, px, py, s * 0.04, s * 0.04);
    a.pen.body({1, 0.85, 0.4}, lw * 0.7);
    a.pen.gloss(px - s * 0.012, py - s * 0.014, s * 0.012, s * 0.008, 0.9);
}

void draw_spoon(Art& a) {
    // A spoon lying diagonally: bowl at the lower left (the working end), handle to the upper right.
    // Variant "flat" lays it horizontally with the bowl on the left.
    const double lw = a.line();
    const bool flat = a.field(0) == "flat";
    cairo_save(a.cr);
    cairo_translate(a.cr, a.w / 2, a.h / 2);
    const double len = flat ? a.w : std::hypot(a.w, a.h) * 0.92;
    const double thick = flat ? a.h : a.minSide() * 0.45;
    if (!flat) cairo_rotate(a.cr, -std::atan2(a.h, a.w));
    pathRoundRect(a.cr, -len * 0.16, -thick * 0.09, len * 0.64, thick * 0.18, thick * 0.09);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, -len * 0.3, 0, len * 0.19, thick * 0.36);
    a.pen.body(a.field(1) == "wood" ? kWood : kSteel, lw);
    pathEllipse(a.cr, -len * 0.31, thick * 0.02, len * 0.13, thick * 0.24);
    setColour(a.cr, {1, 1, 1}, 0.3);
    cairo_fill(a.cr);
    if (a.field(2) == "flour") {
        pathEllipse(a.cr, -len * 0.31, -thick * 0.02, len * 0.15, thick * 0.2);
        a.pen.body({0.99, 0.97, 0.92}, lw * 0.7);
    }
    a.pen.gloss(-len * 0.36, -thick * 0.16, len * 0.05, thick * 0.06);
    cairo_restore(a.cr);
}

void draw_rolling_pin(Art& a) {
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w / 2, h * 0.9, w * 0.4, h * 0.08, 0.2);
    pathRoundRect(a.cr, lw, h * 0.36, w * 0.2, h * 0.26, h * 0.13);
    a.pen.body(darken(kWood, 0.1), lw);
    pathRoundRect(a.cr, w * 0.8 - lw, h * 0.36, w * 0.2, h * 0.26, h * 0.13);
    a.pen.body(darken(kWood, 0.1), lw);
    pathRoundRect(a.cr, w * 0.17, h * 0.12, w * 0.66, h * 0.74, h * 0.3);
    a.pen.body(a.base(), lw);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(a.cr, w * (0.17 + 0.165 * i), h * 0.2);
        cairo_line_to(a.cr, w * (0.17 + 0.165 * i), h * 0.78);
        a.pen.stroke(a.tones().shade, lw * 0.5, 0.5);
    }
    a.pen.gloss(w * 0.5, h * 0.28, w * 0.28, h * 0.07);
}

void draw_hammer(Art& a) {
    // A toy mallet: head at the top (the striking face at the bottom of the head), handle down.
    const double lw = a.line();
    pathRoundRect(a.cr, a.w * 0.42, a.h * 0.3, a.w * 0.16, a.h * 0.66, a.w * 0.07);
    a.pen.body(kWood, lw);
    pathRoundRect(a.cr, a.w * 0.06, a.h * 0.04, a.w * 0.88, a.h * 0.3, a.h * 0.1);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, a.w * 0.06, a.h * 0.04, a.w * 0.14, a.h * 0.3, a.h * 0.06);
    a.pen.body(lighten(a.base(), 0.3), lw);
    pathRoundRect(a.cr, a.w * 0.8, a.h * 0.04, a.w * 0.14, a.h * 0.3, a.h * 0.06);
    a.pen.body(lighten(a.base(), 0.3), lw);
    a.pen.gloss(a.w * 0.45, a.h * 0.1, a.w * 0.2, a.h * 0.03);
}

void draw_flame(Art& a) {
    // Flickering flame(s); frames differ in height and lean. Variant: frame[:count] (count = burner flames).
    const int frame = a.number(0, 1);
    const int count = a.number(1, 1);
    const double lean[] = {0.0, 0.06, -0.05, 0.03};
    const double tall[] = {1.0, 0.9, 1.0, 0.94};
    for (int i = 0; i < count; ++i) {
        const double cx = a.w * (i + 0.5) / count;
        const double fw = a.w / count * 0.8;
        const int f = (frame + i) % 4;
        const double fh = a.h * 0.95 * tall[f];
        for (int layer = 0; layer < 3; ++layer) {
            const double k = 1.0 - layer * 0.3;
            const double bx = cx, by = a.h - a.h * 0.04;
            const double tx = cx + lean[f] * a.w / count * 2, ty = a.h - fh * k;
            cairo_move_to(a.cr, bx, by);
            cairo_curve_to(a.cr, bx - fw * 0.5 * k, by - fh * 0.1 * k, bx - fw * 0.45 * k, by - fh * 0.55 * k, tx, ty);
            cairo_curve_to(a.cr, bx + fw * 0.45 * k, by - fh * 0.55 * k, bx + fw * 0.5 * k, by - fh * 0.1 * k, bx, by);
            cairo_close_path(a.cr);
            const Rgb c = layer == 0 ? Rgb{1.0, 0.45, 0.2} : layer == 1 ? Rgb{1.0, 0.72, 0.2} : Rgb{1.0, 0.95, 0.6};
            if (layer == 0)
                a.pen.body(c, a.line() * 0.6);
            else
                a.pen.fill(c, 0.95);
        }
        if (a.field(2) == "blue") {
            pathEllipse(a.cr, cx, a.h * 0.9, fw * 0.2, a.h * 0.07);
            a.pen.fill({0.4, 0.6, 1.0}, 0.8);
        }
    }
}

void draw_candle(Art& a) {
    const double lw = a.line();
    a.pen.groundShadow(a.w / 2, a.h * 0.95, a.w * 0.42, a.h * 0.04);
    pathEllipse(a.cr, a.w / 2, a.h * 0.9, a.w * 0.45, a.h * 0.06);
    a.pen.body({0.95, 0.8, 0.45}, lw);
    pathRoundRect(a.cr, a.w * 0.25, a.h * 0.12, a.w * 0.5, a.h * 0.78, a.w * 0.12);
    a.pen.body(a.base(), lw);
    for (int i = 0; i < 3; ++i) {
        const double x = a.w * (0.3 + a.rng.range(0, 0.35));
        pathDrop(a.cr, x, a.h * 0.2, a.w * 0.08, a.h * 0.1);
        setColour(a.cr, lighten(a.base(), 0.4));
        cairo_fill(a.cr);
    }
    cairo_move_to(a.cr, a.w / 2, a.h * 0.12);
    cairo_line_to(a.cr, a.w / 2, a.h * 0.04);
    a.pen.stroke({0.3, 0.25, 0.2}, lw);
    a.pen.gloss(a.w * 0.38, a.h * 0.3, a.w * 0.05, a.h * 0.14);
}

void draw_lighter(Art& a) {
    // A long kitchen lighter lying diagonally: nozzle at the upper right (where its flame sprite sits),
    // grip at the lower left.
    const double lw = a.line();
    cairo_save(a.cr);
    cairo_translate(a.cr, a.w / 2, a.h / 2);
    cairo_rotate(a.cr, -std::atan2(a.h, a.w));
    const double len = std::hypot(a.w, a.h) * 0.8;
    const double t = a.minSide() * 0.22;
    pathRoundRect(a.cr, 0, -t * 0.14, len * 0.5, t * 0.28, t * 0.12);
    a.pen.body(kSteel, lw);
    pathRoundRect(a.cr, -len * 0.5, -t * 0.45, len * 0.55, t * 0.9, t * 0.4);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, -len * 0.2, t * 0.2, len * 0.12, t * 0.55, t * 0.12);
    a.pen.body({1, 0.85, 0.35}, lw * 0.8);
    a.pen.gloss(-len * 0.25, -t * 0.22, len * 0.16, t * 0.09);
    cairo_restore(a.cr);
}

void draw_jug(Art& a) {
    // A jug: spout to the left, handle to the right; variant "full" shows the water inside.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w * 0.5, h * 0.95, w * 0.36, h * 0.04);
    cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_EVEN_ODD);
    pathEllipse(a.cr, w * 0.74, h * 0.48, w * 0.16, h * 0.2);
    pathEllipse(a.cr, w * 0.74, h * 0.48, w * 0.08, h * 0.12);
    a.pen.body(a.base(), lw);
    cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(a.cr, w * 0.06, h * 0.16);
    cairo_line_to(a.cr, w * 0.3, h * 0.18);
    cairo_line_to(a.cr, w * 0.7, h * 0.16);
    cairo_curve_to(a.cr, w * 0.74, h * 0.5, w * 0.76, h * 0.8, w * 0.68, h * 0.92);
    cairo_line_to(a.cr, w * 0.28, h * 0.92);
    cairo_curve_to(a.cr, w * 0.2, h * 0.8, w * 0.22, h * 0.5, w * 0.26, h * 0.3);
    cairo_close_path(a.cr);
    a.pen.body(lighten(a.base(), 0.5), lw);
    pathRoundRect(a.cr, w * 0.27, h * 0.45, w * 0.42, h * 0.44, w * 0.08);
    setColour(a.cr, {0.45, 0.72, 1.0}, 0.75);
    cairo_fill(a.cr);
    a.pen.gloss(w * 0.36, h * 0.4, w * 0.04, h * 0.18);
}

void draw_shaker(Art& a) {
    // Salt shaker: glass body with grains, a domed cap with holes at the top.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w / 2, h * 0.96, w * 0.4, h * 0.03);
    pathRoundRect(a.cr, w * 0.12, h * 0.3, w * 0.76, h * 0.64, w * 0.22);
    a.pen.body({0.85, 0.93, 1.0}, lw);
    pathRoundRect(a.cr, w * 0.18, h * 0.55, w * 0.64, h * 0.35, w * 0.16);
    setColour(a.cr, {1, 1, 1}, 0.9);
    cairo_fill(a.cr);
    for (int i = 0; i < 25; ++i) {
        pathEllipse(a.cr, w * a.rng.range(0.24, 0.76), h * a.rng.range(0.58, 0.86), 2, 2);
        setColour(a.cr, {0.8, 0.85, 0.95});
        cairo_fill(a.cr);
    }
    pathRoundRect(a.cr, w * 0.1, h * 0.12, w * 0.8, h * 0.22, w * 0.2);
    a.pen.body(a.base(), lw);
    for (int i = 0; i < 3; ++i) {
        pathEllipse(a.cr, w * (0.35 + i * 0.15), h * 0.19, w * 0.03, w * 0.03);
        setColour(a.cr, a.tones().outline);
        cairo_fill(a.cr);
    }
    a.pen.gloss(w * 0.3, h * 0.5, w * 0.06, h * 0.12);
}

void draw_press_tool(Art& a) {
    // A press stamp: knob on top, a stem, and a flat pad at the bottom (the pressing end), which reaches
    // the canvas foot so that the stamp set down on the lash case stands on its rim.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    pathEllipse(a.cr, w / 2, h * 0.14, w * 0.3, h * 0.12);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, w * 0.4, h * 0.22, w * 0.2, h * 0.52, w * 0.08);
    a.pen.body(lighten(a.base(), 0.3), lw);
    pathRoundRect(a.cr, w * 0.08, h * 0.72, w * 0.84, h * 0.24, h * 0.08);
    a.pen.body(darken(a.base(), 0.1), lw);
    pathRoundRect(a.cr, w * 0.14, h * 0.9, w * 0.72, h * 0.1 - lw, h * 0.03);
    setColour(a.cr, lighten(a.base(), 0.5));
    cairo_fill(a.cr);
    a.pen.gloss(w * 0.4, h * 0.09, w * 0.1, h * 0.04);
}

void draw_polisher(Art& a) {
    // A round buffing pad with a handle on top; soft sparkles around it.
    const double lw = a.line();
    pathRoundRect(a.cr, a.w * 0.36, a.h * 0.05, a.w * 0.28, a.h * 0.5, a.w * 0.12);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, a.w / 2, a.h * 0.7, a.w * 0.44, a.h * 0.24);
    a.pen.body({1, 0.97, 0.98}, lw);
    pathEllipse(a.cr, a.w / 2, a.h * 0.78, a.w * 0.36, a.h * 0.12);
    setColour(a.cr, lighten(a.base(), 0.55));
    cairo_fill(a.cr);
    a.pen.glint(a.w * 0.15, a.h * 0.45, a.minSide() * 0.09);
    a.pen.glint(a.w * 0.85, a.h * 0.5, a.minSide() * 0.07);
}

void draw_paintbrush(Art& a) {
    // An artist's brush standing diagonally: coloured tip at the lower left, handle to the upper right. The
    // tip reaches 12 px from the left edge, where the nail level lets its colour drops fall from it.
    const double lw = a.line();
    const double len = std::hypot(a.w, a.h) * 0.86;
    const double t = a.minSide() * 0.24;
    const double reach = len * 0.49;  // centre to tip
    cairo_save(a.cr);
    cairo_translate(a.cr, a.w / 2, a.h / 2);
    cairo_rotate(a.cr, std::asin(std::clamp((a.w / 2 - 12) / reach, 0.0, 1.0)));
    pathRoundRect(a.cr, -t * 0.35, -len * 0.5, t * 0.7, len * 0.62, t * 0.3);
    a.pen.body({0.55, 0.42, 0.85}, lw);
    pathRoundRect(a.cr, -t * 0.45, len * 0.1, t * 0.9, len * 0.12, t * 0.1);
    a.pen.body(kSteel, lw);
    cairo_move_to(a.cr, -t * 0.45, len * 0.22);
    cairo_curve_to(a.cr, -t * 0.6, len * 0.34, -t * 0.2, len * 0.46, 0, len * 0.49);
    cairo_curve_to(a.cr, t * 0.2, len * 0.46, t * 0.6, len * 0.34, t * 0.45, len * 0.22);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    a.pen.gloss(-t * 0.1, -len * 0.3, t * 0.12, len * 0.12);
    cairo_restore(a.cr);
}

}  // namespace assetgen
