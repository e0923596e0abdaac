// The launcher icon, drawn with the same cartoon pen as the game's art, in a 100-unit square scaled to
// the pixel size so every density is drawn sharp rather than resampled.
#include "launcher_icon.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "paint.h"

namespace assetgen {

const IconDensity kLauncherDensities[5] = {
    {"mipmap-mdpi", 48}, {"mipmap-hdpi", 72}, {"mipmap-xhdpi", 96}, {"mipmap-xxhdpi", 144}, {"mipmap-xxxhdpi", 192},
};

namespace {

void drawIcon(cairo_t* cr) {
    Pen pen(cr, 0.5);
    // The tile: pink, lighter at the top, with a soft sparkle glow behind the lipstick.
    pathRoundRect(cr, 4, 4, 92, 92, 20);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 4, 0, 96);
    cairo_pattern_add_color_stop_rgb(tile, 0, 1.0, 0.62, 0.82);
    cairo_pattern_add_color_stop_rgb(tile, 1, 0.86, 0.27, 0.62);
    cairo_set_source(cr, tile);
    cairo_fill(cr);
    cairo_pattern_destroy(tile);
    pen.glow(50, 52, 38, parseHex("#fff3fb"), 0.55);

    // The lipstick: gold case, a pink bullet cut at a slant, tilted a little.
    cairo_save(cr);
    cairo_translate(cr, 50, 56);
    cairo_rotate(cr, -0.28);
    pathRoundRect(cr, -13, 4, 26, 30, 4);
    pen.body(parseHex("#f2c14e"), 2.2);
    pathRoundRect(cr, -10, -6, 20, 12, 2);
    pen.body(parseHex("#e0a63a"), 2.0);
    pathPolygon(cr, {{-8, -6}, {-8, -26}, {8, -34}, {8, -6}});
    pen.body(parseHex("#e8326f"), 2.0);
    pen.gloss(-3, -20, 2.2, 7, 0.6);
    cairo_restore(cr);

    // The star and two glints: the workshop's glitter.
    pathStar(cr, 74, 24, 13, 5.5, 5, -M_PI / 2);
    pen.body(parseHex("#ffe36e"), 2.0);
    pen.glint(26, 28, 5);
    pen.glint(78, 76, 4);
}

}  // namespace

bool writeLauncherIcon(const std::string& path, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 100.0, size / 100.0);
    drawIcon(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool writeLauncherIcons(const std::string& resDir, std::string& error) {
    for (const IconDensity& d : kLauncherDensities) {
        std::filesystem::path dir = std::filesystem::path(resDir) / d.folder;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::string file = (dir / "ic_launcher.png").string();
        if (ec || !writeLauncherIcon(file, d.pixels)) {
            error = "cannot write " + file;
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
