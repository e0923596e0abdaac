// Benchmark: for each scene, build time with a cold and a warm texture cache, median update and render
// time per frame, draw calls, texture memory, peak RSS, and two floors timed between the game's own
// frames: the replay floor (the very same frame drawn by a bare, tuned loop of SDL_RenderGeometry calls,
// read back and compared with ours pixel by pixel) and the physical floor (the frame's pixels as one
// opaque full-screen copy).
#include "host/desktop/bench.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bridge/AdNetwork.h"
#include "engine/director.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/sdl/sdl_draw_rules.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/texture.h"
#include "host/desktop/frame_capture.h"
#include "host/desktop/offscreen_view.h"
#include "host/desktop/output_file.h"
#include "host/desktop/runner.h"
#include "root/LevelRegistry.h"
#include "scenes/LevelScreen.h"
#include "scenes/LoadingScreen.h"
#include "scenes/MainScreen.h"
#include "scenes/SplashScreen.h"

namespace {

constexpr int kFrames = 600;
constexpr float kFrame = 1.f / 60;
// The floors are made from the scene's frame every this many frames, the last one taken while the scene
// still shows standing: late enough that intros are over, the first frame in a scene that moves on at
// once. Frames drawn for the floors are not timed.
constexpr int kCaptureEvery = 120;
// Ours against the floors is taken from the frames timed between the floors' frames, when at least
// this many; else (a scene that moved on soon after its last capture) from all of its frames.
constexpr int kMinFramesBetweenFloors = 30;
// Floor frames timed at the least, after the scene has moved on if need be.
constexpr int kMinFloorFrames = 60;
// Game and floors take turns in runs of this many frames each: the machine's speed drifting moves them
// alike, and only a run's first frame starts cold (a game frame right after a floor frame took about
// 1.5 times as long here: the floors' images had pushed the game's out of the caches).
constexpr int kTurnFrames = 30;
// Images are packed into one atlas page at most this many pixels a side, each with this many pixels
// of its own edge repeated around it, so linear sampling at an edge reads what clamping would.
constexpr int kMaxAtlasSide = 4096;
constexpr int kAtlasPadding = 2;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct BenchScene {
    std::string name;
    std::function<gw::Ptr<gw::Scene>()> make;
    bool bannerUp = true;  // the banner is up for every scene but the splash screen, as in the game
};

struct Row {
    std::string name;
    double buildCold = 0, buildWarm = 0, update = 0, render = -1, floor = -1, physical = -1;
    // Ours as a multiple of each floor, from the game's frames timed between the floors' frames.
    double oursToFloor = -1, oursToPhysical = -1;
    int frames = 0, drawCalls = 0, triangles = 0, floorDraws = 0;
    int maxChannelDiff = -1;
    double textureMB = 0, peakRssMB = 0;
};

// Waits until the GPU has finished the frame: reading one pixel back drains the command stream.
void syncGpu(SDL_Renderer* sdl) {
    if (!sdl) return;
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, &px, 4);
}

// The whole window as RGBA8 (the offscreen window keeps its contents after a present).
std::vector<uint8_t> readWindow(SDL_Renderer* sdl, int& w, int& h) {
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_GetRendererOutputSize(sdl, &w, &h);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) != 0) rgba.clear();
    return rgba;
}

int maxChannelDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 255;
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

SDL_Rect clipPixels(const gw::Rect& clip) {
    int x0 = static_cast<int>(std::floor(clip.minX())), y0 = static_cast<int>(std::floor(clip.minY()));
    int x1 = static_cast<int>(std::ceil(clip.maxX())), y1 = static_cast<int>(std::ceil(clip.maxY()));
    return {x0, y0, x1 - x0, y1 - y0};
}

