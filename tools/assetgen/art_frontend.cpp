// Backdrops, buttons with icons, titles and captions, lights, pictures, tables and level stands.
#include <algorithm>
#include <cmath>

#include "art_kinds.h"
#include "lettering.h"

namespace assetgen {
namespace {

// The warm gold of rims, bulbs and lamp fittings on the stage.
const Rgb kGoldRim{1.0, 0.84, 0.45};

// The gradient runs from y0 to y1, but cairo_paint covers the whole clip area, so this suits full
// backdrops and not single shapes. Above y0 and below y1 the end colours simply continue. The
// context holds its own reference once the source is set, so destroying the pattern here releases
// just the local one.
void linearFill(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Scattered soft hearts, stars and dots over a backdrop.
void sprinkleMotifs(Art& a, int count, double alpha) {
    // The number of random draws depends on the outcome: a star takes one more for its rotation
    // than a heart or a dot. Changing the count, the motif choice or the order of these draws
    // therefore shifts whatever is drawn later from the same generator.
    for (int i = 0; i < count; ++i) {
        const double x = a.rng.range(0, a.w), y = a.rng.range(0, a.h);
        const double s = a.rng.range(0.02, 0.05) * a.w;
        const int m = a.rng.below(3);
        if (m == 0)
            pathHeart(a.cr, x, y, s);
        else if (m == 1)
            pathStar(a.cr, x, y, s * 0.55, s * 0.25, 5, a.rng.range(0, 1));
        else
            pathEllipse(a.cr, x, y, s * 0.3, s * 0.3);
        // Each motif is filled on its own, so where two overlap the translucent white adds up
        // instead of merging.
        setColour(a.cr, {1, 1, 1}, alpha);
        cairo_fill(a.cr);
    }
}

// Like most of the icon helpers, this just leaves a path on the context; draw_button outlines and
// fills it. The triangle's centre of mass lies about 0.06 s left of cx ((-0.32 - 0.32 + 0.45) /
// 3), which the caller offsets with a small shift to the right.
void iconPlay(cairo_t* cr, double cx, double cy, double s) {
    pathPolygon(cr, {{cx - s * 0.32, cy - s * 0.42}, {cx + s * 0.45, cy}, {cx - s * 0.32, cy + s * 0.42}});
}

// One closed outline, clockwise from the roof peak. The doorway is a notch in the bottom edge, so
// it needs no separate hole and does not depend on the fill rule.
void iconHome(cairo_t* cr, double cx, double cy, double s) {
    pathPolygon(cr, {{cx, cy - s * 0.48},
                     {cx + s * 0.5, cy - s * 0.02},
                     {cx + s * 0.34, cy - s * 0.02},
                     {cx + s * 0.34, cy + s * 0.42},
                     {cx + s * 0.1, cy + s * 0.42},
                     {cx + s * 0.1, cy + s * 0.14},
                     {cx - s * 0.1, cy + s * 0.14},
                     {cx - s * 0.1, cy + s * 0.42},
                     {cx - s * 0.34, cy + s * 0.42},
                     {cx - s * 0.34, cy - s * 0.02},
                     {cx - s * 0.5, cy - s * 0.02}});
}

// s is the nominal icon size and the offsets are fractions of it from the centre, as in the other
// icon helpers, so the shape scales without any fixed pixel sizes.
void iconNote(cairo_t* cr, double cx, double cy, double s) {
    // Two beamed quavers.
    pathEllipse(cr, cx - s * 0.26, cy + s * 0.3, s * 0.16, s * 0.12);
    pathEllipse(cr, cx + s * 0.26, cy + s * 0.22, s * 0.16, s * 0.12);
    // Both stems and the beam are a single polygon: up the left stem, along the beam, which climbs
    // by 0.1 s, down the right stem, then back along the inner edge. The stems are 0.08 s wide.
    pathPolygon(cr, {{cx - s * 0.16, cy + s * 0.3},
                     {cx - s * 0.16, cy - s * 0.3},
                     {cx + s * 0.38, cy - s * 0.4},
                     {cx + s * 0.38, cy + s * 0.22},
                     {cx + s * 0.3, cy + s * 0.22},
                     {cx + s * 0.3, cy - s * 0.22},
                     {cx - s * 0.08, cy - s * 0.14},
                     {cx - s * 0.08, cy + s * 0.3}});
}

// Differs from the other icons by painting part of itself: the two links are stroked here with
// whatever source colour is current, so the caller must set the colour first.
void iconShare(cairo_t* cr, double cx, double cy, double s) {
    const Pt a{cx + s * 0.28, cy - s * 0.3}, b{cx - s * 0.28, cy}, c{cx + s * 0.28, cy + s * 0.3};
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    // cairo_stroke clears the path, so the links are gone from it afterwards and the three dots
    // added next are what the caller outlines and fills. The line width set here stays on the
    // context until somebody changes it.
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
    for (const Pt& p : {a, b, c}) pathEllipse(cr, p.x, p.y, s * 0.15, s * 0.15);
}

void iconGear(cairo_t* cr, double cx, double cy, double s) {
    const int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = M_PI * i / teeth, a1 = M_PI * (i + 1) / teeth;
        const double r = (i % 2 == 0) ? s * 0.46 : s * 0.34;
        cairo_arc(cr, cx, cy, r, a0, a1);
    }
    cairo_close_path(cr);
    // The axle hole is a sub-path of its own, started afresh so that no line links it to the rim.
    // It runs the opposite way round, which leaves it open under the winding rule as well as under
    // even-odd.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, s * 0.15, 2 * M_PI, 0);
    cairo_close_path(cr);
}

// Builds the outline alone, the left half mirroring the right. The tick cannot be part of this
// path, because draw_button fills the shape in white; it strokes the tick afterwards.
void iconShield(cairo_t* cr, double cx, double cy, double s) {
    // A shield with a tick reads as "privacy / safe" for children and parents.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.48);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.36, cx + s * 0.38, cy - s * 0.36, cx + s * 0.42, cy - s * 0.34);
    cairo_curve_to(cr, cx + s * 0.44, cy + s * 0.1, cx + s * 0.26, cy + s * 0.36, cx, cy + s * 0.5);
    cairo_curve_to(cr, cx - s * 0.26, cy + s * 0.36, cx - s * 0.44, cy + s * 0.1, cx - s * 0.42, cy - s * 0.34);
    cairo_curve_to(cr, cx - s * 0.38, cy - s * 0.36, cx - s * 0.2, cy - s * 0.36, cx, cy - s * 0.48);
    cairo_close_path(cr);
}

void iconGrid(cairo_t* cr, double cx, double cy, double s) {
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            pathRoundRect(cr, cx - s * 0.4 + i * s * 0.44, cy - s * 0.4 + j * s * 0.44, s * 0.36, s * 0.36, s * 0.08);
}

// A single outline for shaft and head: the shaft is 0.28 s thick and the head opens to 0.8 s, with
// the tip at 0.46 s to the right of the centre.
void iconArrowRight(cairo_t* cr, double cx, double cy, double s) {
    pathPolygon(cr, {{cx - s * 0.42, cy - s * 0.14},
                     {cx + s * 0.02, cy - s * 0.14},
                     {cx + s * 0.02, cy - s * 0.4},
                     {cx + s * 0.46, cy},
                     {cx + s * 0.02, cy + s * 0.4},
                     {cx + s * 0.02, cy + s * 0.14},
                     {cx - s * 0.42, cy + s * 0.14}});
}

// Light rays fanning down from a point above the canvas.
void rays(Art& a, double cx, double cy, int count, double alpha) {
    for (int i = 0; i < count; ++i) {
        // Angles go from 0.15 pi to 0.85 pi, and as y grows downwards in cairo these point down.
        // The half step centres the fan: with 9 rays, i = 4 gives 0.5 pi, straight down, and the
        // first ray lies at about 34 degrees.
        const double ang = M_PI * (0.15 + 0.7 * (i + 0.5) / count);
        const double spread = 0.05;
        cairo_move_to(a.cr, cx, cy);
        // Each ray is a thin triangle, 0.05 radians to either side of its angle, with sides of
        // length 2 h so that its far end normally falls outside the picture.
        cairo_line_to(a.cr, cx + std::cos(ang - spread) * a.h * 2, cy + std::sin(ang - spread) * a.h * 2);
        cairo_line_to(a.cr, cx + std::cos(ang + spread) * a.h * 2, cy + std::sin(ang + spread) * a.h * 2);
        cairo_close_path(a.cr);
        setColour(a.cr, {1, 1, 1}, alpha);
        cairo_fill(a.cr);
    }
}

// Soft out-of-focus light dots.
void bokeh(Art& a, int count, double y0, double y1) {
    for (int i = 0; i < count; ++i) {
        // Position, size, colour and strength come from the generator in this order. A white dot
        // skips the palette draw, so the number of draws per dot varies with the result.
        const double x = a.rng.range(0, a.w), y = a.rng.range(y0, y1);
        const double r = a.rng.range(0.015, 0.06) * a.w;
        const Rgb c = a.rng.below(3) == 0 ? Rgb{1, 1, 1} : lighten(paletteColour(a.rng.below(7) + 1), 0.5);
        a.pen.glow(x, y, r, c, a.rng.range(0.25, 0.5));
    }
}

// A stage: wallpaper, rays, bokeh, a wooden floor in perspective, draped side curtains and a valance.
void stage(Art& a, Rgb c, Rgb trim) {
    // The scene is painted from back to front: wall, light, floor, side curtains, valance. Later
    // parts hide the rough edges of earlier ones, so the order matters. The colour c tints the
    // wood and the drapes, while trim goes to the ties, beads and top rail.
    const double floorY = a.h * 0.8;
    // Wallpaper: soft vertical stripes and little dots.
    const double stripe = a.w / 14;
    // Of the 14 columns the even ones get a faint white veil; the odd ones keep the gradient that
    // draw_background has already laid down.
    for (int i = 0; i < 14; i += 2) {
        cairo_rectangle(a.cr, i * stripe, 0, stripe, floorY);
        setColour(a.cr, {1, 1, 1}, 0.1);
        cairo_fill(a.cr);
    }
    // Hearts go into the unpainted odd columns. Columns 1, 5, 9 and 13 start level and columns 3,
    // 7 and 11 sit half a step lower, giving a staggered pattern. A heart that crosses floorY is
    // covered by the floor later.
    for (double y = stripe * 0.5; y < floorY; y += stripe) {
        for (int i = 1; i < 14; i += 2) {
            pathHeart(a.cr, (i + 0.5) * stripe, y + (i % 4 == 1 ? 0 : stripe * 0.5), stripe * 0.22);
            setColour(a.cr, {1, 1, 1}, 0.22);
            cairo_fill(a.cr);
        }
    }
    // The apex lies just above the top edge, so the point where the rays meet is out of view.
    rays(a, a.w / 2, -a.h * 0.05, 9, 0.07);
    a.pen.glow(a.w / 2, a.h * 0.45, a.w * 0.75, {1, 1, 1}, 0.4);
    bokeh(a, 26, a.h * 0.1, floorY);
    // Floor boards converging towards the middle of the stage.
    const Rgb wood = mix(c, {1.0, 0.86, 0.7}, 0.55);
    // The gradient is built by hand because linearFill would paint over the wall; here a rectangle
    // limits it to the floor.
    cairo_rectangle(a.cr, 0, floorY, a.w, a.h - floorY);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, floorY, 0, a.h);
    const Rgb top = lighten(wood, 0.2), bottom = darken(wood, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(a.cr, g);
    cairo_fill(a.cr);
    cairo_pattern_destroy(g);
    // The 17 lines are 0.06 w apart at the back and 0.2 w apart at the front, which gives the
    // perspective. For i = 3 the line runs from 0.68 w to 1.1 w, leaving through the side of the
    // canvas, and i = 0 is vertical.
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(a.cr, a.w / 2 + i * a.w * 0.06, floorY);
        cairo_line_to(a.cr, a.w / 2 + i * a.w * 0.2, a.h);
        a.pen.stroke(darken(wood, 0.2), 2, 0.35);
    }
    // A bright edge drawn over the seam where the wall meets the floor.
    cairo_move_to(a.cr, 0, floorY);
    cairo_line_to(a.cr, a.w, floorY);
    a.pen.stroke(lighten(wood, 0.5), 6, 0.9);
    a.pen.glow(a.w / 2, floorY + a.h * 0.06, a.w * 0.45, {1, 1, 1}, 0.35);
    // Side curtains, gathered by a golden tie.
    const Rgb drape = darken(mix(c, {0.85, 0.25, 0.5}, 0.5), 0.05);
    // Both curtains use the same coordinates, written for the left side. For the second pass the
    // translate and the negative scale map x to w - x, and the save and restore pair keeps that
    // flip away from the valance below.
    for (int side = 0; side < 2; ++side) {
        cairo_save(a.cr);
        if (side == 1) {
            cairo_translate(a.cr, a.w, 0);
            cairo_scale(a.cr, -1, 1);
        }
        const double cw = a.w * 0.16;
        // The outline starts at -4 and runs to h + 4, so the curtain's outer edges lie outside the
        // picture and no gap shows at the border.
        cairo_move_to(a.cr, -4, 0);
        cairo_line_to(a.cr, cw * 1.3, 0);
        cairo_curve_to(a.cr, cw * 1.2, a.h * 0.25, cw * 0.5, a.h * 0.4, cw * 0.55, a.h * 0.5);
        cairo_curve_to(a.cr, cw * 0.6, a.h * 0.62, cw * 0.9, a.h * 0.85, cw * 0.8, a.h + 4);
        cairo_line_to(a.cr, -4, a.h + 4);
        cairo_close_path(a.cr);
        a.pen.body(drape, 5);
        // Three fold lines share one curve multiplied by f. At the top they stand at 0.3, 0.6 and
        // 0.9 cw, at half height they are squeezed to 0.15, 0.3 and 0.45 cw, inside the curtain's
        // 0.55 cw there, and they spread again below.
        for (int f = 1; f < 4; ++f) {
            cairo_move_to(a.cr, cw * 0.3 * f, 0);
            cairo_curve_to(a.cr, cw * 0.3 * f, a.h * 0.3, cw * 0.14 * f, a.h * 0.45, cw * 0.15 * f, a.h * 0.5);
            cairo_curve_to(a.cr, cw * 0.16 * f, a.h * 0.7, cw * 0.25 * f, a.h * 0.9, cw * 0.24 * f, a.h);
            a.pen.stroke(lighten(drape, 0.3), 5, 0.5);
        }
        // The tie is centred on h / 2, where the curtain curve reaches its 0.55 cw waist, and is
        // wider than that waist. Moving one means moving the other, and the fold lines too.
        pathRoundRect(a.cr, -4, a.h * 0.485, cw * 0.75, a.h * 0.03, a.h * 0.015);
        a.pen.body(trim, 4);
        cairo_restore(a.cr);
    }
    // Valance with scallops and golden beads.
    const double vh = a.h * 0.07;
    const int folds = 8;
    cairo_move_to(a.cr, -4, -4);
    cairo_line_to(a.cr, a.w + 4, -4);
    cairo_line_to(a.cr, a.w + 4, vh * 0.6);
    // The top edge went from left to right, so the scallops must run from right to left to keep
    // one continuous outline. Each starts and ends at 0.6 vh and, with control points at 1.5 vh,
    // dips to 1.275 vh (0.25 * 0.6 + 0.75 * 1.5).
    for (int i = folds; i > 0; --i) {
        const double x0 = a.w * i / folds, x1 = a.w * (i - 1) / folds;
        cairo_curve_to(a.cr, x0, vh * 1.5, x1, vh * 1.5, x1, vh * 0.6);
    }
    cairo_close_path(a.cr);
    a.pen.body(drape, 5);
    // One bead per scallop, at its middle, with y = 1.22 vh placing it close to the lowest point
    // of 1.275 vh. Changing the scallop depth calls for a new bead height.
    for (int i = 0; i < folds; ++i) {
        pathEllipse(a.cr, a.w * (i + 0.5) / folds, vh * 1.22, a.w * 0.012, a.w * 0.012);
        a.pen.body(trim, 2);
    }
    // The rail comes last so that it lies over the top of the cloth.
    cairo_rectangle(a.cr, -4, 0, a.w + 8, vh * 0.3);
    a.pen.body(trim, 4);
}

// Triangle flags on a string across the top.
void bunting(Art& a, double y, int flags) {
    // The string is a cubic curve whose control points hang 0.03 h below its ends, so its real sag
    // in the middle is three quarters of that, 0.0225 h.
    cairo_move_to(a.cr, 0, y);
    cairo_curve_to(a.cr, a.w * 0.3, y + a.h * 0.03, a.w * 0.7, y + a.h * 0.03, a.w, y);
    a.pen.stroke({0.5, 0.35, 0.45}, 3);
    for (int i = 0; i < flags; ++i) {
        const double t = (i + 0.5) / flags;
        // The flag height follows the string's own curve: 4 t (1 - t) * 0.75 equals 3 t (1 - t),
        // the weight of the two lowered control points. At t = 0.5 it gives 0.75 of 0.03 h. Change
        // the sag in both places or the flags will leave the string.
        const double x = a.w * t, yy = y + a.h * 0.03 * 4 * t * (1 - t) * 0.75;
        // A flag takes 70% of its slot and the rest is the gap to the next, so more flags means
        // smaller ones. The colours cycle through palette entries 1 to 7, and the eighth flag
        // starts again at 1.
        const double fw = a.w / flags * 0.7;
        pathPolygon(a.cr, {{x - fw / 2, yy}, {x + fw / 2, yy}, {x, yy + fw * 1.1}});
        a.pen.body(paletteColour(i % 7 + 1), 3);
    }
}

// Kitchen wall: tiles, a window with frilly curtains, shelves with jars, bunting, a counter with a cloth.
void kitchen(Art& a, Rgb c) {
    const double tile = a.w / 9;
    const double counterY = a.h * 0.8;
    for (double x = tile; x < a.w; x += tile) {
        cairo_move_to(a.cr, x, 0);
        cairo_line_to(a.cr, x, counterY);
    }
    for (double y = tile; y < counterY; y += tile) {
        cairo_move_to(a.cr, 0, y);
        cairo_line_to(a.cr, a.w, y);
    }
    a.pen.stroke({1, 1, 1}, 3, 0.3);
    a.pen.glow(a.w * 0.5, a.h * 0.35, a.w * 0.7, {1, 1, 0.95}, 0.35);
    // Window.
    const double wx = a.w * 0.29, wy = a.h * 0.06, ww = a.w * 0.42, wh = a.h * 0.15;
    pathRoundRect(a.cr, wx - 10, wy - 10, ww + 20, wh + 20, 24);
    a.pen.body({1, 1, 1}, 5);
    pathRoundRect(a.cr, wx, wy, ww, wh, 16);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, wy, 0, wy + wh);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.8, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.95, 1.0);
    cairo_set_source(a.cr, sky);
    cairo_fill(a.cr);
    cairo_pattern_destroy(sky);
    for (int i = 0; i < 3; ++i) {
        const double cx = wx + ww * (0.2 + 0.3 * i), cy = wy + wh * (0.35 + 0.2 * (i % 2));
        pathEllipse(a.cr, cx, cy, ww * 0.09, wh * 0.09);
        pathEllipse(a.cr, cx + ww * 0.06, cy - wh * 0.05, ww * 0.07, wh * 0.1);
        pathEllipse(a.cr, cx - ww * 0.06, cy + wh * 0.02, ww * 0.06, wh * 0.07);
        setColour(a.cr, {1, 1, 1}, 0.95);
        cairo_fill(a.cr);
    }
    cairo_move_to(a.cr, wx + ww / 2, wy);
    cairo_line_to(a.cr, wx + ww / 2, wy + wh);
    a.pen.stroke({1, 1, 1}, 8);
    const Rgb curtain = lighten(paletteColour(1), 0.25);
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? wx - 24 : wx + ww + 24;
        const double dir = side == 0 ? 1 : -1;
        cairo_move_to(a.cr, x0, wy - 20);
        cairo_line_to(a.cr, x0 + dir * ww * 0.28, wy - 20);
        cairo_curve_to(a.cr, x0 + dir * ww * 0.12, wy + wh * 0.4, x0 + dir * ww * 0.04, wy + wh * 0.7,
                       x0 + dir * ww * 0.14, wy + wh + 30);
        cairo_line_to(a.cr, x0, wy + wh + 30);
        cairo_close_path(a.cr);
        a.pen.body(curtain, 4);
    }
    pathRoundRect(a.cr, wx - 40, wy - 30, ww + 80, 22, 11);
    a.pen.body({0.95, 0.7, 0.45}, 4);
    // Shelves with jars at both sides, under the curtains' ends, whole inside the 640-wide canvas that every
    // screen shows (8 units in from its sides).
    const double shelfW = a.w * 0.24, canvasLeft = (a.w - 640) / 2;
    for (int side = 0; side < 2; ++side) {
        const double sx = side == 0 ? canvasLeft + 8 : canvasLeft + 640 - 8 - shelfW;
        const double sy = a.h * 0.3;
        for (int j = 0; j < 3; ++j) {
            const double jx = sx + a.w * (0.03 + 0.075 * j), jh = a.h * a.rng.range(0.035, 0.05);
            pathRoundRect(a.cr, jx, sy - jh, a.w * 0.055, jh, 8);
            a.pen.body(lighten(paletteColour(side * 3 + j + 1), 0.2), 3);
            pathRoundRect(a.cr, jx - 2, sy - jh - 8, a.w * 0.055 + 4, 10, 4);
            a.pen.body(darken(paletteColour(side * 3 + j + 1), 0.1), 3);
        }
        pathRoundRect(a.cr, sx, sy, shelfW, 16, 8);
        a.pen.body({0.95, 0.7, 0.45}, 4);
    }
    sprinkleMotifs(a, 16, 0.18);
    // Counter: wooden top and a gingham cloth front.
    cairo_rectangle(a.cr, 0, counterY, a.w, a.h - counterY);
    setColour(a.cr, {1, 1, 1});
    cairo_fill(a.cr);
    const double check = a.w / 16;
    for (int j = 0; j * check < a.h - counterY; ++j)
        for (int i = 0; i < 16; ++i) {
            const double alpha = ((i + j) % 2 == 0) ? 0.55 : (j % 2 == 0 ? 0.25 : 0.0);
            if (alpha <= 0) continue;
            cairo_rectangle(a.cr, i * check, counterY + j * check, check, check);
            setColour(a.cr, mix(c, paletteColour(1), 0.5), alpha);
            cairo_fill(a.cr);
        }
    pathRoundRect(a.cr, -10, counterY - a.h * 0.02, a.w + 20, a.h * 0.035, 12);
    a.pen.body({0.93, 0.68, 0.45}, 5);
    bunting(a, a.h * 0.012, 9);
}

