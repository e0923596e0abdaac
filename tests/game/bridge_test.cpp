// The platform bridge: the banner scale animation, the squeeze carried over scene switches, the banner's
// arrival and failure, and the loading screen's interstitial rule with the ad network.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AdSchedule.h"
#include "app/Clock.h"
#include "app/Globals.h"
#include "app/HostConfig.h"
#include "app/SettingsStore.h"
#include "bridge/AdNetwork.h"
#include "bridge/BannerSqueeze.h"
#include "bridge/HostServices.h"
#include "bridge/NativeBridge.h"
#include "bridge/SimAdPlugin.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/texture.h"
#include "scenes/LoadingScreen.h"

using namespace gw;

namespace {

constexpr int64_t kNow = 1'700'000'000;  // seconds since the epoch
// The step Run passes to every tick, so animations and delays advance by a fixed amount per frame,
// whatever the machine's speed.
constexpr float kFrame = 1.f / 60;

// A scene whose class the dump would report, so a test can tell scenes apart.
class Named : public Layer {
public:
    explicit Named(std::string n) : name_(std::move(n)) {}
    std::string className() const override { return name_; }

private:
    std::string name_;
};

// A node of the simulated ad plugin's tree in the director's overlay.
Node* AdNode(const std::string& name) {
    // Gives nullptr both when the overlay has no "AdOverlay" and when that has no such child, so a
    // test can check for an absent ad without caring which level is missing.
    Node* ads = Director::instance().overlay()->childByName("AdOverlay");
    return ads ? ads->childByName(name) : nullptr;
}

// The Named layer is the scene's first child. Callers that keep the returned pointer can still
// read a scene's scale after the director has moved on to another.
Ptr<Scene> SceneNamed(const std::string& name) {
    auto scene = Scene::create();
    scene->addChild(std::make_shared<Named>(name));
    return scene;
}

// An ad plugin that records the game's calls and has the "gameover" interstitial ready or not.
class FakeAds : public AdPlugin, public AdMobPlugin, public UnityAdsPlugin {
public:
    // One object plays the plugin and both networks, so all calls land in a single list in the
    // order they were made. It never calls a listener back: a banner stays pending and an
    // interstitial never closes unless the test reports it itself.
    explicit FakeAds(std::vector<std::string>* calls, bool interstitialReady)
        : calls_(calls), ready_(interstitialReady) {}
    AdMobPlugin& admob() override { return *this; }
    UnityAdsPlugin& unityAds() override { return *this; }
    void initAds(const AdRequestSettings&) override { calls_->push_back("ads.init"); }
    void init(const AdRequestSettings& s) override {
        // All three settings must hold to be recorded as child-directed. A request with rating "G"
        // that is still personalised, for example, comes out as "init general".
        calls_->push_back(std::string("init ") + (s.childDirected && s.contentRating == "G" && !s.personalised
                                                      ? "child-directed"
                                                      : "general"));
    }
    void setListener(AdMobListener*) override { calls_->push_back("admob.setListener"); }
    void setListener(UnityAdsListener*) override { calls_->push_back("unityads.setListener"); }
    void cache(const std::string& p) override { calls_->push_back("cache " + p); }
    // Every placement but "gameover" is unavailable, whatever ready_ says.
    bool isAvailable(const std::string& p) override { return p == "gameover" && ready_; }
    void show(const std::string& p) override { calls_->push_back("show " + p); }
    void hide(const std::string& p) override { calls_->push_back("hide " + p); }
    int getCurrBannerHeightInPixel(const std::string&) override { return 0; }
    bool isReady(const std::string&) override { return false; }

private:
    // Borrowed, not owned: AdNetwork owns the plugin, while the test keeps the list and reads it
    // afterwards. The list therefore has to outlive any call on the plugin.
    std::vector<std::string>* calls_;
    bool ready_;
};

// Answers the network question with a fixed value and ignores alerts and sharing.
class FakeHost : public HostServices {
public:
    explicit FakeHost(bool online) : online_(online) {}
    bool NetworkisConnected() override { return online_; }
    void AlertDialougeBox(int) override {}
    void callShare() override {}

private:
    bool online_;
};

// The settings, director, audio, clock and ad network are shared by the whole process, so SetUp
// puts each into a known state and TearDown undoes what would leak into the next test. Tests
// advance time only through Run.
class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/gw-bridge-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        OpenSettings(dir_);
        Preferences::instance().setFloat("AdScale", 1.0f);
        TextureCache::instance().setSearchPath(GW_ASSET_DIR);
        setAudioEngine(std::make_unique<AudioRecorder>());
        resetGlobals();
        ComputeScreenAdaptation({720, 1280});
        Director::instance().setWindowSize({720, 1280});
        // This hook carries the stored "AdScale" over to each scene the director switches to.
        // Without it new scenes would start at full height.
        Director::instance().setSceneSwitchHook(&bannerSqueeze());
        // A frozen clock lets the tests compare stored times for equality. Run does not move it.
        SetClock([] { return kNow; });
        logs_.clear();
        // The sink captures this fixture, so TearDown must put the old one back before the fixture
        // is destroyed.
        oldSink_ = setLogSink([this](LogLevel, const std::string&, const std::string& line) { logs_.push_back(line); });
    }
    void TearDown() override {
        setLogSink(oldSink_);
        // AdNetwork outlives the test, and a FakeAds left in it would point to a call list that is
        // gone.
        AdNetwork::getInstance()->setPlugin(nullptr);
        setHostServices(nullptr);
        Director::instance().reset();
        Director::instance().setSceneSwitchHook(nullptr);
        SetClock(nullptr);
        hostConfig() = HostConfig{};
        resetGlobals();
        Preferences::instance().clearForTests();
        std::filesystem::remove_all(dir_);
    }

    static void Run(float seconds) {
        // Rounds to the nearest whole frame, so a quotient that falls just short in floating point
        // does not lose one: 0.5 s is 30 ticks and 0.55 s is 33.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Director::instance().tick(kFrame);
    }
    static Scene* Running() { return Director::instance().runningScene(); }
    static float StoredScale() { return Preferences::instance().getFloat("AdScale"); }

    std::string dir_;
    std::vector<std::string> logs_;
    LogSink oldSink_;
};