// One frame as the least work that gives its pixels: the frame's images in one atlas page where they
// fit (when asked), the lists joined wherever texture, blend and clip allow, opaque images without
// blending, no clear under a full-screen opaque image, triangles wholly outside the frame or their clip
// left out. Render targets are drawn as they are, from the game's own GPU buffer.
class FloorFrame {
public:
    FloorFrame(SDL_Renderer* sdl, gw::Renderer& game, const std::vector<CapturedBatch>& batches, SDL_Rect area,
               bool atlas)
        : sdl_(sdl), area_(area) {
        if (atlas) packAtlas(batches);
        for (const CapturedBatch& b : batches) addBatch(game, b);
        if (!lists_.empty()) {
            const List& first = lists_.front();
            clear_ = !(first.mode == SDL_BLENDMODE_NONE && !first.clipped &&
                       gw::coversOutput(reinterpret_cast<const gw::Vertex*>(first.vertices.data()),
                                        static_cast<int>(first.vertices.size()), area_.w, area_.h));
        }
    }
    ~FloorFrame() {
        if (atlas_) SDL_DestroyTexture(atlas_);
        for (auto& [t, own] : own_) SDL_DestroyTexture(own);
    }
    FloorFrame(const FloorFrame&) = delete;
    FloorFrame& operator=(const FloorFrame&) = delete;

    int drawCalls() const { return static_cast<int>(lists_.size()); }

    void draw() {
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetViewport(sdl_, &area_);
        SDL_RenderSetClipRect(sdl_, nullptr);
        if (clear_) {
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
            SDL_RenderClear(sdl_);
        }
        bool clipped = false;
        for (const List& l : lists_) {
            if (l.clipped || clipped) SDL_RenderSetClipRect(sdl_, l.clipped ? &l.clip : nullptr);
            clipped = l.clipped;
            if (l.texture)
                SDL_SetTextureBlendMode(l.texture, l.mode);
            else
                SDL_SetRenderDrawBlendMode(sdl_, l.mode);
            SDL_RenderGeometry(sdl_, l.texture, l.vertices.data(), static_cast<int>(l.vertices.size()), nullptr, 0);
        }
        SDL_RenderPresent(sdl_);
    }

private:
    struct Placement {
        int x = 0, y = 0;  // the image's top-left corner in the page
    };
    struct List {
        SDL_Texture* texture;
        SDL_BlendMode mode;
        bool clipped;
        SDL_Rect clip;
        std::vector<SDL_Vertex> vertices;
    };

