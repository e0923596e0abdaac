// Images that the game stacks at fixed positions line up: pieces cover the dark places made for them, the
// nail's finish lies over its shape, the polish cap meets the bottle's neck and bowl contents show.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A generated image placed as the game places it: centred on `x`, `y` in design units, y pointing up.
struct Placed {
    std::string name;
    double x, y;
};

// Alpha channel of a generated PNG, with its placement.
struct Mask {
    int w = 0, h = 0;
    double left = 0, top = 0;  // design position of the image's top-left corner (top = highest y)
    std::vector<unsigned char> alpha;

    // Opaque at the design point (px, py)?
    bool at(double px, double py) const
    {
        const int col = static_cast<int>(px - left), row = static_cast<int>(top - py);
        return col >= 0 && row >= 0 && col < w && row < h && alpha[row * w + col] > 128;
    }
};

Mask load(const Placed& p)
{
    Mask m;
    const std::string file = std::string(GW_ASSET_OUT) + "/" + p.name;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return m;
    m.w = cairo_image_surface_get_width(s.get());
    m.h = cairo_image_surface_get_height(s.get());
    m.left = p.x - m.w / 2.0;
    m.top = p.y + m.h / 2.0;
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    m.alpha.resize(static_cast<std::size_t>(m.w) * m.h);
    for (int r = 0; r < m.h; ++r)
        for (int c = 0; c < m.w; ++c) m.alpha[r * m.w + c] = data[r * stride + c * 4 + 3];  // ARGB32, little-endian
    return m;
}

// Share of the opaque pixels of `top` that lie over opaque pixels of any of `under`.
double shareOver(const Mask& top, const std::vector<Mask>& under)
{
    int opaque = 0, over = 0;
    for (int r = 0; r < top.h; ++r)
        for (int c = 0; c < top.w; ++c) {
            if (top.alpha[r * top.w + c] <= 128) continue;
            ++opaque;
            const double px = top.left + c + 0.5, py = top.top - r - 0.5;
            if (std::any_of(under.begin(), under.end(), [&](const Mask& u) { return u.at(px, py); })) ++over;
        }
    return opaque ? static_cast<double>(over) / opaque : 0;
}

// Highest / lowest design y of an opaque pixel.
double topEdge(const Mask& m)
{
    for (int r = 0; r < m.h; ++r)
        for (int c = 0; c < m.w; ++c)
            if (m.alpha[r * m.w + c] > 128) return m.top - r;
    return -1e9;
}
double bottomEdge(const Mask& m)
{
    for (int r = m.h - 1; r >= 0; --r)
        for (int c = 0; c < m.w; ++c)
            if (m.alpha[r * m.w + c] > 128) return m.top - r - 1;
    return 1e9;
}

struct PlaceCase {
    const char* what;
    Placed place;
    std::vector<Placed> pieces;
};

} // namespace

// Each dark place is covered by its pieces at their placed positions, and the pieces stay on it.
TEST(Overlays, PiecesCoverTheirDarkPlaces)
{
    const PlaceCase cases[] = {
        {"polish bottle", {"NailP_Step7_DarkNailPaint.png", 320, 709},
         {{"NailP_Step7_UseTool_1.png", 321, 606}, {"NailP_Step7_UseTool_2.png", 320, 818}}},
        {"two-part brush", {"Brush_Step3_DarBrush.png", 315, 621},
         {{"Brush_Step3_UseBrush_1.png", 314, 533}, {"Brush_Step3_UseBrush_2.png", 315, 742}}},
        {"brush to colour", {"Brush_Step4_DarBrush.png", 315, 682},
         // The lower piece is a child at (72, 204) of the 144 x 560 dark brush, whose lower-left is (243, 402).
         {{"Brush_Step4_UseBrush.png", 315, 883}, {"Brush_Step4_UseBrushBottom.png", 315, 606}}},
    };
    for (const PlaceCase& c : cases) {
        const Mask place = load(c.place);
        ASSERT_GT(place.w, 0) << c.what;
        std::vector<Mask> pieces;
        for (const Placed& p : c.pieces) pieces.push_back(load(p));
        for (const Mask& piece : pieces) EXPECT_GT(shareOver(piece, {place}), 0.97) << c.what;
        EXPECT_GT(shareOver(place, pieces), 0.85) << c.what;
    }
}

// The spread finish sits 141 below the shape it finishes: what it draws lies over the shape.
TEST(Overlays, NailFinishLiesOverItsShape)
{
    const Mask shape = load({"NailP_Step6_UseItem_1.png", 317, 570});
    const Mask finish = load({"NailP_Step6_UseItem_2.png", 316, 429});
    ASSERT_GT(finish.w, 0);
    EXPECT_GT(shareOver(finish, {shape}), 0.97);
    EXPECT_GT(shareOver(shape, {finish}), 0.3);
}

// The cap comes down to where its rim meets the top of the open bottle's neck; the bottle draws no cap.
TEST(Overlays, PolishCapSeatsOnTheNeck)
{
    const Mask bottle = load({"NailP_Step1_NailPolice_Box_1.png", 313, 462});
    const Mask front = load({"NailP_Step1_NailPolice_Box_3.png", 313, 462});
    const Mask cap = load({"NailP_Step9_NailPolise_Top.png", 312, 714});
    ASSERT_GT(cap.w, 0);
    const double neckTop = std::max(topEdge(bottle), topEdge(front));
    EXPECT_NEAR(bottomEdge(cap), neckTop, 4.0);
    EXPECT_LT(shareOver(cap, {bottle, front}), 0.05);
}

