// Desktop host: the mouse's left button is one finger with a touch id of its own, touch screens give real
// fingers, Escape, Backspace and the Android back key are Back, minimising and restoring are background
// and foreground. A window wider than 3:4 letterboxes the game (see game_viewport.h), and the game re-fits
// whenever the window changes size (game_window.h). A press outside the game's part of the window is
// ignored, while a finger already down that slides out is held at its edge, so it still ends where the
// game sees it.
#include "host/desktop/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/render_texture.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/texture.h"
#include "host/common/sdl_input.h"
#include "host/desktop/audio_noise.h"
#include "host/desktop/game_viewport.h"
#include "host/desktop/game_window.h"
#include "host/desktop/host_log.h"
#include "host/desktop/host_services.h"
#include "host/desktop/host_setup.h"
#include "host/desktop/page_opener.h"
#include "host/desktop/runner.h"
#include "host/desktop/scene_probe.h"
#include "host/desktop/touch_recorder.h"
#include "root/AppDelegate.h"

namespace {

// A longer stall (window dragged, debugger) is played as this much game time, not as a jump.
constexpr double kMaxStep = 1.0 / 15;

class DesktopHost {
public:
    // fit: the game's part of the window, kept fitted as the window changes size.
    DesktopHost(const HostOptions& o, gw::Renderer& r, GameWindowFit& fit) : opts_(o), renderer_(r), fit_(fit) {
        if (!o.record.empty()) recorder_.emplace(o.record, replayFlags(o, fit.outputWidth(), fit.outputHeight()));
    }

    // Plays until the window closes. False when the recording asked for could not be written (said).
    bool run() {
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!quit_) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            if (quit_) break;
            fit_.logWhenSettled(SDL_GetTicks64());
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
            // Without vsync (some drivers ignore it) hold the frame to the interval the launch set.
            const double interval = d.animationInterval();
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
            if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
        }
        std::string error;
        if (recorder_ && !recorder_->flush(error)) {
            std::fprintf(stderr, "glitter: cannot write the recording %s: %s\n", opts_.record.c_str(), error.c_str());
            return false;
        }
        return true;
    }

private:
    gw::Vec2 toPixels(float x, float y) const { return fit_.toPixels(x, y); }
    // The window as input reads it now (its size follows every resize); the bars take no touch.
    SdlInput::Window InputWindow() const {
        return {.size = {static_cast<float>(fit_.outputWidth()), static_cast<float>(fit_.outputHeight())},
                .mouseToPixels = [this](float x, float y) { return toPixels(x, y); },
                .takesTouchAt = [this](gw::Vec2 px) { return viewport().toViewport(px).has_value(); }};
    }
    const GameViewport& viewport() const { return fit_.viewport(); }

    enum Phase { kBegan, kMoved, kEnded };

    // px: viewport pixels, the director's window.
    void touch(int id, Phase phase, gw::Vec2 px) {
        gw::Director& d = gw::Director::instance();
        // The recorder keeps one pointer at a time, the one that went down while none was recorded, as
        // the runner's finger 0; its canvas point is taken before the game reacts (a handler may switch
        // scenes).
        if (recorder_ && phase == kBegan && !recorded_) recorded_ = id;
        if (recorder_ && recorded_ == id) {
            gw::Vec2 canvas = viewToCanvas(px, probedScene());
            double t = d.totalTime();
            if (phase == kBegan) recorder_->down(t, canvas);
            if (phase == kMoved) recorder_->move(t, canvas);
            if (phase == kEnded) recorder_->up(t, canvas);
            if (phase == kEnded) recorded_.reset();
        }
        auto& events = d.dispatcher();
        if (phase == kBegan) events.touchBegan(id, px);
        if (phase == kMoved) events.touchMoved(id, px);
        if (phase == kEnded) events.touchEnded(id, px);
    }

    void handle(const SDL_Event& e) {
        gw::Director& d = gw::Director::instance();
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    fit_.refit(SDL_GetTicks64());
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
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
                if (auto in = input_.read(e, InputWindow())) deliver(*in);
                break;
        }
    }

    // A touch or Back as the game gets it; a touch's point becomes viewport pixels, the director's window.
    void deliver(const GameInput& in) {
        gw::Director& d = gw::Director::instance();
        switch (in.kind) {
            case GameInput::Kind::TouchBegan:
                if (auto at = viewport().toViewport(in.window)) touch(in.id, kBegan, *at);
                break;
            case GameInput::Kind::TouchMoved:
                touch(in.id, kMoved, viewport().clampedToViewport(in.window));
                break;
            case GameInput::Kind::TouchEnded:
                touch(in.id, kEnded, viewport().clampedToViewport(in.window));
                break;
            case GameInput::Kind::BackPressed:
                if (recorder_) recorder_->keyBack(d.totalTime());
                d.dispatcher().keyPressed(gw::KeyCode::Back);
                break;
            case GameInput::Kind::BackReleased:
                d.dispatcher().keyReleased(gw::KeyCode::Back);
                break;
        }
    }

    const HostOptions& opts_;
    gw::Renderer& renderer_;
    GameWindowFit& fit_;
    std::optional<TouchRecorder> recorder_;
    SdlInput input_{true};
    std::optional<int> recorded_;  // the touch id the recorder follows while it is down
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace

