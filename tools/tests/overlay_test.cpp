// Images that the game stacks line up where the levels really put them: pieces cover the dark places made
// for them, the nail's finish lies over its shape, the polish cap comes down over the bottle's neck and
// bowl contents show. Each case plays a level's play script headless, dumps the scene where one of the
// script's own expectations holds, and lays the generated images over the nodes' canvas boxes.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One node of a scene dump: what it draws and its bounding box in canvas units (origin bottom-left).
struct DumpedNode {
    std::string name, texture;
    double x = 0, y = 0, w = 0, h = 0;
    double rotation = 0, scaleX = 1, scaleY = 1;  // degrees clockwise; the node's own scale
};
using Dump = std::vector<DumpedNode>;

// The text after `"key": ` on a dump line (the dump writes one node per line).
std::string field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\": ";
    const auto at = line.find(tag);
    if (at == std::string::npos) return {};
    const auto from = at + tag.size();
    if (line[from] == '"') return line.substr(from + 1, line.find('"', from + 1) - from - 1);
    if (line[from] == '[') return line.substr(from + 1, line.find(']', from) - from - 1);
    return line.substr(from, line.find_first_of(",}", from) - from);
}

Dump readDump(const fs::path& file) {
    Dump nodes;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("\"overlay\"") != std::string::npos) break;  // the director's overlay tree follows
        if (line.find("\"id\": ") == std::string::npos) continue;
        DumpedNode n{field(line, "name"), field(line, "texture")};
        std::istringstream box(field(line, "box"));
        char comma;
        box >> n.x >> comma >> n.y >> comma >> n.w >> comma >> n.h;
        n.rotation = std::atof(field(line, "rotation").c_str());
        n.scaleX = std::atof(field(line, "scalex").c_str());
        n.scaleY = std::atof(field(line, "scaley").c_str());
        nodes.push_back(n);
    }
    return nodes;
}

// Where a dump is taken: after the first line equal to `after` that follows the previous anchor.
struct Anchor {
    std::string after, dump;
};