TEST_F(Bridge, SameScaleTwiceAnimatesOnce) {
    Director::instance().runWithScene(SceneNamed("A"));
    NativeBridge* bridge = NativeBridge::getInstance();
    bridge->GameAdsScaleSet(0.9f, 1);
    // The new scale is stored at once, while the scene itself only starts to move towards it.
    EXPECT_FLOAT_EQ(StoredScale(), 0.9f);
    EXPECT_EQ(Running()->numberOfRunningActions(), 1);
    Run(0.5f);
    EXPECT_GT(Running()->scaleY(), 0.9f);
    EXPECT_LT(Running()->scaleY(), 1.0f);
    // 30 + 33 = 63 frames, just past the 60 of the one-second animation, so the scene has settled
    // on its target.
    Run(0.55f);
    EXPECT_FLOAT_EQ(Running()->scaleY(), 0.9f);
    EXPECT_FLOAT_EQ(Running()->scaleX(), 1.0f);
    // The request equals the stored scale, so it logs the current value and returns without
    // starting an action. That is why the expected log has no second "set View Scale" line.
    bridge->GameAdsScaleSet(0.9f, 1);
    EXPECT_EQ(Running()->numberOfRunningActions(), 0);
    const std::vector<std::string> expected = {"Cur View Scale 1.000000", "set View Scale 0.900000 = 1",
                                               "Cur View Scale 0.900000"};
    EXPECT_EQ(logs_, expected);
}

