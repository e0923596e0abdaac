// Every generated sound decodes through the audio engine's decoder; the background tune loops cleanly;
// the spoken clips, made outside the generator, keep to the loudness ceilings of its effects.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/asset_file.h"
#include "engine/sdl/seamless_loop.h"

namespace fs = std::filesystem;
using namespace gw;

namespace {

class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(GW_ASSET_DIR)) GTEST_SKIP() << "no generated assets in " << GW_ASSET_DIR;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        opened_ = true;
    }
    void TearDown() override {
        if (!opened_) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static std::vector<fs::path> mp3s() {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(GW_ASSET_DIR))
            if (e.path().extension() == ".mp3") out.push_back(e.path());
        return out;
    }
    bool opened_ = false;
};

}  // namespace

TEST_F(GeneratedSounds, EveryMp3DecodesToAudibleSamples) {
    auto files = mp3s();
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        Mix_Chunk* chunk = Mix_LoadWAV(f.c_str());
        ASSERT_NE(chunk, nullptr) << f.filename() << ": " << Mix_GetError();
        // At least 50 ms of stereo 16-bit audio, and not all silence.
        EXPECT_GE(chunk->alen, 44100u / 20 * 4) << f.filename();
        const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        int peak = 0;
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) peak = std::max(peak, std::abs(int(s[i])));
        EXPECT_GT(peak, 1000) << f.filename() << " is silent";
        Mix_FreeChunk(chunk);
    }
}

TEST_F(GeneratedSounds, BackgroundTuneLoopsWithoutAGapOrJump) {
    std::vector<uint8_t> file;
    ASSERT_EQ(readAssetFile((fs::path(GW_ASSET_DIR) / "BGMusic.mp3").string(), file), AssetRead::Ok);
    LoopPcm pcm;
    ASSERT_TRUE(decodeSeamlessLoop(file, pcm)) << Mix_GetError();
    double seconds = double(pcm.frames) / 44100;
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 40);
    const auto* s = reinterpret_cast<const int16_t*>(pcm.bytes.data());
    size_t last = (pcm.frames - 1) * 2;
    // The step across the seam is no bigger than the largest step inside the first second.
    int inner = 0;
    for (size_t i = 2; i < 44100 * 2; i += 2) inner = std::max(inner, std::abs(int(s[i]) - int(s[i - 2])));
    EXPECT_LE(std::abs(int(s[0]) - int(s[last])), inner);
    // No silent lead-in left from the encoder.
    int lead = 0;
    for (size_t i = 0; i < 441 * 2; ++i) lead = std::max(lead, std::abs(int(s[i])));
    EXPECT_GT(lead, 0);
}

TEST_F(GeneratedSounds, SpokenClipsKeepToTheEffectsLoudnessCeilings) {
    // The generator holds every effect under a 0.7 peak and a 0.14 RMS (-3 and -17 dBFS); the spoken
    // clips come checked in from their own recipe, so their decoded samples are held to the same
    // ceilings here, with a little room for the MP3 codec's overshoot.
    const char* const kSpoken[] = {"amzing.mp3",  "GOOD_JOB.mp3",  "owsome.mp3",
                                   "perfect.mp3", "Well_Done.mp3", "TapToEat.mp3"};
    for (const char* name : kSpoken) {
        Mix_Chunk* chunk = Mix_LoadWAV((fs::path(GW_ASSET_DIR) / name).c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t n = chunk->alen / 2;
        double peak = 0, sum = 0;
        for (size_t i = 0; i < n; ++i) {
            const double v = s[i] / 32768.0;
            peak = std::max(peak, std::fabs(v));
            sum += v * v;
        }
        EXPECT_LE(peak, 0.75) << name;
        EXPECT_LE(std::sqrt(sum / n), 0.15) << name;
        // Silence the recipe failed to trim would show as a clip longer than any of the words needs.
        EXPECT_LE(n / 2, 44100u * 3 / 2) << name << " is longer than 1.5 s";
        Mix_FreeChunk(chunk);
    }
}