    // Shelf packing, tallest first, on the smallest square page that takes everything; what does not
    // fit on the largest page is drawn from its own texture.
    void packAtlas(const std::vector<CapturedBatch>& batches) {
        std::vector<gw::Texture*> images;
        for (const CapturedBatch& b : batches)
            if (b.texture && b.texture->hasImage() &&
                std::find(images.begin(), images.end(), b.texture) == images.end())
                images.push_back(b.texture);
        std::sort(images.begin(), images.end(),
                  [](gw::Texture* a, gw::Texture* b) { return a->height() > b->height(); });
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        int largest = std::min(kMaxAtlasSide, info.max_texture_width > 0 ? info.max_texture_width : kMaxAtlasSide);
        for (side_ = 256; side_ <= largest; side_ *= 2) {
            placed_.clear();
            int x = 0, y = 0, shelf = 0;
            for (gw::Texture* t : images) {
                int w = t->width() + 2 * kAtlasPadding, h = t->height() + 2 * kAtlasPadding;
                if (w > side_ || h > side_) continue;
                if (x + w > side_) {
                    x = 0;
                    y += shelf;
                    shelf = 0;
                }
                if (y + h > side_) continue;
                placed_[t] = {x + kAtlasPadding, y + kAtlasPadding};
                x += w;
                shelf = std::max(shelf, h);
            }
            if (placed_.size() == images.size() || side_ * 2 > largest) break;
        }
        if (placed_.empty()) return;
        std::vector<uint8_t> page(static_cast<size_t>(side_) * side_ * 4, 0);
        for (auto& [t, at] : placed_) copyPadded(t, at, page);
        atlas_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side_, side_);
        if (!atlas_) {
            placed_.clear();
            return;
        }
        SDL_UpdateTexture(atlas_, nullptr, page.data(), side_ * 4);
        SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeLinear);
    }

    // The image into the page with its edge pixels repeated kAtlasPadding times around it.
    void copyPadded(gw::Texture* t, Placement at, std::vector<uint8_t>& page) {
        bool hadPixels = t->isDecoded();
        const std::vector<uint8_t>& px = t->pixels();
        const int w = t->width(), h = t->height();
        for (int y = -kAtlasPadding; y < h + kAtlasPadding; ++y) {
            int sy = std::clamp(y, 0, h - 1);
            for (int x = -kAtlasPadding; x < w + kAtlasPadding; ++x) {
                int sx = std::clamp(x, 0, w - 1);
                const uint8_t* s = &px[(static_cast<size_t>(sy) * w + sx) * 4];
                std::copy_n(s, 4, &page[(static_cast<size_t>(at.y + y) * side_ + (at.x + x)) * 4]);
            }
        }
        if (!hadPixels) t->dropPixels();  // as the game keeps them
    }

    // The SDL texture of an image not in the page: our own copy of its pixels, or a render target's buffer.
    SDL_Texture* ownTexture(gw::Renderer& game, gw::Texture* t) {
        if (!t->hasImage()) return gw::sdlTextureOf(game, t);
        auto it = own_.find(t);
        if (it != own_.end()) return it->second;
        bool hadPixels = t->isDecoded();
        const std::vector<uint8_t>& px = t->pixels();
        SDL_Texture* tex =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        if (tex) {
            SDL_UpdateTexture(tex, nullptr, px.data(), t->width() * 4);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
        if (!hadPixels) t->dropPixels();
        return own_[t] = tex;
    }

    void addBatch(gw::Renderer& game, const CapturedBatch& b) {
        SDL_Texture* tex = nullptr;
        auto placed = b.texture ? placed_.find(b.texture) : placed_.end();
        if (placed != placed_.end())
            tex = atlas_;
        else if (b.texture && !(tex = ownTexture(game, b.texture)))
            return;
        gw::BlendFunc blend = b.blend;
        const int count = static_cast<int>(b.vertices.size());
        if (b.texture && b.texture->isOpaque() && blend.isOver() && gw::allOpaqueColour(b.vertices.data(), count))
            blend = gw::BlendFunc::replace();
        SDL_BlendMode mode = gw::sdlBlendMode(blend);
        bool clipped = b.clip.size.width > 0 && b.clip.size.height > 0;
        SDL_Rect clip = clipped ? clipPixels(b.clip) : SDL_Rect{0, 0, area_.w, area_.h};

        if (lists_.empty() || lists_.back().texture != tex || lists_.back().mode != mode ||
            lists_.back().clipped != clipped || (clipped && !SDL_RectEquals(&lists_.back().clip, &clip)))
            lists_.push_back({tex, mode, clipped, clip, {}});
        std::vector<SDL_Vertex>& out = lists_.back().vertices;
        for (int i = 0; i + 2 < count; i += 3) {
            const gw::Vertex* v = &b.vertices[static_cast<size_t>(i)];
            float x0 = std::min({v[0].x, v[1].x, v[2].x}), x1 = std::max({v[0].x, v[1].x, v[2].x});
            float y0 = std::min({v[0].y, v[1].y, v[2].y}), y1 = std::max({v[0].y, v[1].y, v[2].y});
            if (x1 <= static_cast<float>(clip.x) || y1 <= static_cast<float>(clip.y) ||
                x0 >= static_cast<float>(clip.x + clip.w) || y0 >= static_cast<float>(clip.y + clip.h))
                continue;
            for (int k = 0; k < 3; ++k) {
                SDL_Vertex sv{{v[k].x, v[k].y}, {v[k].r, v[k].g, v[k].b, v[k].a}, {v[k].u, v[k].v}};
                if (placed != placed_.end()) {
                    const float page = static_cast<float>(side_);
                    sv.tex_coord.x =
                        (static_cast<float>(placed->second.x) + v[k].u * static_cast<float>(b.texture->width())) / page;
                    sv.tex_coord.y =
                        (static_cast<float>(placed->second.y) + v[k].v * static_cast<float>(b.texture->height())) /
                        page;
                }
                out.push_back(sv);
            }
        }
        if (out.empty()) lists_.pop_back();
    }

    SDL_Renderer* sdl_;
    SDL_Rect area_;
    bool clear_ = true;
    int side_ = 0;
    SDL_Texture* atlas_ = nullptr;
    std::map<gw::Texture*, Placement> placed_;
    std::map<gw::Texture*, SDL_Texture*> own_;
    std::vector<List> lists_;
};

