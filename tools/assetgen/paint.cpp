// Cartoon painting helpers on top of cairo.
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Builds cartoon shapes as cairo paths and paints them with gradients, shading and outlines. The
// path helpers append to the context's current path, and the Pen painting methods then consume it,
// so a shape has to be complete before it is painted. That path is the shared state, and cairo's
// save and restore do not cover it: a path survives a restore, but a fill or stroke without
// "preserve" clears it. Pen's flat, fill and stroke leave their colour and line settings on the
// context, whereas the gradient-based methods put the earlier state back.
void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side so the corner arcs cannot overlap: a 100 by 20
    // box asked for r = 30 gets 10 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    // No line calls are needed for the sides, since cairo_arc draws a straight line from the
    // current point to the start of its arc.
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would give cairo a matrix it cannot invert and put the whole context into an
    // error state, so a flat ellipse adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The scale is undone before anyone strokes the path. The points are already stored with the
    // scale applied, but a line drawn under it would be thicker along one axis.
    cairo_restore(cr);
}

void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a point's angle apart: 36 degrees for five points. The
        // quarter turn back puts the first tip at the top, as y grows downwards.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    // Slightly rounded corners read as friendlier than sharp ones.
    cairo_new_sub_path(cr);
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& p = pts[i];
        const Pt& a = pts[(i + n - 1) % n];
        const Pt& b = pts[(i + 1) % n];
        // Each corner starts its curve 18% of the way along both edges, so an edge of length 50
        // keeps 32 of straight line in the middle.
        const double k = 0.18;
        const Pt pa{p.x + (a.x - p.x) * k, p.y + (a.y - p.y) * k};
        const Pt pb{p.x + (b.x - p.x) * k, p.y + (b.y - p.y) * k};
        if (i == 0)
            cairo_move_to(cr, pa.x, pa.y);
        else
            cairo_line_to(cr, pa.x, pa.y);
        // With both control points on the corner the curve bends towards it without touching it,
        // so the drawn tips end slightly short of the outer radius.
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, pb.x, pb.y);
    }
    cairo_close_path(cr);
}

