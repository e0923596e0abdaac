// Kitchen things: bowls (back, contents, front rim that line up), stove, oven, machine, cakes, dough,
// bags, plates, eggs, blender, trays, jars, mortar and lollipops.
#include <algorithm>
#include <cmath>

#include "art_kinds.h"

namespace assetgen {
namespace {

// Bowl geometry shared by the back, front and contents images (all drawn on the same canvas size).
// A deep bowl has its rim near the top of the canvas; a shallow one (a dish) sits in the lower part of
// its canvas with the rim low, so that contents placed near the canvas foot show above the front edge.
struct BowlShape {
    double cx, rimY, rx, ry, bottom;
};
BowlShape bowlShape(double w, double h, bool shallow) {
    if (shallow) return {w / 2, h * 0.68, w * 0.47, h * 0.12, h * 0.97};
    return {w / 2, h * 0.3, w * 0.47, h * 0.15, h * 0.93};
}

void bowlBodyPath(cairo_t* cr, const BowlShape& b) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, b.cx - b.rx, b.rimY);
    cairo_curve_to(cr, b.cx - b.rx, b.bottom - (b.bottom - b.rimY) * 0.2, b.cx - b.rx * 0.5, b.bottom, b.cx, b.bottom);
    cairo_curve_to(cr, b.cx + b.rx * 0.5, b.bottom, b.cx + b.rx, b.bottom - (b.bottom - b.rimY) * 0.2, b.cx + b.rx,
                   b.rimY);
}

// Pores, sprinkles or bubbles scattered over an ellipse.
void speckle(Art& a, double cx, double cy, double rx, double ry, int count, Rgb c, double size, double alpha) {
    for (int i = 0; i < count; ++i) {
        const double ang = a.rng.range(0, 2 * M_PI), d = std::sqrt(a.rng.unit());
        pathEllipse(a.cr, cx + std::cos(ang) * rx * d, cy + std::sin(ang) * ry * d, size * a.rng.range(0.6, 1.2),
                    size * a.rng.range(0.5, 1.0));
        setColour(a.cr, c, alpha);
        cairo_fill(a.cr);
    }
}

// For contents that a level draws over a deep bowl's front wall (454 x 280) rather than behind it: clips
// the canvas to what lies above the front lip, the contents' centre being at (px, py) from the bowl's
// lower-left corner. Returns the depth of the visible band at the canvas's centre line, in pixels.
double clipAboveFrontLip(Art& a, double px, double py) {
    const double bw = 454, bh = 280;
    const BowlShape b = bowlShape(bw, bh, false);
    const double lip = a.pen.lineFor(bh) * 1.1;              // the upper half of the front's lip stroke
    const double ox = px - a.w / 2, oy = bh - py - a.h / 2;  // canvas origin in the bowl's pixels, y down
    auto lipY = [&](double x) {
        const double t = std::clamp((x + ox - b.cx) / b.rx, -1.0, 1.0);
        return b.rimY + b.ry * std::sqrt(1 - t * t) - lip - oy;
    };
    cairo_move_to(a.cr, 0, 0);
    for (int i = 0; i <= 40; ++i) cairo_line_to(a.cr, a.w * i / 40, lipY(a.w * i / 40));
    cairo_line_to(a.cr, a.w, 0);
    cairo_close_path(a.cr);
    cairo_clip(a.cr);
    return lipY(a.w / 2);
}

}  // namespace

void draw_bowl_back(Art& a) {
    // Variant "shallow" for a dish.
    const BowlShape b = bowlShape(a.w, a.h, a.field(0) == "shallow");
    const double lw = a.line();
    a.pen.groundShadow(b.cx, b.bottom, b.rx * 0.8, a.h * 0.05);
    bowlBodyPath(a.cr, b);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, b.cx, b.rimY, b.rx, b.ry);
    a.pen.body(lighten(a.base(), 0.3), lw);
    pathEllipse(a.cr, b.cx, b.rimY + b.ry * 0.08, b.rx * 0.92, b.ry * 0.8);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.rimY - b.ry, 0, b.rimY + b.ry);
    const Rgb in = darken(a.base(), 0.25), in2 = lighten(a.base(), 0.1);
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, in2.r, in2.g, in2.b);
    cairo_set_source(a.cr, g);
    cairo_fill(a.cr);
    cairo_pattern_destroy(g);
}

void draw_bowl_front(Art& a) {
    // Only the front wall below the rim's front edge, so contents show above it. Variant "band:H[:shallow]"
    // draws just the bottom band of a bowl H pixels tall (the band image is then placed at the bowl's foot).
    BowlShape b = bowlShape(a.w, a.h, false);
    if (a.field(0) == "band") {
        const double full = a.number(1, static_cast<int>(a.h));
        const double shift = a.h - full;
        b = bowlShape(a.w, full, a.field(2) == "shallow");
        b.rimY += shift;
        b.bottom += shift;
    }
    const double lw = a.line();
    cairo_new_sub_path(a.cr);
    cairo_save(a.cr);
    cairo_translate(a.cr, b.cx, b.rimY);
    cairo_scale(a.cr, b.rx, b.ry);
    cairo_arc_negative(a.cr, 0, 0, 1, M_PI, 0);
    cairo_restore(a.cr);
    cairo_line_to(a.cr, b.cx + b.rx, b.rimY);
    cairo_curve_to(a.cr, b.cx + b.rx, b.bottom - (b.bottom - b.rimY) * 0.2, b.cx + b.rx * 0.5, b.bottom, b.cx,
                   b.bottom);
    cairo_curve_to(a.cr, b.cx - b.rx * 0.5, b.bottom, b.cx - b.rx, b.bottom - (b.bottom - b.rimY) * 0.2, b.cx - b.rx,
                   b.rimY);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    // Rim lip along the front edge and a band of hearts.
    cairo_save(a.cr);
    cairo_translate(a.cr, b.cx, b.rimY);
    cairo_scale(a.cr, b.rx, b.ry);
    cairo_arc_negative(a.cr, 0, 0, 1, M_PI, 0);
    cairo_restore(a.cr);
    a.pen.stroke(lighten(a.base(), 0.45), lw * 2.2);
    for (int i = 0; i < 5; ++i) {
        const double x = b.cx + (i - 2) * b.rx * 0.36;
        const double y = b.rimY + b.ry + (b.bottom - b.rimY - b.ry) * 0.45 - std::abs(i - 2) * a.h * 0.02;
        pathHeart(a.cr, x, y, a.minSide() * 0.1);
        setColour(a.cr, {1, 1, 1}, 0.8);
        cairo_fill(a.cr);
    }
    a.pen.gloss(b.cx - b.rx * 0.55, b.rimY + (b.bottom - b.rimY) * 0.45, b.rx * 0.08, (b.bottom - b.rimY) * 0.22, 0.6);
}