// The least any frame of these pixels can cost here: the frame as one opaque full-screen image, the size
// of the frame, drawn with one quad, linear filtering and blending off, and nothing else.
class PhysicalFloor {
public:
    // window: the whole window as read back (w x h); area: where the frame lies in it.
    PhysicalFloor(SDL_Renderer* sdl, const std::vector<uint8_t>& window, int w, SDL_Rect area)
        : sdl_(sdl), area_(area) {
        std::vector<uint8_t> frame(static_cast<size_t>(area.w) * area.h * 4);
        const size_t row = static_cast<size_t>(area.w) * 4;
        for (int y = 0; y < area.h; ++y)
            std::copy_n(
                window.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(y + area.y) * w + area.x) * 4), row,
                frame.begin() + static_cast<std::ptrdiff_t>(y * row));
        for (size_t i = 3; i < frame.size(); i += 4) frame[i] = 255;
        image_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
        if (!image_) return;
        SDL_UpdateTexture(image_, nullptr, frame.data(), area.w * 4);
        SDL_SetTextureScaleMode(image_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(image_, SDL_BLENDMODE_NONE);
    }
    ~PhysicalFloor() {
        if (image_) SDL_DestroyTexture(image_);
    }
    PhysicalFloor(const PhysicalFloor&) = delete;
    PhysicalFloor& operator=(const PhysicalFloor&) = delete;
    bool ready() const { return image_ != nullptr; }

    void draw() {
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetViewport(sdl_, &area_);
        SDL_RenderSetClipRect(sdl_, nullptr);
        const float w = static_cast<float>(area_.w), h = static_cast<float>(area_.h);
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex quad[6] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{0, h}, white, {0, 1}},
                                    {{0, h}, white, {0, 1}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}};
        SDL_RenderGeometry(sdl_, image_, quad, 6, nullptr, 0);
        SDL_RenderPresent(sdl_);
    }

private:
    SDL_Renderer* sdl_;
    SDL_Rect area_;
    SDL_Texture* image_ = nullptr;
};

// The floors of one captured frame, and their times so far.
struct Floors {
    Floors(SDL_Renderer* sdl, gw::Renderer& game, const FrameCapture& capture, SDL_Rect area) {
        int w = 0, h = 0;
        const std::vector<uint8_t> ours = readWindow(sdl, w, h);
        // The atlas saves draws but samples a page far wider than any image: whichever way is faster
        // here is the replay floor.
        for (bool atlas : {true, false}) {
            replays.push_back(std::make_unique<FloorFrame>(sdl, game, capture.batches(), area, atlas));
            replays.back()->draw();
            maxChannelDiff = std::max(maxChannelDiff, maxChannelDifference(ours, readWindow(sdl, w, h)));
        }
        replayTimes.resize(replays.size());
        if (!ours.empty()) physical = std::make_unique<PhysicalFloor>(sdl, ours, w, area);
    }
    // n frames of each floor in turn, timed.
    void time(SDL_Renderer* sdl, int n) {
        auto run = [&](auto draw, std::vector<double>& times) {
            for (int i = 0; i < n && !headlessStopSignal(); ++i) {
                auto t0 = Clock::now();
                draw();
                syncGpu(sdl);
                times.push_back(msSince(t0));
            }
        };
        for (size_t k = 0; k < replays.size(); ++k) run([&] { replays[k]->draw(); }, replayTimes[k]);
        if (physical && physical->ready()) run([&] { physical->draw(); }, physicalTimes);
    }
    int frames() const { return replayTimes.empty() ? 0 : static_cast<int>(replayTimes[0].size()); }

