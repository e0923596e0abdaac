// The cartoon look in one place: outlined bodies with soft gradients, rim shading, gloss and ground shadows.
// Every drawer builds a path with the shape helpers and hands it to Pen::body().
#pragma once
#include <cairo.h>

#include <vector>

#include "colour.h"

namespace assetgen {

struct Pt {
    double x, y;
};

// Path builders: they only add to the current path.
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void pathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void pathHeart(cairo_t* cr, double cx, double cy, double size);  // size = width
void pathFlower(cairo_t* cr, double cx, double cy, double r, int petals);
void pathDrop(cairo_t* cr, double cx, double cy, double w, double h);  // tear drop, tip up
void pathPolygon(cairo_t* cr, const std::vector<Pt>& pts);
void pathSmooth(cairo_t* cr, const std::vector<Pt>& pts, bool closed);  // Catmull-Rom through the points
// A hair (lash, brow) along the cubic curve p0..p3, as a sliver tapering from rootWidth at p0 to a fine
// point at p3: a plain stroke would read as a comb tooth.
void pathHair(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double rootWidth);
// Shape family shared by "shape 1..4" variants: 1 round, 2 heart, 3 star, 4 flower.
void pathShape(cairo_t* cr, int shape, double cx, double cy, double size);

class Pen {
public:
    explicit Pen(cairo_t* cr, double scale = 1.0) : cr_(cr), line_(scale) {}
    cairo_t* cr() const { return cr_; }
    // Outline width in pixels for an object of the given size.
    double lineFor(double size) const;

    // Fills the current path as a rounded cartoon body and clears the path.
    void bodyTones(const Tones& t, double lineWidth);
    void body(Rgb base, double lineWidth) { bodyTones(tonesOf(base), lineWidth); }
    // Like body() for a path of overlapping sub-paths (winding fill): one outline round the whole.
    void mergedBody(Rgb base, double lineWidth);
    // Flat fill + outline (for small details).
    void flat(Rgb fill, Rgb outline, double lineWidth);
    void fill(Rgb c, double alpha = 1.0);
    void stroke(Rgb c, double width, double alpha = 1.0);

    // White gloss highlight (an ellipse with a soft edge).
    void gloss(double cx, double cy, double rx, double ry, double alpha = 0.7);
    void glint(double cx, double cy, double r);  // small sparkle star
    // Soft ground shadow under an object.
    void groundShadow(double cx, double cy, double rx, double ry, double alpha = 0.22);
    // Radial glow (light sources, magic).
    void glow(double cx, double cy, double r, Rgb c, double alpha);

private:
    // Gradient fill and rim shading of the current path; keeps the path.
    void fillTones(const Tones& t);
    // Fills the ellipse at (cx, cy) with a gradient laid out on the unit disc (the ellipse's own
    // space: centre 0, radius 1), then frees the gradient.
    void fillEllipse(double cx, double cy, double rx, double ry, cairo_pattern_t* unitGradient);

    cairo_t* cr_;
    double line_;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

}  // namespace assetgen
