// The game's viewport in landscape windows: its rectangle for each window shape, the mapping of window
// points into it, the renderer drawing only there, and a landscape level run that keeps parked tools
// off the screen while the screenshot shows the bars.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "host/desktop/game_viewport.h"
#include "host/desktop/game_window.h"
#include "host/desktop/offscreen_view.h"

namespace {

namespace fs = std::filesystem;

TEST(GameViewport, LandscapeWindowsGetACentredPortraitColumnAndPortraitOnesStayWhole) {
    struct Case {
        int w, h;
        GameViewport expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // the desktop default
        {720, 1280, {0, 0, 720, 1280}},     // the headless default
        {300, 1200, {0, 0, 300, 1200}},     // narrower than 9:16: unchanged
        {1536, 2048, {0, 0, 1536, 2048}},   // 3:4, the widest shape the scenes are laid out for
        {720, 1000, {0, 0, 720, 1000}},     // narrower than 3:4: unchanged
        {1024, 1100, {202, 0, 619, 1100}},  // portrait but wider than 3:4: the column (618.75 rounds up)
        {720, 720, {157, 0, 405, 720}},     // square: the column
        {1280, 720, {437, 0, 405, 720}},    // 405 = 720 x 9 / 16, 437 = (1280 - 405) / 2
        {1920, 1080, {656, 0, 608, 1080}},  // 607.5 rounds up
        {1000, 999, {219, 0, 562, 999}},    // barely landscape already letterboxes
        {3000, 100, {1472, 0, 56, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        GameViewport v = gameViewport(c.w, c.h);
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.width, c.expected.width);
        EXPECT_EQ(v.height, c.expected.height);
    }
}

TEST(GameViewport, AfterAResizeTheGameKeepsItsShapeAsLargeAsTheWindowAllows) {
    struct Case {
        int w, h;          // the new window
        int gameW, gameH;  // the shape the game started with
        GameViewport expected;
    };
    const Case cases[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}},        // unchanged
        {1080, 1920, 540, 960, {0, 0, 1080, 1920}},    // twice as large
        {720, 720, 540, 960, {157, 0, 405, 720}},      // square: the 9:16 column
        {1280, 720, 540, 960, {437, 0, 405, 720}},     // landscape: the column
        {540, 1200, 540, 960, {0, 120, 540, 960}},     // taller: bars above and below
        {540, 960, 405, 720, {0, 0, 540, 960}},        // started landscape, now portrait
        {1536, 2048, 1536, 2048, {0, 0, 1536, 2048}},  // a 3:4 game stays 3:4
        {1000, 1000, 1536, 2048, {125, 0, 750, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameW << "x" << c.gameH << " in " << c.w << "x" << c.h);
        EXPECT_EQ(fittedViewport(c.w, c.h, c.gameW, c.gameH), c.expected);
    }
}

TEST(GameViewport, WindowPointsMapIntoTheColumnOrAreRefusedAndClampedOutsideIt) {
    struct Case {
        int w, h;
        gw::Vec2 window;
        std::optional<gw::Vec2> inside;  // none: outside the viewport
        gw::Vec2 clamped;
    };
    const Case cases[] = {
        {1280, 720, {437, 0}, gw::Vec2{0, 0}, {0, 0}},
        {1280, 720, {841.5f, 719.5f}, gw::Vec2{404.5f, 719.5f}, {404.5f, 719.5f}},
        {1280, 720, {640, 360}, gw::Vec2{203, 360}, {203, 360}},
        {1280, 720, {436.5f, 10}, std::nullopt, {0, 10}},  // left bar
        {1280, 720, {842, 10}, std::nullopt, {405, 10}},   // the first pixel right of the column
        {1280, 720, {1200, -5}, std::nullopt, {405, 0}},   // off the window's top-right
        {1280, 720, {20, 800}, std::nullopt, {0, 720}},
        {540, 960, {0, 0}, gw::Vec2{0, 0}, {0, 0}},  // portrait: the window is the viewport
        {540, 960, {539, 959}, gw::Vec2{539, 959}, {539, 959}},
        {540, 960, {540, 100}, std::nullopt, {540, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.window.x << "," << c.window.y);
        GameViewport v = gameViewport(c.w, c.h);
        std::optional<gw::Vec2> got = v.toViewport(c.window);
        ASSERT_EQ(got.has_value(), c.inside.has_value());
        if (got) {
            EXPECT_FLOAT_EQ(got->x, c.inside->x);
            EXPECT_FLOAT_EQ(got->y, c.inside->y);
        }
        gw::Vec2 held = v.clampedToViewport(c.window);
        EXPECT_FLOAT_EQ(held.x, c.clamped.x);
        EXPECT_FLOAT_EQ(held.y, c.clamped.y);
    }
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

Rgb pixel(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2]};
}

void quad(gw::Renderer& r, float x0, float y0, float x1, float y1, uint8_t red, uint8_t green, uint8_t blue) {
    gw::Vertex v[6];
    const float xs[6] = {x0, x1, x1, x0, x1, x0}, ys[6] = {y0, y0, y1, y0, y1, y1};
    for (int i = 0; i < 6; ++i) {
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].r = red;
        v[i].g = green;
        v[i].b = blue;
    }
    r.drawTriangles(nullptr, v, 6, gw::BlendFunc::alpha());
}