TEST_F(Bridge, EveryNewSceneStartsSqueezedAndTheOldOneIsReleased) {
    // Written straight to the settings with no bridge call, so the squeeze seen below can only
    // come from the scene switch.
    Preferences::instance().setFloat("AdScale", 0.9f);
    Director& d = Director::instance();
    auto first = SceneNamed("A");
    d.runWithScene(first);
    EXPECT_FLOAT_EQ(first->scaleY(), 0.9f);
    auto second = SceneNamed("B");
    d.replaceScene(second);
    // Checked before any tick: the switch itself releases the old scene and squeezes the new one,
    // with no animation.
    EXPECT_FLOAT_EQ(first->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(second->scaleY(), 0.9f);
    EXPECT_FLOAT_EQ(second->scaleX(), 1.0f);
    Run(kFrame);
    // A fade is squeezed itself, and the scene it leads to again when the fade hands over.
    auto third = SceneNamed("C");
    auto fade = TransitionFade::create(1.0f, third);
    d.replaceScene(fade);
    EXPECT_FLOAT_EQ(second->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(fade->scaleY(), 0.9f);
    // 72 frames against the fade's 60, enough for it to hand over to the third scene.
    Run(1.2f);
    ASSERT_EQ(Running(), third.get());
    EXPECT_FLOAT_EQ(third->scaleY(), 0.9f);
    EXPECT_FLOAT_EQ(fade->scaleY(), 1.0f);
}

TEST_F(Bridge, UnsqueezedScalesLeaveScenesAlone) {
    Director& d = Director::instance();
    auto first = SceneNamed("A");
    first->setScaleY(0.5f);  // a scene's own scale is none of the squeeze's business at scale 1
    d.runWithScene(first);
    EXPECT_FLOAT_EQ(first->scaleY(), 0.5f);
}

TEST_F(Bridge, BannerArrivalSqueezesTheRunningScene) {
    struct Case {
        const char* ads;
        float scale;  // of the running scene once the banner had time to come
        bool bannerShown;
    };
    // A 100-pixel banner in the 1280-pixel window leaves 1 - 100/1280 = 0.921875 of the height. A
    // failed banner leaves the scale at 1.
    const Case cases[] = {{"sim", 1.0f - 100.f / 1280.f, true}, {"fail", 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        // The "sim" row stores 0.921875, which would otherwise squeeze the next row's scene from
        // the start.
        Preferences::instance().setFloat("AdScale", 1.0f);
        HostConfig config;
        config.ads = c.ads;
        config.bannerDelay = 0.5;
        config.bannerHeight = 100;
        AdNetwork* ads = AdNetwork::getInstance();
        ads->setPlugin(createSimAdPlugin(config));
        Director::instance().runWithScene(SceneNamed("A"));
        ads->StartPlugin();
        ads->LoadAds();
        EXPECT_TRUE(ads->bannerPending());
        // 36 frames, past the banner's delay of 30. The request is settled by then in both rows,
        // by arrival or by failure.
        Run(0.6f);
        EXPECT_FALSE(ads->bannerPending());
        // Gives the squeeze animation time to finish before the exact comparison.
        Run(1.0f);
        EXPECT_FLOAT_EQ(StoredScale(), c.scale);
        EXPECT_FLOAT_EQ(Running()->scaleY(), c.scale);
        EXPECT_EQ(AdNode("AdBanner") != nullptr, c.bannerShown);
        // No second request after a failure.
        Run(2.0f);
        EXPECT_FLOAT_EQ(Running()->scaleY(), c.scale);
        ads->setPlugin(nullptr);
        Director::instance().reset();
    }
}

TEST_F(Bridge, SimulatedInterstitialSilencesTheGameUntilItCloses) {
    // The desktop and headless plugins close the ad the same way, so that recorded sessions replay:
    // by a tap while it is up, or by itself after interstitialSeconds.
    struct Case {
        bool headless;
        bool tapped;  // after 1 s; otherwise nobody touches it
    };
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.headless ? "headless" : "desktop") + (c.tapped ? ", tapped" : ", untouched"));
        isMusicOn = true;
        // Music and effects get different volumes, so the check after the close shows that each
        // got its own value back.
        audio().setBackgroundMusicVolume(0.1f);
        audio().setEffectsVolume(1.0f);
        // Zero shows below that nothing is stored while the ad is up. It also wipes the time left
        // by the previous row.
        Preferences::instance().setInteger("AdCounter", 0);
        HostConfig config;
        config.headless = c.headless;
        config.bannerDelay = 0.1;
        config.interstitialSeconds = 2.0;
        AdNetwork* ads = AdNetwork::getInstance();
        ads->setPlugin(createSimAdPlugin(config));
        Director::instance().runWithScene(SceneNamed("A"));
        ads->StartPlugin();
        ads->LoadAds();
        Run(0.2f);
        ads->showAdMobFullAd();
        ASSERT_NE(AdNode("AdInterstitial"), nullptr);
        EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), 0);
        Run(1.0f);
        // Halfway through its 2 s the ad is still up and the counter untouched: the time is
        // recorded on closing, not on showing.
        EXPECT_NE(AdNode("AdInterstitial"), nullptr);
        EXPECT_EQ(Preferences::instance().getInteger("AdCounter"), 0);
        if (c.tapped) {
            auto& events = Director::instance().dispatcher();
            // A tap in the middle of the window. No tick follows, so the ad has to close while the
            // touch is being dispatched.
            events.touchBegan(0, {360, 640});
            events.touchEnded(0, {360, 640});
        } else {
            // 1.0 + 1.1 s passes the 2 s after which the ad closes by itself.
            Run(1.1f);
        }
        EXPECT_EQ(AdNode("AdInterstitial"), nullptr);
        EXPECT_EQ(Preferences::instance().getInteger("AdCounter"), kNow);
        EXPECT_EQ(Preferences::instance().getInteger("AdDisplayTime"), kNow);
        EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.1f);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.0f);
        ads->setPlugin(nullptr);
        Director::instance().reset();
    }
}