void draw_bowl_fill(Art& a) {
    // Contents seen above a bowl's rim: a mound whose texture the variant picks.
    // marshmallow | dough | flour | mix:frame | melt:frame | water | liquid | batter:frame | cake | candy | powder
    // "...:over:X:Y" in fields 4..6: the level draws them over the bowl's front wall, centred at (X, Y).
    const std::string kind = a.field(0);
    const int frame = a.number(1, 1);
    const double lw = a.line();
    const double cx = a.w / 2;
    const Rgb c = a.base();
    const double visible = a.field(4) == "over" ? clipAboveFrontLip(a, a.number(5), a.number(6)) : a.h;
    if (kind == "marshmallow" || kind == "candy") {
        // Little cylinders piled up. Marshmallows heap into a peak whose top row touches the top of the
        // canvas, since the bowl's front rim hides all but the upper 30 or so pixels (and rows lower down
        // would poke out below the bowl's curving sides); the candy sits in an open pan and keeps its low
        // pile. Rows are drawn from the back (top) so nearer pieces overlap.
        const bool heap = kind == "marshmallow";
        const int rows = 3;
        const double pieceW = a.w * (heap ? 0.16 : 0.14), pieceH = a.h * 0.24;
        for (int row = rows - 1; row >= 0; --row) {
            const int n = heap ? 5 - row : 6 - row;
            for (int i = 0; i < n; ++i) {
                const double x = cx + (i - (n - 1) / 2.0) * a.w * 0.15 + a.rng.range(-4, 4);
                const double y = heap ? pieceH / 2 + lw + (rows - 1 - row) * a.h * 0.16 + a.rng.range(0, 3)
                                      : a.h * (0.78 - row * 0.2) + a.rng.range(-3, 3);
                const Rgb mc =
                    heap ? (a.rng.below(2) ? Rgb{1, 0.97, 0.97} : lighten(c, 0.3)) : paletteColour(a.rng.below(7) + 1);
                pathRoundRect(a.cr, x - pieceW / 2, y - pieceH / 2, pieceW, pieceH, a.w * 0.05);
                a.pen.body(mc, lw * 0.7);
                if (heap) a.pen.gloss(x - pieceW * 0.15, y - pieceH * 0.2, pieceW * 0.2, pieceH * 0.12, 0.7);
            }
        }
        return;
    }
    // Mound body: a dome whose crown reaches the top of the canvas, since the bowl's front rim hides the
    // lower part; liquids stand a little lower, with a flat surface.
    const bool liquid = kind == "water" || kind == "liquid" || kind == "melt";
    const double crown = liquid ? a.h * 0.14 : lw * 1.5;
    // Its foot is narrower than its middle, as the bowl's sides are, so it stays inside the bowl's walls.
    cairo_move_to(a.cr, a.w * 0.2, a.h - lw);
    cairo_curve_to(a.cr, a.w * 0.04, a.h - lw, lw, a.h * 0.7, lw, crown + (a.h - crown) * 0.45);
    cairo_curve_to(a.cr, lw, crown + (a.h - crown) * 0.1, cx - a.w * 0.3, crown, cx, crown);
    cairo_curve_to(a.cr, cx + a.w * 0.3, crown, a.w - lw, crown + (a.h - crown) * 0.1, a.w - lw,
                   crown + (a.h - crown) * 0.45);
    cairo_curve_to(a.cr, a.w - lw, a.h * 0.7, a.w * 0.96, a.h - lw, a.w * 0.8, a.h - lw);
    cairo_close_path(a.cr);
    a.pen.body(c, lw);
    if (liquid) {
        pathEllipse(a.cr, cx, a.h * 0.3, a.w * 0.44, a.h * 0.14);
        setColour(a.cr, lighten(c, 0.35), 0.9);
        cairo_fill(a.cr);
        if (kind == "melt")
            speckle(a, cx + (frame - 2) * a.w * 0.06, a.h * 0.3, a.w * 0.36, a.h * 0.1, 6 + frame * 2, {1, 1, 1},
                    a.h * 0.04, 0.7);
        a.pen.gloss(cx - a.w * 0.18, a.h * 0.26, a.w * 0.12, a.h * 0.05, 0.7);
        return;
    }
    if (kind == "mix" || kind == "batter") {
        // A swirl that turns a little with every frame; the last frame is smooth.
        const int frames = a.number(2, 4);
        // The swirl lies on the part of the surface that shows.
        const double sy = std::min(a.h * 0.4, visible * 0.5), squash = std::min(0.35, visible / a.w);
        if (frame < frames) {
            cairo_save(a.cr);
            cairo_translate(a.cr, cx, sy);
            cairo_scale(a.cr, 1, squash);
            for (int t = 0; t < 60; ++t) {
                const double ang = t * 0.25 + frame * 1.3;
                const double r = a.w * 0.4 * t / 60;
                if (t == 0)
                    cairo_move_to(a.cr, 0, 0);
                else
                    cairo_line_to(a.cr, std::cos(ang) * r, std::sin(ang) * r);
            }
            cairo_restore(a.cr);
            a.pen.stroke(a.field(3) == "" ? Rgb{1, 1, 1} : parseHex(a.field(3)), lw * 1.4, 0.8);
        }
        speckle(a, cx, sy, a.w * 0.36, std::min(a.h * 0.18, visible * 0.4), 6, lighten(c, 0.5), a.h * 0.03, 0.7);
        a.pen.gloss(cx - a.w * 0.2, std::min(a.h * 0.22, visible * 0.3), a.w * 0.1, a.h * 0.05, 0.6);
        return;
    }
    // Dough, flour, powder, cake: pores and a dusting.
    speckle(a, cx, a.h * 0.45, a.w * 0.34, a.h * 0.3, 22, darken(c, 0.15), a.h * 0.025, 0.6);
    if (kind == "flour" || kind == "powder")
        speckle(a, cx, a.h * 0.35, a.w * 0.36, a.h * 0.25, 30, {1, 1, 1}, a.h * 0.03, 0.9);
    a.pen.gloss(cx - a.w * 0.15, a.h * 0.2, a.w * 0.12, a.h * 0.06, 0.6);
}

