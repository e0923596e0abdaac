// Launch and lifecycle: first-launch defaults, the interstitial interval kept in the store, the banner
// scale reset at every launch, the switches read back, and the volumes around background and foreground.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AdSchedule.h"
#include "app/Clock.h"
#include "app/Globals.h"
#include "app/HostConfig.h"
#include "app/SettingsStore.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/preferences.h"
#include "engine/texture.h"
#include "root/AppDelegate.h"

using namespace gw;

namespace {

constexpr int64_t kNow = 1'700'000'000;  // the clock during these launches (seconds since the epoch)

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gw-launch-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        OpenSettings(dir_);
        TextureCache::instance().setSearchPath(GW_ASSET_DIR);
        hostConfig() = HostConfig{};
        hostConfig().ads = "none";
        SetClock([] { return kNow; });
        resetGlobals();
    }
    void TearDown() override {
        Director::instance().reset();
        SetClock(nullptr);
        resetGlobals();
        hostConfig() = HostConfig{};
        Preferences::instance().clearForTests();
        std::filesystem::remove_all(dir_);
    }

    // The host's part: the native entry point, the context attributes, a view of 720 x 1280, launch.
    // The recorder goes in after the entry point, which ends the audio of the previous application.
    void LaunchGame() {
        nativeMain();
        auto recorder = std::make_unique<AudioRecorder>();
        audio_ = recorder.get();
        setAudioEngine(std::move(recorder));
        application()->initGLContextAttrs();
        Director::instance().setWindowSize({720, 1280});
        Director::instance().setHasView(true);
        ASSERT_TRUE(application()->applicationDidFinishLaunching());
    }

    Preferences& prefs() { return Preferences::instance(); }

    // The store as the next launch would read it from disk.
    void Reopen() { OpenSettings(dir_); }

    std::string dir_;
    AudioRecorder* audio_ = nullptr;
};