int runDesktop(const HostOptions& opts) {
    // Fingers and the mouse are handled apart; neither should imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "glitter: cannot open a window (%s). Headless runs need no display: "
                     "glitter --headless --seconds 5 --screenshot out.png\n",
                     SDL_GetError());
        return 1;
    }
    // SDL falls back to its offscreen driver when no display answers: a window there shows nothing.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0)) {
        std::fprintf(stderr,
                     "glitter: no display found, cannot open the game window. Headless runs need none: "
                     "glitter --headless --seconds 5 --screenshot out.png\n");
        SDL_Quit();
        return 1;
    }
    createApplication();
    // Resizable: window managers resize windows anyway (tiling ones at once); the game re-fits each time.
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                   (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int width = opts.windowWidth, height = opts.windowHeight;
    // Full screen starts at the screen's size: without a window manager to honour the full-screen
    // request (a bare X server) the window still covers the screen SDL reports.
    SDL_DisplayMode desktop;
    if (opts.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
    }
    SDL_Window* window =
        SDL_CreateWindow("Glitter Workshop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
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
    GameWindowFit fit(window, *renderer);
    const GameViewport& viewport = fit.viewport();
    gw::logDebug("host", "renderer %s, %dx%d pixels, game %dx%d at %d,%d", driver.c_str(), fit.outputWidth(),
                 fit.outputHeight(), viewport.width, viewport.height, viewport.x, viewport.y);
    gw::setCurrentRenderer(renderer.get());  // render textures draw through it
    // Every frame is drawn: images decode on worker threads as scenes name them.
    gw::TextureCache::instance().setDecodeAhead(true);

    quietAudioDeviceErrors();
    gw::setAudioEngine(gw::createSdlAudioEngine(opts.assetsDir));
    prepareGame(opts);
    HostLog hostLog(opts.hostLog);
    hostLog.install();
    setHostServices(createDialogHostServices(
        !opts.offline,
        [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        },
        [](const std::string& text) {
            if (SDL_SetClipboardText(text.c_str()) == 0) return true;
            gw::logWarning("cannot copy the share text: %s", SDL_GetError());
            return false;
        }));
    const char* path = std::getenv("PATH");
    gw::setOpenURLHandler(desktopPageOpener(
        path ? path : "",
        [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) gw::logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
        },
        stdout));
    launchGame({static_cast<float>(viewport.width), static_cast<float>(viewport.height)});

    bool recorded = DesktopHost(opts, *renderer, fit).run();

    shutdownGame();
    gw::audio().end();
    gw::setOpenURLHandler(nullptr);
    setHostServices(nullptr);
    gw::setCurrentRenderer(nullptr);
    renderer.reset();
    // The window, and with it SDL and the GL driver, stays until the process ends (as headless):
    // unloading Mesa's driver leaves its own allocations unreachable, and the sanitizer build would
    // report them as our leaks.
    // An output that was asked for and not written fails the run as it does headless.
    return recorded && !hostLog.failed() ? 0 : kRunOutputFailed;
}