// Drawn from the bottom tip up the left side to the notch and down the right side as its mirror
// image. The widest points are at cx - s and cx + s, where the curves run vertically, so the width
// is exactly the given size. For size 64 the tip lies 30.4 below cy and the notch 16 above it.
void pathHeart(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.0, cy + s * 0.2, cx - s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.85, cx - s * 0.25, cy - s * 1.0, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 1.0, cx + s * 1.0, cy - s * 0.85, cx + s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.2, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// Neighbouring petals meet on a circle of 0.62 r, and each petal is one cubic whose control points
// lie beyond r. A curve stays inside its control points, so with six petals the tips reach about
// 0.99 r, not 1.22 r.
void pathFlower(cairo_t* cr, double cx, double cy, double r, int petals) {
    cairo_new_sub_path(cr);
    const double inner = r * 0.62;
    for (int i = 0; i < petals; ++i) {
        const double a0 = 2 * M_PI * i / petals - M_PI / 2;
        const double a1 = 2 * M_PI * (i + 1) / petals - M_PI / 2;
        const double am = (a0 + a1) / 2;
        const Pt p0{cx + inner * std::cos(a0), cy + inner * std::sin(a0)};
        const Pt p1{cx + inner * std::cos(a1), cy + inner * std::sin(a1)};
        const double bulge = r * 1.22;
        if (i == 0) cairo_move_to(cr, p0.x, p0.y);
        cairo_curve_to(cr, cx + bulge * std::cos(am - 0.35), cy + bulge * std::sin(am - 0.35),
                       cx + bulge * std::cos(am + 0.35), cy + bulge * std::sin(am + 0.35), p1.x, p1.y);
    }
    cairo_close_path(cr);
}

void pathDrop(cairo_t* cr, double cx, double cy, double w, double h) {
    const double r = w / 2;
    const double by = cy + h / 2 - r;  // centre of the round bottom
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    // The last control point is straight above the end point, so the side arrives vertically and
    // runs into the round bottom without a kink. With w = 20, h = 40 and cy = 0 the circle is
    // centred at y = 10, and the drop spans -20 to 20.
    cairo_curve_to(cr, cx + r * 0.3, by - r * 1.2, cx + r, by - r * 0.6, cx + r, by);
    cairo_arc(cr, cx, by, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, by - r * 0.6, cx - r * 0.3, by - r * 1.2, cx, cy - h / 2);
    cairo_close_path(cr);
}

void pathPolygon(cairo_t* cr, const std::vector<Pt>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void pathHair(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double rootWidth) {
    // Sampled along the curve and offset either side by a half width that shrinks to (almost) nothing.
    constexpr int kSteps = 14;
    std::vector<Pt> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, u = 1 - t;
        const Pt p{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                   u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
        // The curve's derivative gives its direction; turned by 90 degrees it tells which way to
        // offset the two sides.
        Pt d{3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x),
             3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y)};
        double len = std::hypot(d.x, d.y);
        // The derivative vanishes where a control point coincides with its end point, for instance
        // p0 = p1 at the root. The straight direction from p0 to p3 stands in, and the lower limit
        // on len avoids dividing by zero if those coincide as well.
        if (len < 1e-9) {
            d = {p3.x - p0.x, p3.y - p0.y};
            len = std::max(1e-9, std::hypot(d.x, d.y));
        }
        // For a rootWidth of 4 the half width goes from 2.3 at the root through about 1.4 halfway
        // to 0.3 at the tip. The constant 0.3 keeps the point from vanishing.
        const double half = rootWidth * 0.5 * std::pow(u, 0.85) + 0.3;
        left.push_back({p.x - d.y / len * half, p.y + d.x / len * half});
        right.push_back({p.x + d.y / len * half, p.y - d.x / len * half});
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (std::size_t i = 1; i < left.size(); ++i) cairo_line_to(cr, left[i].x, left[i].y);
    // The right side is walked backwards, so the outline turns round the tip and returns to the
    // root instead of crossing itself.
    for (std::size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

void pathSmooth(cairo_t* cr, const std::vector<Pt>& pts, bool closed) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    // Supplies the neighbours beyond either end: a closed curve wraps round, so index -1 of 4
    // points is 3, while an open one repeats its end point.
    auto at = [&](long i) -> const Pt& {
        if (closed) return pts[static_cast<std::size_t>((i % static_cast<long>(n) + n) % n)];
        return pts[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    const long segs = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segs; ++i) {
        const Pt& p0 = at(i - 1);
        const Pt& p1 = at(i);
        const Pt& p2 = at(i + 1);
        const Pt& p3 = at(i + 2);
        // Converts a Catmull-Rom segment to a cubic: the tangent at each point is half the line
        // between its neighbours, and a third of that gives the control point. For an open curve
        // at x = 0, 10, 20 the first segment has controls at 1.67 and 6.67.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void pathShape(cairo_t* cr, int shape, double cx, double cy, double size) {
    // Numbers above 4 start over, so 5 is round again.
    switch ((shape - 1) % 4) {
        case 0:
            pathEllipse(cr, cx, cy, size / 2, size / 2);
            break;
        case 1:
            pathHeart(cr, cx, cy + size * 0.02, size);
            break;
        case 2:
            pathStar(cr, cx, cy + size * 0.04, size * 0.54, size * 0.28, 5);
            break;
        default:
            pathFlower(cr, cx, cy, size * 0.4, 6);
            break;
    }
}

// The limits apply before the pen's scale. At scale 1 a size of 100 gives 3.5, 20 is raised to 2
// and 400 is cut to 7; at scale 2 the range becomes 4 to 14.
double Pen::lineFor(double size) const { return std::clamp(size * 0.035, 2.0, 7.0) * line_; }

void Pen::bodyTones(const Tones& t, double lineWidth) {
    fillTones(t);
    // Contour line in the fill's own dark tone.
    cairo_save(cr_);
    setColour(cr_, t.outline);
    cairo_set_line_width(cr_, lineWidth);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    cairo_new_path(cr_);
}

void Pen::mergedBody(Rgb base, double lineWidth) {
    // The contour is stroked first at twice the width; the fill then covers its inner half and every
    // line where the sub-paths overlap, leaving one outline round the outside.
    const Tones t = tonesOf(base);
    // The stroke below clears the path and the restore does not bring it back, so a copy is kept
    // for the fill. The copy belongs to this method and has to be destroyed here.
    cairo_path_t* shape = cairo_copy_path(cr_);
    cairo_save(cr_);
    setColour(cr_, t.outline);
    cairo_set_line_width(cr_, lineWidth * 2);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    cairo_append_path(cr_, shape);
    cairo_path_destroy(shape);
    fillTones(t);
    cairo_new_path(cr_);
}

void Pen::fillTones(const Tones& t) {
    double x0, y0, x1, y1;
    // The extents cover all sub-paths together, so overlapping parts share one gradient instead of
    // each starting its own.
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    cairo_save(cr_);
    // Soft vertical gradient: light on top, the base in the middle, a deeper shade at the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0.0, t.light.r, t.light.g, t.light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, t.base.r, t.base.g, t.base.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, t.shade.r, t.shade.g, t.shade.b);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
    // Rounded shading: darker towards the rim, as if the body were puffy.
    cairo_save(cr_);
    // The clip keeps the rim shading inside the body, and the preserve keeps the path for the
    // caller. The inner restore lifts the clip again; left in place, it would cut off the outer
    // half of the contour line.
    cairo_clip_preserve(cr_);
    // The clear spot sits up and to the left of the middle. For a 100 by 60 body at the origin it
    // is centred at (42, 22.8), with shading that starts 26.25 away and is strongest at 75.
    const double cx = x0 + w * 0.42, cy = y0 + h * 0.38;
    const double r = std::max(w, h) * 0.75;
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, r * 0.35, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(rim, 0.0, t.shade.r, t.shade.g, t.shade.b, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 1.0, t.shade.r, t.shade.g, t.shade.b, 0.55);
    cairo_set_source(cr_, rim);
    cairo_paint(cr_);
    cairo_pattern_destroy(rim);
    cairo_restore(cr_);
    cairo_restore(cr_);
}

void Pen::flat(Rgb fill, Rgb outline, double lineWidth) {
    setColour(cr_, fill);
    // Keeps the path for the outline, which is drawn second so that the fill does not cover its
    // inner half.
    cairo_fill_preserve(cr_);
    setColour(cr_, outline);
    cairo_set_line_width(cr_, lineWidth);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
}

void Pen::fill(Rgb c, double alpha) {
    setColour(cr_, c, alpha);
    cairo_fill(cr_);
}

void Pen::stroke(Rgb c, double width, double alpha) {
    setColour(cr_, c, alpha);
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
}

void Pen::gloss(double cx, double cy, double rx, double ry, double alpha) {
    // This check has to come before the gradient is created, because fillEllipse is what frees it.
    if (rx <= 0 || ry <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.2, -0.3, 0.1, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
    fillEllipse(cx, cy, rx, ry, g);
}

void Pen::glint(double cx, double cy, double r) {
    cairo_save(cr_);
    pathStar(cr_, cx, cy, r, r * 0.25, 4);
    setColour(cr_, {1, 1, 1}, 0.95);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Pen::groundShadow(double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 0.25, 0.1, 0.2, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.25, 0.1, 0.2, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.25, 0.1, 0.2, 0);
    fillEllipse(cx, cy, rx, ry, g);
}

// Expects an empty current path: the arc would otherwise be joined to the last point, and the fill
// would take in the older shape too.
void Pen::fillEllipse(double cx, double cy, double rx, double ry, cairo_pattern_t* unitGradient) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    // A source is tied to the transformation in force when it is set, so it must follow the
    // translate and scale for the unit gradient to stretch with the ellipse.
    cairo_set_source(cr_, unitGradient);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(unitGradient);
    cairo_restore(cr_);
}

// The circle needs no scaling, so its gradient is laid out directly in the caller's coordinates.
// An alpha of 0.8 falls to 0.4 at 40% of the radius and to nothing at the edge.
void Pen::glow(double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0) return;
    cairo_save(cr_);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0);
    cairo_set_source(cr_, g);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    cairo_restore(cr_);
}

}  // namespace assetgen
