// Desktop host: the mouse's left button is one finger, touch screens give real fingers, Escape,
// Backspace and the Android back key are Back, minimising and restoring are background and foreground.
// A landscape window letterboxes the game (see game_viewport.h): a press outside the game's column is
// ignored, while a finger already down that slides out is held at the column's edge, so it still
// ends where the game can see it.
#include "host/desktop/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "app/AppDelegate.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/render_texture.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/texture.h"
#include "host/desktop/game_viewport.h"
#include "host/desktop/host_log.h"
#include "host/desktop/host_services.h"
#include "host/desktop/host_setup.h"
#include "host/desktop/scene_probe.h"
#include "host/desktop/touch_recorder.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// A longer stall (window dragged, debugger) is played as this much game time, not as a jump.
constexpr double kMaxStep = 1.0 / 15;

// The flags a replay needs to start the game the way this session did, on a screen of the same
// pixel size (a full-screen window has the display's).
std::string replayFlags(const HostOptions& o, int width, int height) {
    std::string f = " --window " + std::to_string(width) + "x" + std::to_string(height) +
                    " --seed " + std::to_string(*o.seed) + " --ads " + o.ads;
    if (o.level) f += " --level " + std::to_string(o.level) + " --blush-step " + std::to_string(o.blushStep);
    if (o.offline) f += " --offline";
    return f;
}

class DesktopHost {
public:
    // viewport: the game's part of the window, in the renderer's output pixels.
    DesktopHost(const HostOptions& o, SDL_Window* w, gw::Renderer& r, GameViewport viewport, int outputWidth,
                int outputHeight)
        : opts_(o), window_(w), renderer_(r), viewport_(viewport), outputWidth_(outputWidth),
          outputHeight_(outputHeight) {
        if (!o.record.empty()) recorder_.emplace(o.record, replayFlags(o, outputWidth, outputHeight));
    }

    void run() {
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!quit_) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            if (quit_) break;
            gw::Director& d = gw::Director::instance();
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = static_cast<double>(now - last) / freq;
            last = now;
            if (!d.isAnimating()) {
                // In the background nothing runs: sleep until something happens.
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }
            d.tick(static_cast<float>(std::clamp(dt, 0.0, kMaxStep)));
            d.draw(renderer_);
            // Without vsync (some drivers ignore it) hold the frame to 1/60 s.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
            if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000));
        }
        if (recorder_ && !recorder_->flush()) gw::logWarning("cannot write the recording %s", opts_.record.c_str());
    }