// The bag level's room: striped wallpaper with dots, framed pictures, a wooden floor and a round rug.
void room(Art& a, Rgb c) {
    const double stripe = a.w / 12;
    const double floorY = a.h * 0.82;
    for (int i = 0; i < 12; i += 2) {
        cairo_rectangle(a.cr, i * stripe, 0, stripe, floorY);
        setColour(a.cr, {1, 1, 1}, 0.16);
        cairo_fill(a.cr);
    }
    a.pen.glow(a.w / 2, a.h * 0.45, a.w * 0.8, {1, 1, 1}, 0.3);
    bokeh(a, 18, 0, floorY);
    // The two frames hang whole inside the 640 x 1136 canvas that every screen shows (the backdrop is larger
    // so that it covers wider and taller screens), 14 units in from its sides and with their tops 161 below
    // its top, under the HUD's corner buttons.
    const double canvasLeft = (a.w - 640) / 2, canvasTop = (a.h - 1136) / 2;
    const double fw = 130, fh = 155, fy = canvasTop + 161;
    for (int i = 0; i < 2; ++i) {
        const double fx = i == 0 ? canvasLeft + 14 : canvasLeft + 640 - 14 - fw;
        pathRoundRect(a.cr, fx, fy, fw, fh, 14);
        a.pen.body({1.0, 0.84, 0.45}, 4);
        pathRoundRect(a.cr, fx + 12, fy + 12, fw - 24, fh - 24, 8);
        setColour(a.cr, lighten(paletteColour(i * 3 + 2), 0.5));
        cairo_fill(a.cr);
        if (i == 0)
            pathHeart(a.cr, fx + fw / 2, fy + fh / 2, fw * 0.45);
        else
            pathStar(a.cr, fx + fw / 2, fy + fh / 2, fw * 0.28, fw * 0.12, 5);
        a.pen.body(paletteColour(i * 3 + 1), 3);
    }
    cairo_rectangle(a.cr, 0, floorY, a.w, a.h - floorY);
    a.pen.body(mix(c, {0.95, 0.78, 0.6}, 0.6), 4);
    for (int i = 1; i < 8; ++i) {
        cairo_move_to(a.cr, a.w * i / 8, floorY);
        cairo_line_to(a.cr, a.w * i / 8 + (i - 4) * 20, a.h);
        a.pen.stroke({0.6, 0.4, 0.3}, 2, 0.3);
    }
    pathEllipse(a.cr, a.w / 2, a.h * 0.91, a.w * 0.4, a.h * 0.055);
    a.pen.body(lighten(paletteColour(6), 0.3), 4);
    pathEllipse(a.cr, a.w / 2, a.h * 0.91, a.w * 0.3, a.h * 0.038);
    a.pen.stroke({1, 1, 1}, 4, 0.7);
    sprinkleMotifs(a, 30, 0.2);
}

}  // namespace

