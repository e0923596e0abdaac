// Recorded touch points are written in the space the replay converts them back from: the same window
// pixel is the same canvas point during a fade and after it, with the banner squeeze on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "app/HostConfig.h"
#include "app/SettingsStore.h"
#include "bridge/BannerSqueeze.h"
#include "engine/director.h"
#include "engine/preferences.h"
#include "host/desktop/options.h"
#include "host/desktop/scene_probe.h"
#include "host/desktop/touch_recorder.h"

using namespace gw;

namespace {

constexpr float kFrame = 1.f / 60;

TEST(ReplaySpace, AWindowPixelIsOneCanvasPointBeforeDuringAndAfterAFade) {
    char tmpl[] = "/tmp/gw-replay-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    OpenSettings(tmpl);
    Director& d = Director::instance();
    d.reset();
    d.setWindowSize({720, 1280});
    ComputeScreenAdaptation({720, 1280});
    d.setSceneSwitchHook(&bannerSqueeze());
    const float squeezes[] = {1.0f, 0.92f};
    for (float squeeze : squeezes) {
        SCOPED_TRACE(squeeze);
        Preferences::instance().setFloat("AdScale", squeeze);
        d.runWithScene(Scene::create());
        d.tick(kFrame);
        const Vec2 pixels[] = {{360, 300}, {100, 1100}, {700, 20}};
        std::vector<Vec2> before;
        for (Vec2 px : pixels) before.push_back(viewToCanvas(px, probedScene()));

        d.replaceScene(TransitionFade::create(1.0f, Scene::create()));
        for (int frame = 0; frame < 80; ++frame) {
            d.tick(kFrame);
            SCOPED_TRACE(frame);
            for (size_t i = 0; i < std::size(pixels); ++i) {
                Vec2 canvas = viewToCanvas(pixels[i], probedScene());
                EXPECT_NEAR(canvas.x, before[i].x, 0.01f);
                EXPECT_NEAR(canvas.y, before[i].y, 0.01f);
                Vec2 back = canvasToView(canvas, probedScene());
                EXPECT_NEAR(back.x, pixels[i].x, 0.01f);
                EXPECT_NEAR(back.y, pixels[i].y, 0.01f);
            }
        }
        EXPECT_EQ(dynamic_cast<TransitionFade*>(d.runningScene()), nullptr);
        d.reset();
    }
    d.setSceneSwitchHook(nullptr);
    resetGlobals();
    Preferences::instance().clearForTests();
    std::filesystem::remove_all(tmpl);
}

// The desktop showed its dialogs and the gate as the session had them, so the replay must too: a
// recorded tap on "No" answers the dialog instead of landing on the title screen.
TEST(ReplaySpace, TheReplayStartsWithTheSessionsDialogsGateAndScreen) {
    struct Case {
        std::vector<std::string> session;  // the desktop's flags
        bool gate;                         // as the session had it
    };
    const Case cases[] = {
        {{"--seed", "7"}, kParentalGateByDefault},
        {{"--seed", "7", "--parental-gate", "on", "--level", "3", "--offline"}, true},
        {{"--seed", "7", "--parental-gate", "off", "--ads", "none"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session.back());
        HostOptions desktop;
        std::string error;
        ASSERT_TRUE(parseFlags(c.session, desktop, error)) << error;
        std::string header = replayFlags(desktop, 720, 720);
        std::vector<std::string> flags = scriptHeaderFlags("#!" + header + "\nwait 1\n");
        HostOptions replay;
        ASSERT_TRUE(parseFlags(flags, replay, error)) << error << ": " << header;
        EXPECT_TRUE(replay.showDialogs);
        EXPECT_EQ(replay.parentalGate, std::optional<bool>(c.gate));
        EXPECT_EQ(replay.seed, desktop.seed);
        // The desktop's own default (no ads) is written out, as the headless replay's default differs.
        replay.headless = true;
        EXPECT_EQ(adsMode(replay), adsMode(desktop));
        EXPECT_EQ(replay.level, desktop.level);
        EXPECT_EQ(replay.offline, desktop.offline);
        EXPECT_EQ(replay.windowWidth, 720);
        EXPECT_EQ(replay.windowHeight, 720);
    }
}

}  // namespace