// A 160 x 90 window: the game's column is 51 pixels wide from x 54. Drawing and clip rectangles are
// in the column's pixels; the frame read back is the whole window with black bars.
TEST(LetterboxedRenderer, DrawsOnlyIntoTheViewportAndReadsBackTheWholeWindow) {
    OffscreenView view(160, 90);
    std::string error;
    gw::Renderer* r = view.renderer(&error);
    if (!r) GTEST_SKIP() << "no renderer here: " << error;
    EXPECT_EQ(view.viewport(), (GameViewport{54, 0, 51, 90}));
    EXPECT_EQ(r->outputWidth(), 51);
    EXPECT_EQ(r->outputHeight(), 90);

    r->beginFrame({0, 0, 1, 1});        // blue
    quad(*r, 0, 0, 10, 10, 255, 0, 0);  // red, the column's top-left corner
    r->setClip({{20, 40}, {5, 5}});
    quad(*r, -100, -100, 300, 300, 0, 255, 0);  // green, only inside the clip
    r->setClip({});
    r->endFrame();

    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(r->readPixels(rgba, w, h));
    ASSERT_EQ(w, 160);
    ASSERT_EQ(h, 90);
    const Rgb black{0, 0, 0}, blue{0, 0, 255}, red{255, 0, 0}, green{0, 255, 0};
    struct Probe {
        int x, y;
        Rgb colour;
    };
    const Probe probes[] = {
        {0, 0, black},   {53, 45, black}, {105, 45, black}, {159, 89, black},  // the bars
        {54, 0, red},    {63, 9, red},    {64, 10, blue},   {54, 45, blue},   {104, 89, blue},
        {74, 40, green}, {78, 44, green}, {79, 44, blue},   {74, 45, blue},
    };
    for (const Probe& p : probes) EXPECT_EQ(pixel(rgba, w, p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
    for (size_t i = 3; i < rgba.size(); i += 4) ASSERT_EQ(rgba[i], 255) << "the window is opaque";
}

// A window that changes size (a tiling window manager, xdotool, the player's mouse): the size-change
// event re-fits the game, and the next frame fills the new column with bars beside it.
TEST(ResizedWindow, EverySizeChangeRefitsTheGameAndTheFrame) {
    OffscreenView view(540, 960);
    std::string error;
    gw::Renderer* r = view.renderer(&error);
    if (!r) GTEST_SKIP() << "no renderer here: " << error;
    GameWindowFit fit(view.window(), *r);
    gw::Director& d = gw::Director::instance();
    d.setWindowSize({540, 960});
    struct Case {
        int w, h;
        GameViewport expected;
    };
    const Case cases[] = {
        {720, 720, {157, 0, 405, 720}},
        {1280, 720, {437, 0, 405, 720}},
        {1080, 1920, {0, 0, 1080, 1920}},
        {540, 960, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        SDL_SetWindowSize(view.window(), c.w, c.h);
        SDL_Event e;
        bool resized = false;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized = true;
        ASSERT_TRUE(resized) << "SDL reports the size change as an event";
        fit.refit(0);
        EXPECT_EQ(fit.viewport(), c.expected);
        EXPECT_EQ(d.windowSize().width, static_cast<float>(c.expected.width));
        EXPECT_EQ(d.windowSize().height, static_cast<float>(c.expected.height));
        // A point in the middle of the window reaches the middle of the game.
        std::optional<gw::Vec2> middle = fit.viewport().toViewport({c.w / 2.f, c.h / 2.f});
        ASSERT_TRUE(middle.has_value());
        EXPECT_NEAR(middle->x, c.expected.width / 2.f, 1);

        // Read as a screenshot reads it: SDL's offscreen driver keeps its GL surface at the size the
        // window was made with, so a frame drawn straight into the window shows only that corner here.
        r->keepNextFrame();
        r->beginFrame({0, 0, 1, 1});
        r->endFrame();
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(r->readPixels(rgba, w, h));
        ASSERT_EQ(w, c.w);
        ASSERT_EQ(h, c.h);
        const Rgb black{0, 0, 0}, blue{0, 0, 255};
        const GameViewport& v = c.expected;
        EXPECT_EQ(pixel(rgba, w, v.x, v.height / 2), blue);
        EXPECT_EQ(pixel(rgba, w, v.x + v.width - 1, v.height - 1), blue);
        if (v.x > 0) {
            EXPECT_EQ(pixel(rgba, w, v.x - 1, v.height / 2), black);
            EXPECT_EQ(pixel(rgba, w, v.x + v.width, 0), black);
        }
    }
    d.reset();
}

// Dragging a window's edge sends a size change every few milliseconds: the game re-fits each time but
// says the new size once, when it has settled.
TEST(ResizedWindow, ADragOfSizeChangesLogsOneLineWhenTheSizeSettles) {
    OffscreenView view(540, 960);
    std::string error;
    gw::Renderer* r = view.renderer(&error);
    if (!r) GTEST_SKIP() << "no renderer here: " << error;
    GameWindowFit fit(view.window(), *r);
    std::vector<std::string> lines;
    gw::LogSink old = gw::setLogSink([&](gw::LogLevel, const std::string&, const std::string& line) {
        if (line.find("window ") != std::string::npos) lines.push_back(line);
    });
    uint64_t now = 1000;
    for (int step = 0; step < 20; ++step, now += 16) {
        SDL_SetWindowSize(view.window(), 540 + step * 10, 960);
        fit.refit(now);
        fit.logWhenSettled(now);
    }
    EXPECT_TRUE(lines.empty()) << lines.front();
    const uint64_t last = now - 16;
    fit.logWhenSettled(last + GameWindowFit::kSettleMs - 1);
    EXPECT_TRUE(lines.empty());
    fit.logWhenSettled(last + GameWindowFit::kSettleMs);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("window 730x960"), std::string::npos) << lines[0];
    fit.logWhenSettled(last + 10 * GameWindowFit::kSettleMs);
    EXPECT_EQ(lines.size(), 1u);
    gw::setLogSink(old);
    SDL_SetWindowSize(view.window(), 540, 960);
    gw::Director::instance().reset();
}

// The canvas box [x, y, w, h] of the first node of the dump with that name.
std::optional<std::vector<double>> boxOf(const std::string& dump, const std::string& name) {
    std::istringstream lines(dump);
    const std::regex box("\"box\": \\[([-0-9.e]+), ([-0-9.e]+), ([-0-9.e]+), ([-0-9.e]+)\\]");
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"name\": \"" + name + "\"") == std::string::npos) continue;
        std::smatch m;
        if (!std::regex_search(line, m, box)) continue;
        return std::vector<double>{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
    }
    return std::nullopt;
}

class LandscapeRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "gw-viewport-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(const std::string& script, const std::string& screenshot) {
        std::string path = dir_ + "/run.txt";
        std::ofstream(path, std::ios::binary) << script;
        std::string cmd = std::string("'") + GW_GLITTER + "' --headless --prefs '" + dir_ + "/prefs' --assets '" +
                          GW_ASSET_DIR + "' --script '" + path + "' --screenshot '" + screenshot + "' > '" + dir_ +
                          "/out.txt' 2>&1";
        return std::system(cmd.c_str());
    }
    std::string read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string dir_;
};

// A number (or the first of a pair) of the dump's globals.
std::optional<double> globalOf(const std::string& dump, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex("\"" + name + "\": \\[?([-0-9.e]+)"))) return std::nullopt;
    return std::stod(m[1]);
}

// The eyelash level in a 1280 x 720 window after its first cut: the knife and the pieces and holder of
// later tasks wait 1000 units right of their places. Laid out for the whole landscape window, the
// visible area ran to about 1330 units and showed the waiting pieces; in the 405 x 720 column it is
// the canvas width, and none of them shows.
TEST_F(LandscapeRun, ParkedToolsStayOffScreenAndTheScreenshotShowsTheBars) {
    const std::string dump = dir_ + "/dump.json", shot = dir_ + "/shot.png";
    ASSERT_EQ(run("#! --window 1280x720 --level 4 --seed 1\n"
                  "wait 3.2\ntap @LashOption2\nwait 1.1\ntap @NextButton\nwait 2.6\n"
                  "drag @Knife 150 427\nwait 1.8\nexpect node Knife x 1460\n"
                  "dump " +
                      dump + "\n",
                  shot),
              0)
        << read(dir_ + "/out.txt");

    std::string text = read(dump);
    std::optional<double> layerX = globalOf(text, "GameLayerPositionX"), viewW = globalOf(text, "ViewResolutionSize");
    ASSERT_TRUE(layerX && viewW) << text;
    // The visible area in canvas units, left to right.
    const double left = -*layerX, right = *viewW - *layerX;
    EXPECT_NEAR(left, 0, 1e-3);
    EXPECT_NEAR(right, 640, 1e-3);
    for (const char* parked : {"Knife", "Piece3", "Piece4", "PressHolder"}) {
        std::optional<std::vector<double>> box = boxOf(text, parked);
        ASSERT_TRUE(box) << parked << " missing from\n" << text;
        EXPECT_GT((*box)[0], right) << parked << " shows at the right of the screen";
    }
    std::optional<std::vector<double>> piece = boxOf(text, "Piece2");
    ASSERT_TRUE(piece) << text;
    EXPECT_GT((*piece)[0] + (*piece)[2], left) << "the working piece is on screen";
    EXPECT_LT((*piece)[0], right);

    std::string png = read(shot);
    std::vector<uint8_t> bytes(png.begin(), png.end());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(gw::pngDecode(bytes, rgba, w, h));
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    auto columnIsBlack = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (!(pixel(rgba, w, x, y) == Rgb{0, 0, 0})) return false;
        return true;
    };
    for (int x : {0, 200, 436, 842, 1000, 1279}) EXPECT_TRUE(columnIsBlack(x)) << "bar column " << x;
    for (int x : {437, 640, 841}) EXPECT_FALSE(columnIsBlack(x)) << "game column " << x;
}

}  // namespace

// Every screenshot of a landscape run is the whole window with its bars: the first one once left the
// renderer bound to its frame buffer, and every later one came out the column's size.
TEST_F(LandscapeRun, EveryScreenshotOfTheRunIsTheWholeWindow) {
    const std::string first = dir_ + "/first.png", second = dir_ + "/second.png", last = dir_ + "/last.png";
    ASSERT_EQ(
        run("#! --window 1280x720\nwait 0.5\nscreenshot " + first + "\nwait 0.5\nscreenshot " + second + "\nwait 0.2\n",
            last),
        0)
        << read(dir_ + "/out.txt");
    for (const std::string& shot : {first, second, last}) {
        std::string png = read(shot);
        std::vector<uint8_t> bytes(png.begin(), png.end());
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(gw::pngDecode(bytes, rgba, w, h)) << shot;
        EXPECT_EQ(w, 1280) << shot;
        EXPECT_EQ(h, 720) << shot;
        EXPECT_EQ(pixel(rgba, w, 0, 0), (Rgb{0, 0, 0})) << shot << ": the left bar";
    }
}