// Leaves the canvas exactly as it was handed over.
void draw_blank(Art&) {}

// cairo_paint needs no path and fills the whole clip area.
void draw_solid(Art& a) {
    setColour(a.cr, a.base());
    cairo_paint(a.cr);
}

// The gradient is laid first because the scenes paint translucent stripes, lights and motifs that
// rely on it showing through. Field 0 picks the scene, and an empty or unknown name falls through
// to the plain glow with motifs.
void draw_background(Art& a) {
    const std::string style = a.field(0);
    const Rgb c = a.base();
    linearFill(a.cr, 0, a.h, lighten(c, 0.55), c);
    if (style == "stage" || style == "splash") {
        // Both names draw the same stage. Field 1 matters just here: "gold" gives golden trim, and
        // anything else gives a slightly darker base colour.
        stage(a, c, a.field(1) == "gold" ? Rgb{1.0, 0.8, 0.36} : darken(c, 0.1));
    } else if (style == "kitchen") {
        kitchen(a, c);
    } else if (style == "room") {
        room(a, c);
    } else {
        a.pen.glow(a.w / 2, a.h * 0.4, a.w * 0.8, {1, 1, 1}, 0.35);
        sprinkleMotifs(a, 50, 0.3);
    }
}

// Builds the button in layers: shadow, body, icon, optional label, gloss. The icon name merely
// selects a path; the outlining and filling below are shared by the icons, so a new one needs a
// helper that leaves its path on the context.
void draw_button(Art& a) {
    const std::string icon = a.field(0);
    const double s = a.minSide();
    const double cx = a.w / 2, cy = a.h / 2 - s * 0.02;
    const double lw = a.line();
    // Decides between a pill and a round button: 120 by 100 is still round (the limit is 125),
    // while 130 by 100 becomes a pill with room for a label.
    const bool wide = a.w > a.h * 1.25;
    a.pen.groundShadow(cx, a.h - s * 0.09, a.w * 0.4, s * 0.06, 0.25);
    if (wide)
        pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw - s * 0.06, (a.h - s * 0.06) * 0.45);
    else
        pathEllipse(a.cr, cx, cy, s / 2 - lw, s / 2 - lw - s * 0.03);
    a.pen.body(a.base(), lw);
    // Inner disc of a lighter tone, then the icon in white with the outline colour.
    const double r = s * 0.36;
    // A pill has no inner disc, because its icon sits at the left end and not in the middle.
    if (!wide) {
        pathEllipse(a.cr, cx, cy, r, r);
        setColour(a.cr, lighten(a.base(), 0.25), 0.9);
        cairo_fill(a.cr);
    }
    const Tones t = a.tones();
    const double is = wide ? a.h * 0.62 : s * 0.58;
    const double ix = wide ? a.h * 0.5 + lw : cx;
    // The fill rule stays on the context, so it is put back to winding once the icon is filled;
    // otherwise later shapes and lettering would be filled by this rule too.
    cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(a.cr, 1, 1, 1);
    // The play triangle is centred on the button even when it is wide, nudged right to balance its
    // heavier left side; the other icons use ix. A name that matches nothing adds no icon.
    if (icon == "play")
        iconPlay(a.cr, cx + s * 0.03, cy, is);
    else if (icon == "home")
        iconHome(a.cr, ix, cy, is);
    else if (icon == "music" || icon == "music_off")
        iconNote(a.cr, ix, cy, is);
    else if (icon == "share") {
        // iconShare strokes its links straight away with the current colour, so white has to be
        // set before the call.
        setColour(a.cr, {1, 1, 1});
        iconShare(a.cr, ix, cy, is);
    } else if (icon == "settings")
        iconGear(a.cr, ix, cy, is);
    else if (icon == "privacy")
        iconShield(a.cr, ix, cy, is);
    else if (icon == "more")
        iconGrid(a.cr, ix, cy, is);
    else if (icon == "next")
        iconArrowRight(a.cr, ix, cy, is);
    else if (icon == "rate")
        pathStar(a.cr, ix, cy + is * 0.04, is * 0.5, is * 0.22, 5);
    // Stroking clears the path, so a copy is kept for the fill. The order makes the rim: the
    // stroke of 1.6 lw straddles the edge, then the white fill covers its inner half, leaving
    // about 0.8 lw outside. The copy belongs to this function and must be destroyed here.
    cairo_path_t* p = cairo_copy_path(a.cr);
    setColour(a.cr, t.outline);
    cairo_set_line_width(a.cr, lw * 1.6);
    cairo_stroke(a.cr);
    cairo_append_path(a.cr, p);
    setColour(a.cr, {1, 1, 1});
    cairo_fill(a.cr);
    cairo_path_destroy(p);
    cairo_set_fill_rule(a.cr, CAIRO_FILL_RULE_WINDING);
    // The tick has to follow the white fill, which would otherwise cover it.
    if (icon == "privacy") {
        cairo_move_to(a.cr, ix - is * 0.18, cy);
        cairo_line_to(a.cr, ix - is * 0.02, cy + is * 0.16);
        cairo_line_to(a.cr, ix + is * 0.22, cy - is * 0.14);
        a.pen.stroke(t.outline, lw * 1.4);
    }
    if (icon == "music_off") {
        // A clear red "no" stroke across the note.
        cairo_move_to(a.cr, cx - s * 0.3, cy - s * 0.3);
        cairo_line_to(a.cr, cx + s * 0.3, cy + s * 0.3);
        a.pen.stroke({1, 1, 1}, lw * 3.4);
        // The same line again, narrower: red at 2 lw over white at 3.4 lw leaves a white border of
        // 0.7 lw on either side, which keeps the stroke distinct from the note.
        cairo_move_to(a.cr, cx - s * 0.3, cy - s * 0.3);
        cairo_line_to(a.cr, cx + s * 0.3, cy + s * 0.3);
        a.pen.stroke({0.9, 0.15, 0.2}, lw * 2);
    }
    if (wide) {
        const std::string label = a.field(1);
        if (!label.empty()) {
            // The icon takes a square of side h at the left, and room is what remains beside it;
            // the label is centred in that space, at h + room / 2.
            const double room = a.w - a.h - lw * 2;
            // The label is measured at half the button's height and scaled down if it is too wide.
            // With h = 100, a label 300 wide at height 50 and a room of 200, it is drawn at 50 *
            // 200 / 300, about 33. A short label stays at 50.
            const double hgt = std::min(a.h * 0.5, a.h * 0.5 * room / letteringWidth(label, a.h * 0.5));
            drawLettering(a.cr, label, a.h + room / 2, cy, hgt, lighten(a.base(), 0.6));
        }
    }
    a.pen.gloss(cx - a.w * 0.16, cy - s * 0.3, a.w * 0.2, s * 0.08, 0.6);
}

