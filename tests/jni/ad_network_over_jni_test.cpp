// The game's ad scheduling over the Android plugin, with an SDK that answers from its own threads: the
// banner squeeze and the interstitial's silence happen only once a frame has delivered the callbacks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Clock.h"
#include "app/Globals.h"
#include "app/SettingsStore.h"
#include "bridge/AdNetwork.h"
#include "bridge/BannerSqueeze.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/preferences.h"
#include "host/android/jni/JniAdPlugin.h"
#include "tests/jni/test_jvm.h"

using namespace gw;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int64_t kNow = 1'800'000'000;

class AdNetworkOverJni : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gw-jni-ads-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        OpenSettings(dir_);
        Preferences::instance().setFloat("AdScale", 1.0f);
        auto audio = std::make_unique<AudioRecorder>();
        audio_ = audio.get();
        setAudioEngine(std::move(audio));
        resetGlobals();
        isMusicOn = true;
        ComputeScreenAdaptation({720, 1280});
        Director::instance().setSceneSwitchHook(&bannerSqueeze());
        SetClock([] { return kNow; });
        env_ = testJni();
        ASSERT_TRUE(registerAdCallbacks(env_, "AdsSdkThread", queue_));
        auto plugin = std::make_unique<JniAdPlugin>([this] { return env_; }, "AdsSdkThread", queue_);
        plugin_ = plugin.get();
        AdNetwork::getInstance()->setPlugin(std::move(plugin));
        Director::instance().runWithScene(Scene::create());
    }
    void TearDown() override {
        AdNetwork::getInstance()->setPlugin(nullptr);
        Director::instance().reset();
        Director::instance().setSceneSwitchHook(nullptr);
        SetClock(nullptr);
        resetGlobals();
        Preferences::instance().clearForTests();
        std::filesystem::remove_all(dir_);
    }

    // The network answers every load asked for so far, and the SDK threads have reported.
    void loadsFinish() {
        ASSERT_TRUE(callStaticVoid(env_, "AdsSdkThread", "finishLoads"));
        awaitSdk();
    }
    void awaitSdk() { ASSERT_TRUE(callStaticVoid(env_, "AdsSdkThread", "awaitSdk")); }

    // One frame as the Android loop runs it: callbacks first, then the game.
    void frame() {
        plugin_->deliverCallbacks();
        Director::instance().tick(kFrame);
    }

    std::string dir_;
    AudioRecorder* audio_ = nullptr;
    JNIEnv* env_ = nullptr;
    AdEventQueue queue_;
    JniAdPlugin* plugin_ = nullptr;
};

TEST_F(AdNetworkOverJni, TheBannerSqueezesTheSceneOnlyAfterAFrameDeliversIt) {
    AdNetwork* ads = AdNetwork::getInstance();
    ads->StartPlugin();
    ads->LoadAds();
    EXPECT_TRUE(ads->bannerPending());
    loadsFinish();
    // Loaded on the SDK's thread, but the game has not heard of it yet.
    EXPECT_TRUE(ads->bannerPending());
    EXPECT_FLOAT_EQ(Preferences::instance().getFloat("AdScale"), 1.0f);

    for (int i = 0; i < 70; ++i) frame();
    EXPECT_FALSE(ads->bannerPending());
    EXPECT_NE(callStaticString(env_, "AdsSdkThread", "takeLog").find("show home"), std::string::npos);
    const float squeezed = 1.0f - 100.f / 1280.f;
    EXPECT_FLOAT_EQ(Preferences::instance().getFloat("AdScale"), squeezed);
    EXPECT_FLOAT_EQ(Director::instance().runningScene()->scaleY(), squeezed);
}

TEST_F(AdNetworkOverJni, AnInterstitialSilencesTheGameUntilItsCloseIsDelivered) {
    AdNetwork* ads = AdNetwork::getInstance();
    ads->StartPlugin();
    ads->LoadAds();
    loadsFinish();
    frame();
    callStaticString(env_, "AdsSdkThread", "takeLog");

    ads->showAdMobFullAd();
    EXPECT_EQ(callStaticString(env_, "AdsSdkThread", "takeLog"), "show gameover;");
    awaitSdk();
    const size_t before = audio_->calls().size();
    EXPECT_EQ(Preferences::instance().getInteger("AdCounter"), 0) << "closed before a frame delivered it";
    frame();
    // Opened and closed in the same frame: silenced, then the volumes back and the interval restarted.
    std::vector<std::string> effectsVolumes;
    for (size_t i = before; i < audio_->calls().size(); ++i)
        if (audio_->call(i).op == "effectsVolume") effectsVolumes.push_back(std::to_string(audio_->call(i).volume));
    EXPECT_EQ(effectsVolumes, (std::vector<std::string>{std::to_string(0.f), std::to_string(1.f)}));
    EXPECT_GT(audio_->backgroundMusicVolume(), 0.f);
    EXPECT_EQ(Preferences::instance().getInteger("AdCounter"), static_cast<int>(kNow));
    EXPECT_EQ(Preferences::instance().getInteger("AdDisplayTime"), static_cast<int>(kNow));
}

}  // namespace