// Plays tests/scripts/<script> headless with a `dump` after each anchor (pictures left out) and reads the
// dumps. Each script and set of anchors runs once per test program.
const std::map<std::string, Dump>& dumpsOf(const std::string& script, const std::vector<Anchor>& anchors) {
    static std::map<std::string, std::map<std::string, Dump>> cache;
    std::string key = script;
    for (const Anchor& a : anchors) key += "\n" + a.after;
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    std::map<std::string, Dump>& dumps = cache[key];

    // CTest runs the cases as parallel processes: each plays in a folder of its own.
    const fs::path dir =
        fs::path(GW_OVERLAY_WORK) / (fs::path(script).stem().string() + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ifstream in(fs::path(GW_SCRIPT_DIR) / script);
    std::ofstream out(dir / "play.txt");
    std::string line;
    std::size_t next = 0;
    while (std::getline(in, line)) {
        if (line.rfind("screenshot ", 0) == 0) continue;
        out << line << "\n";
        if (next < anchors.size() && line == anchors[next].after) out << "dump " << anchors[next++].dump << ".json\n";
    }
    out.close();
    EXPECT_EQ(next, anchors.size()) << script << ": no line \"" << anchors[std::min(next, anchors.size() - 1)].after
                                    << "\"";
    const std::string command = "cd '" + dir.string() + "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen '" +
                                GW_GLITTER + "' --headless --prefs prefs --assets '" + GW_ASSET_OUT +
                                "' --script play.txt > run.log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << script << ": see " << (dir / "run.log").string();
    for (const Anchor& a : anchors) dumps[a.dump] = readDump(dir / (a.dump + ".json"));
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
    return dumps;
}

// The first node of the dump named `name`, or nullptr.
const DumpedNode* findNode(const Dump& dump, const std::string& name) {
    const auto node = std::find_if(dump.begin(), dump.end(), [&](const DumpedNode& n) { return n.name == name; });
    return node == dump.end() ? nullptr : &*node;
}

// Alpha channel of a generated image laid over a canvas box.
struct Mask {
    int w = 0, h = 0;
    double left = 0, top = 0, boxW = 1, boxH = 1;  // canvas box: top = highest y
    std::vector<unsigned char> alpha;

    // Opaque at the canvas point (px, py)?
    bool at(double px, double py) const {
        const double u = (px - left) / boxW, v = (top - py) / boxH;
        if (u < 0 || v < 0 || u >= 1 || v >= 1) return false;
        return alpha[static_cast<int>(v * h) * w + static_cast<int>(u * w)] > 128;
    }
    // Canvas point of the centre of pixel (c, r).
    double px(int c) const { return left + (c + 0.5) * boxW / w; }
    double py(int r) const { return top - (r + 0.5) * boxH / h; }
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface loadPng(const std::string& name) {
    const std::string file = std::string(GW_ASSET_OUT) + "/" + name;
    return Surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
}

// The image `texture` (the node's own when empty) over the box of the first node named `name`.
Mask place(const Dump& dump, const std::string& name, const std::string& texture = {}) {
    Mask m;
    const DumpedNode* node = findNode(dump, name);
    EXPECT_NE(node, nullptr) << "no node " << name;
    if (!node) return m;
    Surface s = loadPng(texture.empty() ? node->texture : texture);
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << name;
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return m;
    m.w = cairo_image_surface_get_width(s.get());
    m.h = cairo_image_surface_get_height(s.get());
    m.left = node->x;
    m.top = node->y + node->h;
    m.boxW = node->w;
    m.boxH = node->h;
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    m.alpha.resize(static_cast<std::size_t>(m.w) * m.h);
    for (int r = 0; r < m.h; ++r)
        for (int c = 0; c < m.w; ++c) m.alpha[r * m.w + c] = data[r * stride + c * 4 + 3];  // ARGB32, little-endian
    return m;
}

// Share of the opaque pixels of `top` that lie over opaque pixels of any of `under`.
double shareOver(const Mask& top, const std::vector<Mask>& under) {
    int opaque = 0, over = 0;
    for (int r = 0; r < top.h; ++r)
        for (int c = 0; c < top.w; ++c) {
            if (top.alpha[r * top.w + c] <= 128) continue;
            ++opaque;
            if (std::any_of(under.begin(), under.end(), [&](const Mask& u) { return u.at(top.px(c), top.py(r)); }))
                ++over;
        }
    return opaque ? static_cast<double>(over) / opaque : 0;
}

// Lowest canvas y of an opaque pixel.
double bottomEdge(const Mask& m) {
    for (int r = m.h - 1; r >= 0; --r)
        for (int c = 0; c < m.w; ++c)
            if (m.alpha[r * m.w + c] > 128) return m.py(r);
    return 1e9;
}

const std::map<std::string, Dump>& nailDumps() {
    return dumpsOf("nail_playthrough.txt", {{"expect sound add_water.mp3", "water"},
                                            {"expect node Bowl x 320", "bowl"},
                                            {"expect node UseTool opacity 254", "finish"},
                                            {"expect node PlacedTool2 visible true", "pieces"},
                                            {"expect node TapHint visible false", "pouring"},
                                            {"expect node PolishCap y 714", "capped"}});
}

const std::map<std::string, Dump>& brushDumps() {
    return dumpsOf("brush_playthrough.txt", {{"expect node BrushSlot1 opacity 255", "assembled"},
                                             {"expect node ColourPanel4 y 91", "coloured"}});
}

const std::map<std::string, Dump>& toolboxDumps() {
    return dumpsOf("toolbox_playthrough.txt", {{"expect node BowlItem1 scalex 1", "first item"},
                                               {"expect node MixAnim texture BoxMk_Mix_Anim_5.png", "batter"},
                                               {"expect node OvenSwitch opacity 255", "bake 1"},
                                               {"expect node BoxDecor6 scalex 1", "decorated"},
                                               {"expect node OvenSwitch opacity 255", "bake 2"},
                                               {"wait 2.4", "pieces"},
                                               {"expect node StoveMix texture BoxMk_Step_14_Mixer_4.png", "stove"},
                                               {"expect node OvenSwitch opacity 255", "bake 3"}});
}

}  // namespace

// Each dark place is covered by its pieces where they are placed, and the pieces stay on it.
TEST(Overlays, PiecesCoverTheirDarkPlaces) {
    const struct {
        const char* what;
        const Dump& dump;
        const char* place;
        std::vector<const char*> pieces;
    } cases[] = {
        {"polish bottle", nailDumps().at("pieces"), "DarkPaint", {"PlacedTool1", "PlacedTool2"}},
        {"two-part brush", brushDumps().at("assembled"), "DarkBrush3", {"BrushSlot1", "BrushSlot2"}},
        {"brush to colour", brushDumps().at("coloured"), "DarkBrush4", {"BrushSlot4", "BrushBottom4"}},
    };
    for (const auto& c : cases) {
        const Mask place = ::place(c.dump, c.place);
        ASSERT_GT(place.w, 0) << c.what;
        std::vector<Mask> pieces;
        for (const char* p : c.pieces) pieces.push_back(::place(c.dump, p));
        for (const Mask& piece : pieces) EXPECT_GT(shareOver(piece, {place}), 0.97) << c.what;
        EXPECT_GT(shareOver(place, pieces), 0.85) << c.what;
    }
}

// The spread finish draws its coat over the shape it finishes.
TEST(Overlays, NailFinishLiesOverItsShape) {
    const Dump& dump = nailDumps().at("finish");
    const Mask shape = place(dump, "UseItem1");
    const Mask finish = place(dump, "UseItem2");
    ASSERT_GT(finish.w, 0);
    EXPECT_GT(shareOver(finish, {shape}), 0.97);
    EXPECT_GT(shareOver(shape, {finish}), 0.3);
}

// The colour drops start at the tip of the brush that pours them, not in the air beside it: the drops are
// made at scale 0, so their boxes are the points they start from.
TEST(Overlays, ColourDropsFallFromTheBrushTip) {
    const Dump& dump = nailDumps().at("pouring");
    const Mask pot = place(dump, "ColourPot");
    ASSERT_GT(pot.w, 0);
    // The tip: the lowest opaque pixel.
    double tipX = 0, tipY = 1e9;
    for (int r = 0; r < pot.h; ++r)
        for (int c = 0; c < pot.w; ++c)
            if (pot.alpha[r * pot.w + c] > 128 && pot.py(r) < tipY) tipX = pot.px(c), tipY = pot.py(r);
    const auto drop = findNode(dump, "ColourDrop1");
    ASSERT_NE(drop, nullptr);
    EXPECT_NEAR(drop->x, tipX, 15.0);
    EXPECT_NEAR(drop->y, tipY, 15.0);
}

// The cap comes down over the open bottle's neck: it hides the whole neck (the narrow top rows of the
// bottle's front layer, above where it widens to the collar) and its rim ends on the collar, not lower on
// the glass.
TEST(Overlays, PolishCapComesDownOverTheNeck) {
    const Dump& dump = nailDumps().at("capped");
    const Mask bottle = place(dump, "BoxFront");
    const Mask cap = place(dump, "PolishCap");
    ASSERT_GT(cap.w, 0);
    ASSERT_GT(bottle.w, 0);
    const auto span = [&](int r) {
        int first = -1, last = -1;
        for (int c = 0; c < bottle.w; ++c)
            if (bottle.alpha[r * bottle.w + c] > 128) last = c, first = first < 0 ? c : first;
        return first < 0 ? 0 : last - first + 1;
    };
    int top = 0;
    while (top < bottle.h && span(top) == 0) ++top;
    const int neckWidth = span(top + 8);
    ASSERT_GT(neckWidth, 0);
    int neck = 0, hidden = 0, r = top;
    for (; r < bottle.h && span(r) <= neckWidth * 1.3; ++r)
        for (int c = 0; c < bottle.w; ++c) {
            if (bottle.alpha[r * bottle.w + c] <= 128) continue;
            ++neck;
            if (cap.at(bottle.px(c), bottle.py(r))) ++hidden;
        }
    const double neckBase = bottle.py(r);
    EXPECT_GT(r - top, 20) << "the neck is " << r - top << " rows";
    EXPECT_GT(static_cast<double>(hidden) / neck, 0.97);
    EXPECT_NEAR(bottomEdge(cap), neckBase, 10.0);
}

namespace {

// Lays each case's contents over its bowl's back and front rim: they stay inside the bowl and show above
// the rim. Animated contents are checked with the listed frame in the node's box.
struct BowlCase {
    const Dump& dump;
    const char *back, *front, *contents, *frame;
};
void expectContentsShow(const BowlCase& c, double maxUnderRim) {
    const Mask back = place(c.dump, c.back);
    const Mask front = place(c.dump, c.front);
    const Mask m = place(c.dump, c.contents, c.frame);
    ASSERT_GT(m.w, 0) << c.contents;
    EXPECT_GT(shareOver(m, {back}), 0.97) << c.contents;
    EXPECT_LT(shareOver(m, {front}), maxUnderRim) << c.contents;
}

}  // namespace

// Contents placed in the nail level's shallow bowl show above its front band and stay inside the bowl.
TEST(Overlays, NailBowlContentsShowInsideTheBowl) {
    const Dump& dump = nailDumps().at("bowl");
    for (const BowlCase& c :
         {BowlCase{dump, "Bowl", "BowlRim", "BowlCake", ""}, BowlCase{dump, "Bowl", "BowlRim", "BowlWater", ""},
          BowlCase{dump, "Bowl", "BowlRim", "BowlMix", "NailP_Step3_BowlAnim_4.png"}})
        expectContentsShow(c, 0.7);
}

// Contents of the deep bowls show above the front rim (the rim hides their lower part, most of a low
// mound) and stay inside the bowl.
TEST(Overlays, DeepBowlContentsShowAboveTheFrontRim) {
    const Dump& blushBowl =
        dumpsOf("blush_marshmallow.txt", {{"expect node BowlMarshmallow opacity 255", "filled"}}).at("filled");
    const auto& melting = dumpsOf("blush_melting.txt", {{"expect node PanMarshmallow opacity 255", "marshmallow"},
                                                        {"expect node Mixture opacity 255", "mixture"}});
    const Dump& dough =
        dumpsOf("blush_dough.txt", {{"expect node MixedDough texture Step4_BowlMix_4.png", "mixed"}}).at("mixed");
    const BowlCase cases[] = {
        {blushBowl, "Bowl", "BowlRim", "BowlMarshmallow", ""},
        {melting.at("marshmallow"), "Pan", "PanRim", "PanMarshmallow", ""},
        {melting.at("mixture"), "Pan", "PanRim", "Mixture", ""},
        {dough, "MixingBowl", "MixingBowlRim", "MixedDough", ""},
        {toolboxDumps().at("first item"), "MixBowl", "MixBowlFront", "BowlItem1", ""},
        {toolboxDumps().at("batter"), "MixBowl", "MixBowlFront", "MixAnim", ""},
    };
    for (const BowlCase& c : cases) expectContentsShow(c, 0.9);
}

// The toolbox level's cake box (the second cream) hides both cake layers under it, and the decorations
// placed on its front lie on it.
TEST(Overlays, CakeBoxCoversTheCakeAndHoldsItsDecorations) {
    const Dump& dump = toolboxDumps().at("decorated");
    const Mask box = place(dump, "Cream2");
    ASSERT_GT(box.w, 0);
    for (const char* layer : {"CakeLayer1", "CakeLayer2"})
        EXPECT_GT(shareOver(place(dump, layer), {box}), 0.97) << layer;
    for (const char* decor : {"BoxDecor3", "BoxDecor4", "BoxDecor5", "BoxDecor6"})
        EXPECT_GT(shareOver(place(dump, decor), {box}), 0.97) << decor;
}

// Every decoration shows on the cake box: the two tucked behind it peek out over its rim, and the four on
// its front keep clear of each other.
TEST(Overlays, CakeBoxDecorationsAllShow) {
    const Dump& dump = toolboxDumps().at("decorated");
    const Mask box = place(dump, "Cream2");
    for (const char* behind : {"BoxDecor1", "BoxDecor2"})
        EXPECT_LT(shareOver(place(dump, behind), {box}), 0.7) << behind;
    const char* front[] = {"BoxDecor3", "BoxDecor4", "BoxDecor5", "BoxDecor6"};
    for (const char* a : front)
        for (const char* b : front)
            if (a != b) {
                EXPECT_LT(shareOver(place(dump, a), {place(dump, b)}), 0.02) << a << " over " << b;
            }
}

// The hand blender blends in the bowl: while it is held, the bottom of its blade guard lies on the batter,
// inside the bowl's opening, not on the rim or in front of the bowl.
TEST(Overlays, BlenderDipsIntoTheBatter) {
    const Dump& dump = dumpsOf("toolbox_blender.txt", {{"expect node UseTool7 x 310", "held"}}).at("held");
    const Mask blender = place(dump, "UseTool7");
    const Mask batter = place(dump, "MixAnim");
    const Mask front = place(dump, "MixBowlFront");
    ASSERT_GT(blender.w, 0);
    ASSERT_GT(batter.w, 0);
    ASSERT_GT(front.w, 0);
    int bottom = blender.h - 1;
    auto shows = [&](int r, int c) { return blender.alpha[r * blender.w + c] > 128; };
    auto rowShows = [&](int r) {
        for (int c = 0; c < blender.w; ++c)
            if (shows(r, c)) return true;
        return false;
    };
    while (bottom > 0 && !rowShows(bottom)) --bottom;
    int guard = 0, onBatter = 0;
    for (int r = bottom; r > bottom - 6; --r)
        for (int c = 0; c < blender.w; ++c) {
            if (!shows(r, c)) continue;
            ++guard;
            const double x = blender.px(c), y = blender.py(r);
            onBatter += batter.at(x, y) && !front.at(x, y);  // where the batter shows above the front wall
        }
    ASSERT_GT(guard, 0);
    EXPECT_GT(static_cast<double>(onBatter) / guard, 0.9);
}

// The eight pieces of the stove step wait on their dish, not in the air.
TEST(Overlays, StovePiecesWaitOnTheirDish) {
    const Dump& dump = toolboxDumps().at("pieces");
    const Mask dish = place(dump, "PieceDish");
    ASSERT_GT(dish.w, 0);
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "TopPiece" + std::to_string(i);
        EXPECT_GT(shareOver(place(dump, name), {dish}), 0.97) << name;
    }
}