void draw_title(Art& a) {
    // Two lines of bubble letters on a ribbon with sparkles.
    const double lw = a.line();
    // The ribbon's edges bow upwards in the middle, and its lower edge is shorter than the upper
    // one (0.1 w to 0.9 w against 0.04 w to 0.96 w), which slants the ends. It is painted first so
    // that both lines of lettering lie over it.
    cairo_move_to(a.cr, a.w * 0.04, a.h * 0.62);
    cairo_curve_to(a.cr, a.w * 0.3, a.h * 0.5, a.w * 0.7, a.h * 0.5, a.w * 0.96, a.h * 0.62);
    cairo_line_to(a.cr, a.w * 0.9, a.h * 0.92);
    cairo_curve_to(a.cr, a.w * 0.7, a.h * 0.8, a.w * 0.3, a.h * 0.8, a.w * 0.1, a.h * 0.92);
    cairo_close_path(a.cr);
    a.pen.body({0.62, 0.45, 0.95}, lw);
    const std::string one = a.field(0), two = a.field(1);
    // The width at height 1 serves as a width per unit of height, so dividing the allowed width by
    // it gives the largest height that fits. With w = 1000, h = 400 and a unit width of 5, that is
    // 180, and the cap of 0.36 h wins with 144.
    const double h1 = std::min(a.h * 0.36, a.w * 0.9 / letteringWidth(one, 1.0));
    drawLettering(a.cr, one, a.w / 2, a.h * 0.3, h1, a.base(), -0.03);
    // The second line gets a smaller share of both height and width, since it must stay on the
    // ribbon.
    const double h2 = std::min(a.h * 0.24, a.w * 0.66 / letteringWidth(two, 1.0));
    drawLettering(a.cr, two, a.w / 2, a.h * 0.72, h2, {1.0, 0.85, 0.35});
    // The sparkles are limited to the upper half, around the first line and mostly clear of the
    // ribbon.
    for (int i = 0; i < 6; ++i)
        a.pen.glint(a.rng.range(a.w * 0.05, a.w * 0.95), a.rng.range(a.h * 0.05, a.h * 0.5), a.h * 0.05);
}

