// A restyled box decoration must look changed whichever variant comes up: no restyle colour may pass for
// the colour a decoration already has, or restyling in the natural order would seem to do nothing.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Mean colour of the clearly opaque pixels of a generated image (outline and gloss included alike).
Mean meanColour(const std::string& name) {
    const std::string file = std::string(GW_ASSET_OUT) + "/" + name;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << name;
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return {};
    const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    Mean m;
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* px = data + y * stride + x * 4;  // B, G, R, A premultiplied (ARGB32, little-endian)
            if (px[3] < 250) continue;
            m.b += px[0], m.g += px[1], m.r += px[2];
            ++n;
        }
    if (n) m.r /= n, m.g /= n, m.b /= n;
    return m;
}

double distance(const Mean& a, const Mean& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

}  // namespace

TEST(RestyleColours, EveryVariantDiffersFromEveryDecorationsOwnColour) {
    for (int shape = 1; shape <= 6; ++shape) {
        const Mean own = meanColour("Step9_BoxUseItm_" + std::to_string(shape) + ".png");
        for (int variant = 1; variant <= 7; ++variant) {
            const std::string name =
                "BoxMk_Step_17_BoxUseItm_" + std::to_string(shape) + "_" + std::to_string(variant) + ".png";
            EXPECT_GT(distance(meanColour(name), own), 40.0) << name;
        }
    }
}