void draw_stove(Art& a) {
    // A cooker seen from the front: top plate with one burner ring, front panel with two knob sockets.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w / 2, h * 0.96, w * 0.45, h * 0.04);
    pathRoundRect(a.cr, lw, h * 0.3, w - 2 * lw, h * 0.66, w * 0.05);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, w * 0.02, h * 0.18, w * 0.96, h * 0.16, w * 0.04);
    a.pen.body({0.75, 0.78, 0.85}, lw);
    pathEllipse(a.cr, w * 0.5, h * 0.24, w * 0.2, h * 0.05);
    a.pen.stroke({0.3, 0.3, 0.38}, lw * 1.6);
    // Knob sockets where the button sprites are placed (their centres, from the bottom-left corner).
    for (const Pt& k : {Pt{240, 105}, Pt{343, 107}}) {
        pathEllipse(a.cr, k.x * w / 600, h - k.y * h / 400, w * 0.075, w * 0.075);
        setColour(a.cr, darken(a.base(), 0.3), 0.6);
        cairo_fill(a.cr);
    }
    pathRoundRect(a.cr, w * 0.1, h * 0.4, w * 0.8, h * 0.12, h * 0.05);
    setColour(a.cr, lighten(a.base(), 0.4), 0.9);
    cairo_fill(a.cr);
    a.pen.gloss(w * 0.25, h * 0.36, w * 0.12, h * 0.02);
}

void draw_knob(Art& a) {
    // A round knob with a pointer; "on" turns the pointer and adds a lit ring.
    const bool on = a.field(0) == "on";
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2, r = a.minSide() * 0.42;
    if (on) a.pen.glow(cx, cy, a.minSide() * 0.5, {0.5, 1, 0.5}, 0.7);
    pathEllipse(a.cr, cx, cy, r, r);
    a.pen.body(a.base(), lw);
    const double ang = on ? -0.3 : -M_PI / 2 - 0.9;
    cairo_move_to(a.cr, cx, cy);
    cairo_line_to(a.cr, cx + std::cos(ang) * r * 0.75, cy + std::sin(ang) * r * 0.75);
    a.pen.stroke({1, 1, 1}, a.minSide() * 0.12);
    a.pen.gloss(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.15);
}

void draw_oven(Art& a) {
    // A toy oven: the baking opening on the left, a control panel on the right with sockets where the
    // switch and the knob sprites sit (their centres, from the lower-left corner). The closed door
    // (260 x 230, set down 92 left of and 70 below the oven's centre) covers x 8..268, y 135..365 of this
    // 460 x 360 canvas, so the opening lies inside that box and the body reaches down to the door's foot.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const double sx = w / 460, sy = h / 360;
    a.pen.groundShadow(w / 2, h - lw, w * 0.45, h * 0.03);
    pathRoundRect(a.cr, lw, h * 0.08, w - 2 * lw, h * 0.92 - lw, w * 0.06);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, w * 0.04, lw, w * 0.92, h * 0.12, w * 0.04);
    a.pen.body(lighten(a.base(), 0.35), lw);
    // The opening and its racks, 12 px inside the door's box.
    const double ox = 20 * sx, oy = 147 * sy, ow = 236 * sx, oh = h - 12 * sy - oy;
    pathRoundRect(a.cr, ox, oy, ow, oh, w * 0.04);
    setColour(a.cr, {0.3, 0.18, 0.16});
    cairo_fill(a.cr);
    a.pen.glow(ox + ow / 2, oy + oh * 0.55, ow * 0.55, {1, 0.6, 0.2}, 0.55);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(a.cr, ox + 8 * sx, oy + oh * (0.4 + i * 0.3));
        cairo_line_to(a.cr, ox + ow - 8 * sx, oy + oh * (0.4 + i * 0.3));
        a.pen.stroke({0.75, 0.75, 0.8}, lw * 0.7);
    }
    // A timer display above the door, with three little hearts.
    pathRoundRect(a.cr, 34 * sx, 60 * sy, 208 * sx, 50 * sy, 14 * sy);
    a.pen.body(lighten(a.base(), 0.5), lw * 0.8);
    for (int i = 0; i < 3; ++i) {
        pathHeart(a.cr, (98 + i * 40) * sx, 85 * sy, 22 * sx);
        setColour(a.cr, paletteColour(i + 1), 0.9);
        cairo_fill(a.cr);
    }
    pathRoundRect(a.cr, w * 0.66, h * 0.2, w * 0.3, h * 0.72, w * 0.04);
    setColour(a.cr, lighten(a.base(), 0.45), 0.9);
    cairo_fill(a.cr);
    for (const Pt& k : {Pt{380, 279}, Pt{382, 223}}) {
        pathEllipse(a.cr, k.x * sx, h - k.y * sy, w * 0.07, w * 0.07);
        setColour(a.cr, darken(a.base(), 0.3), 0.5);
        cairo_fill(a.cr);
    }
    for (int i = 0; i < 3; ++i) {
        pathEllipse(a.cr, w * (0.74 + i * 0.07), h * 0.84, w * 0.02, w * 0.02);
        setColour(a.cr, paletteColour(i + 3));
        cairo_fill(a.cr);
    }
    a.pen.gloss(w * 0.25, h * 0.12, w * 0.12, h * 0.02);
}

void draw_oven_door(Art& a) {
    // Door frames 1..3: closed, swinging down, open (the door foreshortens as it drops).
    const int frame = a.number(0, 1);
    const double lw = a.line();
    const double open = (frame - 1) / 2.0;
    const double dh = a.h * (1 - 0.8 * open);
    const double y0 = a.h - dh;
    pathRoundRect(a.cr, lw, y0 + lw, a.w - 2 * lw, dh - 2 * lw, a.w * 0.05);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, a.w * 0.14, y0 + dh * 0.2, a.w * 0.72, dh * 0.6, a.w * 0.05);
    setColour(a.cr, {0.55, 0.75, 0.95}, 0.65);
    cairo_fill(a.cr);
    pathRoundRect(a.cr, a.w * 0.3, y0 + dh * 0.06, a.w * 0.4, std::max(6.0, dh * 0.08), 4);
    a.pen.body({0.85, 0.85, 0.9}, lw * 0.7);
    a.pen.gloss(a.w * 0.3, y0 + dh * 0.35, a.w * 0.08, dh * 0.12, 0.6);
}

void draw_machine(Art& a) {
    // A flour sifter: hopper on top, round drum in the middle, spout at the bottom.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    pathPolygon(a.cr, {{w * 0.12, h * 0.06}, {w * 0.88, h * 0.06}, {w * 0.7, h * 0.3}, {w * 0.3, h * 0.3}});
    a.pen.body(lighten(a.base(), 0.2), lw);
    pathEllipse(a.cr, w * 0.5, h * 0.06, w * 0.38, h * 0.04);
    a.pen.body({1, 1, 1}, lw * 0.7);
    pathEllipse(a.cr, w * 0.5, h * 0.55, w * 0.4, h * 0.28);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, w * 0.5, h * 0.55, w * 0.18, h * 0.13);
    a.pen.body(lighten(a.base(), 0.45), lw * 0.8);
    pathPolygon(a.cr, {{w * 0.38, h * 0.8}, {w * 0.62, h * 0.8}, {w * 0.56, h * 0.97}, {w * 0.44, h * 0.97}});
    a.pen.body(darken(a.base(), 0.15), lw);
    a.pen.gloss(w * 0.35, h * 0.42, w * 0.1, h * 0.05);
}

