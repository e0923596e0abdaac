// Generated objects have the outlines that make them read as what they are: measured on the images, row by
// row, where a wrong shape once made one thing look like another.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The width of what shows (alpha over half) in each row of a generated image, top to bottom.
std::vector<int> rowWidths(const std::string& name) {
    const std::string file = std::string(GW_ASSET_OUT) + "/" + name;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << name;
    std::vector<int> widths;
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return widths;
    const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    for (int r = 0; r < h; ++r) {
        int first = -1, last = -1;
        for (int c = 0; c < w; ++c)
            if (data[r * stride + c * 4 + 3] > 128) last = c, first = first < 0 ? c : first;  // ARGB32: alpha last
        widths.push_back(first < 0 ? 0 : last - first + 1);
    }
    return widths;
}

}  // namespace

// The loose powder lies in its pan as a heap with a rounded foot, not as a half-disc cut straight across.
TEST(ObjectShapes, LoosePowderHeapHasARoundedFoot) {
    const std::vector<int> widths = rowWidths("BoxMk_Step_16_BlushBottom_Powder_1.png");
    ASSERT_FALSE(widths.empty());
    int widest = 0, lowest = 0;
    for (std::size_t r = 0; r < widths.size(); ++r) {
        widest = std::max(widest, widths[r]);
        if (widths[r] > 0) lowest = widths[r];
    }
    ASSERT_GT(widest, 0);
    EXPECT_LT(lowest, widest * 0.4) << "the heap's lowest row spans " << lowest << " of " << widest;
}

// The dusting brush of the toolbox level has a straight handle under its bristles; a handle that narrows to
// a point under a round head reads as an ice-cream cone.
TEST(ObjectShapes, CleanerBrushHasAStraightHandle) {
    const std::vector<int> widths = rowWidths("BoxMk_Step_16_BlushBottom_Cleaner.png");
    ASSERT_FALSE(widths.empty());
    const int h = static_cast<int>(widths.size());
    const int upper = widths[h * 65 / 100], lower = widths[h * 90 / 100];
    ASSERT_GT(upper, 0);
    EXPECT_GT(lower, upper * 0.8) << "the handle is " << upper << " wide at 65% of the height, " << lower << " at 90%";
    int head = 0;
    for (int r = 0; r < h * 45 / 100; ++r) head = std::max(head, widths[r]);
    EXPECT_GT(head, upper * 3) << "the bristles fan out wider than the handle";
}