private:
    // Window coordinates -> the window's output pixels (they differ on high-density screens).
    gw::Vec2 toPixels(float x, float y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        return {x * static_cast<float>(outputWidth_) / static_cast<float>(std::max(ww, 1)),
                y * static_cast<float>(outputHeight_) / static_cast<float>(std::max(wh, 1))};
    }

    enum Phase { kBegan, kMoved, kEnded };

    // px: viewport pixels, the director's window.
    void touch(int id, Phase phase, gw::Vec2 px) {
        gw::Director& d = gw::Director::instance();
        // The recorder keeps the one finger the runner replays; its canvas point is taken before the
        // game reacts (a handler may switch scenes).
        if (recorder_ && id == 0) {
            gw::Vec2 canvas = viewToCanvas(px, probedScene());
            double t = d.totalTime();
            if (phase == kBegan) recorder_->down(t, canvas);
            if (phase == kMoved) recorder_->move(t, canvas);
            if (phase == kEnded) recorder_->up(t, canvas);
        }
        auto& events = d.dispatcher();
        if (phase == kBegan) events.touchBegan(id, px);
        if (phase == kMoved) events.touchMoved(id, px);
        if (phase == kEnded) events.touchEnded(id, px);
    }

    // Touch-screen fingers: the first finger down while none is held plays the mouse's id 0.
    int fingerId(SDL_FingerID f, bool create) {
        auto it = fingers_.find(f);
        if (it != fingers_.end()) return it->second;
        if (!create) return -1;
        auto taken = [&](int id) {
            if (mouseDown_ && id == 0) return true;
            for (auto& entry : fingers_)
                if (entry.second == id) return true;
            return false;
        };
        int id = 0;
        while (taken(id)) ++id;
        fingers_[f] = id;
        return id;
    }

    void handle(const SDL_Event& e) {
        gw::Director& d = gw::Director::instance();
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !mouseDown_) {
                    gw::Vec2 px = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    std::optional<gw::Vec2> at = viewport_.toViewport(px);
                    if (!at) break;
                    mouseDown_ = true;
                    touch(0, kBegan, *at);
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                    touch(0, kMoved, viewport_.clampedToViewport(
                                         toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                    mouseDown_ = false;
                    touch(0, kEnded, viewport_.clampedToViewport(
                                         toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                gw::Vec2 window{e.tfinger.x * static_cast<float>(outputWidth_),
                                e.tfinger.y * static_cast<float>(outputHeight_)};
                bool down = e.type == SDL_FINGERDOWN;
                std::optional<gw::Vec2> inside = viewport_.toViewport(window);
                if (down && !inside) break;
                int id = fingerId(e.tfinger.fingerId, down);
                if (id < 0) break;
                touch(id, down ? kBegan : e.type == SDL_FINGERUP ? kEnded : kMoved,
                      inside ? *inside : viewport_.clampedToViewport(window));
                if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                SDL_Keycode k = e.key.keysym.sym;
                if (k != SDLK_ESCAPE && k != SDLK_BACKSPACE && k != SDLK_AC_BACK) break;
                if (e.type == SDL_KEYDOWN) {
                    if (e.key.repeat) break;
                    if (recorder_) recorder_->keyBack(d.totalTime());
                    d.dispatcher().keyPressed(gw::KeyCode::Back);
                } else {
                    d.dispatcher().keyReleased(gw::KeyCode::Back);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
                    background_ = true;
                    if (recorder_) recorder_->background(d.totalTime());
                    application()->applicationDidEnterBackground();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && background_) {
                    background_ = false;
                    if (recorder_) recorder_->foreground(d.totalTime());
                    application()->applicationWillEnterForeground();
                }
                break;
            default:
                break;
        }
    }

    const HostOptions& opts_;
    SDL_Window* window_;
    gw::Renderer& renderer_;
    GameViewport viewport_;
    int outputWidth_, outputHeight_;  // the whole window's output pixels
    std::optional<TouchRecorder> recorder_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace

int runDesktop(const HostOptions& opts) {
    // Fingers and the mouse are handled apart; neither should imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "glitter: cannot open a window (%s). Headless runs need no display: "
                             "glitter --headless --seconds 5 --screenshot out.png\n", SDL_GetError());
        return 1;
    }
    // SDL falls back to its offscreen driver when no display answers: a window there shows nothing.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0)) {
        std::fprintf(stderr, "glitter: no display found, cannot open the game window. Headless runs need none: "
                             "glitter --headless --seconds 5 --screenshot out.png\n");
        SDL_Quit();
        return 1;
    }
    createApplication();
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL | (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int width = opts.windowWidth, height = opts.windowHeight;
    // Full screen starts at the screen's size: without a window manager to honour the full-screen
    // request (a bare X server) the window still covers the screen SDL reports.
    SDL_DisplayMode desktop;
    if (opts.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
    }
    SDL_Window* window = SDL_CreateWindow("Glitter Workshop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, flags);
    if (!window) {
        std::fprintf(stderr, "glitter: cannot create the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    std::string driver;
    std::unique_ptr<gw::Renderer> renderer = gw::createSdlRenderer(window, true, &driver);
    if (!renderer) {
        std::fprintf(stderr, "glitter: no renderer for the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // Before a viewport is set the renderer's output is the whole window.
    const int outputWidth = renderer->outputWidth(), outputHeight = renderer->outputHeight();
    const GameViewport viewport = gameViewport(outputWidth, outputHeight);
    gw::setSdlViewport(*renderer, viewport.x, viewport.y, viewport.width, viewport.height);
    gw::logDebug("host", "renderer %s, %dx%d pixels, game %dx%d at %d,%d", driver.c_str(), outputWidth, outputHeight,
                 viewport.width, viewport.height, viewport.x, viewport.y);
    gw::setCurrentRenderer(renderer.get());  // render textures draw through it
    // Every frame is drawn: images decode on worker threads as scenes name them.
    gw::TextureCache::instance().setDecodeAhead(true);

    gw::setAudioEngine(gw::createSdlAudioEngine(opts.assetsDir));
    prepareGame(opts);
    HostLog hostLog(opts.hostLog);
    hostLog.install();
    setHostServices(createDesktopHostServices(!opts.offline, window));
    gw::setOpenURLHandler([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) gw::logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
    });
    launchGame({static_cast<float>(viewport.width), static_cast<float>(viewport.height)});

    DesktopHost(opts, window, *renderer, viewport, outputWidth, outputHeight).run();

    shutdownGame();
    gw::audio().end();
    gw::setOpenURLHandler(nullptr);
    setHostServices(nullptr);
    gw::setCurrentRenderer(nullptr);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
