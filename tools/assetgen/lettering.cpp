// Stroke font: each glyph is a set of polylines on a 4 x 6 grid (y down), drawn with round caps.
#include "lettering.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "paint.h"

namespace assetgen {
namespace {

const char* glyphStrokes(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A':
            return "0,6 0,2 2,0 4,2 4,6|0,3.6 4,3.6";
        case 'B':
            return "0,0 0,6 3,6 4,5 4,4 3,3 0,3|0,0 3,0 4,1 4,2 3,3";
        case 'C':
            return "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5";
        case 'D':
            return "0,0 0,6 2.5,6 4,4.5 4,1.5 2.5,0 0,0";
        case 'E':
            return "4,0 0,0 0,6 4,6|0,3 3,3";
        case 'F':
            return "4,0 0,0 0,6|0,3 3,3";
        case 'G':
            return "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.5 2.5,3.5";
        case 'H':
            return "0,0 0,6|4,0 4,6|0,3 4,3";
        case 'I':
            return "2,0 2,6|1,0 3,0|1,6 3,6";
        case 'J':
            return "4,0 4,5 3,6 1,6 0,5";
        case 'K':
            return "0,0 0,6|4,0 0,3.6|1.4,2.7 4,6";
        case 'L':
            return "0,0 0,6 4,6";
        case 'M':
            return "0,6 0,0 2,3 4,0 4,6";
        case 'N':
            return "0,6 0,0 4,6 4,0";
        case 'O':
            return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0";
        case 'P':
            return "0,6 0,0 3,0 4,1 4,2 3,3 0,3";
        case 'Q':
            return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.6,4.6 4,6";
        case 'R':
            return "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6";
        case 'S':
            return "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5";
        case 'T':
            return "0,0 4,0|2,0 2,6";
        case 'U':
            return "0,0 0,5 1,6 3,6 4,5 4,0";
        case 'V':
            return "0,0 2,6 4,0";
        case 'W':
            return "0,0 1,6 2,3 3,6 4,0";
        case 'X':
            return "0,0 4,6|4,0 0,6";
        case 'Y':
            return "0,0 2,3 4,0|2,3 2,6";
        case 'Z':
            return "0,0 4,0 0,6 4,6";
        case '!':
            return "2,0 2,3.8|2,5.9 2,6";
        case '.':
            return "2,5.9 2,6";
        case '1':
            return "1,1 2,0 2,6|1,6 3,6";
        case '2':
            return "0,1 1,0 3,0 4,1 4,2 0,6 4,6";
        case '3':
            return "0,1 1,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 1,6 0,5|1.5,3 3,3";
        case '4':
            return "3,6 3,0 0,4 4,4";
        case '5':
            return "4,0 0,0 0,2.6 3,2.6 4,3.6 4,5 3,6 1,6 0,5";
        case '6':
            return "3.6,0.6 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.8 3,2.8 0,2.8";
        case '7':
            return "0,0 4,0 1.5,6";
        case '8':
            return "1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0|1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3";
        case '9':
            return "4,3.2 1,3.2 0,2.2 0,1 1,0 3,0 4,1 4,5 3,6 1,6 0.4,5.4";
        case '0':
            return "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0";
        case '?':
            return "0,1 1,0 3,0 4,1 4,2 2,3.4 2,4.2|2,5.9 2,6";
        case '-':
            return "0.8,3.4 3.2,3.4";
        case ':':
            return "2,1.9 2,2|2,5.9 2,6";
        case ',':
            return "2,5.6 1.4,6.8";
        default:
            return "";
    }
}

// Lower-case letters and the signs of web addresses, for writing an address out exactly. The x-height
// runs from 2 to 6 on the grid; descenders reach down to 8.
const char* addressStrokes(char c) {
    switch (c) {
        case 'a':
            return "4,2 4,6|4,3 3,2 1,2 0,3 0,5 1,6 3,6 4,5";
        case 'b':
            return "0,0 0,6|0,3 1,2 3,2 4,3 4,5 3,6 1,6 0,5";
        case 'c':
            return "4,2.6 3.4,2 1,2 0,3 0,5 1,6 3.4,6 4,5.4";
        case 'd':
            return "4,0 4,6|4,3 3,2 1,2 0,3 0,5 1,6 3,6 4,5";
        case 'e':
            return "0,4 4,4 4,3 3,2 1,2 0,3 0,5 1,6 3.4,6 4,5.4";
        case 'f':
            return "3.6,0.4 3,0 2.2,0 1.6,0.6 1.6,6|0.2,2.4 3.2,2.4";
        case 'g':
            return "4,2 4,7 3,8 1,8 0.4,7.4|4,3 3,2 1,2 0,3 0,5 1,6 3,6 4,5";
        case 'h':
            return "0,0 0,6|0,3 1,2 3,2 4,3 4,6";
        case 'i':
            return "2,2.4 2,6|2,0.7 2,0.8";
        case 'j':
            return "2.6,2.4 2.6,7 1.8,8 0.6,8|2.6,0.7 2.6,0.8";
        case 'k':
            return "0,0 0,6|3.6,2 0,4.4|1.4,3.5 4,6";
        case 'l':
            return "1.6,0 1.6,5 2.4,6 3.2,6";
        case 'm':
            return "0,6 0,2|0,3 0.6,2 1.4,2 2,3 2,6|2,3 2.6,2 3.4,2 4,3 4,6";
        case 'n':
            return "0,6 0,2|0,3 1,2 3,2 4,3 4,6";
        case 'o':
            return "1,2 3,2 4,3 4,5 3,6 1,6 0,5 0,3 1,2";
        case 'p':
            return "0,2 0,8|0,3 1,2 3,2 4,3 4,5 3,6 1,6 0,5";
        case 'q':
            return "4,2 4,8|4,3 3,2 1,2 0,3 0,5 1,6 3,6 4,5";
        case 'r':
            return "0,2 0,6|0,3.4 1.2,2 3,2 4,2.8";
        case 's':
            return "4,2.6 3.4,2 0.8,2 0,2.8 0,3.4 0.8,4 3.2,4 4,4.6 4,5.2 3.2,6 0.6,6 0,5.4";
        case 't':
            return "1.6,0.4 1.6,5 2.4,6 3.6,6|0.2,2 3.4,2";
        case 'u':
            return "0,2 0,5 1,6 3,6 4,5|4,2 4,6";
        case 'v':
            return "0,2 2,6 4,2";
        case 'w':
            return "0,2 1,6 2,3.4 3,6 4,2";
        case 'x':
            return "0,2 4,6|4,2 0,6";
        case 'y':
            return "0,2 2.2,6.2|4,2 1.6,8 0.6,8";
        case 'z':
            return "0,2 4,2 0,6 4,6";
        case '/':
            return "3.6,0 0.4,6.4";
        case '_':
            return "0,6.8 4,6.8";
        case '=':
            return "0.4,2.8 3.6,2.8|0.4,4.4 3.6,4.4";
        case '+':
            return "2,1.8 2,5.4|0.2,3.6 3.8,3.6";
        case '&':
            return "4,6 1,2.4 1,1 1.8,0.2 2.8,0.6 2.8,1.6 0,4 0,5.2 0.8,6 2.4,6 4,3.8";
        case '%':
            return "0.4,6 3.6,0|0.6,0.6 1.2,0.6 1.2,1.4 0.6,1.4 0.6,0.6|2.8,4.6 3.4,4.6 3.4,5.4 2.8,5.4 2.8,4.6";
        case '#':
            return "1.4,0.6 0.8,5.4|3.2,0.6 2.6,5.4|0,2 4,2|0,4 4,4";
        case '~':
            return "0,3.8 1,3 2,3.6 3,4.2 4,3.4";
        case '@':
            return "3,4 3,2.4 2,2 1.2,2.6 1.2,3.8 2,4.4 3,4 3.6,4.4 4,3.6 4,2 3,0.8 1,0.8 0,2 0,4.6 1,5.8 3.4,5.8";
        case '(':
            return "2.8,0 1.6,1.6 1.4,3 1.6,4.6 2.8,6.4";
        case ')':
            return "1.2,0 2.4,1.6 2.6,3 2.4,4.6 1.2,6.4";
        case '[':
            return "2.8,0 1.4,0 1.4,6.4 2.8,6.4";
        case ']':
            return "1.2,0 2.6,0 2.6,6.4 1.2,6.4";
        case '*':
            return "2,1 2,4|0.8,1.6 3.2,3.4|3.2,1.6 0.8,3.4";
        case '\'':
            return "2,0 2,1.6";
        case '$':
            return "4,1 3,0.4 1,0.4 0,1.2 0,2.2 1,3 3,3 4,3.8 4,4.8 3,5.6 1,5.6 0,5|2,-0.4 2,6.4";
        default:
            return glyphStrokes(c);
    }
}

std::vector<std::vector<Pt>> parseGlyph(const char* strokes) {
    std::vector<std::vector<Pt>> lines(1);
    const char* p = strokes;
    while (*p) {
        if (*p == '|') {
            lines.emplace_back();
            ++p;
            continue;
        }
        if (*p == ' ') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const double x = std::strtod(p, &end);
        p = end + 1;  // skip the comma
        const double y = std::strtod(p, &end);
        p = end;
        lines.back().push_back({x, y});
    }
    return lines;
}

constexpr double kAdvance = 5.6;  // grid units per letter, the stroke takes the rest
constexpr double kSpace = 3.5;

double advanceOf(char c) { return c == ' ' ? kSpace : kAdvance; }

void traceText(cairo_t* cr, std::string_view text, double x0, double y0, double unit) {
    double x = x0;
    for (char c : text) {
        for (const auto& line : parseGlyph(glyphStrokes(c))) {
            if (line.empty()) continue;
            cairo_move_to(cr, x + line[0].x * unit, y0 + line[0].y * unit);
            for (std::size_t i = 1; i < line.size(); ++i)
                cairo_line_to(cr, x + line[i].x * unit, y0 + line[i].y * unit);
        }
        x += advanceOf(c) * unit;
    }
}

}  // namespace