// Whatever bakes, the closed door hides it: the tray, the lipstick mould and the colour bowl at scale 0.35.
TEST(Overlays, ClosedOvenDoorHidesWhatBakes) {
    const struct {
        const char *bake, *item;
    } cases[] = {{"bake 1", "BakeTray"}, {"bake 2", "Lipstick"}, {"bake 3", "ColorBowl"}};
    for (const auto& c : cases) {
        const Dump& dump = toolboxDumps().at(c.bake);
        const Mask item = place(dump, c.item);
        ASSERT_GT(item.w, 0) << c.item;
        EXPECT_GT(shareOver(item, {place(dump, "OvenDoor")}), 0.99) << c.item;
    }
}

// The closed oven door hides the oven's dark opening.
TEST(Overlays, ClosedOvenDoorHidesTheOpening) {
    const Dump& dump = toolboxDumps().at("bake 1");
    const auto oven = findNode(dump, "Oven");
    ASSERT_NE(oven, nullptr);
    Surface image = loadPng(oven->texture);
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    const Mask door = place(dump, "OvenDoor");
    ASSERT_GT(door.w, 0);
    const int w = cairo_image_surface_get_width(image.get()), h = cairo_image_surface_get_height(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    const unsigned char* data = cairo_image_surface_get_data(image.get());
    int dark = 0, hidden = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const unsigned char* px = data + r * stride + c * 4;  // B, G, R, A (ARGB32, little-endian)
            if (px[3] < 200 || px[2] > 110 || px[1] > 80 || px[0] > 70) continue;
            ++dark;
            const double x = oven->x + (c + 0.5) * oven->w / w, y = oven->y + oven->h - (r + 0.5) * oven->h / h;
            if (door.at(x, y)) ++hidden;
        }
    ASSERT_GT(dark, 1000);
    EXPECT_GT(static_cast<double>(hidden) / dark, 0.99);
}

