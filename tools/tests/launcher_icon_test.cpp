// The launcher icons the Android build packs: one per density at its exact size, a rounded tile (clear
// corners, solid middle) and the same pixels on every run.
#include <cairo.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "launcher_icon.h"

namespace {

// Writes launcher icons into temporary folders, loads them back through cairo and checks size,
// alpha and repeatability. The loader owns its surface and releases it on destruction, so it is
// built in place and not copied. Cairo reports a failed load through the surface's status instead
// of a null pointer, so the tests assert ok() before they read pixels.
struct Png {
    cairo_surface_t* s;
    explicit Png(const std::string& path) : s(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(s); }
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s); }
    int height() const { return cairo_image_surface_get_height(s); }
    unsigned alpha(int x, int y) const {
        cairo_surface_flush(s);
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        // The pixel is one native-endian 32-bit word with alpha in its top byte, so the shift
        // works on either byte order.
        uint32_t px;
        std::memcpy(&px, row + 4 * x, 4);
        return px >> 24;
    }
};

TEST(LauncherIcon, EveryDensityIsARoundedTileOfItsSize) {
    char tmpl[] = "/tmp/gw-icons-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the template must be a writable array.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string res = tmpl, error;
    ASSERT_TRUE(assetgen::writeLauncherIcons(res, error)) << error;
    for (const assetgen::IconDensity& d : assetgen::kLauncherDensities) {
        SCOPED_TRACE(d.folder);
        Png icon(res + "/" + d.folder + "/ic_launcher.png");
        ASSERT_TRUE(icon.ok());
        EXPECT_EQ(icon.width(), d.pixels);
        EXPECT_EQ(icon.height(), d.pixels);
        const int last = d.pixels - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(icon.alpha(x, y), 0u);
        EXPECT_EQ(icon.alpha(d.pixels / 2, d.pixels / 2), 255u);
        // A tenth of the way down, row 14 of a 144-pixel icon, the middle column must already be
        // solid: the tile reaches close to the top edge.
        EXPECT_EQ(icon.alpha(d.pixels / 2, d.pixels / 10), 255u);
    }
    std::filesystem::remove_all(res);
}

TEST(LauncherIcon, SameBytesOnEveryRun) {
    char tmpl[] = "/tmp/gw-icon-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string a = std::string(tmpl) + "/a.png", b = std::string(tmpl) + "/b.png";
    ASSERT_TRUE(assetgen::writeLauncherIcon(a, 144));
    ASSERT_TRUE(assetgen::writeLauncherIcon(b, 144));
    Png pa(a), pb(b);
    ASSERT_TRUE(pa.ok() && pb.ok());
    // Stride times height covers the whole decoded buffer, so the comparison is of pixels, not of
    // the PNG files' own bytes.
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(pa.s)) * 144;
    cairo_surface_flush(pa.s);
    cairo_surface_flush(pb.s);
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(pa.s), cairo_image_surface_get_data(pb.s), bytes), 0);
    std::filesystem::remove_all(tmpl);
}

TEST(LauncherIcon, AnUnwritableFolderIsReported) {
    std::string error;
    EXPECT_FALSE(assetgen::writeLauncherIcons("/proc/no-such-place", error));
    EXPECT_NE(error.find("ic_launcher.png"), std::string::npos);
}

}  // namespace