void draw_crank(Art& a) {
    // A crank arm whose pivot is at the bottom centre (its anchor) and knob at the top.
    const double lw = a.line();
    pathRoundRect(a.cr, a.w * 0.36, a.h * 0.2, a.w * 0.28, a.h * 0.76, a.w * 0.12);
    a.pen.body({0.8, 0.8, 0.86}, lw);
    pathEllipse(a.cr, a.w / 2, a.h * 0.16, a.w * 0.44, a.w * 0.44 * 0.9);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, a.w / 2, a.h - a.w * 0.2, a.w * 0.18, a.w * 0.18);
    a.pen.body({0.6, 0.6, 0.7}, lw);
    a.pen.gloss(a.w * 0.4, a.h * 0.1, a.w * 0.12, a.w * 0.08);
}

void draw_cake(Art& a) {
    // A round cake layer seen slightly from above: top ellipse and a side with a jam line.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const double ry = h * 0.22;
    a.pen.groundShadow(w / 2, h - ry * 0.5, w * 0.46, ry * 0.4);
    cairo_move_to(a.cr, lw, ry + lw);
    cairo_line_to(a.cr, lw, h - ry - lw);
    cairo_curve_to(a.cr, lw, h + ry * 0.3, w - lw, h + ry * 0.3, w - lw, h - ry - lw);
    cairo_line_to(a.cr, w - lw, ry + lw);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    cairo_move_to(a.cr, lw * 2, h * 0.62);
    cairo_curve_to(a.cr, w * 0.3, h * 0.78, w * 0.7, h * 0.78, w - lw * 2, h * 0.62);
    a.pen.stroke(a.field(0) == "" ? Rgb{0.95, 0.4, 0.5} : parseHex(a.field(0)), lw * 1.8);
    pathEllipse(a.cr, w / 2, ry + lw, w / 2 - lw, ry);
    a.pen.body(lighten(a.base(), 0.25), lw);
    speckle(a, w / 2, ry + lw, w * 0.42, ry * 0.7, 20, darken(a.base(), 0.15), 2.5, 0.7);
}

namespace {

// The cake box of the toolbox level: the two cream-covered layers become one tall round frosted cake
// that holds the lipstick and blush on its lid and the decorations on its front. Drawn in the cream
// image's 500 x 580 canvas (x, y in px from the top-left): the lid's centre (250, 140) is where the
// lipstick stands, the front wall runs down to y 520 and hides both cake layers (x 61..441).
void drawCakeBox(Art& a) {
    const double lw = a.line();
    const double w = a.w;
    const double cx = w / 2, lidY = 140, rx = w * 0.43, ry = 72, footY = 470, footRy = 50;
    const Rgb cream = a.base(), icing = lighten(a.base(), 0.55);
    a.pen.groundShadow(cx, footY + footRy, rx * 0.95, 16, 0.25);
    // Front wall: straight sides between the lid and the rounded foot.
    cairo_move_to(a.cr, cx - rx, lidY);
    cairo_line_to(a.cr, cx - rx, footY);
    cairo_curve_to(a.cr, cx - rx, footY + footRy * 1.33, cx + rx, footY + footRy * 1.33, cx + rx, footY);
    cairo_line_to(a.cr, cx + rx, lidY);
    cairo_close_path(a.cr);
    a.pen.body(cream, lw);
    // Soft polka dots on the wall.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 6; ++i) {
            const double x = cx - rx + rx * (0.2 + i * 0.32 + (row % 2) * 0.16), y = lidY + 120 + row * 80;
            if (x > cx + rx - 20) continue;
            pathEllipse(a.cr, x, y, 9, 8);
            setColour(a.cr, {1, 1, 1}, 0.55);
            cairo_fill(a.cr);
        }
    // Icing poured over the lid, running down the wall in rounded drips.
    const int drips = 9;
    cairo_move_to(a.cr, cx - rx, lidY);
    for (int i = 0; i < drips; ++i) {
        const double t0 = static_cast<double>(i) / drips, t1 = static_cast<double>(i + 1) / drips;
        const double x0 = cx - rx + 2 * rx * t0, x1 = cx - rx + 2 * rx * t1;
        const double edge0 = lidY + ry * std::sin(M_PI * t0) + 18, edge1 = lidY + ry * std::sin(M_PI * t1) + 18;
        const double len = a.rng.range(22, 62);
        cairo_curve_to(a.cr, x0, edge0 + len, x1, edge1 + len, x1, edge1);
    }
    cairo_line_to(a.cr, cx + rx, lidY);
    cairo_close_path(a.cr);
    a.pen.body(icing, lw);
    // The lid, with a ring of piped rosettes round its back edge and sprinkles.
    pathEllipse(a.cr, cx, lidY, rx, ry);
    a.pen.body(lighten(icing, 0.3), lw);
    for (int i = 0; i < 7; ++i) {
        const double ang = M_PI * (1.05 + i * 0.15);
        pathFlower(a.cr, cx + std::cos(ang) * rx * 0.84, lidY + std::sin(ang) * ry * 0.72, 17, 5);
        a.pen.body(cream, lw * 0.7);
    }
    for (int i = 0; i < 22; ++i) {
        const double ang = a.rng.range(0, 2 * M_PI), d = std::sqrt(a.rng.unit());
        const double x = cx + std::cos(ang) * rx * 0.7 * d, y = lidY + 8 + std::sin(ang) * ry * 0.5 * d;
        cairo_move_to(a.cr, x, y);
        cairo_line_to(a.cr, x + a.rng.range(-6, 6), y + a.rng.range(-3, 3));
        a.pen.stroke(paletteColour(a.rng.below(7) + 1), 4);
    }
    // It is a box: the lid's seam runs round the wall under the drips, with a gold clasp across it at the
    // front (below the centre decoration's place).
    const double seamY = lidY + 95;
    cairo_move_to(a.cr, cx - rx + lw, seamY);
    cairo_curve_to(a.cr, cx - rx * 0.5, seamY + ry * 1.3, cx + rx * 0.5, seamY + ry * 1.3, cx + rx - lw, seamY);
    a.pen.stroke(darken(cream, 0.25), lw * 0.9, 0.8);
    const double claspY = seamY + ry * 0.97;
    pathRoundRect(a.cr, cx - 20, claspY - 24, 40, 48, 10);
    a.pen.body({1.0, 0.82, 0.4}, lw * 0.8);
    pathHeart(a.cr, cx, claspY + 2, 16);
    setColour(a.cr, darken({1.0, 0.82, 0.4}, 0.35));
    cairo_fill(a.cr);
    a.pen.gloss(cx - 9, claspY - 14, 4, 6, 0.8);
    // A bead border piped along the foot.
    for (int i = 0; i <= 14; ++i) {
        const double t = static_cast<double>(i) / 14;
        const double x = cx - rx + 2 * rx * t, y = footY + footRy * std::sin(M_PI * t) - 4;
        pathEllipse(a.cr, x, y, 17, 14);
        a.pen.body(icing, lw * 0.7);
    }
    a.pen.gloss(cx - rx * 0.55, lidY + 190, 14, 70, 0.45);
    a.pen.gloss(cx - rx * 0.4, lidY - ry * 0.3, rx * 0.25, ry * 0.18, 0.6);
}

}  // namespace