void draw_caption(Art& a) {
    const std::string text = a.field(0);
    const double lw = a.line();
    // The corner radius of 0.38 h is half the plate's height of 0.76 h, so the ends are full half
    // circles.
    pathRoundRect(a.cr, lw, a.h * 0.12, a.w - 2 * lw, a.h * 0.76, a.h * 0.38);
    a.pen.body(lighten(a.base(), 0.5), lw);
    // The text may use w - 0.6 h, which leaves 0.3 h free at each side so that letters do not run
    // into the rounded ends.
    const double hgt = std::min(a.h * 0.56, (a.w - a.h * 0.6) / letteringWidth(text, 1.0));
    drawLettering(a.cr, text, a.w / 2, a.h / 2, hgt, a.base());
}

void draw_glow(Art& a) {
    // Warm glow with rays: the halo behind the title.
    const double cx = a.w / 2, cy = a.h / 2;
    const int rays = 16;
    // The 16 wedges stand 22.5 degrees apart and reach past the canvas. They are collected in one
    // path and filled together further down, once the fading pattern exists.
    for (int i = 0; i < rays; ++i) {
        const double ang = 2 * M_PI * i / rays;
        cairo_move_to(a.cr, cx, cy);
        cairo_line_to(a.cr, cx + std::cos(ang - 0.08) * a.w, cy + std::sin(ang - 0.08) * a.h);
        cairo_line_to(a.cr, cx + std::cos(ang + 0.08) * a.w, cy + std::sin(ang + 0.08) * a.h);
        cairo_close_path(a.cr);
    }
    // Elliptical fade: a radial pattern stretched to the image's aspect.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Rgb c = a.base();
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_matrix_t m;
    // A pattern matrix maps canvas points to pattern points, the reverse of drawing transforms.
    // The centre is moved to the origin first and then scaled, so the point (w, cy) becomes (w /
    // 2, 0) and then (1, 0), exactly where the fade reaches zero.
    cairo_matrix_init_scale(&m, 2 / a.w, 2 / a.h);
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(g, &m);
    cairo_set_source(a.cr, g);
    cairo_fill(a.cr);
    // The same fade is laid over the wedges as a full ellipse, so rays look brighter than the
    // gaps. Halfway out a gap has an alpha of 0.35, while a ray has 1 - 0.65 * 0.65, about 0.58.
    pathEllipse(a.cr, cx, cy, a.w / 2, a.h / 2);
    cairo_set_source(a.cr, g);
    cairo_fill(a.cr);
    cairo_pattern_destroy(g);
}