// The stove mixture is drawn over the bowl's front wall, so it keeps above the front lip, inside the opening.
TEST(Overlays, StoveMixtureDrawnOverTheFrontStaysInTheOpening) {
    const Dump& dump = toolboxDumps().at("stove");
    const Mask back = place(dump, "StoveBowl");
    const Mask front = place(dump, "StoveBowlFront");
    for (const char* frame : {"BoxMk_Step_14_Mixer_1.png", "BoxMk_Step_14_Mixer_4.png"}) {
        const Mask mix = place(dump, "StoveMix", frame);
        ASSERT_GT(mix.w, 0) << frame;
        EXPECT_GT(shareOver(mix, {back}), 0.97) << frame;
        EXPECT_LT(shareOver(mix, {front}), 0.1) << frame;
    }
}

// The charm hangs from the bag whichever bag is chosen: its ring (the top quarter of the charm's picture)
// lies partly on the bag's side, and every bag shape ends inside its picture (no point cut flat).
TEST(Overlays, CharmRingHoldsOnToEveryBag) {
    const Dump& dump =
        dumpsOf("bag_playthrough.txt", {{"expect node MusicButton scalex 0.9714", "dressed"}}).at("dressed");
    Mask charm = place(dump, "UseItem4");
    ASSERT_GT(charm.w, 0);
    std::fill(charm.alpha.begin() + charm.w * (charm.h / 4), charm.alpha.end(), 0);  // the ring only
    for (int bag = 1; bag <= 5; ++bag) {
        const std::string name = "BagView_UseItems_1_" + std::to_string(bag) + ".png";
        EXPECT_GT(shareOver(charm, {place(dump, "UseItem1", name)}), 0.1) << name;
    }
}