TEST_F(Bridge, PluginStartsChildDirected) {
    std::vector<std::string> calls;
    AdNetwork* ads = AdNetwork::getInstance();
    ads->setPlugin(std::make_unique<FakeAds>(&calls, true));
    ads->StartPlugin();
    ads->LoadAds();
    const std::vector<std::string> expected = {"init child-directed", "init child-directed",  "ads.init",
                                               "admob.setListener",   "unityads.setListener", "cache gameover",
                                               "cache home",          "cache rewarded",       "cache home"};
    // Compares the whole list, so an extra, missing or reordered call fails, and so does an
    // initialisation that is not child-directed.
    EXPECT_EQ(calls, expected);
    // The fake reports neither arrival nor failure, so the banner request stays open.
    EXPECT_TRUE(ads->bannerPending());
}

// The loading screen decides on the interstitial at its set-up and asks for it 2 s later.
class Interstitial : public Bridge {
protected:
    // Opens a loading screen with the stored "AdCounter" this many seconds before now.
    void OpenLoading(bool fromTitle, bool online, int64_t sinceLast, bool ready) {
        // The path flag, interval, counter, host and plugin must all be in place before
        // createScene, because the screen decides during its set-up. Changing them afterwards
        // would come too late.
        IscomeFromMS = fromTitle;
        adSchedule().SECOND_AFTER_AD = 60;
        // The settings hold an int. Seconds around 1.7 billion still fit, the limit of 32 bits
        // being 2,147,483,647.
        Preferences::instance().setInteger("AdCounter", static_cast<int>(kNow - sinceLast));
        setHostServices(std::make_unique<FakeHost>(online));
        AdNetwork::getInstance()->setPlugin(std::make_unique<FakeAds>(&calls_, ready));
        Director::instance().runWithScene(LoadingScreen::createScene());
    }
    bool AdShown() const {
        // Only a show of "gameover" counts, not a cache call or another placement.
        for (const auto& c : calls_)
            if (c == "show gameover") return true;
        return false;
    }
    std::vector<std::string> calls_;
};