TEST_F(Launch, FirstLaunchWritesTheDefaults) {
    LaunchGame();
    Reopen();
    EXPECT_TRUE(prefs().getBool("isGameLaunchFirstTime"));
    EXPECT_TRUE(prefs().getBool("isMusicOn"));
    EXPECT_TRUE(prefs().getBool("isSoundOn"));
    EXPECT_EQ(prefs().getInteger("LevelComplate"), 1);
    EXPECT_TRUE(prefs().getBool("FirstTime"));
    EXPECT_EQ(prefs().getInteger("LevelOpen"), 1);
    EXPECT_EQ(prefs().getInteger("SECOND_AFTER_AD"), 60);
    EXPECT_EQ(prefs().getInteger("AdCounter"), kNow - 60);
    EXPECT_FLOAT_EQ(prefs().getFloat("AdScale"), 1.0f);
    EXPECT_TRUE(isMusicOn);
    EXPECT_TRUE(isSoundOn);
    EXPECT_EQ(adSchedule().SECOND_AFTER_AD, 60);
    EXPECT_FLOAT_EQ(audio_->backgroundMusicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(audio_->effectsVolume(), 1.0f);
    EXPECT_EQ(Director::instance().runningScene()->className(), "SplashScreen");
}

TEST_F(Launch, StoredIntervalBelowOneIsReplacedBySixty) {
    struct Case {
        int stored;
        int used;
    };
    const Case cases[] = {{0, 60}, {-5, 60}, {1, 1}, {90, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs().setInteger("SECOND_AFTER_AD", c.stored);
        prefs().flush();
        LaunchGame();
        EXPECT_EQ(adSchedule().SECOND_AFTER_AD, c.used);
        Reopen();
        EXPECT_EQ(prefs().getInteger("SECOND_AFTER_AD"), c.used);
        // The first interstitial after a start is due at once.
        EXPECT_EQ(prefs().getInteger("AdCounter"), kNow - c.used);
        Director::instance().reset();
    }
}

TEST_F(Launch, LaterLaunchKeepsTheSwitchesAndResetsTheBannerScale) {
    prefs().setBool("isGameLaunchFirstTime", true);
    prefs().setBool("isMusicOn", false);
    prefs().setBool("isSoundOn", false);
    prefs().setFloat("AdScale", 0.9f);
    prefs().setInteger("LevelComplate", 4);
    prefs().flush();
    LaunchGame();
    Reopen();
    EXPECT_FLOAT_EQ(prefs().getFloat("AdScale"), 1.0f);
    EXPECT_FALSE(prefs().getBool("isMusicOn"));
    EXPECT_EQ(prefs().getInteger("LevelComplate"), 4);
    EXPECT_FALSE(isMusicOn);
    EXPECT_FALSE(isSoundOn);
    EXPECT_FLOAT_EQ(audio_->backgroundMusicVolume(), 0);
    EXPECT_FLOAT_EQ(audio_->effectsVolume(), 0);
}

TEST_F(Launch, BackgroundSilencesAndForegroundRestoresEachVolumeFromItsOwnSwitch) {
    struct Case {
        bool musicOn, soundOn;  // as stored
        float music, effects;   // volumes after coming back
    };
    // Stores written before both switches went to the disk together may hold them apart.
    const Case cases[] = {
        {true, true, 0.1f, 1.0f}, {false, false, 0, 0}, {true, false, 0.1f, 0}, {false, true, 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.musicOn << " sound " << c.soundOn);
        prefs().setBool("isGameLaunchFirstTime", true);
        prefs().setBool("isMusicOn", c.musicOn);
        prefs().setBool("isSoundOn", c.soundOn);
        prefs().flush();
        LaunchGame();
        Director& d = Director::instance();
        application()->applicationDidEnterBackground();
        EXPECT_FALSE(d.isAnimating());
        EXPECT_FLOAT_EQ(audio_->backgroundMusicVolume(), 0);
        EXPECT_FLOAT_EQ(audio_->effectsVolume(), 0);
        application()->applicationWillEnterForeground();
        EXPECT_TRUE(d.isAnimating());
        EXPECT_FLOAT_EQ(audio_->backgroundMusicVolume(), c.music);
        EXPECT_FLOAT_EQ(audio_->effectsVolume(), c.effects);
        d.reset();
    }
}

TEST_F(Launch, TheLaunchWritesTheStoreOnce) {
    // First launch, then a later one: eleven and five settings writes, each one file write before.
    for (const char* which : {"first", "later"}) {
        SCOPED_TRACE(which);
        int before = prefs().filesWritten();
        LaunchGame();
        EXPECT_EQ(prefs().filesWritten(), before + 1);
        Director::instance().reset();
    }
    Reopen();
    EXPECT_TRUE(prefs().getBool("FirstTime"));
    EXPECT_EQ(prefs().getInteger("AdCounter"), kNow - 60);
}

TEST_F(Launch, SettingsStoredByEarlierBuildsAreReadFromTheSameFolder) {
    // The file as the game wrote it before the store took its name from the game.
    std::filesystem::copy_file(GW_FIXTURE_DIR "/earlier-build.prefs", dir_ + "/prefs");
    Reopen();
    LaunchGame();
    EXPECT_FALSE(isMusicOn);
    EXPECT_FALSE(isSoundOn);
    EXPECT_EQ(adSchedule().SECOND_AFTER_AD, 45);
    Reopen();
    EXPECT_EQ(prefs().getInteger("LevelComplate"), 3);
    EXPECT_EQ(prefs().getInteger("LevelOpen"), 2);
    EXPECT_EQ(prefs().getInteger("AdDisplayTime"), 1690000100);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/prefs.corrupt-1"));

    // Without --prefs the store is the game's folder in the user's data folder.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    OpenSettings("");
    EXPECT_EQ(prefs().filePath(), dir_ + "/glitter-workshop/prefs");
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(Launch, LevelFlagOpensTheLevelDirectly) {
    hostConfig().level = 4;
    LaunchGame();
    EXPECT_EQ(Director::instance().runningScene()->className(), "EyeLashToolMakerView");
}

}  // namespace