// The patch and the sticker lie on the bag, whichever bag and whichever of their variants is chosen: none
// hangs off the bag's edges.
TEST(Overlays, BagDecorationsLieOnEveryBag) {
    const Dump& dump =
        dumpsOf("bag_playthrough.txt", {{"expect node MusicButton scalex 0.9714", "dressed"}}).at("dressed");
    for (int bag = 1; bag <= 5; ++bag) {
        const std::string bagName = "BagView_UseItems_1_" + std::to_string(bag) + ".png";
        const Mask bagMask = place(dump, "UseItem1", bagName);
        ASSERT_GT(bagMask.w, 0) << bagName;
        for (int category : {2, 3})
            for (int variant = 1; variant <= 5; ++variant) {
                const std::string name =
                    "BagView_UseItems_" + std::to_string(category) + "_" + std::to_string(variant) + ".png";
                EXPECT_GT(shareOver(place(dump, "UseItem" + std::to_string(category), name), {bagMask}), 0.97)
                    << name << " on " << bagName;
            }
    }
}

TEST(Overlays, BagShapesEndInsideTheirPictures) {
    for (const char* pattern : {"BagView_UseItems_1_%d.png", "BagView_SubThumb_1_%d.png"})
        for (int bag = 1; bag <= 5; ++bag) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, bag);
            Surface s = loadPng(name);
            ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << name;
            const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
            const unsigned char* last =
                cairo_image_surface_get_data(s.get()) + (h - 1) * cairo_image_surface_get_stride(s.get());
            int opaque = 0;
            for (int c = 0; c < w; ++c) opaque += last[c * 4 + 3] > 128;
            EXPECT_EQ(opaque, 0) << name << ": the shape runs into the bottom edge";
        }
}

