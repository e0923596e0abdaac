// Drawing: the SDL renderer headless (quads, batching, clipping, erasing into targets), render textures
// and bar progress timers.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/progress_timer.h"
#include "engine/render_texture.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/texture.h"

using namespace gw;

namespace {

constexpr int kSize = 64;  // window and target side, pixels

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

std::shared_ptr<Texture> solidTexture(const std::string& name, int w, int h, Rgba c) {
    auto t = std::make_shared<Texture>(name, w, h);
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    t->setPixels(std::move(px));
    return t;
}

// Quad from (x0, y0) to (x1, y1) in window pixels, y down.
std::vector<Vertex> quad(float x0, float y0, float x1, float y1, Rgba c = {255, 255, 255, 255}) {
    auto v = [&](float x, float y, float u, float t) { return Vertex{x, y, c.r, c.g, c.b, c.a, u, t}; };
    return {v(x0, y0, 0, 0), v(x1, y0, 1, 0), v(x0, y1, 0, 1), v(x0, y1, 0, 1), v(x1, y0, 1, 0), v(x1, y1, 1, 1)};
}

void drawQuadPx(Renderer& r, Texture* t, float x0, float y0, float x1, float y1, BlendFunc b = {},
                Rgba c = {255, 255, 255, 255}) {
    auto v = quad(x0, y0, x1, y1, c);
    r.drawTriangles(t, v.data(), static_cast<int>(v.size()), b);
}

// Node space of a window-sized root -> window pixels, as the director maps design space at scale 1.
DrawState windowState() {
    DrawState s;
    s.toWindow = Affine{1, 0, 0, -1, 0, static_cast<float>(kSize)};
    return s;
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdlInitVideoOffscreen());
        window_ = SDL_CreateWindow("test", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = createSdlRenderer(window_, false, &driver_);
        if (!renderer_ || driver_ == "software") GTEST_SKIP() << "no GL renderer here (" << driver_ << ")";
        setCurrentRenderer(renderer_.get());
    }
    void TearDown() override {
        setCurrentRenderer(nullptr);
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
    }
    Rgba pixelAt(int x, int y) {
        const uint8_t* p = &frame_[(static_cast<size_t>(y) * frameW_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void readBack() {
        int h = 0;
        ASSERT_TRUE(renderer_->readPixels(frame_, frameW_, h));
        ASSERT_EQ(frameW_, kSize);
        ASSERT_EQ(h, kSize);
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string driver_;
    std::vector<uint8_t> frame_;
    int frameW_ = 0;
};

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

}  // namespace

namespace {

// Records what a node draws, for geometry checks without a GPU.
class RecordingRenderer : public TriangleSink {
public:
    RecordingRenderer() : TriangleSink(kSize, kSize) {}
    std::vector<Vertex> vertices;
    void drawTriangles(Texture*, const Vertex* v, int count, BlendFunc) override {
        vertices.insert(vertices.end(), v, v + count);
    }
};

struct Bounds {
    float x0, y0, x1, y1, u0, v0, u1, v1;
};

Bounds boundsOf(const std::vector<Vertex>& vs) {
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& v : vs) {
        b.x0 = std::min(b.x0, v.x), b.x1 = std::max(b.x1, v.x);
        b.y0 = std::min(b.y0, v.y), b.y1 = std::max(b.y1, v.y);
        b.u0 = std::min(b.u0, v.u), b.u1 = std::max(b.u1, v.u);
        b.v0 = std::min(b.v0, v.v), b.v1 = std::max(b.v1, v.v);
    }
    return b;
}

}  // namespace

TEST_F(SdlRendererTest, DrawsQuadsWhereTheVerticesSayAndReadsTheFrameBack) {
    auto red = solidTexture("red", 4, 4, kRed);
    renderer_->beginFrame({0, 0, 1, 1});
    drawQuadPx(*renderer_, red.get(), 0, 0, 32, 16);                        // textured, top-left
    drawQuadPx(*renderer_, nullptr, 32, 48, 64, 64, {}, {0, 255, 0, 255});  // flat colour, bottom-right
    // Vertex colour tints the texture; half alpha blends over the clear colour.
    drawQuadPx(*renderer_, red.get(), 0, 48, 16, 64, {}, {255, 255, 255, 128});
    renderer_->endFrame();
    readBack();

    EXPECT_EQ(pixelAt(5, 5), kRed);
    EXPECT_EQ(pixelAt(31, 15), kRed);
    EXPECT_EQ(pixelAt(33, 5), kBlue) << "right of the quad";
    EXPECT_EQ(pixelAt(5, 17), kBlue) << "below the quad: rows run top to bottom";
    EXPECT_EQ(pixelAt(40, 56), (Rgba{0, 255, 0, 255}));
    Rgba mixed = pixelAt(8, 56);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(SdlRendererTest, BatchesRunsOfTheSameTextureAndBlend) {
    auto a = solidTexture("a", 2, 2, kRed), b = solidTexture("b", 2, 2, kBlue);
    struct Case {
        const char* what;
        std::vector<std::pair<Texture*, BlendFunc>> draws;
        int calls;
    };
    const Case cases[] = {
        {"same texture", {{a.get(), {}}, {a.get(), {}}, {a.get(), {}}}, 1},
        {"alternating textures", {{a.get(), {}}, {b.get(), {}}, {a.get(), {}}}, 3},
        {"blend change", {{a.get(), {}}, {a.get(), BlendFunc::additive()}, {a.get(), BlendFunc::additive()}}, 2},
        {"flat colour runs", {{nullptr, {}}, {nullptr, {}}, {a.get(), {}}}, 2},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->beginFrame({0, 0, 0, 1});
        float x = 0;
        for (auto [tex, blend] : c.draws) {
            drawQuadPx(*renderer_, tex, x, 0, x + 8, 8, blend);
            x += 10;
        }
        renderer_->endFrame();
        EXPECT_EQ(renderer_->drawCallsLastFrame(), c.calls);
    }
}

TEST_F(SdlRendererTest, ClipRectangleLimitsDrawingUntilCleared) {
    renderer_->beginFrame({0, 0, 0, 1});
    renderer_->setClip({{16, 16}, {16, 16}});
    drawQuadPx(*renderer_, nullptr, 0, 0, 64, 32, {}, kWhite);
    renderer_->setClip({});
    drawQuadPx(*renderer_, nullptr, 0, 48, 64, 64, {}, kRed);
    renderer_->endFrame();
    readBack();
    EXPECT_EQ(pixelAt(20, 20), kWhite);
    EXPECT_EQ(pixelAt(8, 8), kBlack);
    EXPECT_EQ(pixelAt(40, 20), kBlack);
    EXPECT_EQ(pixelAt(60, 60), kRed) << "an empty rectangle turns clipping off";
}

TEST_F(SdlRendererTest, EraseBlendClearsATargetWhereTheSourceIsOpaque) {
    auto target = renderer_->createTarget(kSize, kSize);
    ASSERT_TRUE(target);
    Texture* image = renderer_->targetTexture(target.get());
    ASSERT_NE(image, nullptr);
    auto brush = solidTexture("brush", 2, 2, kWhite);
    auto softBrush = solidTexture("soft", 2, 2, {255, 255, 255, 128});

    renderer_->beginFrame({0, 0, 0, 1});
    renderer_->setTarget(target.get(), true, {1, 1, 1, 1});
    EXPECT_EQ(renderer_->outputWidth(), kSize);
    drawQuadPx(*renderer_, brush.get(), 0, 0, 32, 64, BlendFunc::erase());       // left half: wiped
    drawQuadPx(*renderer_, softBrush.get(), 32, 0, 48, 64, BlendFunc::erase());  // half-strength wipe
    renderer_->setTarget(nullptr, false, {});
    // Show the target over blue: erased pixels let the blue through.
    renderer_->beginFrame({0, 0, 1, 1});
    drawQuadPx(*renderer_, image, 0, 0, 64, 64, {kOne, kOneMinusSrcAlpha});
    renderer_->endFrame();
    readBack();

    EXPECT_EQ(pixelAt(10, 10), kBlue);
    EXPECT_EQ(pixelAt(10, 60), kBlue);
    EXPECT_EQ(pixelAt(60, 10), kWhite);
    Rgba half = pixelAt(40, 30);
    EXPECT_NEAR(half.r, 127, 2);
    EXPECT_NEAR(half.b, 255, 2);
}

TEST_F(SdlRendererTest, TexturesAndTargetsMayOutliveTheRenderer) {
    auto tex = solidTexture("kept", 2, 2, kRed);
    renderer_->beginFrame({0, 0, 0, 1});
    drawQuadPx(*renderer_, tex.get(), 0, 0, 8, 8);
    renderer_->endFrame();
    EXPECT_NE(tex->handle, nullptr);
    auto target = renderer_->createTarget(8, 8);
    auto dropped = solidTexture("dropped", 2, 2, kRed);
    renderer_->beginFrame({0, 0, 0, 1});
    drawQuadPx(*renderer_, dropped.get(), 0, 0, 8, 8);
    dropped.reset();  // released while the frame is still open
    renderer_->endFrame();

    setCurrentRenderer(nullptr);
    renderer_.reset();
    EXPECT_EQ(tex->handle, nullptr) << "the renderer takes its handles back when it goes";
    target.reset();

    // A new renderer uploads the same texture again.
    renderer_ = createSdlRenderer(window_, false, nullptr);
    ASSERT_TRUE(renderer_);
    renderer_->beginFrame({0, 0, 0, 1});
    drawQuadPx(*renderer_, tex.get(), 0, 0, 8, 8);
    renderer_->endFrame();
    readBack();
    EXPECT_EQ(pixelAt(4, 4), kRed);
}

// The renderer leaves out the clear under a full-screen opaque image and draws opaque images without
// blending. Each case first fills the window red, then draws a blue-cleared frame: wherever the red of
// the last frame shows, a clear was left out that was needed.
TEST_F(SdlRendererTest, ANewFrameShowsNothingOfTheLastWhateverCoversIt) {
    auto green = solidTexture("green", kSize, kSize, {0, 255, 0, 255});
    std::vector<uint8_t> holed = green->pixels();
    holed[(5 * kSize + 5) * 4 + 3] = 0;  // one transparent pixel at (5, 5)
    auto holey = std::make_shared<Texture>("holey", kSize, kSize);
    holey->setPixels(holed);
    const Rgba kGreen{0, 255, 0, 255}, kCyan{0, 255, 255, 255};
    const float s = kSize;
    struct Probe {
        int x, y;
        Rgba colour;
    };
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"opaque image over the whole frame",
         [&] { drawQuadPx(*renderer_, green.get(), 0, 0, s, s); },
         {{5, 5, kGreen}, {63, 63, kGreen}}},
        {"larger than the frame",
         [&] { drawQuadPx(*renderer_, green.get(), -10, -10, s + 10, s + 10); },
         {{0, 0, kGreen}, {63, 63, kGreen}}},
        {"one transparent pixel",
         [&] { drawQuadPx(*renderer_, holey.get(), 0, 0, s, s); },
         {{5, 5, kBlue}, {20, 20, kGreen}}},
        {"half-transparent colour",
         [&] {
             drawQuadPx(*renderer_, green.get(), 0, 0, s, s, {}, {255, 255, 255, 0});
         },
         {{5, 5, kBlue}, {60, 60, kBlue}}},
        {"added, not laid over",
         [&] { drawQuadPx(*renderer_, green.get(), 0, 0, s, s, BlendFunc::additive()); },
         {{5, 5, kCyan}}},
        {"clipped",
         [&] {
             renderer_->setClip({{0, 0}, {32, 32}});
             drawQuadPx(*renderer_, green.get(), 0, 0, s, s);
             renderer_->setClip({});
         },
         {{5, 5, kGreen}, {40, 40, kBlue}}},
        {"left half only", [&] { drawQuadPx(*renderer_, green.get(), 0, 0, 32, s); }, {{5, 5, kGreen}, {40, 5, kBlue}}},
        {"the same half twice",
         [&] {
             auto v = quad(0, 0, s, s);
             const Vertex half[] = {v[0], v[1], v[2], v[0], v[1], v[2]};
             renderer_->drawTriangles(green.get(), half, 6, {});
         },
         {{5, 5, kGreen}, {60, 60, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->beginFrame({1, 0, 0, 1});
        renderer_->endFrame();
        renderer_->beginFrame({0, 0, 1, 1});
        c.draw();
        renderer_->endFrame();
        readBack();
        for (const Probe& p : c.probes) EXPECT_EQ(pixelAt(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
    }
}

// A frame asked to be kept reads back the same as one drawn straight into the window.
TEST_F(SdlRendererTest, AKeptFrameReadsBackLikeAWindowFrame) {
    auto red = solidTexture("red", 4, 4, kRed);
    std::vector<uint8_t> frames[2];
    for (int kept = 0; kept < 2; ++kept) {
        if (kept) renderer_->keepNextFrame();
        renderer_->beginFrame({0, 0, 1, 1});
        drawQuadPx(*renderer_, red.get(), 3, 5, 40, 30, {}, {255, 255, 255, 200});
        renderer_->setClip({{10, 10}, {30, 40}});
        drawQuadPx(*renderer_, nullptr, 0, 20, 64, 64, {}, {0, 255, 0, 255});
        renderer_->setClip({});
        renderer_->endFrame();
        readBack();
        frames[kept] = frame_;
    }
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(SdlRendererTest, RenderTextureKeepsTheLookNodesHadWhenDrawnIn) {
    auto red = solidTexture("red16", 16, 16, kRed);
    auto brush = solidTexture("brush16", 16, 16, kWhite);
    auto rt = RenderTexture::create(kSize, kSize);
    rt->setPosition(kSize / 2.f, kSize / 2.f);  // covers the window; its node space is world space

    auto parent = Node::create();
    parent->setPosition(8, 0);
    auto piece = Sprite::create();
    piece->setTextureDirect(red.get(), {16, 16}, false);
    piece->setPosition(12, 52);  // world (20, 52): window pixels x 12..28, y 4..20
    parent->addChild(piece);

    rt->beginWithClear({1, 1, 1, 1});
    rt->drawNode(piece.get());
    rt->end();
    // What happens to the node afterwards does not change the picture (the snapshot of a level is taken
    // this way, and the pieces are hidden right after).
    piece->setVisible(false);
    parent->setPosition(500, 500);

    auto frame = [&] {
        renderer_->beginFrame({0, 0, 1, 1});
        rt->visit(*renderer_, windowState());
        renderer_->endFrame();
        readBack();
    };
    frame();
    EXPECT_EQ(pixelAt(20, 12), kRed);
    EXPECT_EQ(pixelAt(40, 40), kWhite);
    EXPECT_EQ(pixelAt(5, 12), kWhite);

    // A bite: a sprite with the erase blend at world (48, 16), i.e. window pixels 40..56, 40..56.
    auto bite = Sprite::create();
    bite->setTextureDirect(brush.get(), {16, 16}, false);
    bite->setBlendFunc(BlendFunc::erase());
    bite->setPosition(48, 16);
    rt->begin();
    rt->drawNode(bite.get());
    rt->end();
    bite.reset();
    brush.reset();               // the sprite is not kept; the queued drawing holds what it needs
    RecordingRenderer recorder;  // a renderer without targets neither draws the queue nor loses the image
    rt->visit(recorder, windowState());
    frame();
    EXPECT_EQ(pixelAt(48, 48), kBlue) << "erased: the clear colour shows through";
    EXPECT_EQ(pixelAt(20, 12), kRed) << "earlier drawing stays";
    EXPECT_EQ(pixelAt(30, 48), kWhite);
    frame();
    EXPECT_EQ(pixelAt(48, 48), kBlue) << "the image persists across frames";
}

// A headless run draws only for its screenshots: what a render texture was given before the first frame
// was drawn must show in that frame (the eating step's kit), each clear wiping what came before it.
TEST_F(SdlRendererTest, RenderTextureShowsDrawingEndedBeforeARendererCame) {
    auto red = solidTexture("red8", 8, 8, kRed);
    auto rt = RenderTexture::create(kSize, kSize);
    rt->setPosition(kSize / 2.f, kSize / 2.f);
    auto piece = Sprite::create();
    piece->setTextureDirect(red.get(), {8, 8}, false);
    piece->setPosition(32, 32);

    setCurrentRenderer(nullptr);
    for (int i = 0; i < 100; ++i) {
        rt->beginWithClear({1, 1, 1, 1});
        piece->setPosition(static_cast<float>(i % 40), 32);
        rt->drawNode(piece.get());
        rt->end();
    }
    setCurrentRenderer(renderer_.get());
    renderer_->beginFrame({0, 0, 1, 1});
    rt->visit(*renderer_, windowState());
    renderer_->endFrame();
    readBack();
    // The last clear left white with the piece where it was drawn last (x 19).
    EXPECT_EQ(pixelAt(19, 32), kRed);
    EXPECT_EQ(pixelAt(32, 32), kWhite) << "earlier drawings were wiped by the clears after them";
    EXPECT_EQ(pixelAt(48, 10), kWhite);
}

namespace {

// Passes every call on to the SDL renderer and keeps what is drawn into the window with one texture.
class WindowDrawsOf : public Renderer {
public:
    WindowDrawsOf(Renderer& inner, const Texture* watched) : inner_(inner), watched_(watched) {}
    std::vector<Vertex> vertices;  // the watched texture's, window-bound, this frame
    int outputWidth() const override { return inner_.outputWidth(); }
    int outputHeight() const override { return inner_.outputHeight(); }
    void beginFrame(Color4F c) override {
        vertices.clear();
        inner_.beginFrame(c);
    }
    void drawTriangles(Texture* t, const Vertex* v, int count, BlendFunc b) override {
        if (!toTarget_ && t && t == watched_) vertices.insert(vertices.end(), v, v + count);
        inner_.drawTriangles(t, v, count, b);
    }
    void endFrame() override { inner_.endFrame(); }
    void setClip(const Rect& r) override { inner_.setClip(r); }
    std::unique_ptr<RenderTarget> createTarget(int w, int h) override { return inner_.createTarget(w, h); }
    void setTarget(RenderTarget* t, bool clear, Color4F c) override {
        toTarget_ = t != nullptr;
        inner_.setTarget(t, clear, c);
    }
    Texture* targetTexture(RenderTarget* t) override { return inner_.targetTexture(t); }
    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) override { return inner_.readPixels(rgba, w, h); }
    int drawCallsLastFrame() const override { return inner_.drawCallsLastFrame(); }
    void watch(const Texture* t) { watched_ = t; }

private:
    Renderer& inner_;
    const Texture* watched_;
    bool toTarget_ = false;
};

// 8 x 8 texels in four colours, one a quadrant (red top-left, blue top-right, white bottom-left, black
// bottom-right), so a part shown from the wrong place or the wrong way round shows the wrong colour.
std::shared_ptr<Texture> quadrantTexture() {
    auto t = std::make_shared<Texture>("quadrants", 8, 8);
    std::vector<uint8_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            Rgba c = y < 4 ? (x < 4 ? kRed : kBlue) : (x < 4 ? kWhite : kBlack);
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    t->setPixels(std::move(px));
    return t;
}

}  // namespace

TEST_F(SdlRendererTest, ASpritesDrawnPartShowsWhatTheWholeSpriteShowsThereAndNothingElse) {
    auto image = quadrantTexture();
    const Rgba kGreen{0, 255, 0, 255};
    struct Case {
        bool flipX, flipY;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        auto sprite = Sprite::create();
        sprite->setTextureDirect(image.get(), {8, 8}, false);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setScale(6);  // window pixels 8..56 both ways, 6 a texel
        sprite->setPosition(32, 32);
        auto frame = [&] {
            renderer_->beginFrame({0, 1, 0, 1});
            sprite->visit(*renderer_, windowState());
            renderer_->endFrame();
            readBack();
            return frame_;
        };
        const std::vector<uint8_t> whole = frame();
        // Texels x 2..7, y 1..4 of the sprite's space (y up): window x 20..50, y 32..50.
        sprite->setDrawnPart({{2, 1}, {5, 3}});
        frame();
        for (auto [x, y] : {std::pair{23, 35}, {47, 35}, {23, 47}, {47, 47}, {38, 40}}) {
            const uint8_t* w = &whole[(static_cast<size_t>(y) * kSize + x) * 4];
            EXPECT_EQ(pixelAt(x, y), (Rgba{w[0], w[1], w[2], w[3]})) << "inside the part at " << x << "," << y;
        }
        for (auto [x, y] : {std::pair{14, 40}, {38, 26}, {38, 54}, {53, 40}})
            EXPECT_EQ(pixelAt(x, y), kGreen) << "outside the part at " << x << "," << y;
        sprite->setDrawnPart({});
        frame();
        EXPECT_EQ(pixelAt(38, 40), kGreen) << "an empty part draws nothing";
    }
}

TEST_F(SdlRendererTest, RenderTextureShowsOnlyThePartThatHoldsSomething) {
    auto red = solidTexture("red16", 16, 16, kRed);
    auto brush = solidTexture("brush8", 8, 8, kWhite);
    auto rt = RenderTexture::create(kSize, kSize);
    rt->setPosition(kSize / 2.f, kSize / 2.f);  // covers the window; its node space is world space
    WindowDrawsOf draws(*renderer_, nullptr);
    auto frame = [&] {
        draws.beginFrame({0, 0, 1, 1});
        rt->visit(draws, windowState());
        draws.endFrame();
        readBack();
        return boundsOf(draws.vertices);
    };
    frame();  // makes the target
    draws.watch(rt->sprite()->texture());
    frame();
    EXPECT_TRUE(draws.vertices.empty()) << "an image that holds nothing costs no pixels";
    EXPECT_EQ(pixelAt(32, 32), kBlue);

    auto piece = Sprite::create();
    piece->setTextureDirect(red.get(), {16, 16}, false);
    piece->setPosition(20, 52);  // window pixels x 12..28, y 4..20
    rt->begin();
    rt->drawNode(piece.get());
    rt->end();
    Bounds b = frame();
    ASSERT_FALSE(draws.vertices.empty());
    EXPECT_GE(b.x0, 8);
    EXPECT_LE(b.x1, 32);
    EXPECT_GE(b.y0, 0);
    EXPECT_LE(b.y1, 24);
    EXPECT_EQ(pixelAt(12, 4), kRed);
    EXPECT_EQ(pixelAt(27, 19), kRed);
    EXPECT_EQ(pixelAt(30, 12), kBlue);

    // Erasing takes pixels away and never widens the part shown.
    auto bite = Sprite::create();
    bite->setTextureDirect(brush.get(), {8, 8}, false);
    bite->setBlendFunc(BlendFunc::erase());
    bite->setPosition(48, 16);
    rt->begin();
    rt->drawNode(bite.get());
    rt->end();
    b = frame();
    EXPECT_LE(b.x1, 32);
    EXPECT_EQ(pixelAt(20, 12), kRed);

    // A clear to a colour fills the whole image.
    rt->beginWithClear({1, 1, 1, 1});
    rt->end();
    b = frame();
    EXPECT_EQ(b.x0, 0);
    EXPECT_EQ(b.y1, kSize);
    EXPECT_EQ(pixelAt(60, 60), kWhite);
    rt->beginWithClear({0, 0, 0, 0});
    rt->end();
    frame();
    EXPECT_TRUE(draws.vertices.empty()) << "cleared to transparent: nothing to show again";
}

TEST(ProgressTimerBar, CutsTheQuadAndTextureToThePercentage) {
    auto dir = std::filesystem::path(::testing::TempDir()) / ("gw-progress-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> px(100 * 40 * 4, 255);
    ASSERT_TRUE(pngWriteFile((dir / "bar fill.png").string(), px, 100, 40));
    auto& cache = TextureCache::instance();
    std::string oldPath = cache.searchPath();
    cache.setSearchPath(dir.string());

    // Node space is y up; the recorder sees it unflipped, so y here is node y. Texture v runs down.
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Bounds expected;  // x0 y0 x1 y1 in node units, u0 v0 u1 v1
    };
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 25, {0, 0, 25, 40, 0, 0, 0.25f, 1}},  // grows rightwards
        {{1, 0}, {1, 0}, 50, {50, 0, 100, 40, 0.5f, 0, 1, 1}},    // grows leftwards
        {{0, 0}, {0, 1}, 30, {0, 0, 100, 12, 0, 0.7f, 1, 1}},     // grows up: the image's bottom rows
        {{0, 1}, {0, 1}, 30, {0, 28, 100, 40, 0, 0, 1, 0.3f}},    // grows down: the image's top rows
        {{0.5f, 0.5f}, {1, 1}, 50, {25, 10, 75, 30, 0.25f, 0.25f, 0.75f, 0.75f}},
        {{0, 0}, {1, 0}, 100, {0, 0, 100, 40, 0, 0, 1, 1}},
        {{0, 0}, {1, 0}, 250, {0, 0, 100, 40, 0, 0, 1, 1}},  // clamped to 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "midpoint " << c.midpoint.x << "," << c.midpoint.y << " rate " << c.rate.x
                                        << "," << c.rate.y << " at " << c.percent);
        auto timer = ProgressTimer::create("bar fill.png");
        EXPECT_EQ(timer->textureName(), "bar fill.png");
        EXPECT_EQ(timer->contentSize(), (Size{100, 40}));
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        EXPECT_LE(timer->percentage(), 100.f);
        timer->setAnchorPoint({0, 0});
        RecordingRenderer rec;
        timer->visit(rec, DrawState{});
        ASSERT_EQ(rec.vertices.size(), 6u);
        Bounds b = boundsOf(rec.vertices);
        const float eps = 1e-4f;
        EXPECT_NEAR(b.x0, c.expected.x0, eps);
        EXPECT_NEAR(b.y0, c.expected.y0, eps);
        EXPECT_NEAR(b.x1, c.expected.x1, eps);
        EXPECT_NEAR(b.y1, c.expected.y1, eps);
        EXPECT_NEAR(b.u0, c.expected.u0, eps);
        EXPECT_NEAR(b.v0, c.expected.v0, eps);
        EXPECT_NEAR(b.u1, c.expected.u1, eps);
        EXPECT_NEAR(b.v1, c.expected.v1, eps);
    }

    auto empty = ProgressTimer::create("bar fill.png");
    RecordingRenderer rec;
    empty->visit(rec, DrawState{});
    EXPECT_TRUE(rec.vertices.empty()) << "0 % draws nothing";

    cache.removeAll();
    cache.setSearchPath(oldPath);
    std::filesystem::remove_all(dir);
}

// A large image decoded ahead goes up in bands between frames; drawn before its last band is up, it is
// finished first, so the frame shows all of it, and only then are its decoded pixels let go.
TEST_F(SdlRendererTest, AnImageDrawnWhileItsUploadIsUnderWayIsDrawnWhole) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("gw-bands-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Larger than a frame's upload time allows here: red on top, blue at the bottom.
    constexpr int kSide = 2048;
    std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * kSide + x) * 4];
            const Rgba c = y < kSide / 2 ? kRed : kBlue;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    ASSERT_TRUE(pngWriteFile((dir / "tall.png").string(), px, kSide, kSide));

    TextureCache& cache = TextureCache::instance();
    const std::string oldPath = cache.searchPath();
    cache.setSearchPath(dir.string());
    cache.setDecodeAhead(true);
    TexturePtr tall = cache.get("tall.png");
    // Bounds a hang: the worker finishes in well under the limit.
    for (int i = 0; i < 10000 && !tall->decodeFinished(); ++i) usleep(1000);
    ASSERT_TRUE(tall->decodeFinished());
    renderer_->beginFrame({0, 0, 0, 1});
    renderer_->endFrame();  // uploads what fits between frames

    renderer_->keepNextFrame();
    renderer_->beginFrame({0, 0, 0, 1});
    drawQuadPx(*renderer_, tall.get(), 0, 0, kSize, kSize);
    renderer_->endFrame();
    readBack();
    EXPECT_EQ(pixelAt(kSize / 2, 2), kRed);
    EXPECT_EQ(pixelAt(kSize / 2, kSize - 3), kBlue) << "the last rows were drawn before they were uploaded";
    EXPECT_FALSE(tall->isDecoded()) << "the pixels stay decoded after the upload finished";

    cache.setDecodeAhead(false);
    tall.reset();
    cache.removeAll();
    cache.setSearchPath(oldPath);
    fs::remove_all(dir);
}

// A packed image is drawn from its page: scaled and filtered it shows the pixels its own texture shows
// (the page repeats its edge around it, as the asset generator pads), and images on one page share a draw.
TEST_F(SdlRendererTest, PackedImagesDrawLikeTheirOwnTexturesAndShareTheirPagesDraw) {
    constexpr int kW = 6, kH = 5, kPad = 2, kPageW = 24, kPageH = 12;
    std::vector<uint8_t> image;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            image.insert(image.end(), {uint8_t(40 * x), uint8_t(50 * y), 90, uint8_t(255 - 30 * x)});
    auto own = std::make_shared<Texture>("own", kW, kH);
    own->setPixels(image);

    // Two copies on the page, each with its edge repeated kPad times; the rest of the page a loud green.
    std::vector<uint8_t> page;
    for (int i = 0; i < kPageW * kPageH; ++i) page.insert(page.end(), {0, 255, 0, 255});
    const int corners[2][2] = {{kPad, kPad}, {kPad + kW + 2 * kPad, kPad}};
    for (auto [cx, cy] : corners)
        for (int y = -kPad; y < kH + kPad; ++y)
            for (int x = -kPad; x < kW + kPad; ++x) {
                const uint8_t* s = &image[(std::clamp(y, 0, kH - 1) * kW + std::clamp(x, 0, kW - 1)) * 4];
                std::copy_n(s, 4, &page[((cy + y) * kPageW + cx + x) * 4]);
            }
    auto pageTexture = std::make_shared<Texture>("page", kPageW, kPageH);
    pageTexture->setPixels(page);
    auto first = std::make_shared<Texture>("first", kW, kH), second = std::make_shared<Texture>("second", kW, kH);
    first->setRegion(pageTexture, corners[0][0], corners[0][1], false);
    second->setRegion(pageTexture, corners[1][0], corners[1][1], false);

    auto drawBoth = [&](Texture* a, Texture* b) {
        renderer_->keepNextFrame();
        renderer_->beginFrame({0.2f, 0.1f, 0.3f, 1});
        drawQuadPx(*renderer_, a, 1.5f, 2.25f, 30.5f, 27);  // enlarged about five times, off the pixel grid
        drawQuadPx(*renderer_, b, 34, 40, 37, 42.5f);       // shrunk
        renderer_->endFrame();
        readBack();
        return frame_;
    };
    const std::vector<uint8_t> expected = drawBoth(own.get(), own.get());
    const std::vector<uint8_t> packed = drawBoth(first.get(), second.get());
    EXPECT_EQ(renderer_->drawCallsLastFrame(), 1) << "both images come from the one page";
    int worst = 0;
    for (size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::abs(expected[i] - packed[i]));
    EXPECT_LE(worst, 1) << "largest channel difference to the image's own texture";
    EXPECT_EQ(first->pixels(), image) << "its pixels are the page's rectangle";
}

// Triangles wholly out of sight (off the frame, or outside the clip rectangle) are left out: they draw
// nothing and do not split the batch of the images around them. Anything that may touch the frame stays.
TEST_F(SdlRendererTest, TrianglesWhollyOutOfSightNeitherDrawNorSplitABatch) {
    auto a = solidTexture("a", 2, 2, kRed), b = solidTexture("b", 2, 2, kBlue);
    struct Case {
        const char* what;
        float x0, y0, x1, y1;  // b's quad, window pixels
        bool clipped;          // a clip rectangle of (0, 0)-(32, 64) around the draws
        int calls;
        int probeX, probeY;  // a pixel b shows when drawn
    };
    const Case cases[] = {
        {"far right (a parked tool)", 1000, 10, 1100, 20, false, 1, -1, -1},
        {"above", 10, -30, 20, -1, false, 1, -1, -1},
        {"touching the left edge from outside", -10, 10, 0, 20, false, 1, -1, -1},
        {"one pixel inside", -10, 10, 1, 20, false, 3, 0, 15},
        {"larger than the frame on every side", -100, -100, 200, 200, false, 3, 40, 5},
        {"outside the clip rectangle", 40, 10, 50, 20, true, 1, -1, -1},
        {"inside the clip rectangle", 20, 10, 30, 20, true, 3, 25, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer_->keepNextFrame();
        renderer_->beginFrame({0, 0, 0, 1});
        if (c.clipped) renderer_->setClip({{0, 0}, {32, 64}});
        drawQuadPx(*renderer_, a.get(), 2, 40, 10, 48);
        drawQuadPx(*renderer_, b.get(), c.x0, c.y0, c.x1, c.y1);
        drawQuadPx(*renderer_, a.get(), 12, 40, 18, 48);
        renderer_->setClip({});
        renderer_->endFrame();
        EXPECT_EQ(renderer_->drawCallsLastFrame(), c.calls);
        readBack();
        EXPECT_EQ(pixelAt(15, 44), kRed) << "the last image is drawn whatever came before";
        if (c.probeX >= 0) {
            EXPECT_EQ(pixelAt(c.probeX, c.probeY), kBlue);
        }
    }
}

namespace {

// A texture whose every texel differs (colour from the place, alpha in steps), so a layer drawn from
// the wrong place or blended twice shows.
std::shared_ptr<Texture> gradientTexture(const std::string& name, int w, int h, bool opaque) {
    auto t = std::make_shared<Texture>(name, w, h);
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(),
                      {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h),
                       static_cast<uint8_t>((x + y) * 7), static_cast<uint8_t>(opaque ? 255 : 40 + (x * y) % 200)});
    t->setPixels(std::move(px));
    return t;
}

}  // namespace

