// No generated image is cut by its own canvas: apart from the art meant to run past it (backdrops, strips
// that join their other part), no pixel that shows lies on an image's outermost rows and columns.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "art.h"
#include "recipes.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Pixels on the border of the image file that show (alpha over half), side by side.
struct BorderCount {
    int top = 0, bottom = 0, left = 0, right = 0;
    int total() const { return top + bottom + left + right; }
};

BorderCount shownOnBorder(const std::string& file) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << file;
    BorderCount n;
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return n;
    const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    auto shows = [&](int c, int r) { return data[r * stride + c * 4 + 3] > 128; };  // ARGB32, little-endian
    for (int c = 0; c < w; ++c) n.top += shows(c, 0), n.bottom += shows(c, h - 1);
    for (int r = 0; r < h; ++r) n.left += shows(0, r), n.right += shows(w - 1, r);
    return n;
}

}  // namespace

TEST(ImageBorders, NoImageIsCutByItsCanvas) {
    Recipes r;
    std::string error;
    ASSERT_TRUE(loadRecipes(GW_RECIPE_DIR, r, error)) << error;
    int checked = 0;
    for (const ImageRecipe& image : r.images) {
        if (runsOffCanvas(image)) continue;
        const BorderCount n = shownOnBorder((fs::path(GW_ASSET_OUT) / image.name).string());
        EXPECT_EQ(n.total(), 0) << image.name << " (" << image.kind << ") is cut at its edge: top " << n.top
                                << ", bottom " << n.bottom << ", left " << n.left << ", right " << n.right;
        ++checked;
    }
    EXPECT_GT(checked, 600);
}

// The art that may run past its canvas really does: an entry that no longer needs the exemption is a sign
// that it hides nothing and should go.
TEST(ImageBorders, TheExemptArtRunsToItsEdges) {
    Recipes r;
    std::string error;
    ASSERT_TRUE(loadRecipes(GW_RECIPE_DIR, r, error)) << error;
    std::map<std::string, int> touching;
    for (const ImageRecipe& image : r.images)
        if (runsOffCanvas(image))
            touching[image.kind] += shownOnBorder((fs::path(GW_ASSET_OUT) / image.name).string()).total() > 0;
    ASSERT_FALSE(touching.empty());
    for (const auto& [kind, images] : touching) EXPECT_GT(images, 0) << kind;
}
