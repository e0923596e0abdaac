// Benchmark: for each scene, build time with a cold and a warm texture cache, median update and render
// time per frame, draw calls, texture memory, peak RSS, and the floor: the same frame's triangles
// submitted by a bare loop of SDL_RenderGeometry calls.
#include "host/desktop/bench.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/texture.h"
#include "host/desktop/frame_capture.h"
#include "host/desktop/offscreen_view.h"
#include "levels/LevelRegistry.h"
#include "scenes/LevelScreen.h"
#include "scenes/LoadingScreen.h"
#include "scenes/MainScreen.h"
#include "scenes/SplashScreen.h"

namespace {

constexpr int kFrames = 600;
constexpr float kFrame = 1.f / 60;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct BenchScene {
    std::string name;
    std::function<gw::Ptr<gw::Scene>()> make;
};

struct Row {
    std::string name;
    double buildCold = 0, buildWarm = 0, update = 0, render = -1, floor = -1;
    int frames = 0, drawCalls = 0, triangles = 0;
    bool targets = false;
    double textureMB = 0, peakRssMB = 0;
};

// Waits until the GPU has finished the frame: reading one pixel back drains the command stream.
void syncGpu(SDL_Renderer* sdl) {
    if (!sdl) return;
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, &px, 4);
}

SDL_BlendFactor factor(int f) {
    switch (f) {
        case gw::kZero: return SDL_BLENDFACTOR_ZERO;
        case gw::kSrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case gw::kOneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case gw::kSrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case gw::kOneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case gw::kDstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case gw::kOneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case gw::kDstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case gw::kOneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        default: return SDL_BLENDFACTOR_ONE;
    }
}

// The captured frame as plain SDL textures and vertex lists, drawn with nothing else in the loop.
class FloorReplay {
public:
    FloorReplay(SDL_Renderer* sdl, const std::vector<CapturedBatch>& batches) : sdl_(sdl) {
        for (const CapturedBatch& b : batches) {
            SDL_Texture* tex = nullptr;
            if (b.texture) {
                tex = upload(b.texture);
                if (!tex) continue;  // a render target's buffer: nothing to upload
            }
            SDL_BlendMode mode = SDL_ComposeCustomBlendMode(factor(b.blend.src), factor(b.blend.dst),
                                                            SDL_BLENDOPERATION_ADD, factor(b.blend.src),
                                                            factor(b.blend.dst), SDL_BLENDOPERATION_ADD);
            lists_.push_back({tex, mode, reinterpret_cast<const SDL_Vertex*>(b.vertices.data()),
                              static_cast<int>(b.vertices.size())});
        }
    }
    ~FloorReplay() {
        for (auto& [t, sdlTex] : uploaded_) SDL_DestroyTexture(sdlTex);
    }
    FloorReplay(const FloorReplay&) = delete;
    FloorReplay& operator=(const FloorReplay&) = delete;

    void draw() {
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        for (const List& l : lists_) {
            if (l.texture)
                SDL_SetTextureBlendMode(l.texture, l.mode);
            else
                SDL_SetRenderDrawBlendMode(sdl_, l.mode);
            SDL_RenderGeometry(sdl_, l.texture, l.vertices, l.count, nullptr, 0);
        }
        SDL_RenderPresent(sdl_);
    }

private:
    struct List {
        SDL_Texture* texture;
        SDL_BlendMode mode;
        const SDL_Vertex* vertices;
        int count;
    };

    SDL_Texture* upload(gw::Texture* t) {
        auto it = uploaded_.find(t);
        if (it != uploaded_.end()) return it->second;
        const auto& px = t->pixels();
        SDL_Texture* tex = nullptr;
        if (t->width() > 0 && t->height() > 0 && px.size() >= static_cast<size_t>(t->width()) * t->height() * 4) {
            tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
            if (tex) SDL_UpdateTexture(tex, nullptr, px.data(), t->width() * 4);
        }
        uploaded_[t] = tex;
        return tex;
    }

    SDL_Renderer* sdl_;
    std::vector<List> lists_;
    std::map<gw::Texture*, SDL_Texture*> uploaded_;
};

double peakRssMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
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

Row measure(const BenchScene& s, gw::Renderer* r, SDL_Renderer* sdl) {
    Row row;
    row.name = s.name;
    gw::Director& d = gw::Director::instance();
    gw::Ptr<gw::Scene> scene;
    gw::TextureCache::instance().removeAll();
    row.buildCold = buildAndShow(s, r, scene);
    row.buildWarm = buildAndShow(s, r, scene);

    std::vector<double> update, render;
    for (int i = 0; i < kFrames && d.runningScene() == scene.get(); ++i) {
        auto t0 = Clock::now();
        d.tick(kFrame);
        update.push_back(msSince(t0));
        if (r) {
            t0 = Clock::now();
            d.draw(*r);
            syncGpu(sdl);
            render.push_back(msSince(t0));
        }
    }
    // A scene that moves on by itself (the splash screen) is measured while it runs.
    row.frames = static_cast<int>(update.size());
    row.update = median(update);
    if (r) {
        row.render = median(render);
        FrameCapture capture(*r);
        d.draw(capture);
        row.drawCalls = r->drawCallsLastFrame();
        row.triangles = capture.triangleCount();
        row.targets = capture.usedTargets();
        if (sdl) {
            FloorReplay floor(sdl, capture.batches());
            std::vector<double> floorTimes;
            for (int i = 0; i < std::max(row.frames, 60); ++i) {
                auto t0 = Clock::now();
                floor.draw();
                syncGpu(sdl);
                floorTimes.push_back(msSince(t0));
            }
            row.floor = median(floorTimes);
        }
    }
    row.textureMB = static_cast<double>(gw::TextureCache::instance().bytesDecoded()) / (1024.0 * 1024.0);
    row.peakRssMB = peakRssMB();
    return row;
}

std::vector<BenchScene> scenesToMeasure(int onlyLevel) {
    std::vector<BenchScene> list;
    if (onlyLevel == 0) {
        list.push_back({"splash", [] { return SplashScreen::createScene(); }});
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

}  // namespace

int runBenchmark(const HostOptions& opts, OffscreenView& view) {
    std::string error;
    gw::Renderer* r = view.renderer(&error);
    if (!r) std::printf("no renderer (%s): render columns left empty\n", error.c_str());
    SDL_Renderer* sdl = view.window() ? SDL_GetRenderer(view.window()) : nullptr;
    std::printf("benchmark: window %dx%d, renderer %s, medians over up to %d frames of 1/60 s\n",
                opts.windowWidth, opts.windowHeight, r ? view.driver().c_str() : "none", kFrames);
    std::printf("%-16s %10s %10s %8s %8s %6s %6s %6s %8s %8s %7s %8s\n", "scene", "build cold", "build warm",
                "update", "render", "frames", "draws", "tris", "floor", "ours/fl", "tex MB", "peak MB");
    std::printf("%-16s %10s %10s %8s %8s %6s %6s %6s %8s %8s %7s %8s\n", "", "ms", "ms", "ms", "ms", "", "", "",
                "ms", "", "", "");
    for (const BenchScene& s : scenesToMeasure(opts.level)) {
        Row row = measure(s, r, sdl);
        std::string ratio = row.floor > 0 && row.render >= 0 ? cell(row.render / row.floor, "%.1fx") : "-";
        std::printf("%-16s %10s %10s %8s %8s %6d %6d %6d %8s %8s %7s %8s%s\n", row.name.c_str(),
                    cell(row.buildCold).c_str(), cell(row.buildWarm).c_str(), cell(row.update, "%.3f").c_str(),
                    cell(row.render, "%.3f").c_str(), row.frames, row.drawCalls, row.triangles,
                    cell(row.floor, "%.3f").c_str(), ratio.c_str(), cell(row.textureMB, "%.1f").c_str(),
                    cell(row.peakRssMB, "%.0f").c_str(), row.targets ? "  (render-texture draws not in floor)" : "");
        std::fflush(stdout);
    }
    gw::Director::instance().reset();
    return 0;
}