void draw_cream(Art& a) {
    // Cream icing over a cake layer: a thick top with drips down the side. Variant "full" covers a whole cake,
    // "box" makes the frosted cake box.
    if (a.field(0) == "box") {
        drawCakeBox(a);
        return;
    }
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const bool full = a.field(0) == "full";
    const double ry = full ? h * 0.16 : h * 0.24;
    const double dripBase = full ? h * 0.35 : h * 0.55;
    cairo_move_to(a.cr, lw, ry);
    const int drips = 7;
    cairo_line_to(a.cr, lw, dripBase);
    for (int i = 0; i < drips; ++i) {
        const double x0 = lw + (w - 2 * lw) * i / drips, x1 = lw + (w - 2 * lw) * (i + 1) / drips;
        const double len = (full ? h * 0.45 : h * 0.3) * a.rng.range(0.45, 1.0);
        const double sag = std::sin(M_PI * (i + 0.5) / drips) * h * 0.08;
        cairo_curve_to(a.cr, x0, dripBase + sag + len, x1, dripBase + sag + len, x1, dripBase + sag);
    }
    cairo_line_to(a.cr, w - lw, ry);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, w / 2, ry + lw, w / 2 - lw, ry);
    a.pen.body(lighten(a.base(), 0.3), lw);
    if (full) {
        // Rosettes and sprinkles on the cream cake.
        for (int i = 0; i < 5; ++i) {
            pathFlower(a.cr, w * (0.2 + i * 0.15), ry * 1.1, h * 0.05, 5);
            a.pen.body(lighten(a.base(), 0.1), lw * 0.7);
        }
        for (int i = 0; i < 25; ++i) {
            const double x = a.rng.range(w * 0.1, w * 0.9), y = a.rng.range(ry * 0.5, ry * 1.6);
            cairo_move_to(a.cr, x, y);
            cairo_line_to(a.cr, x + a.rng.range(-5, 5), y + a.rng.range(-3, 3));
            a.pen.stroke(paletteColour(a.rng.below(7) + 1), 3.5);
        }
    }
    a.pen.gloss(w * 0.3, ry * 0.8, w * 0.15, ry * 0.25, 0.6);
}

void draw_snack_bag(Art& a) {
    // A pillow bag with crimped edges; frame 2 has its top-right corner cut off.
    const bool cut = a.number(0, 1) == 2;
    const double lw = a.line();
    const double w = a.w, h = a.h;
    std::vector<Pt> outline = {{w * 0.05, h * 0.08}, {w * 0.95, h * 0.08}, {w * 0.92, h * 0.95}, {w * 0.08, h * 0.95}};
    if (cut)
        outline = {{w * 0.05, h * 0.08},
                   {w * 0.55, h * 0.08},
                   {w * 0.95, h * 0.24},
                   {w * 0.92, h * 0.95},
                   {w * 0.08, h * 0.95}};
    pathPolygon(a.cr, outline);
    a.pen.body(a.base(), lw);
    pathRoundRect(a.cr, w * 0.18, h * 0.35, w * 0.64, h * 0.42, w * 0.12);
    a.pen.body({1, 1, 1}, lw * 0.7);
    for (int i = 0; i < 6; ++i) {
        pathRoundRect(a.cr, w * (0.25 + (i % 3) * 0.17), h * (0.42 + (i / 3) * 0.16), w * 0.12, h * 0.11, w * 0.04);
        a.pen.body(i % 2 ? Rgb{1, 0.8, 0.88} : Rgb{0.99, 0.97, 0.97}, lw * 0.5);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = w * (0.08 + i * 0.085);
        if (cut && x > w * 0.55) break;
        cairo_move_to(a.cr, x, h * 0.09);
        cairo_line_to(a.cr, x, h * 0.16);
        a.pen.stroke(a.tones().outline, lw * 0.6, 0.6);
    }
    a.pen.gloss(w * 0.25, h * 0.22, w * 0.08, h * 0.06);
}

void draw_bag_strip(Art& a) {
    // The cut-off corner strip of the snack bag.
    const double lw = a.line();
    pathPolygon(a.cr, {{lw, lw}, {a.w - lw, a.h * 0.4}, {a.w - lw, a.h - lw}, {lw, a.h * 0.4}});
    a.pen.body(a.base(), lw);
}

void draw_dough(Art& a) {
    // A soft dough lump, or (variant "sheet:k") a rolled sheet that gets wider and flatter with k.
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2;
    if (a.field(0) == "sheet") {
        const int k = a.number(1, 1);
        std::vector<Pt> pts;
        const int n = 14;
        for (int i = 0; i < n; ++i) {
            const double ang = 2 * M_PI * i / n;
            const double wob = 1 + a.rng.range(-0.04, 0.04) / k;
            pts.push_back(
                {cx + std::cos(ang) * (a.w / 2 - lw * 2) * wob, cy + std::sin(ang) * (a.h / 2 - lw * 2) * wob});
        }
        a.pen.groundShadow(cx, cy + a.h * 0.05, a.w * 0.48, a.h * 0.45, 0.15);
        pathSmooth(a.cr, pts, true);
        a.pen.body(a.base(), lw);
        speckle(a, cx, cy, a.w * 0.38, a.h * 0.36, 18 - k * 4, darken(a.base(), 0.12), 3, 0.5);
        // "sheet:k:salt": the sheet the salt was shaken on, sprinkled with white grains.
        if (a.field(2) == "salt") speckle(a, cx, cy, a.w * 0.4, a.h * 0.38, 70, {1, 1, 1}, 2.6, 0.95);
        a.pen.gloss(cx - a.w * 0.2, cy - a.h * 0.22, a.w * 0.12, a.h * 0.06, 0.5);
        return;
    }
    a.pen.groundShadow(cx, a.h * 0.9, a.w * 0.42, a.h * 0.08);
    std::vector<Pt> pts;
    const int n = 10;
    for (int i = 0; i < n; ++i) {
        const double ang = 2 * M_PI * i / n;
        const double r = a.rng.range(0.92, 1.0);
        pts.push_back(
            {cx + std::cos(ang) * (a.w / 2 - lw * 2) * r, cy + a.h * 0.05 + std::sin(ang) * (a.h * 0.42) * r});
    }
    pathSmooth(a.cr, pts, true);
    a.pen.body(a.base(), lw);
    speckle(a, cx, cy, a.w * 0.34, a.h * 0.3, 14, darken(a.base(), 0.12), 3, 0.5);
    a.pen.gloss(cx - a.w * 0.15, cy - a.h * 0.2, a.w * 0.14, a.h * 0.08);
}