TEST_F(Interstitial, IntervalRule) {
    struct Case {
        const char* what;
        bool fromTitle, online;
        int64_t sinceLast;
        bool shown;
    };
    const Case cases[] = {
        {"from the title screen", true, true, 1000, false},  {"offline", false, false, 1000, false},
        {"interval not yet passed", false, true, 30, false}, {"exactly the interval", false, true, 60, false},
        {"interval passed", false, true, 61, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is shared by all rows, and an old "show gameover" would make AdShown true for
        // the next one.
        calls_.clear();
        OpenLoading(c.fromTitle, c.online, c.sinceLast, true);
        EXPECT_EQ(adSchedule().AdDisplayTime, kNow);
        // The set-up copies the clock and the stored counter into the schedule. Their difference
        // is sinceLast, which must exceed 60: 60 shows nothing, 61 shows the ad.
        EXPECT_EQ(adSchedule().AdCounter, kNow - c.sinceLast);
        Node* picture = Running()->children()[0]->childByName("LoadingPicture");
        ASSERT_NE(picture, nullptr);
        // The picture already tells the decision at set-up, 2 s before the ad is asked for.
        EXPECT_EQ(picture->textureName(), c.shown ? "Loading_Ads_Img_1.png" : "Loading_Img_1.png");
        EXPECT_NEAR(picture->position().x, ViewX(c.shown ? 314 : 327), 1e-3);
        // Either card stays clear of the compact and leaves the ring whole but for its lowest edge.
        Node* logo = Running()->children()[0]->childByName("LoadingLogo");
        ASSERT_NE(logo, nullptr);
        const Node* ring = logo->childByName("LoadingRing");
        ASSERT_NE(ring, nullptr);
        // Half the scaled height below the logo's position, with y growing upwards, is the ring's
        // lowest edge.
        const float ringBottom = logo->position().y - ring->contentSize().height * ring->scaleY() / 2;
        EXPECT_LT(picture->boundingBox().maxY(), logo->boundingBox().minY());
        EXPECT_LT(picture->boundingBox().maxY() - ringBottom, 25);
        // 1.9 s and then 0.2 s more bracket the 2 s mark: not shown before it, shown after it if
        // due.
        Run(1.9f);
        EXPECT_FALSE(AdShown());
        Run(0.2f);
        EXPECT_EQ(AdShown(), c.shown);
        // Only level selection clears the path flag when no ad was due.
        EXPECT_EQ(IscomeFromMS, c.fromTitle);
        Director::instance().reset();
    }
}

TEST_F(Interstitial, ScreenMovesOnWhetherTheAdIsUpOrNot) {
    struct Case {
        bool due;
        float leavesAfter;  // seconds until the fade to level selection starts
    };
    // Due or not, the start of the fade is bracketed by 0.1 s on either side: at 2.9 and 3.1 s, or
    // at 4.9 and 5.1 s.
    const Case cases[] = {{false, 3.0f}, {true, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due);
        OpenLoading(false, true, c.due ? 1000 : 10, true);
        Run(c.leavesAfter - 0.1f);
        EXPECT_EQ(Running()->className(), "LoadingScreen");
        // The fade reports the class name of the scene it leads to, as the check for "LevelScreen"
        // below shows, so only the cast tells whether a fade is running.
        EXPECT_EQ(dynamic_cast<TransitionFade*>(Running()), nullptr);
        Run(0.2f);
        // The fake ad never closes; the fade to level selection runs anyway.
        ASSERT_NE(dynamic_cast<TransitionFade*>(Running()), nullptr);
        EXPECT_EQ(Running()->className(), "LevelScreen");
        Director::instance().reset();
    }
}

TEST_F(Interstitial, NotReadyIsSkippedAndTheCounterStays) {
    // The interval has long passed and the network is up, so only the plugin's missing ad prevents
    // the show.
    OpenLoading(false, true, 1000, false);
    Run(5.5f);
    EXPECT_FALSE(AdShown());
    EXPECT_EQ(Preferences::instance().getInteger("AdCounter"), kNow - 1000);
    // A later closed interstitial moves the counter to the time it closed.
    SetClock([] { return kNow + 7; });
    // Called directly because the fake never reports a close. The clock has to be moved first, as
    // the time is read during this call.
    AdNetwork::getInstance()->onAdDismissed("gameover");
    EXPECT_EQ(Preferences::instance().getInteger("AdCounter"), kNow + 7);
    EXPECT_EQ(Preferences::instance().getInteger("AdDisplayTime"), kNow + 7);
}

}  // namespace