double letteringWidth(std::string_view text, double height) {
    const double unit = height / 8.0;  // 6 grid units of glyph plus room for the thick stroke
    double w = 0;
    for (char c : text) w += advanceOf(c) * unit;
    return w - 1.6 * unit + 2.0 * unit;
}

void drawLettering(cairo_t* cr, std::string_view text, double cx, double cy, double height, Rgb fill, double tilt) {
    const double unit = height / 8.0;
    const double w = letteringWidth(text, height);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    const double x0 = -w / 2 + unit;
    const double y0 = -3 * unit;
    const Tones t = tonesOf(fill);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Drop shadow, outline, body, then a thin shine along the upper edge.
    traceText(cr, text, x0 + unit * 0.25, y0 + unit * 0.45, unit);
    setColour(cr, {0.2, 0.05, 0.15}, 0.25);
    cairo_set_line_width(cr, unit * 2.6);
    cairo_stroke(cr);
    traceText(cr, text, x0, y0, unit);
    setColour(cr, {1, 1, 1});
    cairo_set_line_width(cr, unit * 2.7);
    cairo_stroke_preserve(cr);
    setColour(cr, t.outline);
    cairo_set_line_width(cr, unit * 2.2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0 - unit, 0, y0 + 7 * unit);
    cairo_pattern_add_color_stop_rgb(g, 0, t.light.r, t.light.g, t.light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, t.shade.r, t.shade.g, t.shade.b);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, unit * 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    traceText(cr, text, x0 - unit * 0.18, y0 - unit * 0.22, unit);
    setColour(cr, {1, 1, 1}, 0.55);
    cairo_set_line_width(cr, unit * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

bool hasAddressGlyph(char c) { return c != ' ' && *addressStrokes(c) != '\0'; }

void drawAddressGlyph(cairo_t* cr, char c, double x, double top, double unit, Rgb ink) {
    // Plain dark strokes on a white rim: an address has to be copied letter by letter, so it is
    // written for reading rather than as bubbly lettering.
    const auto lines = parseGlyph(addressStrokes(c));
    auto trace = [&] {
        for (const auto& line : lines) {
            if (line.empty()) continue;
            cairo_move_to(cr, x + line[0].x * unit, top + line[0].y * unit);
            for (std::size_t i = 1; i < line.size(); ++i)
                cairo_line_to(cr, x + line[i].x * unit, top + line[i].y * unit);
        }
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    trace();
    setColour(cr, {1, 1, 1});
    cairo_set_line_width(cr, unit * 1.5);
    cairo_stroke(cr);
    trace();
    setColour(cr, ink);
    cairo_set_line_width(cr, unit * 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
