// Contact sheets for review: every image on a checkerboard cell with its name and pixel size.
#include <cairo.h>

#include <algorithm>
#include <cstdio>

#include "codec.h"
#include "generator.h"

namespace assetgen {
namespace {

// Draws the recipe images onto pages of 6 by 5 cells and writes each page as a numbered PNG. Every
// cell gets a checkerboard, the picture scaled to fit and centred, an outline and a two-line
// caption. Pictures that cannot be read and pages that cannot be written are collected as messages
// and returned, so one failure does not stop the rest.
constexpr int kCols = 6;
constexpr int kRows = 5;
constexpr int kCell = 250;    // pixels per cell
constexpr int kCaption = 40;  // caption band under each picture

// Tiles in the last column and row are cut to the box. For a height of 200 the 17th row starts at
// 192 and is 8 high instead of 12.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    const int step = 12;
    for (int j = 0; j * step < h; ++j) {
        for (int i = 0; i * step < w; ++i) {
            const double v = ((i + j) % 2) ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * step, y + j * step, std::min<double>(step, w - i * step),
                            std::min<double>(step, h - j * step));
            cairo_fill(cr);
        }
    }
}

}  // namespace

std::vector<std::string> writeContactSheets(const Recipes& recipes, const std::filesystem::path& assets,
                                            const std::filesystem::path& sheets) {
    std::vector<std::string> problems;
    std::filesystem::create_directories(sheets);
    const std::size_t perSheet = kCols * kRows;
    const std::size_t count = recipes.images.size();
    // With 65 images, first takes the values 0, 30 and 60, and the third page holds 5 pictures. An
    // empty recipe list writes no page.
    for (std::size_t first = 0, page = 1; first < count; first += perSheet, ++page) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCols * kCell, kRows * kCell);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        for (std::size_t k = 0; k < perSheet && first + k < count; ++k) {
            const ImageRecipe& r = recipes.images[first + k];
            // The remainder picks the column and the quotient the row: k = 8 lands in column 2,
            // row 1, at x = 500, y = 250.
            const double x = static_cast<double>(k % kCols) * kCell;
            const double y = static_cast<double>(k / kCols) * kCell;
            const double boxW = kCell - 10, boxH = kCell - kCaption - 10;
            checker(cr, x + 5, y + 5, boxW, boxH);
            // cairo returns a surface object even when loading fails, so the status tells the
            // cases apart and the destroy below runs for both.
            cairo_surface_t* img = cairo_image_surface_create_from_png((assets / r.name).string().c_str());
            if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
                // The 1.0 keeps small pictures at their own size. A 480 x 200 picture in the 240 x
                // 200 box gets 0.5 and is drawn 240 x 100, 50 pixels down.
                const double scale = std::min({boxW / iw, boxH / ih, 1.0});
                // Saving and restoring confines the shift and scale to the picture, so the outline
                // and captions stay in page pixels.
                cairo_save(cr);
                cairo_translate(cr, x + 5 + (boxW - iw * scale) / 2, y + 5 + (boxH - ih * scale) / 2);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, img, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                // The box outline shows the hit box (the whole image).
                cairo_set_source_rgba(cr, 0.3, 0.5, 1.0, 0.6);
                cairo_set_line_width(cr, 1);
                cairo_rectangle(cr, x + 5 + (boxW - iw * scale) / 2, y + 5 + (boxH - ih * scale) / 2, iw * scale,
                                ih * scale);
                cairo_stroke(cr);
            } else {
                problems.push_back("sheet: cannot read " + r.name);
            }
            cairo_surface_destroy(img);
            char size[64];
            // The caption shows the size from the recipe, not the one read from the PNG.
            std::snprintf(size, sizeof size, "%d x %d", r.width, r.height);
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
            cairo_set_font_size(cr, 11);
            cairo_move_to(cr, x + 6, y + kCell - kCaption + 12);
            cairo_show_text(cr, r.name.c_str());
            cairo_set_source_rgb(cr, 0.35, 0.35, 0.45);
            cairo_move_to(cr, x + 6, y + kCell - kCaption + 27);
            cairo_show_text(cr, size);
        }
        cairo_destroy(cr);
        char file[64];
        std::snprintf(file, sizeof file, "sheet_%02zu.png", page);
        if (cairo_surface_write_to_png(s, (sheets / file).string().c_str()) != CAIRO_STATUS_SUCCESS)
            problems.push_back(std::string("sheet: cannot write ") + file);
        cairo_surface_destroy(s);
    }
    return problems;
}

}  // namespace assetgen
