// Tone derivation in HSL space: the outline keeps the fill's hue so that lines look coloured, not black.
#include "colour.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

struct Hsl {
    double h, s, l;
};

Hsl toHsl(Rgb c) {
    const double mx = std::max({c.r, c.g, c.b});
    const double mn = std::min({c.r, c.g, c.b});
    Hsl out{0, 0, (mx + mn) / 2};
    const double d = mx - mn;
    if (d < 1e-9) return out;
    out.s = out.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == c.r)
        out.h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (mx == c.g)
        out.h = (c.b - c.r) / d + 2;
    else
        out.h = (c.r - c.g) / d + 4;
    out.h /= 6;
    return out;
}

double hueChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Rgb fromHsl(Hsl c) {
    if (c.s < 1e-9) return {c.l, c.l, c.l};
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double p = 2 * c.l - q;
    return {hueChannel(p, q, c.h + 1.0 / 3), hueChannel(p, q, c.h), hueChannel(p, q, c.h - 1.0 / 3)};
}

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

Rgb parseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return {0.5, 0.5, 0.5};
    double ch[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = hexDigit(text[2 * i]);
        const int lo = hexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return {0.5, 0.5, 0.5};
        ch[i] = (hi * 16 + lo) / 255.0;
    }
    return {ch[0], ch[1], ch[2]};
}

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb lighten(Rgb c, double amount) {
    Hsl h = toHsl(c);
    h.l = h.l + (1 - h.l) * amount;
    return fromHsl(h);
}

Rgb darken(Rgb c, double amount) {
    Hsl h = toHsl(c);
    h.l = h.l * (1 - amount);
    return fromHsl(h);
}

double luminance(Rgb c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

Tones tonesOf(Rgb base) {
    Hsl h = toHsl(base);
    Tones t;
    t.base = base;
    t.light = lighten(base, 0.45);
    t.shade = darken(base, 0.18);
    // Outline: same hue, more saturated, much darker (never plain black).
    Hsl o = h;
    o.s = std::min(1.0, h.s * 1.15 + 0.1);
    o.l = std::clamp(h.l * 0.36, 0.08, 0.3);
    t.outline = fromHsl(o);
    return t;
}

Rgb paletteColour(int index) {
    static const Rgb kPalette[7] = {
        {1.00, 0.55, 0.72},  // pink
        {1.00, 0.66, 0.42},  // peach
        {1.00, 0.86, 0.38},  // lemon
        {0.52, 0.86, 0.62},  // mint
        {0.45, 0.74, 1.00},  // sky
        {0.72, 0.56, 0.96},  // lavender
        {0.96, 0.38, 0.44},  // cherry
    };
    const int i = ((index - 1) % 7 + 7) % 7;
    return kPalette[i];
}

}  // namespace assetgen