void draw_dance_light(Art& a) {
    // A string of party bulbs; the lit set shifts by one each frame so three frames chase smoothly.
    const int frame = a.number(0, 1);
    const int bulbs = 9;
    const double lw = a.line();
    // The cable runs between two ends at 0.2 h; with control points at 0.62 h its lowest point is
    // 0.515 h.
    cairo_move_to(a.cr, 0, a.h * 0.2);
    cairo_curve_to(a.cr, a.w * 0.3, a.h * 0.62, a.w * 0.7, a.h * 0.62, a.w, a.h * 0.2);
    a.pen.stroke({0.35, 0.25, 0.45}, lw);
    for (int i = 0; i < bulbs; ++i) {
        const double t = (i + 0.5) / bulbs;
        const double x = a.w * t;
        // A parabola that follows the cable's sag, lowered so the bulbs hang from it. The middle
        // bulb gets 0.2 h + 0.242 h + 0.12 h = 0.562 h, and its cap begins 0.06 h higher, at 0.502
        // h, just overlapping the cable there.
        const double y = a.h * 0.2 + (a.h * 0.42 - a.h * 0.2) * 4 * t * (1 - t) * 1.1 + a.h * 0.12;
        const Rgb c = paletteColour(i % 7 + 1);
        // Frame 1 lights bulbs 2, 5 and 8, frame 2 lights 1, 4 and 7, and frame 3 lights 0, 3 and
        // 6, so the light travels left. Frame 4 would equal frame 1, which lets the loop close
        // without a jump.
        const bool lit = (i + frame) % 3 == 0;
        // The halo is painted before the cap and the glass so that it stays behind them.
        if (lit) a.pen.glow(x, y + a.h * 0.12, a.h * 0.32, c, 0.75);
        pathRoundRect(a.cr, x - a.h * 0.05, y - a.h * 0.06, a.h * 0.1, a.h * 0.08, 2);
        a.pen.flat({0.6, 0.6, 0.7}, {0.3, 0.3, 0.4}, lw * 0.6);
        pathDrop(a.cr, x, y + a.h * 0.14, a.h * 0.16, a.h * 0.24);
        cairo_save(a.cr);
        cairo_translate(a.cr, 0, 0);
        a.pen.body(lit ? lighten(c, 0.2) : darken(c, 0.25), lw * 0.8);
        cairo_restore(a.cr);
        if (lit) a.pen.gloss(x - a.h * 0.02, y + a.h * 0.1, a.h * 0.025, a.h * 0.04, 0.9);
    }
}