    std::vector<std::unique_ptr<FloorFrame>> replays;
    std::vector<std::vector<double>> replayTimes;
    std::unique_ptr<PhysicalFloor> physical;
    std::vector<double> physicalTimes;
    int maxChannelDiff = -1;
};

// The largest resident set since the last reset, in MiB: each row starts from its own baseline.
double peakRssMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Every row starts from the same ads: none yet for the splash screen (it starts them), otherwise a
// fresh plugin whose banner has arrived, the scenes squeezed above it, as after the title in the game.
void setUpAds(const BenchScene& s) {
    AdNetwork* ads = AdNetwork::getInstance();
    ads->setPlugin(nullptr);
    gw::Preferences::instance().setFloat("AdScale", 1);
    gw::Director& d = gw::Director::instance();
    d.reset();
    if (!s.bannerUp) return;
    ads->StartPlugin();
    ads->LoadAds();
    for (int i = 0; i < kFrames && ads->bannerPending(); ++i) d.tick(kFrame);
}

// Builds the scene and shows its first frame (where textures are decoded and uploaded), in ms.
double buildAndShow(const BenchScene& s, gw::Renderer* r, gw::Ptr<gw::Scene>& out) {
    gw::Director& d = gw::Director::instance();
    d.reset();
    auto t0 = Clock::now();
    out = s.make();
    d.runWithScene(out);
    if (r) d.draw(*r);
    return msSince(t0);
}

Row measure(const BenchScene& s, gw::Renderer* r, SDL_Renderer* sdl, SDL_Rect area, uint32_t seed) {
    Row row;
    row.name = s.name;
    gw::Director& d = gw::Director::instance();
    gw::Ptr<gw::Scene> scene;
    if (r) {
        // A first showing that is not timed: the GL driver builds the shaders this scene needs, so the
        // cold build measures decoding and uploading whether or not other scenes ran before.
        setUpAds(s);
        buildAndShow(s, r, scene);
        d.tick(kFrame);
        d.draw(*r);
    }
    setUpAds(s);
    // The same random draws (particles) whatever ran before.
    std::srand(seed);
    gw::randomSeed(seed);
    gw::TextureCache::instance().removeAll();
    resetPeakRss();
    row.buildCold = buildAndShow(s, r, scene);
    row.buildWarm = buildAndShow(s, r, scene);

    std::vector<double> update, render, renderBetweenFloors;
    std::unique_ptr<Floors> floors;
    for (int i = 0; i < kFrames && d.runningScene() == scene.get() && !headlessStopSignal(); ++i) {
        auto t0 = Clock::now();
        d.tick(kFrame);
        update.push_back(msSince(t0));
        if (!r) continue;
        if (sdl && i % kCaptureEvery == 0 && d.runningScene() == scene.get()) {
            // The scene's own frame, drawn while it is the one showing (not mid-fade, not after it).
            FrameCapture capture(*r);
            d.draw(capture);
            syncGpu(sdl);
            row.drawCalls = r->drawCallsLastFrame();
            row.triangles = capture.triangleCount();
            // The game's own memory, before the floors add their copies.
            if (!floors) row.peakRssMB = peakRssMB();
            floors = std::make_unique<Floors>(sdl, *r, capture, area);
            renderBetweenFloors.clear();
            continue;
        }
        t0 = Clock::now();
        d.draw(*r);
        syncGpu(sdl);
        render.push_back(msSince(t0));
        if (floors) {
            renderBetweenFloors.push_back(render.back());
            if (renderBetweenFloors.size() % kTurnFrames == 0) floors->time(sdl, kTurnFrames);
        }
    }
    // A scene that moves on by itself (the splash screen) is measured while it runs.
    row.frames = static_cast<int>(update.size());
    row.update = median(update);
    row.textureMB = static_cast<double>(gw::TextureCache::instance().bytesDecoded()) / (1024.0 * 1024.0);
    if (!floors) row.peakRssMB = peakRssMB();
    if (!r) return row;
    row.render = median(render);
    if (!sdl) {
        FrameCapture capture(*r);
        d.draw(capture);
        row.drawCalls = r->drawCallsLastFrame();
        row.triangles = capture.triangleCount();
        return row;
    }
    if (!floors) return row;
    if (floors->frames() < kMinFloorFrames) floors->time(sdl, kMinFloorFrames - floors->frames());
    for (size_t k = 0; k < floors->replays.size(); ++k) {
        double ms = median(floors->replayTimes[k]);
        if (row.floor < 0 || ms < row.floor) {
            row.floor = ms;
            row.floorDraws = floors->replays[k]->drawCalls();
        }
    }
    row.maxChannelDiff = floors->maxChannelDiff;
    if (!floors->physicalTimes.empty()) row.physical = median(floors->physicalTimes);
    const int between = static_cast<int>(renderBetweenFloors.size());
    const double ours = between >= kMinFramesBetweenFloors ? median(renderBetweenFloors) : row.render;
    if (row.floor > 0) row.oursToFloor = ours / row.floor;
    if (row.physical > 0) row.oursToPhysical = ours / row.physical;
    return row;
}

