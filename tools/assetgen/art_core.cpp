// Drawer registry and the render entry point.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "art.h"
#include "art_kinds.h"

namespace assetgen {

// Skips i colons, then cuts at the next one or the end: in "brow:cutL:40:0", field(2) moves start
// from 0 to 5 to 10 and returns "40". An index past the last field returns an empty string, just
// as an empty field does.
std::string Art::field(std::size_t i) const {
    std::size_t start = 0;
    for (std::size_t k = 0; k < i; ++k) {
        start = recipe.variant.find(':', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    const std::size_t end = recipe.variant.find(':', start);
    return recipe.variant.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Trailing text after the digits is ignored, so "12px" gives 12; the fallback applies only when
// the field is empty, missing or doesn't start with a number.
int Art::number(std::size_t i, int fallback) const {
    const std::string f = field(i);
    if (f.empty()) return fallback;
    char* end = nullptr;
    const long v = std::strtol(f.c_str(), &end, 10);
    return end == f.c_str() ? fallback : static_cast<int>(v);
}

namespace {
const std::map<std::string, Drawer>& registry() {
    // Each ASSETGEN_KIND(x) entry in the include becomes a pair of "x" and &draw_x, so an entry
    // without a matching function fails to build.
    static const std::map<std::string, Drawer> r = {
#define ASSETGEN_KIND(name) {#name, &draw_##name},
#include "art_kinds.inc"
#undef ASSETGEN_KIND
    };
    return r;
}
}  // namespace

Drawer findDrawer(const std::string& kind) {
    const auto it = registry().find(kind);
    return it == registry().end() ? nullptr : it->second;
}

// Kinds come out in sorted order because the registry is a std::map.
std::vector<std::string> drawerKinds() {
    std::vector<std::string> out;
    for (const auto& kv : registry()) out.push_back(kv.first);
    return out;
}

bool runsOffCanvas(const ImageRecipe& recipe) {
    static const std::set<std::string> kinds = {
        "background",     // backdrops, larger than any screen
        "solid",          // the black bar under the canvas
        "progress_fill",  // the bar's fill, cut to the progress by the game
        "lash_piece",     // lash strips and their cut-off parts, which meet at the cut
        "lash_top",       // lash tops, which join their strip
        "dance_light",    // the string of lights hangs from the spotlights beyond its ends
        "bowl_front",     // a bowl's front wall, whose top edge is the rim over the bowl's back
    };
    return kinds.count(recipe.kind) > 0;
}

namespace {
// Opaque enough to show as part of the art (the image-border check's threshold too).
constexpr unsigned char kShows = 128;
// What a fitted drawing keeps clear of the canvas edge (pixels).
constexpr double kFitMargin = 1.5;

struct Box {
    double x0, y0, x1, y1;
};

// Draws the recipe on a surface of the given size, the canvas's origin at (dx, dy) and the drawing scaled by
// `scale` about the canvas centre.
cairo_surface_t* draw(const ImageRecipe& recipe, Drawer d, int width, int height, double dx, double dy, double scale) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double cx = recipe.width / 2.0, cy = recipe.height / 2.0;
    cairo_translate(cr, dx + cx, dy + cy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -cx, -cy);
    Art art{cr,      static_cast<double>(recipe.width), static_cast<double>(recipe.height), recipe,
            Pen(cr), Rng::fromName(recipe.name)};
    d(art);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// The box of the pixels that show, in the coordinates of the canvas drawn at (dx, dy).
Box shownBox(cairo_surface_t* s, double dx, double dy) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Box b{1e9, 1e9, -1e9, -1e9};
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (data[r * stride + c * 4 + 3] > kShows) {  // ARGB32, little-endian: alpha last
                b.x0 = std::min(b.x0, c - dx), b.x1 = std::max(b.x1, c + 1 - dx);
                b.y0 = std::min(b.y0, r - dy), b.y1 = std::max(b.y1, r + 1 - dy);
            }
    return b;
}

// The scale about the canvas centre that brings the box inside the canvas with the margin; 1 when it is.
double fitScale(const Box& b, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    double s = 1;
    auto limit = [&](double reach, double room) {
        if (reach > room) s = std::min(s, room / reach);
    };
    limit(cx - b.x0, cx - kFitMargin);
    limit(b.x1 - cx, cx - kFitMargin);
    limit(cy - b.y0, cy - kFitMargin);
    limit(b.y1 - cy, cy - kFitMargin);
    return s;
}
}  // namespace

Bytes renderImage(const ImageRecipe& recipe, std::string& error) {
    const Drawer d = findDrawer(recipe.kind);
    if (!d) {
        error = "unknown image kind '" + recipe.kind + "' for " + recipe.name;
        return {};
    }
    // A drawing that reaches past its canvas would be cut flat at the edge: it is drawn again a little
    // smaller about the canvas centre, so that its outline stays whole and it keeps its place.
    double scale = 1;
    if (!runsOffCanvas(recipe)) {
        const int pad = std::max(recipe.width, recipe.height) / 2;
        cairo_surface_t* roomy = draw(recipe, d, recipe.width + 2 * pad, recipe.height + 2 * pad, pad, pad, 1);
        scale = fitScale(shownBox(roomy, pad, pad), recipe.width, recipe.height);
        cairo_surface_destroy(roomy);
    }
    cairo_surface_t* s = draw(recipe, d, recipe.width, recipe.height, 0, 0, scale);
    Bytes png = pngBytes(s);
    cairo_surface_destroy(s);
    return png;
}

}  // namespace assetgen
