// The in-game dialogs' pictures: the card they sit on, lines of lettering, word buttons and the close
// cross. Soft and friendly like the rest of the game, and nothing like an advert (no banners, no
// flashing colours, no "play now" buttons).
#include <algorithm>
#include <cmath>
#include <sstream>

#include "art_kinds.h"
#include "lettering.h"

namespace assetgen {

void draw_dialog_panel(Art& a) {
    // A cream card with a rounded rim in the recipe colour and a dashed stitch inside it.
    const double lw = a.line();
    const double r = a.minSide() * 0.12;
    a.pen.groundShadow(a.w / 2, a.h - lw * 2, a.w * 0.46, a.h * 0.04);
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw - a.h * 0.02, r);
    a.pen.body(a.base(), lw);
    const double m = a.minSide() * 0.06;
    pathRoundRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m - a.h * 0.02, r * 0.75);
    setColour(a.cr, lighten(a.base(), 0.8), 1);
    cairo_fill_preserve(a.cr);
    a.pen.stroke(a.tones().shade, lw * 0.5, 0.7);
    const double dash[] = {lw * 2, lw * 1.6};
    cairo_set_dash(a.cr, dash, 2, 0);
    pathRoundRect(a.cr, m * 1.5, m * 1.5, a.w - 3 * m, a.h - 3 * m - a.h * 0.02, r * 0.6);
    a.pen.stroke(lighten(a.base(), 0.3), lw * 0.4, 0.8);
    cairo_set_dash(a.cr, nullptr, 0, 0);
    a.pen.gloss(a.w * 0.22, m * 0.6, a.w * 0.14, m * 0.3, 0.5);
}

void draw_dialog_text(Art& a) {
    // Lines of lettering split at '/', as big as the canvas allows, on a clear background.
    std::vector<std::string> lines;
    std::stringstream ss(a.recipe.variant);
    std::string line;
    while (std::getline(ss, line, '/')) lines.push_back(line);
    if (lines.empty()) return;
    const double rowHeight = a.h / static_cast<double>(lines.size());
    double height = rowHeight * 0.62;
    for (const auto& l : lines) height = std::min(height, a.w * 0.94 / std::max(letteringWidth(l, 1.0), 1e-6));
    for (std::size_t i = 0; i < lines.size(); ++i)
        drawLettering(a.cr, lines[i], a.w / 2, rowHeight * (static_cast<double>(i) + 0.5), height, a.base());
}

void draw_dialog_note(Art& a) {
    // A soft dark plate with white lines of lettering: a short message at the foot of the screen.
    const double r = a.h * 0.3;
    pathRoundRect(a.cr, 2, 2, a.w - 4, a.h - 4, r);
    setColour(a.cr, darken(a.base(), 0.55), 0.82);
    cairo_fill(a.cr);
    std::vector<std::string> lines;
    std::stringstream ss(a.recipe.variant);
    std::string line;
    while (std::getline(ss, line, '/')) lines.push_back(line);
    if (lines.empty()) return;
    const double rowHeight = (a.h - 2 * r * 0.5) / static_cast<double>(lines.size());
    double height = rowHeight * 0.6;
    for (const auto& l : lines) height = std::min(height, (a.w - 2 * r) / std::max(letteringWidth(l, 1.0), 1e-6));
    for (std::size_t i = 0; i < lines.size(); ++i)
        drawLettering(a.cr, lines[i], a.w / 2, r * 0.5 + rowHeight * (static_cast<double>(i) + 0.5), height,
                      lighten(a.base(), 0.9));
}

void draw_dialog_glyph(Art& a) {
    // One character of a web address (its ASCII code in hex is the variant), centred in a cell of ten
    // grid units' height: capitals from 1 to 7, descenders down to 9.
    const char c = static_cast<char>(std::stoi(a.recipe.variant, nullptr, 16));
    const double unit = a.h / 10.0;
    drawAddressGlyph(a.cr, c, (a.w - 4 * unit) / 2, unit, unit, a.base());
}

void draw_dialog_button(Art& a) {
    // A rounded pill in the recipe colour with its word in white-rimmed lettering.
    const double lw = a.line();
    const double foot = a.h * 0.07;
    a.pen.groundShadow(a.w / 2, a.h - foot, a.w * 0.42, foot);
    pathRoundRect(a.cr, lw, lw, a.w - 2 * lw, a.h - 2 * lw - foot, (a.h - foot) * 0.42);
    a.pen.body(a.base(), lw);
    const std::string word = a.recipe.variant;
    const double height = std::min(a.h * 0.46, a.w * 0.78 / std::max(letteringWidth(word, 1.0), 1e-6));
    drawLettering(a.cr, word, a.w / 2, (a.h - foot) / 2, height, lighten(a.base(), 0.85));
    a.pen.gloss(a.w * 0.3, a.h * 0.2, a.w * 0.16, a.h * 0.07, 0.55);
}

void draw_dialog_close(Art& a) {
    // A round button with a white cross.
    const double lw = a.line();
    const double cx = a.w / 2, cy = a.h / 2, r = a.minSide() / 2 - lw;
    pathEllipse(a.cr, cx, cy, r, r);
    a.pen.body(a.base(), lw);
    const double arm = r * 0.42;
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(a.cr, cx - arm, cy - arm);
        cairo_line_to(a.cr, cx + arm, cy + arm);
        cairo_move_to(a.cr, cx + arm, cy - arm);
        cairo_line_to(a.cr, cx - arm, cy + arm);
        if (pass == 0)
            a.pen.stroke(a.tones().outline, r * 0.36);
        else
            a.pen.stroke({1, 1, 1}, r * 0.22);
    }
    a.pen.gloss(cx - r * 0.35, cy - r * 0.5, r * 0.3, r * 0.15, 0.6);
}

}  // namespace assetgen
