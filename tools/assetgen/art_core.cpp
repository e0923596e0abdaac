// Drawer registry and the render entry point.
#include <cstdlib>
#include <map>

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

Bytes renderImage(const ImageRecipe& recipe, std::string& error) {
    const Drawer d = findDrawer(recipe.kind);
    if (!d) {
        error = "unknown image kind '" + recipe.kind + "' for " + recipe.name;
        return {};
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, recipe.width, recipe.height);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Art art{cr,      static_cast<double>(recipe.width), static_cast<double>(recipe.height), recipe,
            Pen(cr), Rng::fromName(recipe.name)};
    d(art);
    cairo_destroy(cr);
    // Pending drawing must reach the surface before its pixels are encoded.
    cairo_surface_flush(s);
    Bytes png = pngBytes(s);
    cairo_surface_destroy(s);
    return png;
}

}  // namespace assetgen