// The eyebrow kit: both placed pieces lie in the kit case, in the dark wells drawn for them, so the result
// reads as one assembled kit; and the pieces wait fully on screen, even at the top of their pulse (1.1).
TEST(Overlays, EyebrowPiecesAssembleInTheKit) {
    const auto& dumps = dumpsOf("eyebrow_playthrough.txt", {{"expect node Step3Piece3 visible true", "pieces"},
                                                            {"expect node ShineTool opacity 255", "assembled"}});
    const Dump& dump = dumps.at("assembled");
    const Mask kit = place(dump, "Step3Base");
    ASSERT_GT(kit.w, 0);
    const std::vector<Mask> pieces = {place(dump, "Step3Slot2"), place(dump, "Step3Slot3")};
    for (const Mask& piece : pieces) EXPECT_GT(shareOver(piece, {kit}), 0.97);
    // The wells: the kit's dark pixels away from the case's outline.
    Surface image = loadPng("EBrow_Step3_Item_1.png");
    const int stride = cairo_image_surface_get_stride(image.get());
    const unsigned char* data = cairo_image_surface_get_data(image.get());
    const int rim = 16;
    int dark = 0, filled = 0;
    for (int r = rim; r < kit.h - rim; ++r)
        for (int c = rim; c < kit.w - rim; ++c) {
            const unsigned char* px = data + r * stride + c * 4;  // B, G, R, A
            if (px[3] < 250 || std::max({px[0], px[1], px[2]}) > 110) continue;
            ++dark;
            if (std::any_of(pieces.begin(), pieces.end(), [&](const Mask& p) { return p.at(kit.px(c), kit.py(r)); }))
                ++filled;
        }
    ASSERT_GT(dark, 1000);
    EXPECT_GT(static_cast<double>(filled) / dark, 0.6);

    for (const char* name : {"Step3Piece3", "Step3Piece2"}) {
        const Dump& waiting = dumps.at("pieces");
        const auto node = findNode(waiting, name);
        ASSERT_NE(node, nullptr) << name;
        Surface piece = loadPng(node->texture);
        const double half = cairo_image_surface_get_width(piece.get()) * 1.1 / 2, centre = node->x + node->w / 2;
        EXPECT_GE(centre - half, 0) << name;
        EXPECT_LE(centre + half, 640) << name;
    }
}

// The eyebrow blank's round part, grown when the cut piece is tapped, rounds off the piece's cut inner end:
// it is centred on that end and half of it lies behind the piece.
TEST(Overlays, EyebrowRoundPartRoundsOffTheCutEnd) {
    const Dump& dump =
        dumpsOf("eyebrow_playthrough.txt", {{"expect node Step1ItemRound scaley 1", "rounded"}}).at("rounded");
    const Mask piece = place(dump, "Step1Item");
    const Mask round = place(dump, "Step1ItemRound");
    ASSERT_GT(piece.w, 0);
    ASSERT_GT(round.w, 0);
    double left = 1e9;
    for (int r = 0; r < piece.h; ++r)
        for (int c = 0; c < piece.w; ++c)
            if (piece.alpha[r * piece.w + c] > 128) left = std::min(left, piece.px(c));
    EXPECT_NEAR(round.left + round.boxW / 2, left, 20.0);
    const double behind = shareOver(round, {piece});
    EXPECT_GT(behind, 0.3);
    EXPECT_LT(behind, 0.7);
}