void draw_side_light(Art& a) {
    // A stage spotlight: a little lamp housing at the top (the anchor) with a glowing lens, and a soft
    // cone of light below it that is brightest along its middle.
    const double cx = a.w / 2;
    const double lensY = a.h * 0.125;
    const Rgb c = a.base();
    // The cone starts 0.34 w wide at the lens and opens to the full width at the bottom edge.
    cairo_move_to(a.cr, cx - a.w * 0.17, lensY);
    cairo_line_to(a.cr, cx + a.w * 0.17, lensY);
    cairo_line_to(a.cr, a.w, a.h);
    cairo_line_to(a.cr, 0, a.h);
    cairo_close_path(a.cr);
    // cairo_fill clears the path, and the same cone is needed again for the second pass, so it is
    // copied first.
    cairo_path_t* cone = cairo_copy_path(a.cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, lensY, 0, a.h);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, 0.3);
    // Reaching zero alpha at the bottom lets the coloured light fade out with no hard edge.
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(a.cr, g);
    cairo_fill(a.cr);
    cairo_pattern_destroy(g);
    // The brighter core across the cone's width.
    cairo_append_path(a.cr, cone);
    // Appending copies the segments into the context, so the saved path can be released before the
    // fill.
    cairo_path_destroy(cone);
    // This gradient runs sideways across the full width and does not narrow with the cone. At the
    // lens, where the cone begins at 0.33 w, the white is already about 0.18 strong, rising to
    // 0.28 in the middle.
    cairo_pattern_t* core = cairo_pattern_create_linear(0, 0, a.w, 0);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(core, 0.5, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 1, 1, 0);
    cairo_set_source(a.cr, core);
    cairo_fill(a.cr);
    cairo_pattern_destroy(core);
    // Housing: a rounded can, wider at its mouth, in soft lilac with a gloss.
    const double lw = 3;
    const double topW = a.w * 0.26, mouthW = a.w * 0.44;
    // The housing's mouth is 0.44 w wide against the cone's 0.34 w and is painted afterwards, so
    // it covers the corners where the light begins.
    pathPolygon(a.cr, {{cx - topW / 2, 3}, {cx + topW / 2, 3}, {cx + mouthW / 2, lensY}, {cx - mouthW / 2, lensY}});
    a.pen.body({0.78, 0.66, 0.98}, lw);
    pathRoundRect(a.cr, cx - topW * 0.3, 2, topW * 0.6, a.h * 0.025, a.h * 0.012);
    a.pen.body(kGoldRim, lw * 0.7);
    a.pen.gloss(cx - a.w * 0.06, a.h * 0.05, a.w * 0.035, a.h * 0.022, 0.75);
    // Lens: a gold rim round a warm glowing glass.
    a.pen.glow(cx, lensY, a.w * 0.3, {1, 0.97, 0.8}, 0.6);
    // The rim is an ellipse of half width 0.246 w, slightly wider than the mouth's 0.22 w, and the
    // smaller glass inside leaves a band of gold round it.
    pathEllipse(a.cr, cx, lensY, mouthW * 0.56, a.h * 0.022);
    a.pen.body(kGoldRim, lw * 0.8);
    pathEllipse(a.cr, cx, lensY, mouthW * 0.42, a.h * 0.013);
    a.pen.fill({1, 0.99, 0.9});
}

void draw_picture(Art& a) {
    // A framed picture showing a product; the frame number picks product and backdrop colour.
    const int n = a.number(0, 1);
    // The formula wraps the picture number into 1 to 7 for n from 1 upwards: n = 7 gives 7 and n =
    // 8 gives 1.
    const int product = a.number(1, (n - 1) % 7 + 1);
    const double lw = a.line();
    if (a.field(2) == "round") {
        // A round porthole picture for a round button: a ring in the frame's colour round a soft backdrop.
        const double r = a.minSide() / 2 - lw;
        // Here the ring takes its colour from the picture number, whereas the rectangular frame
        // below uses the recipe colour. The backdrop at 0.84 r leaves a ring of 0.16 r.
        pathEllipse(a.cr, a.w / 2, a.h / 2, r, r);
        a.pen.body(lighten(paletteColour(n), 0.25), lw);
        pathEllipse(a.cr, a.w / 2, a.h / 2, r * 0.84, r * 0.84);
        a.pen.fill(lighten(paletteColour(n), 0.7));
        drawProduct(a, product, a.w / 2, a.h / 2 + a.minSide() * 0.02, a.minSide() * 0.56);
        a.pen.gloss(a.w * 0.36, a.h * 0.24, a.w * 0.16, a.h * 0.05, 0.55);
        return;
    }
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw, a.minSide() * 0.14);
    a.pen.body(a.base(), lw);
    // m is the visible width of the frame. The backdrop is inset by it on each side, and the
    // glints keep twice that distance from the edge.
    const double m = a.minSide() * 0.09;
    pathRoundRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m, a.minSide() * 0.1);
    setColour(a.cr, lighten(paletteColour(n), 0.55));
    cairo_fill(a.cr);
    for (int i = 0; i < 5; ++i)
        a.pen.glint(a.rng.range(m * 2, a.w - m * 2), a.rng.range(m * 2, a.h - m * 2), a.minSide() * 0.05);
    drawProduct(a, product, a.w / 2, a.h / 2 + a.minSide() * 0.02, a.minSide() * 0.62);
    a.pen.gloss(a.w * 0.3, a.h * 0.18, a.w * 0.18, a.h * 0.05, 0.5);
}