// The game left alone from its start for two minutes of game time, every frame drawn and unpaced, as
// `--headless --render --seconds 120` runs it: its peak resident set shows whether frames pile up in
// the GL driver. Update and render are per-frame medians; there is no build and no floor.
Row measureRenderRun(gw::Renderer* r, uint32_t seed) {
    constexpr int kRunFrames = 120 * 60;
    Row row;
    row.name = "render run 120 s";
    row.buildCold = row.buildWarm = -1;
    setUpAds({row.name, nullptr, false});
    std::srand(seed);
    gw::randomSeed(seed);
    gw::TextureCache::instance().removeAll();
    resetPeakRss();
    gw::Director& d = gw::Director::instance();
    d.runWithScene(SplashScreen::createScene());
    std::vector<double> update, render;
    for (int i = 0; i < kRunFrames && !headlessStopSignal(); ++i) {
        auto t0 = Clock::now();
        d.tick(kFrame);
        update.push_back(msSince(t0));
        t0 = Clock::now();
        d.draw(*r);
        render.push_back(msSince(t0));
    }
    row.frames = static_cast<int>(update.size());
    row.update = median(update);
    row.render = median(render);
    row.drawCalls = r->drawCallsLastFrame();
    row.textureMB = static_cast<double>(gw::TextureCache::instance().bytesDecoded()) / (1024.0 * 1024.0);
    row.peakRssMB = peakRssMB();
    return row;
}

std::vector<BenchScene> scenesToMeasure(int onlyLevel) {
    std::vector<BenchScene> list;
    if (onlyLevel == 0) {
        list.push_back({"splash", [] { return SplashScreen::createScene(); }, false});
        list.push_back({"title", [] { return MainScreen::createScene(); }});
        list.push_back({"loading", [] { return LoadingScreen::createScene(); }});
        list.push_back({"level selection", [] { return LevelScreen::createScene(); }});
    }
    for (int id = 1; id <= 7; ++id) {
        if (onlyLevel != 0 && id != onlyLevel) continue;
        if (!createLevelScene(id)) continue;
        list.push_back({"level " + std::to_string(id), [id] { return createLevelScene(id); }});
    }
    return list;
}