// The kneading gloves press on the dough: the fingers of both hands lie on its sides.
TEST(Overlays, KneadingHandsTouchTheDough) {
    const Dump& dump = dumpsOf("blush_kneading.txt", {{"expect node TapHint visible true", "kneading"}}).at("kneading");
    const Mask dough = place(dump, "Dough");
    ASSERT_GT(dough.w, 0);
    for (const char* hand : {"LeftHand", "RightHand"}) EXPECT_GT(shareOver(place(dump, hand), {dough}), 0.08) << hand;
}

// The blush level's six cut spots lie on the dough: the cut lines on the rolled sheet while cutting, the
// blank pieces on the salted dough once the sheet has gone.
TEST(Overlays, BlushPiecesLieOnTheDough) {
    const auto& dumps = dumpsOf("blush_shapes.txt", {{"expect node CutterTool opacity 255", "cutting"},
                                                     {"expect node ColourPanel y 100", "blanks"}});
    const struct {
        const char *dump, *under, *pattern;
    } cases[] = {{"cutting", "DoughSheet3", "ShapeLine%d"}, {"blanks", "SaltedDough", "Blank%d"}};
    for (const auto& c : cases) {
        const Dump& dump = dumps.at(c.dump);
        const Mask dough = place(dump, c.under);
        ASSERT_GT(dough.w, 0) << c.under;
        for (int spot = 1; spot <= 6; ++spot) {
            char name[32];
            std::snprintf(name, sizeof name, c.pattern, spot);
            EXPECT_GT(shareOver(place(dump, name), {dough}), 0.97) << name;
        }
    }
}

// The blush kit's box: the design chosen for each of the four parts shows on the finished box (at least
// half of what the design adds to the plain part is not hidden by what is drawn after it), and the
// "tap to eat" caption covers none of the designs.
TEST(Overlays, BlushBoxDesignsAllShow) {
    const auto& dumps =
        dumpsOf("blush_packing.txt", {{"expect node BoxPart4 texture Step11_BoxUseItems_4_7.png", "decorated"},
                                      {"expect node BoxPart1 visible false", "eating"}});
    const Dump& dump = dumps.at("decorated");
    const Dump& eating = dumps.at("eating");
    const auto caption = findNode(eating, "TapToEatCaption");
    ASSERT_NE(caption, nullptr);
    const std::vector<std::string> order = {"BoxPart1", "BoxPart2", "BoxPart3", "BoxPart4", "Compact", "Lipstick"};
    for (int part = 1; part <= 4; ++part) {
        const std::string name = "BoxPart" + std::to_string(part);
        const auto node = findNode(dump, name);
        ASSERT_NE(node, nullptr) << name;
        Surface decorated = loadPng(node->texture);
        Surface plain = loadPng("Step6_BoxUseItm_" + std::to_string(part) + ".png");
        ASSERT_EQ(cairo_image_surface_get_width(decorated.get()), cairo_image_surface_get_width(plain.get())) << name;
        std::vector<Mask> later;  // what is drawn over the part: the parts after it and the packed items
        for (std::size_t k = part; k < order.size(); ++k) later.push_back(place(dump, order[k]));
        const Mask self = place(dump, name);
        const int stride = cairo_image_surface_get_stride(plain.get());
        const unsigned char *d = cairo_image_surface_get_data(decorated.get()),
                            *q = cairo_image_surface_get_data(plain.get());
        int design = 0, shown = 0, underCaption = 0;
        for (int r = 0; r < self.h; ++r)
            for (int c = 0; c < self.w; ++c) {
                const unsigned char *a = d + r * stride + c * 4, *b = q + r * stride + c * 4;
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 90) continue;
                ++design;
                const double x = self.px(c), y = self.py(r);
                if (std::none_of(later.begin(), later.end(), [&](const Mask& m) { return m.at(x, y); })) ++shown;
                if (x >= caption->x && x < caption->x + caption->w && y >= caption->y && y < caption->y + caption->h)
                    ++underCaption;
            }
        ASSERT_GT(design, 200) << name;
        EXPECT_GT(static_cast<double>(shown) / design, 0.5) << name;
        EXPECT_LT(static_cast<double>(underCaption) / design, 0.02) << name << " under the caption";
    }
}