// A scene whose layers stay still for a while is drawn through one composed image of them; every frame
// must still read back exactly as the same frame drawn alone, layer by layer, by a renderer that has
// never seen it: with something moving over and under still layers, with clipping, and with a frame
// that draws into a render target on the way.
TEST_F(SdlRendererTest, StillLayersComposedLookExactlyAsDrawnOneByOne) {
    auto backdrop = gradientTexture("backdrop", kSize, kSize, true);
    auto layer = gradientTexture("layer", 16, 16, false);
    auto mover = solidTexture("mover", 4, 4, {250, 200, 0, 180});
    const float s = kSize;
    auto target = renderer_->createTarget(16, 16);
    ASSERT_TRUE(target);
    auto scene = [&](int frame) {
        renderer_->beginFrame({0.2f, 0.3f, 0.4f, 1});
        drawQuadPx(*renderer_, backdrop.get(), 0, 0, s, s);
        drawQuadPx(*renderer_, layer.get(), 2, 2, 40, 30);
        // Moves across the lower half, under the still layer drawn after it there.
        const float x = static_cast<float>(frame % 50);
        drawQuadPx(*renderer_, mover.get(), x, 40, x + 8, 48);
        drawQuadPx(*renderer_, layer.get(), 20, 36, 60, 60, {}, {255, 255, 255, 200});
        renderer_->setClip({{30, 0}, {20, 20}});
        drawQuadPx(*renderer_, layer.get(), 25, 0, 64, 25, BlendFunc::additive());
        renderer_->setClip({});
        drawQuadPx(*renderer_, layer.get(), 44, 4, 62, 30);
        if (frame % 97 == 0) {
            renderer_->setTarget(target.get(), true, {1, 1, 1, 1});
            drawQuadPx(*renderer_, mover.get(), 0, 0, 16, 16);
            renderer_->setTarget(nullptr, false, {});
        }
        drawQuadPx(*renderer_, mover.get(), 60 - x, 10, 64 - x, 14);  // over everything
        renderer_->endFrame();
    };
    const int kChecked[] = {60, 97, 150, 240, 299};
    std::vector<std::vector<uint8_t>> composed;
    int fewestCalls = 1 << 30;
    for (int frame = 0; frame < 300; ++frame) {
        scene(frame);
        fewestCalls = std::min(fewestCalls, renderer_->drawCallsLastFrame());
        if (std::find(std::begin(kChecked), std::end(kChecked), frame) == std::end(kChecked)) continue;
        readBack();
        composed.push_back(frame_);
    }
    EXPECT_EQ(fewestCalls, 4)
        << "the image of the still layers, the mover, the layer it passes under, the mover on top";

    // A GL context that lost its targets' contents (SDL says so with an event) lost the image too.
    for (int frame = 300; frame < 380; ++frame) scene(frame);
    ASSERT_EQ(renderer_->drawCallsLastFrame(), 4);
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    scene(380);
    EXPECT_GT(renderer_->drawCallsLastFrame(), 4) << "the frame after a reset must be drawn whole";
    SDL_FlushEvent(SDL_RENDER_TARGETS_RESET);

    for (size_t i = 0; i < composed.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(kChecked[i]));
        target.reset();
        renderer_.reset();
        renderer_ = createSdlRenderer(window_, false, nullptr);
        ASSERT_TRUE(renderer_);
        setCurrentRenderer(renderer_.get());
        target = renderer_->createTarget(16, 16);
        scene(kChecked[i]);
        readBack();
        EXPECT_TRUE(frame_ == composed[i]) << "the composed frame differs from the same frame drawn alone";
    }
}