std::string cell(double v, const char* fmt = "%.2f") {
    if (v < 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// JSON numbers: null for what was not measured.
std::string number(double v, const char* fmt = "%.3f") { return v < 0 ? "null" : cell(v, fmt); }

bool writeJson(const std::string& path, const std::vector<Row>& rows, std::string& error) {
    std::string out = "{\"scenes\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        out += i ? ",\n  " : "\n  ";
        out += "{\"scene\": \"" + r.name + "\", \"render_ms\": " + number(r.render) +
               ", \"floor_ms\": " + number(r.floor) + ", \"physical_ms\": " + number(r.physical) +
               ", \"ours/floor\": " + number(r.oursToFloor) + ", \"ours/physical\": " + number(r.oursToPhysical) +
               ", \"floor_max_channel_diff\": " + (r.maxChannelDiff < 0 ? "null" : std::to_string(r.maxChannelDiff)) +
               ", \"update_ms\": " + number(r.update) + ", \"build_cold_ms\": " + number(r.buildCold) +
               ", \"build_warm_ms\": " + number(r.buildWarm) + ", \"draws\": " + std::to_string(r.drawCalls) +
               ", \"tris\": " + std::to_string(r.triangles) + ", \"texture_mb\": " + number(r.textureMB) +
               ", \"peak_rss_mb\": " + number(r.peakRssMB, "%.1f") + "}";
    }
    out += "\n]}\n";
    return writeOutputFile(path, out, error);
}

}  // namespace

int runBenchmark(const HostOptions& opts, OffscreenView& view) {
    std::string error;
    gw::Renderer* r = view.renderer(&error);
    if (!r) std::printf("no renderer (%s): render columns left empty\n", error.c_str());
    SDL_Renderer* sdl = view.window() ? SDL_GetRenderer(view.window()) : nullptr;
    std::printf("benchmark: window %dx%d, renderer %s, medians over up to %d frames of 1/60 s\n", opts.windowWidth,
                opts.windowHeight, r ? view.driver().c_str() : "none", kFrames);
    std::printf("%-16s %10s %10s %8s %8s %6s %6s %6s %8s %6s %8s %5s %8s %8s %7s %8s\n", "scene", "build cold",
                "build warm", "update", "render", "frames", "draws", "tris", "floor", "draws", "ours/fl", "diff",
                "physical", "ours/ph", "tex MB", "peak MB");
    std::printf("%-16s %10s %10s %8s %8s %6s %6s %6s %8s %6s %8s %5s %8s %8s %7s %8s\n", "", "ms", "ms", "ms", "ms", "",
                "", "", "ms", "floor", "", "max", "ms", "", "", "");
    const GameViewport& v = view.viewport();
    const SDL_Rect area{v.x, v.y, v.width, v.height};
    std::vector<Row> rows;
    std::vector<BenchScene> scenes = scenesToMeasure(opts.level);
    // The long drawing run comes last, after every scene, and only with the whole game and a renderer.
    if (opts.level == 0 && r) scenes.push_back({"render run 120 s", nullptr, false});
    for (const BenchScene& s : scenes) {
        if (headlessStopSignal()) break;
        Row row = s.make ? measure(s, r, sdl, area, opts.seed.value_or(1)) : measureRenderRun(r, opts.seed.value_or(1));
        rows.push_back(row);
        std::printf("%-16s %10s %10s %8s %8s %6d %6d %6d %8s %6s %8s %5s %8s %8s %7s %8s\n", row.name.c_str(),
                    cell(row.buildCold).c_str(), cell(row.buildWarm).c_str(), cell(row.update, "%.3f").c_str(),
                    cell(row.render, "%.3f").c_str(), row.frames, row.drawCalls, row.triangles,
                    cell(row.floor, "%.3f").c_str(), row.floor < 0 ? "-" : std::to_string(row.floorDraws).c_str(),
                    cell(row.oursToFloor, "%.2fx").c_str(),
                    row.maxChannelDiff < 0 ? "-" : std::to_string(row.maxChannelDiff).c_str(),
                    cell(row.physical, "%.3f").c_str(), cell(row.oursToPhysical, "%.2fx").c_str(),
                    cell(row.textureMB, "%.1f").c_str(), cell(row.peakRssMB, "%.0f").c_str());
        std::fflush(stdout);
    }
    gw::Director::instance().reset();
    AdNetwork::getInstance()->setPlugin(nullptr);
    if (!opts.benchJson.empty() && !writeJson(opts.benchJson, rows, error)) {
        std::fprintf(stderr, "glitter: cannot write %s: %s\n", opts.benchJson.c_str(), error.c_str());
        return 3;
    }
    return 0;
}
