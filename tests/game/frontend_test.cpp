// The title screen's background music (started once per process, silent when switched off) and its
// Back key, which asks the host for the exit dialog only while the background's lock is idle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Globals.h"
#include "app/SettingsStore.h"
#include "bridge/HostServices.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/preferences.h"
#include "scenes/MainScreen.h"
#include "tests/game/game_fixture.h"

using namespace gw;

namespace {

class CountingHost : public HostServices {
public:
    bool NetworkisConnected() override { return true; }
    void AlertDialougeBox(int arg) override {
        ++dialogs;
        lastArg = arg;
    }
    void callShare() override {}
    int dialogs = 0;
    int lastArg = -1;
};

class TitleScreen : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        auto recorder = std::make_unique<AudioRecorder>();
        audio_ = recorder.get();
        setAudioEngine(std::move(recorder));
        auto host = std::make_unique<CountingHost>();
        host_ = host.get();
        setHostServices(std::move(host));
    }
    static void OpenTitle() {
        Director::instance().replaceScene(MainScreen::createScene());
        Run(kFrame);
    }
    // A finger down and up at a canvas point, the way the host delivers it.
    static void Tap(Vec2 canvas) {
        Director& d = Director::instance();
        Vec2 px = d.convertToView(canvas + Vec2{GameLayerPositionX, GameLayerPositionY});
        d.dispatcher().touchBegan(0, px);
        d.dispatcher().touchEnded(0, px);
        Run(kFrame);
    }
    int MusicStarts() const {
        int n = 0;
        for (const auto& c : audio_->calls())
            if (c.op == "music") ++n;
        return n;
    }

    AudioRecorder* audio_ = nullptr;
    CountingHost* host_ = nullptr;
};

TEST_F(TitleScreen, MusicStartsOncePerProcessAtTheSwitchVolume) {
    struct Case {
        bool musicOn;
        float volume;
    };
    const Case cases[] = {{true, 0.1f}, {false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicOn);
        isFirstTime = false;
        isMusicOn = c.musicOn;
        int before = MusicStarts();
        OpenTitle();
        Run(0.9f);
        EXPECT_EQ(MusicStarts(), before);
        Run(0.2f);
        ASSERT_EQ(MusicStarts(), before + 1);
        const AudioCall* start = nullptr;
        for (const auto& call : audio_->calls())
            if (call.op == "music") start = &call;
        EXPECT_EQ(start->file, "BGMusic.mp3");
        EXPECT_TRUE(start->loop);
        EXPECT_FLOAT_EQ(audio_->backgroundMusicVolume(), c.volume);
        EXPECT_EQ(isSoundOn, c.musicOn);
        // Coming back to the title replays the intro but not the music.
        OpenTitle();
        Run(1.5f);
        EXPECT_EQ(MusicStarts(), before + 1);
        EXPECT_FLOAT_EQ(audio_->backgroundMusicVolume(), c.volume);
    }
}

// An audio engine that found no output device.
class DeviceMissing : public AudioRecorder {
public:
    bool deviceMissing() const override { return true; }
};

TEST_F(TitleScreen, WithoutASoundDeviceTheTitleSaysSoOnce) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        if (missing) setAudioEngine(std::make_unique<DeviceMissing>());
        isFirstTime = false;
        isMusicOn = true;
        OpenTitle();
        Run(1.1f);
        Node* note = Director::instance().overlay()->childByName("Note");
        if (!missing) {
            EXPECT_EQ(note, nullptr);
            continue;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->textureName(), "Note_Sound_Off.png");
        // The setting itself is left as the player chose it.
        EXPECT_TRUE(isMusicOn);
        Run(4);
        EXPECT_EQ(Director::instance().overlay()->childByName("Note"), nullptr);
        // Coming back to the title does not say it again.
        OpenTitle();
        Run(1.5f);
        EXPECT_EQ(Director::instance().overlay()->childByName("Note"), nullptr);
    }
}

TEST_F(TitleScreen, TheMusicSwitchStoresBothSwitchesInOneWrite) {
    // A kill between two writes would leave music on and sound off for good.
    isFirstTime = false;
    isMusicOn = isSoundOn = true;
    OpenTitle();
    Run(3.0f);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        int before = Preferences::instance().filesWritten();
        Tap({160, 668});  // the music switch
        EXPECT_EQ(isMusicOn, on);
        EXPECT_EQ(Preferences::instance().filesWritten(), before + 1);
        Preferences disk;
        disk.open(dir_, kSettingsName);
        EXPECT_EQ(disk.getBool("isMusicOn", !on), on);
        EXPECT_EQ(disk.getBool("isSoundOn", !on), on);
        Run(0.6f);
    }
}

TEST_F(TitleScreen, BackKeyOpensTheExitDialogOnlyWhileTheLockIsIdle) {
    OpenTitle();
    Run(0.5f);
    BackKey();
    EXPECT_EQ(host_->dialogs, 0);
    Run(0.8f);
    BackKey();
    EXPECT_EQ(host_->dialogs, 1);
    EXPECT_EQ(host_->lastArg, 0);
    // More Apps (on screen from the start) locks the screen for 0.5 s.
    Tap({567, 1046});
    BackKey();
    EXPECT_EQ(host_->dialogs, 1);
    Run(0.5f);
    BackKey();
    EXPECT_EQ(host_->dialogs, 2);
    EXPECT_EQ(Director::instance().runningScene()->className(), "MainScreen");
}

}  // namespace