void draw_mitt_hand(Art& a) {
    // A kneading hand in a kitchen glove, palm down; "right" mirrors the left one.
    const double lw = a.line();
    cairo_save(a.cr);
    if (a.field(0) == "right") {
        cairo_translate(a.cr, a.w, 0);
        cairo_scale(a.cr, -1, 1);
    }
    const double w = a.w, h = a.h;
    // The glove's flared cuff, joined to the back of the hand at the wrist.
    cairo_move_to(a.cr, w * 0.36, h * 0.3);
    cairo_line_to(a.cr, w * 0.08, h * 0.18);
    cairo_curve_to(a.cr, w * 0.02, h * 0.4, w * 0.02, h * 0.58, w * 0.08, h * 0.76);
    cairo_line_to(a.cr, w * 0.36, h * 0.62);
    cairo_close_path(a.cr);
    a.pen.body({0.55, 0.75, 1.0}, lw);
    pathEllipse(a.cr, w * 0.58, h * 0.45, w * 0.3, h * 0.25);
    a.pen.body(a.base(), lw);
    for (int i = 0; i < 4; ++i) {
        pathRoundRect(a.cr, w * (0.66 + i * 0.0), h * (0.24 + i * 0.1), w * 0.3, h * 0.09, h * 0.045);
        a.pen.body(a.base(), lw * 0.8);
    }
    pathRoundRect(a.cr, w * 0.45, h * 0.14, w * 0.12, h * 0.2, w * 0.06);  // thumb
    a.pen.body(a.base(), lw * 0.8);
    a.pen.gloss(w * 0.55, h * 0.38, w * 0.1, h * 0.06);
    cairo_restore(a.cr);
}

void draw_plate(Art& a) {
    const double lw = a.line();
    a.pen.groundShadow(a.w / 2, a.h * 0.7, a.w * 0.48, a.h * 0.25);
    pathEllipse(a.cr, a.w / 2, a.h / 2, a.w / 2 - lw, a.h / 2 - lw);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, a.w / 2, a.h * 0.52, a.w * 0.36, a.h * 0.3);
    setColour(a.cr, darken(a.base(), 0.06));
    cairo_fill(a.cr);
    const int n = 14;
    for (int i = 0; i < n; ++i) {
        const double ang = 2 * M_PI * i / n;
        pathEllipse(a.cr, a.w / 2 + std::cos(ang) * a.w * 0.43, a.h / 2 + std::sin(ang) * a.h * 0.42, a.w * 0.02,
                    a.h * 0.02);
        setColour(a.cr, paletteColour(1 + i % 7), 0.8);
        cairo_fill(a.cr);
    }
}

void draw_egg(Art& a) {
    // Egg: frame 0 whole; crack frames 1..3 show the crack widening, the halves parting and the yolk falling.
    const int stage = a.number(0, 0);
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2;
    const double rx = a.w * 0.36, ry = a.h * 0.44;
    if (a.field(0) == "fried") {
        // The egg as it lies in the bowl: a wobbly white with a round yolk.
        std::vector<Pt> pts;
        for (int i = 0; i < 9; ++i) {
            const double ang = 2 * M_PI * i / 9;
            const double r = a.rng.range(0.85, 1.0);
            pts.push_back({cx + std::cos(ang) * (a.w / 2 - lw * 2) * r, cy + std::sin(ang) * (a.h / 2 - lw * 2) * r});
        }
        pathSmooth(a.cr, pts, true);
        a.pen.body({1, 1, 1}, lw);
        pathEllipse(a.cr, cx + a.w * 0.04, cy, a.minSide() * 0.26, a.minSide() * 0.24);
        a.pen.body({1.0, 0.75, 0.15}, lw);
        a.pen.gloss(cx - a.w * 0.02, cy - a.h * 0.08, a.minSide() * 0.08, a.minSide() * 0.05, 0.9);
        return;
    }
    if (stage <= 1) {
        pathEllipse(a.cr, cx, cy, rx, ry);
        a.pen.body(a.base(), lw);
        if (stage == 1) {
            cairo_move_to(a.cr, cx - rx, cy);
            for (int i = 1; i <= 6; ++i)
                cairo_line_to(a.cr, cx - rx + i * rx / 3, cy + (i % 2 ? -a.h * 0.05 : a.h * 0.04));
            a.pen.stroke(a.tones().outline, lw);
        }
        a.pen.gloss(cx - rx * 0.35, cy - ry * 0.45, rx * 0.25, ry * 0.15);
        return;
    }
    const double gap = stage == 2 ? a.h * 0.08 : a.h * 0.16;
    for (int half = 0; half < 2; ++half) {
        cairo_save(a.cr);
        cairo_translate(a.cr, cx, cy + (half == 0 ? -gap : gap));
        cairo_rotate(a.cr, half == 0 ? -0.25 : 0.25);
        cairo_new_sub_path(a.cr);
        if (half == 0)
            cairo_arc_negative(a.cr, 0, 0, rx, 0, M_PI);
        else
            cairo_arc(a.cr, 0, 0, rx, 0, M_PI);
        for (int i = 0; i <= 6; ++i) cairo_line_to(a.cr, -rx + i * rx / 3, i % 2 ? -a.h * 0.04 : a.h * 0.03);
        cairo_close_path(a.cr);
        a.pen.body(a.base(), lw);
        cairo_restore(a.cr);
    }
    pathEllipse(a.cr, cx, cy + (stage == 3 ? a.h * 0.3 : a.h * 0.02), a.w * 0.14, a.h * 0.1);
    a.pen.body({1.0, 0.78, 0.2}, lw);
}

