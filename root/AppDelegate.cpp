// The application object: the launch sequence, the persisted first-launch defaults, and what happens
// when the game goes to the background and comes back.
#include "root/AppDelegate.h"

#include <memory>

#include "app/AdSchedule.h"
#include "app/Clock.h"
#include "app/ContextAttrs.h"
#include "app/Globals.h"
#include "app/HostConfig.h"
#include "app/Sound.h"
#include "app/Volumes.h"
#include "bridge/BannerSqueeze.h"
#include "bridge/NativeBridge.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "root/LevelRegistry.h"
#include "scenes/SplashScreen.h"

namespace {
std::unique_ptr<AppDelegate>& holder() {
    // The application's destructor shuts the audio engine down, so the engine's storage must be made
    // first: statics go in reverse order of their making.
    static const bool audioFirst = (gw::audio(), true);
    (void)audioFirst;
    static std::unique_ptr<AppDelegate> app;
    return app;
}

gw::Preferences& prefs() { return gw::Preferences::instance(); }

// The launch writes through the native bridge like the rest of the game: each write flushed (held in
// one batch by the launch).
void storeBool(const char* key, bool v) { NativeBridge::SetUserDefaultBool(key, v); }
void storeInt(const char* key, int v) { NativeBridge::SetUserDefaultInt(key, v); }
void storeFloat(const char* key, float v) { NativeBridge::SetUserDefaultFloat(key, v); }
}  // namespace

void nativeMain() {
    gw::logDebug("main", "nativeMain");
    holder().reset();
    holder() = std::make_unique<AppDelegate>();
}

AppDelegate* application() { return holder().get(); }

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() { gw::audio().end(); }

GLContextAttrs& requestedContextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

void AppDelegate::initGLContextAttrs() {
    requestedContextAttrs() = {
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamplingCount = 0};
}

bool AppDelegate::applicationDidFinishLaunching() {
    gw::Director& director = gw::Director::instance();
    // Headless runs go faster than the clock on the wall: their time of day follows game time.
    if (hostConfig().headless) {
        int64_t start = CurrentTimeSeconds();
        SetClock([start] { return start + static_cast<int64_t>(gw::Director::instance().totalTime()); });
    }

    ComputeScreenAdaptation(director.windowSize());
    director.setSceneSwitchHook(&bannerSqueeze());

    // Every setting of the launch reaches the disk in one write, when the handler returns: before the
    // first frame, and all or nothing.
    gw::Preferences::Batch launchWrites;
    storeFloat(kAdScaleKey, 1.0f);
    if (!prefs().getBool("isGameLaunchFirstTime")) {
        storeBool("isGameLaunchFirstTime", true);
        storeBool("isMusicOn", true);
        storeBool("isSoundOn", true);
        storeInt("LevelComplate", 1);
    }
    isMusicOn = prefs().getBool("isMusicOn");
    setMusicStatus(isMusicOn ? 1 : 0);
    isSoundOn = prefs().getBool("isSoundOn");
    setSoundStatus(isSoundOn ? 1 : 0);

    adSchedule().Launch();

    if (!prefs().getBool("FirstTime")) {
        storeBool("FirstTime", true);
        storeInt("LevelOpen", 1);
    }

    InstallLevelCatalog();
    gw::Ptr<gw::Scene> first;
    if (int level = hostConfig().level) {
        // The runner's --level opens a making level directly (the blush level at a chosen step).
        if (level == 2) ViewNumber = hostConfig().blushStep;
        first = createLevelScene(level);
    }
    if (!first) first = SplashScreen::createScene();
    director.runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    gw::Director::instance().stopAnimation();
    gw::audio().setBackgroundMusicVolume(0);
    gw::audio().setEffectsVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    gw::Director::instance().startAnimation();
    // Each volume follows its own switch (both stay at the background's 0 when off): the stored
    // sound switch may be off while music is on.
    if (isMusicOn) gw::audio().setBackgroundMusicVolume(kMusicOnVolume);
    if (isSoundOn) gw::audio().setEffectsVolume(kEffectsOnVolume);
}
