// The HUD's praise voice: which file each draw picks, over many draws, and that a new praise cuts the old.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/texture.h"
#include "hud/SettingPanel.h"

using namespace gw;

namespace {

class PraiseVoice : public ::testing::Test {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<AudioRecorder>();
        audio_ = recorder.get();
        setAudioEngine(std::move(recorder));
        TextureCache::instance().setSearchPath(GW_ASSET_DIR);
        ComputeScreenAdaptation({720, 1280});
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        panel_ = SettingPanel::create({});
        ASSERT_NE(panel_, nullptr);
        scene_->addChild(panel_);
    }
    void TearDown() override {
        Director::instance().reset();
        setAudioEngine(std::make_unique<AudioRecorder>());
        resetGlobals();
    }

    // How many of the effects started so far used each file.
    std::map<std::string, int> EffectCounts() const {
        std::map<std::string, int> counts;
        for (const auto& call : audio_->calls())
            if (call.op == "effect") ++counts[call.file];
        return counts;
    }

    AudioRecorder* audio_ = nullptr;
    Ptr<Scene> scene_;
    Ptr<SettingPanel> panel_;
};

TEST_F(PraiseVoice, SharesFollowTheOrderOfTheDraws) {
    struct Share {
        const char* file;
        double share;
    };
    const Share kShares[] = {
        {"amzing.mp3", 1.0 / 2},   {"GOOD_JOB.mp3", 1.0 / 6},  {"owsome.mp3", 1.0 / 12},
        {"perfect.mp3", 1.0 / 20}, {"Well_Done.mp3", 1.0 / 5},
    };
    constexpr int kDraws = 60000;
    std::srand(20240611);
    for (int i = 0; i < kDraws; ++i) panel_->play_vocal();

    auto counts = EffectCounts();
    int total = 0;
    for (const auto& [file, n] : counts) total += n;
    EXPECT_EQ(total, kDraws) << "one praise per call, and no other file";
    for (const auto& s : kShares) {
        // Five standard deviations of the rarest share at this many draws is under 0.005.
        EXPECT_NEAR(static_cast<double>(counts[s.file]) / kDraws, s.share, 0.006) << s.file;
    }
}

TEST_F(PraiseVoice, EachPraiseStopsThePreviousOne) {
    std::srand(7);
    panel_->play_vocal();
    panel_->play_vocal();
    panel_->play_vocal();

    // effect, then for every later praise: stop(previous id), effect.
    std::vector<AudioCall> calls;
    for (const auto& call : audio_->calls())
        if (call.op == "effect" || call.op == "stop") calls.push_back(call);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "stop");
    EXPECT_EQ(calls[0].id, 0u) << "nothing to stop before the first praise";
    for (size_t i = 1; i < 3; ++i) {
        const AudioCall& previous = calls[2 * i - 1];
        const AudioCall& stop = calls[2 * i];
        ASSERT_EQ(previous.op, "effect");
        ASSERT_EQ(stop.op, "stop");
        EXPECT_EQ(stop.id, previous.id);
        EXPECT_EQ(calls[2 * i + 1].op, "effect");
    }
}

}  // namespace