void draw_butter(Art& a) {
    const double lw = a.line();
    a.pen.groundShadow(a.w / 2, a.h * 0.85, a.w * 0.42, a.h * 0.1);
    pathPolygon(a.cr, {{a.w * 0.08, a.h * 0.4},
                       {a.w * 0.3, a.h * 0.15},
                       {a.w * 0.92, a.h * 0.15},
                       {a.w * 0.92, a.h * 0.6},
                       {a.w * 0.7, a.h * 0.85},
                       {a.w * 0.08, a.h * 0.85}});
    a.pen.body(a.base(), lw);
    pathPolygon(a.cr,
                {{a.w * 0.08, a.h * 0.4}, {a.w * 0.3, a.h * 0.15}, {a.w * 0.92, a.h * 0.15}, {a.w * 0.7, a.h * 0.4}});
    a.pen.body(lighten(a.base(), 0.3), lw);
}

void draw_blender(Art& a) {
    // A hand (stick) blender held upright: the motor body with its button on top, a steel shaft and the
    // blade guard at the bottom, which dips into what it blends; frames spin the blades under the guard.
    const int frame = a.number(0, 1);
    const double lw = a.line();
    const double w = a.w, h = a.h;
    const Rgb steel{0.84, 0.87, 0.93};
    // Motor body: a rounded grip, wider at the top.
    cairo_move_to(a.cr, w * 0.3, h * 0.1);
    cairo_curve_to(a.cr, w * 0.3, h * 0.02, w * 0.7, h * 0.02, w * 0.7, h * 0.1);
    cairo_line_to(a.cr, w * 0.64, h * 0.42);
    cairo_line_to(a.cr, w * 0.36, h * 0.42);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, w * 0.5, h * 0.15, w * 0.07, w * 0.07);
    a.pen.body({0.5, 1, 0.6}, lw * 0.6);
    pathRoundRect(a.cr, w * 0.34, h * 0.41, w * 0.32, h * 0.05, w * 0.03);
    a.pen.body(darken(a.base(), 0.15), lw);
    // Shaft.
    pathRoundRect(a.cr, w * 0.45, h * 0.45, w * 0.1, h * 0.36, w * 0.04);
    a.pen.body(steel, lw * 0.8);
    // Blades spinning under the guard: a blur ring and two blades at the frame's angle.
    pathEllipse(a.cr, w * 0.5, h * 0.91, w * 0.2, h * 0.025);
    a.pen.stroke({1, 1, 1}, lw * 0.8, 0.7);
    for (int i = 0; i < 2; ++i) {
        const double ang = frame * 1.05 + i * M_PI;
        cairo_move_to(a.cr, w * 0.5, h * 0.91);
        cairo_line_to(a.cr, w * 0.5 + std::cos(ang) * w * 0.17, h * 0.91 + std::sin(ang) * h * 0.02);
        a.pen.stroke(darken(steel, 0.3), lw, 0.9);
    }
    // Blade guard: a steel bell with vents, open at the bottom.
    cairo_move_to(a.cr, w * 0.26, h * 0.92);
    cairo_curve_to(a.cr, w * 0.26, h * 0.8, w * 0.4, h * 0.78, w * 0.5, h * 0.78);
    cairo_curve_to(a.cr, w * 0.6, h * 0.78, w * 0.74, h * 0.8, w * 0.74, h * 0.92);
    cairo_curve_to(a.cr, w * 0.62, h * 0.89, w * 0.38, h * 0.89, w * 0.26, h * 0.92);
    cairo_close_path(a.cr);
    a.pen.body(steel, lw);
    for (const double dx : {-0.1, 0.1}) {
        pathRoundRect(a.cr, w * (0.5 + dx) - w * 0.025, h * 0.83, w * 0.05, h * 0.04, w * 0.02);
        a.pen.fill(darken(steel, 0.45), 0.8);
    }
    a.pen.gloss(w * 0.42, h * 0.22, w * 0.04, h * 0.12, 0.7);
}

void draw_tray(Art& a) {
    // A baking tin seen from above at an angle; variant "raw"/"baked" fills it.
    const double lw = a.line();
    const std::string fill = a.field(0);
    if (fill.empty()) {
        a.pen.groundShadow(a.w / 2, a.h * 0.85, a.w * 0.48, a.h * 0.12);
        pathRoundRect(a.cr, lw, a.h * 0.1, a.w - 2 * lw, a.h * 0.8, a.h * 0.2);
        a.pen.body(a.base(), lw);
        pathRoundRect(a.cr, a.w * 0.06, a.h * 0.2, a.w * 0.88, a.h * 0.6, a.h * 0.16);
        setColour(a.cr, darken(a.base(), 0.2));
        cairo_fill(a.cr);
        return;
    }
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, a.h * 0.3);
    a.pen.body(a.base(), lw);
    speckle(a, a.w / 2, a.h / 2, a.w * 0.44, a.h * 0.36, fill == "baked" ? 30 : 8,
            fill == "baked" ? darken(a.base(), 0.2) : lighten(a.base(), 0.4), 3, 0.7);
    a.pen.gloss(a.w * 0.3, a.h * 0.3, a.w * 0.15, a.h * 0.1, fill == "baked" ? 0.3 : 0.6);
}

void draw_jar(Art& a) {
    // A labelled jar or sack; variant: jar | sack | bottle | carton with a label colour.
    const std::string style = a.field(0);
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w / 2, h * 0.95, w * 0.4, h * 0.04);
    if (style == "sack") {
        cairo_move_to(a.cr, w * 0.2, h * 0.2);
        cairo_curve_to(a.cr, w * 0.05, h * 0.5, w * 0.05, h * 0.95, w * 0.5, h * 0.95);
        cairo_curve_to(a.cr, w * 0.95, h * 0.95, w * 0.95, h * 0.5, w * 0.8, h * 0.2);
        cairo_close_path(a.cr);
        a.pen.body(a.base(), lw);
        pathEllipse(a.cr, w / 2, h * 0.2, w * 0.32, h * 0.08);
        a.pen.body({1, 1, 1}, lw);
        speckle(a, w / 2, h * 0.18, w * 0.25, h * 0.05, 10, {0.9, 0.9, 0.9}, 3, 1);
    } else if (style == "carton") {
        pathPolygon(a.cr, {{w * 0.15, h * 0.3},
                           {w * 0.5, h * 0.08},
                           {w * 0.85, h * 0.3},
                           {w * 0.85, h * 0.95},
                           {w * 0.15, h * 0.95}});
        a.pen.body({1, 1, 1}, lw);
        pathRoundRect(a.cr, w * 0.15, h * 0.5, w * 0.7, h * 0.3, 6);
        a.pen.body(a.base(), lw * 0.7);
    } else {
        pathRoundRect(a.cr, w * 0.12, h * 0.22, w * 0.76, h * 0.72, w * 0.18);
        a.pen.body(style == "bottle" ? lighten(a.base(), 0.4) : Rgb{0.88, 0.95, 1.0}, lw);
        pathRoundRect(a.cr, w * 0.17, h * 0.45, w * 0.66, h * 0.45, w * 0.14);
        setColour(a.cr, a.base(), 0.9);
        cairo_fill(a.cr);
        pathRoundRect(a.cr, w * 0.2, h * 0.08, w * 0.6, h * 0.16, w * 0.08);
        a.pen.body(darken(a.base(), 0.2), lw);
        pathRoundRect(a.cr, w * 0.25, h * 0.5, w * 0.5, h * 0.2, 8);
        a.pen.body({1, 1, 1}, lw * 0.6);
    }
    a.pen.gloss(w * 0.3, h * 0.45, w * 0.05, h * 0.15, 0.6);
}

