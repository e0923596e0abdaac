// The Android app's native side. JNI_OnLoad binds the Java callbacks when the activity loads the
// library; SDL then calls SDL_main on its own thread, which becomes the game's main thread: it sets the
// game up the way the native entry point expects and runs the frame loop. Each frame starts by handing
// over what the UI and SDK threads queued (insets, audio focus, ad callbacks).
#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "app/Globals.h"
#include "app/SafeArea.h"
#include "app/SettingsStore.h"
#include "bridge/AdNetwork.h"
#include "bridge/HostServices.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/render_texture.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/texture.h"
#include "host/android/jni/AdEventQueue.h"
#include "host/android/jni/JniActivityEvents.h"
#include "host/android/jni/JniAdPlugin.h"
#include "host/android/jni/JniHostCalls.h"
#include "host/common/gl_context_attrs.h"
#include "host/common/sdl_input.h"
#include "root/AppDelegate.h"

namespace {

// A longer stall (the activity paused mid-frame) is played as this much game time, not as a jump.
constexpr float kMaxStep = 1.0f / 15;

AdEventQueue& adEvents() {
    static AdEventQueue queue;
    return queue;
}

ActivityEvents& activityEvents() {
    static ActivityEvents events;
    return events;
}

JNIEnv* sdlEnv() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

class AndroidHost {
public:
    AndroidHost(gw::Renderer& renderer, JniAdPlugin& ads, int width, int height)
        : renderer_(renderer), ads_(ads), width_(width), height_(height) {}

    void run() {
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (!quit_) {
            takeActivityEvents();
            ads_.deliverCallbacks();
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            if (quit_) break;
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = static_cast<float>(static_cast<double>(now - last) / freq);
            last = now;
            gw::Director& d = gw::Director::instance();
            if (!d.isAnimating()) {
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }
            d.tick(std::min(dt, kMaxStep));
            d.draw(renderer_);
        }
    }

private:
    void takeActivityEvents() {
        ActivityEvents::Pending p = activityEvents().take();
        if (p.insets) setSafeAreaInsets(*p.insets);
        // Another app took the speaker (a call, a video): the music waits until it is given back.
        if (p.audioFocus && !*p.audioFocus != focusLost_) {
            focusLost_ = !*p.audioFocus;
            if (focusLost_) {
                gw::audio().pauseAll();
            } else {
                gw::audio().resumeAll();
            }
        }
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                if (!background_) {
                    background_ = true;
                    application()->applicationDidEnterBackground();
                }
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (background_) {
                    background_ = false;
                    application()->applicationWillEnterForeground();
                }
                break;
            default:
                if (auto in = input_.read(e, {.size = {static_cast<float>(width_), static_cast<float>(height_)},
                                              .mouseToPixels = nullptr,
                                              .takesTouchAt = [](gw::Vec2) { return true; }}))
                    deliver(*in);
                break;
        }
    }

    // The whole screen is the game's: a touch's output pixels are the director's window.
    static void deliver(const GameInput& in) {
        auto& events = gw::Director::instance().dispatcher();
        switch (in.kind) {
            case GameInput::Kind::TouchBegan:
                events.touchBegan(in.id, in.window);
                break;
            case GameInput::Kind::TouchMoved:
                events.touchMoved(in.id, in.window);
                break;
            case GameInput::Kind::TouchEnded:
                events.touchEnded(in.id, in.window);
                break;
            case GameInput::Kind::BackPressed:
                events.keyPressed(gw::KeyCode::Back);
                break;
            case GameInput::Kind::BackReleased:
                events.keyReleased(gw::KeyCode::Back);
                break;
        }
    }

    gw::Renderer& renderer_;
    JniAdPlugin& ads_;
    int width_, height_;     // output pixels
    SdlInput input_{false};  // fingers and the Back key
    bool background_ = false;
    bool focusLost_ = false;
    bool quit_ = false;
};

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        // Without the wrapper (an SDK left out of the build) the game runs without ads.
        registerAdCallbacks(env, GW_ADS_CLASS, adEvents());
        registerActivityEvents(env, GW_HOST_ACTIVITY, activityEvents());
    }
    return JNI_VERSION_1_6;
}

extern "C" int SDL_main(int, char*[]) {
    // Back is the game's key: SDL must not finish the activity on it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        gw::logWarning("cannot start SDL: %s", SDL_GetError());
        return 1;
    }
    // The process may outlive the activity: a second start begins from the state before launch, with
    // nothing left over from the ads of the first.
    resetGlobals();
    adEvents().take();
    nativeMain();
    application()->initGLContextAttrs();
    applyRequestedContextAttrs();
    SDL_Window* window =
        SDL_CreateWindow("Glitter Workshop", 0, 0, 0, 0, SDL_WINDOW_FULLSCREEN | SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    std::unique_ptr<gw::Renderer> renderer = window ? gw::createSdlRenderer(window, true) : nullptr;
    if (!renderer) {
        gw::logWarning("cannot open the game's surface: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const int width = renderer->outputWidth(), height = renderer->outputHeight();
    gw::setCurrentRenderer(renderer.get());

    // Assets are opened by their plain names: SDL's file API finds relative names inside the APK's
    // assets/, where the build packs the generated files (an empty asset folder means exactly that).
    gw::setAudioEngine(gw::createSdlAudioEngine(""));
    const auto seed = static_cast<unsigned>(std::time(nullptr));
    std::srand(seed);
    gw::randomSeed(seed);
    const char* internal = SDL_AndroidGetInternalStoragePath();
    OpenSettings(internal ? internal : ".");
    gw::TextureCache::instance().setSearchPath("");
    // Every frame is drawn: images decode on worker threads as scenes name them.
    gw::TextureCache::instance().setDecodeAhead(true);

    setHostServices(createJniHostServices(sdlEnv, GW_HOST_ACTIVITY));
    // The real plugin, installed before the splash screen starts it (so no simulated one is made).
    auto plugin = std::make_unique<JniAdPlugin>(sdlEnv, GW_ADS_CLASS, adEvents());
    JniAdPlugin& ads = *plugin;
    AdNetwork::getInstance()->setPlugin(std::move(plugin));
    gw::setOpenURLHandler([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) gw::logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
    });

    gw::Director& director = gw::Director::instance();
    director.setWindowSize({static_cast<float>(width), static_cast<float>(height)});
    director.setHasView(true);
    application()->applicationDidFinishLaunching();

    AndroidHost(*renderer, ads, width, height).run();

    director.reset();
    gw::TextureCache::instance().removeAll();
    gw::audio().end();
    gw::setOpenURLHandler(nullptr);
    setHostServices(nullptr);
    gw::setCurrentRenderer(nullptr);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