// Contents placed in the nail level's bowl show above its front band and stay inside the bowl.
TEST(Overlays, NailBowlContentsShowInsideTheBowl)
{
    // Positions inside the bowl, from its lower-left corner; the bowl is 340 x 200.
    const Mask back = load({"NailP_Step1_Bowl_1.png", 170, 100});
    const Mask rim = load({"NailP_Step1_Bowl_3.png", 171, 32});
    const Placed contents[] = {{"NailP_Step1_Bowl_2.png", 165, 44},
                               {"NailP_Step2_Bowl_Water.png", 169, 53},
                               {"NailP_Step3_BowlAnim_4.png", 169, 53}};
    for (const Placed& p : contents) {
        const Mask m = load(p);
        ASSERT_GT(m.w, 0) << p.name;
        EXPECT_GT(shareOver(m, {back}), 0.97) << p.name;
        EXPECT_LT(shareOver(m, {rim}), 0.7) << p.name;
    }
}

// Contents of the deep bowls show above the front rim (the rim hides their lower part, most of a low
// mound) and stay inside the bowl. Positions are the levels' child positions, from the 454 x 280 bowl's
// lower-left corner.
TEST(Overlays, DeepBowlContentsShowAboveTheFrontRim)
{
    const struct {
        const char *back, *front;
        Placed contents;
    } cases[] = {
        {"Blush_Step3_Bowl_1.png", "Blush_Step3_Bowl_2.png", {"Bowl_MashMallow.png", 227, 122}},
        {"Blush_Step3_Bowl_1.png", "Blush_Step3_Bowl_2.png", {"Blush_Step3_BowlMarsMallow.png", 242, 112}},
        {"Blush_Step3_Bowl_1.png", "Blush_Step3_Bowl_2.png", {"Blush_Step3_BowlMixer_1.png", 230, 135}},
        {"Blush_Step3_Bowl_1.png", "Blush_Step3_Bowl_2.png", {"Step4_BowlMix_4.png", 227, 140}},
        {"BoxMk_Bowl_1.png", "BoxMk_Bowl_2.png", {"BoxMk_Mix_Anim_5.png", 229, 141}},
        {"BoxMk_Bowl_1.png", "BoxMk_Bowl_2.png", {"BoxMk_Bowl_Use_Item_1.png", 235, 128}},
    };
    for (const auto& c : cases) {
        const Mask back = load({c.back, 227, 140});
        const Mask front = load({c.front, 227, 140});
        const Mask m = load(c.contents);
        ASSERT_GT(m.w, 0) << c.contents.name;
        EXPECT_GT(shareOver(m, {back}), 0.97) << c.contents.name;
        EXPECT_LT(shareOver(m, {front}), 0.9) << c.contents.name;
    }
}

// The toolbox level's cake box (the second cream) hides both cake layers under it, and the decorations
// placed on its front lie on it. Decoration positions are from the box's lower-left corner (56, 275).
TEST(Overlays, CakeBoxCoversTheCakeAndHoldsItsDecorations)
{
    const Mask box = load({"BoxMk_CakeCream_2.png", 306, 565});
    ASSERT_GT(box.w, 0);
    for (const Placed& layer : {Placed{"BoxMk_CakeFirst.png", 308, 516}, Placed{"BoxMk_CakeFirst.png", 307, 615}})
        EXPECT_GT(shareOver(load(layer), {box}), 0.97) << layer.y;
    const Placed front[] = {{"Step9_BoxUseItm_3.png", 56 + 251, 275 + 340},
                            {"Step9_BoxUseItm_4.png", 56 + 152, 275 + 171},
                            {"Step9_BoxUseItm_5.png", 56 + 287, 275 + 372},
                            {"Step9_BoxUseItm_6.png", 56 + 407, 275 + 182}};
    for (const Placed& p : front) EXPECT_GT(shareOver(load(p), {box}), 0.97) << p.name;
}

// The closed oven door hides the oven's dark opening: the oven is at (340, 775), the door at (248, 705).
TEST(Overlays, ClosedOvenDoorHidesTheOpening)
{
    const std::string file = std::string(GW_ASSET_OUT) + "/BoxMk_Step8_Ovan.png";
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> oven(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(oven.get()), CAIRO_STATUS_SUCCESS);
    const Mask door = load({"BoxMk_Step8_Ovan_Door_1.png", 248, 705});
    ASSERT_GT(door.w, 0);
    const int w = cairo_image_surface_get_width(oven.get()), h = cairo_image_surface_get_height(oven.get());
    const int stride = cairo_image_surface_get_stride(oven.get());
    const unsigned char* data = cairo_image_surface_get_data(oven.get());
    const double left = 340 - w / 2.0, top = 775 + h / 2.0;
    int dark = 0, hidden = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const unsigned char* px = data + r * stride + c * 4;  // B, G, R, A (ARGB32, little-endian)
            if (px[3] < 200 || px[2] > 110 || px[1] > 80 || px[0] > 70) continue;
            ++dark;
            if (door.at(left + c + 0.5, top - r - 0.5)) ++hidden;
        }
    ASSERT_GT(dark, 1000);
    EXPECT_GT(static_cast<double>(hidden) / dark, 0.99);
}

// The stove mixture is drawn over the bowl's front wall, so it keeps above the front lip, inside the opening.
TEST(Overlays, StoveMixtureDrawnOverTheFrontStaysInTheOpening)
{
    const Mask back = load({"Blush_Step3_Bowl_1.png", 227, 140});
    const Mask front = load({"Blush_Step3_Bowl_2.png", 227, 140});
    for (const char* frame : {"BoxMk_Step_14_Mixer_1.png", "BoxMk_Step_14_Mixer_4.png"}) {
        const Mask mix = load({frame, 225, 129});
        ASSERT_GT(mix.w, 0) << frame;
        EXPECT_GT(shareOver(mix, {back}), 0.97) << frame;
        EXPECT_LT(shareOver(mix, {front}), 0.1) << frame;
    }
}