void draw_mortar(Art& a) {
    const double lw = a.line();
    const double w = a.w, h = a.h;
    a.pen.groundShadow(w / 2, h * 0.95, w * 0.4, h * 0.05);
    pathRoundRect(a.cr, w * 0.3, h * 0.82, w * 0.4, h * 0.14, h * 0.05);
    a.pen.body(darken(a.base(), 0.1), lw);
    cairo_move_to(a.cr, w * 0.04, h * 0.3);
    cairo_curve_to(a.cr, w * 0.04, h * 0.75, w * 0.25, h * 0.88, w * 0.5, h * 0.88);
    cairo_curve_to(a.cr, w * 0.75, h * 0.88, w * 0.96, h * 0.75, w * 0.96, h * 0.3);
    cairo_close_path(a.cr);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, w / 2, h * 0.3, w * 0.46, h * 0.12);
    a.pen.body(darken(a.base(), 0.3), lw);
    speckle(a, w / 2, h * 0.6, w * 0.3, h * 0.15, 12, darken(a.base(), 0.15), 3, 0.5);
}

void draw_lollipop(Art& a) {
    // A swirl lollipop on a stick; variant "crushed:k" draws candy pieces in a mortar opening (k = 1..3).
    const double lw = a.line();
    if (a.field(0) == "piece") {
        // One chunk of candy to melt: a rounded block seen a little from above, its top face lighter than its
        // front, a swirl on top and a gloss.
        const double w = a.w, h = a.h;
        pathRoundRect(a.cr, w * 0.1, h * 0.3, w * 0.8, h * 0.6, h * 0.16);
        a.pen.body(darken(a.base(), 0.12), lw);
        pathEllipse(a.cr, w / 2, h * 0.34, w * 0.38, h * 0.22);
        a.pen.body(lighten(a.base(), 0.2), lw * 0.8);
        cairo_move_to(a.cr, w * 0.3, h * 0.34);
        cairo_curve_to(a.cr, w * 0.36, h * 0.22, w * 0.62, h * 0.22, w * 0.64, h * 0.34);
        cairo_curve_to(a.cr, w * 0.62, h * 0.42, w * 0.44, h * 0.42, w * 0.46, h * 0.33);
        a.pen.stroke({1, 1, 1}, lw * 0.8, 0.85);
        a.pen.gloss(w * 0.3, h * 0.62, w * 0.05, h * 0.12, 0.6);
        return;
    }
    if (a.field(0) == "crushed") {
        const int k = a.number(1, 1);
        const int pieces = k == 1 ? 1 : k == 2 ? 6 : 18;
        for (int i = 0; i < pieces; ++i) {
            const double s = a.minSide() * (k == 1 ? 0.8 : k == 2 ? 0.32 : 0.16);
            const double x = k == 1 ? a.w / 2 : a.rng.range(s * 0.6, a.w - s * 0.6);
            const double y = k == 1 ? a.h / 2 : a.rng.range(a.h * 0.45, a.h - s * 0.5);
            cairo_save(a.cr);
            cairo_translate(a.cr, x, y);
            cairo_rotate(a.cr, a.rng.range(0, 6.28));
            if (k == 1)
                pathEllipse(a.cr, 0, 0, s / 2, s / 2);
            else
                pathPolygon(a.cr, {{-s / 2, -s / 3}, {s / 2, -s / 2}, {s / 3, s / 2}, {-s / 2, s / 3}});
            cairo_restore(a.cr);
            a.pen.body(i % 2 ? lighten(a.base(), 0.5) : a.base(), lw * 0.8);
        }
        return;
    }
    const double r = std::min(a.w * 0.46, a.h * 0.3);
    const double cx = a.w / 2, cy = r + lw;
    pathRoundRect(a.cr, cx - a.w * 0.04, cy, a.w * 0.08, a.h - cy - lw, a.w * 0.04);
    a.pen.body({1, 1, 1}, lw);
    pathEllipse(a.cr, cx, cy, r, r);
    a.pen.body(a.base(), lw);
    cairo_save(a.cr);
    pathEllipse(a.cr, cx, cy, r - lw, r - lw);
    cairo_clip(a.cr);
    for (int t = 0; t < 80; ++t) {
        const double ang = t * 0.24;
        const double rr = r * t / 80;
        if (t == 0)
            cairo_move_to(a.cr, cx, cy);
        else
            cairo_line_to(a.cr, cx + std::cos(ang) * rr, cy + std::sin(ang) * rr);
    }
    a.pen.stroke({1, 1, 1}, r * 0.12, 0.85);
    cairo_restore(a.cr);
    a.pen.gloss(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.14);
}

void draw_burner(Art& a) {
    // A small tripod stand over a tea-light burner.
    const double lw = a.line();
    const double w = a.w, h = a.h;
    for (const double x : {0.15, 0.85}) {
        cairo_move_to(a.cr, w * 0.5 + (x - 0.5) * 0.6 * w, h * 0.15);
        cairo_line_to(a.cr, w * x, h * 0.95);
        a.pen.stroke(a.tones().outline, lw * 3);
        cairo_move_to(a.cr, w * 0.5 + (x - 0.5) * 0.6 * w, h * 0.15);
        cairo_line_to(a.cr, w * x, h * 0.95);
        a.pen.stroke(a.base(), lw * 1.8);
    }
    pathEllipse(a.cr, w / 2, h * 0.15, w * 0.36, h * 0.08);
    a.pen.body(a.base(), lw);
    pathEllipse(a.cr, w / 2, h * 0.15, w * 0.26, h * 0.05);
    setColour(a.cr, darken(a.base(), 0.4));
    cairo_fill(a.cr);
}

}  // namespace assetgen