void draw_table(Art& a) {
    // A round café table: top ellipse with a cloth edge, one leg, a foot.
    const double lw = a.line();
    const double topH = a.h * 0.3;
    a.pen.groundShadow(a.w / 2, a.h * 0.94, a.w * 0.3, a.h * 0.05);
    // The leg goes from 0.24 h to 0.84 h. Its upper end is hidden by the cloth painted later, and
    // its lower end meets the top of the foot (0.9 h - 0.06 h).
    pathRoundRect(a.cr, a.w * 0.44, topH * 0.8, a.w * 0.12, a.h * 0.6, a.w * 0.04);
    a.pen.body(darken(a.base(), 0.2), lw);
    pathEllipse(a.cr, a.w / 2, a.h * 0.9, a.w * 0.22, a.h * 0.06);
    a.pen.body(darken(a.base(), 0.2), lw);
    // Cloth: the top ellipse, its drop to a lower copy of itself and a row of scallops along the hem,
    // filled as one body (all sub-paths wind the same way, so they merge).
    const double rx = a.w / 2 - lw, ry = topH * 0.5, cy = topH * 0.62, drop = topH * 0.3;
    pathEllipse(a.cr, a.w / 2, cy, rx, ry);
    pathEllipse(a.cr, a.w / 2, cy + drop, rx, ry);
    // The rectangle joins the widest points of the two ellipses, which gives the cloth straight
    // sides between the top and the hem.
    cairo_rectangle(a.cr, lw, cy, 2 * rx, drop);
    constexpr int kScallops = 9;
    for (int k = 0; k < kScallops; ++k) {
        // The angles cover the lower half of the hem ellipse, its front edge. The middle scallop,
        // k = 4, lands on pi / 2, the lowest point, and the minus before the cosine makes them run
        // from left to right.
        const double ang = M_PI * (0.1 + 0.8 * (k + 0.5) / kScallops);
        pathEllipse(a.cr, a.w / 2 - std::cos(ang) * rx * 0.9, cy + drop + std::sin(ang) * ry * 0.9, rx * 0.11,
                    rx * 0.075);
    }
    a.pen.mergedBody(a.base(), lw);
    // The lighter surface lies within the top ellipse but nearer its back, leaving a margin of
    // 0.06 topH behind and 0.3 topH in front.
    pathEllipse(a.cr, a.w / 2, topH * 0.5, a.w * 0.44, topH * 0.32);
    setColour(a.cr, lighten(a.base(), 0.35));
    cairo_fill(a.cr);
    a.pen.gloss(a.w * 0.34, topH * 0.36, a.w * 0.14, topH * 0.08);
}

void draw_stand(Art& a) {
    // A display stand: a round glass dome with a lit gold rim, resting on a pedestal with a coloured base.
    // The dome is centred a little above the image centre, where the stand's product picture goes, so
    // the product sits inside the glass.
    const double lw = a.line();
    const double cx = a.w / 2;
    const double cy = a.h * 0.45;
    const double r = a.w * 0.47;
    a.pen.groundShadow(cx, a.h * 0.965, a.w * 0.42, a.h * 0.03);
    // The base, its light stripe and the neck are painted before the dome, so the dome covers
    // whatever it overlaps. The neck ends at 0.82 h, a little below the base's top at 0.8 h, so no
    // gap can open between them.
    pathRoundRect(a.cr, a.w * 0.1, a.h * 0.8, a.w * 0.8, a.h * 0.155, a.w * 0.08);
    a.pen.body(darken(a.base(), 0.1), lw);
    pathRoundRect(a.cr, a.w * 0.2, a.h * 0.84, a.w * 0.6, a.h * 0.02, a.h * 0.01);
    a.pen.fill(lighten(a.base(), 0.45), 0.7);
    pathRoundRect(a.cr, a.w * 0.26, a.h * 0.7, a.w * 0.48, a.h * 0.12, a.w * 0.05);
    a.pen.body(lighten(a.base(), 0.2), lw);
    pathEllipse(a.cr, cx, cy, r, r);
    a.pen.body(kGoldRim, lw);
    // The inner disc at 0.85 r leaves a gold rim 0.15 r wide, which holds the bulbs.
    pathEllipse(a.cr, cx, cy, r * 0.85, r * 0.85);
    a.pen.body(lighten(a.base(), 0.55), lw * 0.7);
    // Light bulbs round the rim.
    for (int i = 0; i < 14; ++i) {
        const double ang = 2 * M_PI * i / 14;
        // 0.925 r is halfway between 0.85 r and r, so the bulbs sit on the middle of the rim.
        // Changing the inner disc means changing this factor as well.
        const double bx = cx + std::cos(ang) * r * 0.925, by = cy + std::sin(ang) * r * 0.925;
        a.pen.glow(bx, by, a.w * 0.035, {1, 1, 0.85}, 0.7);
        pathEllipse(a.cr, bx, by, a.w * 0.018, a.w * 0.018);
        a.pen.fill({1, 1, 0.92});
    }
    a.pen.gloss(cx - r * 0.42, cy - r * 0.55, r * 0.24, r * 0.08);
}

void draw_product(Art& a) {
    // A product picture on a soft circular backing (stand pictures), or with variant "N:badge" on a
    // scalloped round badge with sparkles (the loading logo).
    const int product = a.number(0, 1);
    const double s = a.minSide();
    if (a.field(1) == "badge") {
        // The layers shrink step by step: flower radius 0.4 s, disc radius 0.36 s, product size
        // 0.56 s. The product therefore keeps inside the disc's 0.72 s across.
        pathFlower(a.cr, a.w / 2, a.h / 2, s * 0.4, 14);
        a.pen.body(a.base(), a.line());
        pathEllipse(a.cr, a.w / 2, a.h / 2, s * 0.36, s * 0.36);
        a.pen.body(lighten(a.base(), 0.55), a.line() * 0.8);
        drawProduct(a, product, a.w / 2, a.h / 2, s * 0.56);
        for (int i = 0; i < 5; ++i) {
            // Five glints, 72 degrees apart, start near the top, with 0.3 radians added so the
            // ring is not symmetrical. Their positions are fixed and use no random numbers.
            const double ang = -M_PI / 2 + i * 2 * M_PI / 5 + 0.3;
            a.pen.glint(a.w / 2 + std::cos(ang) * s * 0.28, a.h / 2 + std::sin(ang) * s * 0.28, s * 0.045);
        }
        a.pen.gloss(a.w * 0.36, a.h * 0.26, s * 0.12, s * 0.05, 0.6);
        return;
    }
    // With no badge round it the product can be larger, 0.86 s instead of 0.56 s, and a white glow
    // takes the place of the backing.
    a.pen.glow(a.w / 2, a.h / 2, s * 0.5, {1, 1, 1}, 0.7);
    drawProduct(a, product, a.w / 2, a.h / 2, s * 0.86);
}

void draw_table_item(Art& a) {
    // Decorative product group standing on a title table (anchored at the bottom edge).
    const int n = a.number(0, 1);
    const double s = a.minSide();
    a.pen.groundShadow(a.w / 2, a.h * 0.92, a.w * 0.4, a.h * 0.05);
    // Number 1 is the bottle and lipstick pair; any other number gives the second group. Both
    // groups share the one shadow drawn above, which has to come first to lie beneath them.
    if (n == 1) {
        drawPolishBottle(a, a.w * 0.3, a.h * 0.58, s * 0.36, s * 0.72, paletteColour(1), 0);
        drawLipstick(a, a.w * 0.72, a.h * 0.6, s * 0.22, s * 0.68, paletteColour(7));
    } else {
        drawProduct(a, 2, a.w * 0.36, a.h * 0.6, s * 0.62);
        drawPolishBottle(a, a.w * 0.76, a.h * 0.6, s * 0.3, s * 0.6, paletteColour(6), 0);
    }
}

}  // namespace assetgen