namespace {

// A box of image pixels (columns and rows from the top-left corner).
struct PixelBox {
    double c0 = 1e9, r0 = 1e9, c1 = -1e9, r1 = -1e9;
    void add(int c, int r) {
        c0 = std::min<double>(c0, c), r0 = std::min<double>(r0, r), c1 = std::max<double>(c1, c + 1),
        r1 = std::max<double>(r1, r + 1);
    }
    bool contains(double c, double r, double margin) const {
        return c >= c0 - margin && c <= c1 + margin && r >= r0 - margin && r <= r1 + margin;
    }
};

// Alpha of every pixel of a generated image, row by row.
std::vector<unsigned char> alphaOf(const std::string& name, int& w, int& h) {
    Surface s = loadPng(name);
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS) << name;
    w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    std::vector<unsigned char> alpha(static_cast<std::size_t>(w) * h);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) alpha[r * w + c] = data[r * stride + c * 4 + 3];
    return alpha;
}

// The opening of a cut container: what the uncut picture shows and the cut one no longer does.
PixelBox cutOpening(const std::string& whole, const std::string& cut) {
    int w = 0, h = 0, cw = 0, ch = 0;
    const auto before = alphaOf(whole, w, h), after = alphaOf(cut, cw, ch);
    PixelBox box;
    EXPECT_EQ(w, cw);
    EXPECT_EQ(h, ch);
    if (w != cw || h != ch) return box;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (before[r * w + c] > 128 && after[r * w + c] <= 128) box.add(c, r);
    return box;
}

// A jug's spout: its leftmost part (the spout points left, the handle right), 20 pixels deep.
PixelBox spoutOpening(const std::string& jug) {
    int w = 0, h = 0;
    const auto alpha = alphaOf(jug, w, h);
    int left = w;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (alpha[r * w + c] > 128) left = std::min(left, c);
    PixelBox box;
    for (int r = 0; r < h; ++r)
        for (int c = left; c < std::min(w, left + 20); ++c)
            if (alpha[r * w + c] > 128) box.add(c, r);
    return box;
}

// A canvas point in the pixels of a node's picture, undoing the node's position, rotation and scale (the
// node's anchor is its centre, so its canvas box is centred on it whatever the rotation).
void toPicture(const DumpedNode& node, int w, int h, double px, double py, double& c, double& r) {
    const double dx = px - (node.x + node.w / 2), dy = py - (node.y + node.h / 2);
    const double t = node.rotation * 3.14159265358979 / 180;
    const double lx = (dx * std::cos(t) - dy * std::sin(t)) / node.scaleX;
    const double ly = (dx * std::sin(t) + dy * std::cos(t)) / node.scaleY;
    c = lx + w / 2.0;
    r = h / 2.0 - ly;
}

}  // namespace

// Every pour starts at its container's opening: while it pours, the stream's emitter lies in the opening of
// the container (the cut corner of the marshmallow bag, the spout of the water jug), not in the air beside it.
TEST(Overlays, StreamsStartAtTheirContainersOpening) {
    const Dump& bag =
        dumpsOf("blush_marshmallow.txt", {{"expect sound \"washing powder.mp3\"", "pouring"}}).at("pouring");
    const struct {
        const char* what;
        const Dump& dump;
        const char *container, *stream;
        PixelBox opening;
    } cases[] = {
        {"marshmallow bag", bag, "Bag", "MarshmallowPour",
         cutOpening("MashMallow_Packate_1.png", "MashMallow_Packate_2.png")},
        {"water jug", nailDumps().at("water"), "WaterJug", "TapWaterFx", spoutOpening("CakeMake_UseTool_WaterJug.png")},
    };
    for (const auto& c : cases) {
        const DumpedNode* container = findNode(c.dump, c.container);
        const DumpedNode* stream = findNode(c.dump, c.stream);
        ASSERT_NE(container, nullptr) << c.what;
        ASSERT_NE(stream, nullptr) << c.what;
        ASSERT_LT(c.opening.c0, c.opening.c1) << c.what;
        int w = 0, h = 0;
        alphaOf(container->texture, w, h);
        double col = 0, row = 0;
        toPicture(*container, w, h, stream->x, stream->y, col, row);
        EXPECT_TRUE(c.opening.contains(col, row, 8))
            << c.what << ": the stream starts at pixel (" << col << ", " << row << ") of " << container->texture
            << ", the opening is columns " << c.opening.c0 << "-" << c.opening.c1 << ", rows " << c.opening.r0 << "-"
            << c.opening.r1;
    }
}
