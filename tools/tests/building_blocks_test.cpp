// The generator's building blocks: byte codecs, tone derivation, loudness levelling and seamless loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "codec.h"
#include "colour.h"
#include "music.h"
#include "synth.h"
#include "wav.h"

using namespace assetgen;

TEST(Codec, Base64AndGzipRoundTrip) {
    const std::vector<Bytes> cases = {{}, {0}, {1, 2}, {255, 254, 253}, Bytes(1000, 7)};
    for (const Bytes& data : cases) {
        EXPECT_EQ(base64Decode(base64Encode(data)), data);
        const Bytes z = gzipBytes(data);
        ASSERT_GE(z.size(), 10u);
        EXPECT_EQ(z[0], 0x1f);
        EXPECT_EQ(z[1], 0x8b);
        EXPECT_EQ(z[4] | z[5] | z[6] | z[7], 0) << "gzip time stamp must be zero for repeatable bytes";
        EXPECT_EQ(gunzipBytes(z), data);
    }
    EXPECT_EQ(base64Encode({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(base64Encode({'M', 'a'}), "TWE=");
}

TEST(Tones, OutlineIsDarkAndLightIsLighterForEveryPaletteColour) {
    for (int i = 1; i <= 7; ++i) {
        const Rgb base = paletteColour(i);
        const Tones t = tonesOf(base);
        EXPECT_LT(luminance(t.outline), luminance(base) * 0.5) << i;
        EXPECT_GT(luminance(t.light), luminance(base)) << i;
        EXPECT_LT(luminance(t.shade), luminance(base)) << i;
        EXPECT_GT(luminance(t.outline), 0.0) << "outline keeps the hue, never pure black";
    }
}

TEST(Synth, NormaliseRespectsBothPeakAndRmsCeilings) {
    struct Case {
        double amp;
        bool dense;  // a steady tone (RMS-limited) or a single click (peak-limited)
    };
    for (const Case c : {Case{0.05, false}, Case{2.0, false}, Case{0.05, true}, Case{2.0, true}}) {
        Track t(0.5);
        if (c.dense)
            t.tone(0, 0.5, 440, 440, Wave::Sine, c.amp, Envelope{0.001, 10, 1, 0.001});
        else
            t.samples()[100] = static_cast<float>(c.amp);
        t.normalise(0.7, 0.14);
        EXPECT_LE(t.peak(), 0.7 + 1e-6);
        EXPECT_LE(t.rms(), 0.14 + 1e-6);
        EXPECT_TRUE(std::abs(t.peak() - 0.7) < 1e-3 || std::abs(t.rms() - 0.14) < 1e-3);
    }
}

TEST(Synth, CircularTrackWrapsTailsIntoTheStart) {
    Track t(1.0, true);
    t.tone(0.9, 0.3, 440, 440, Wave::Sine, 0.5, Envelope{0.001, 10, 1, 0.001});
    double startEnergy = 0;
    for (std::size_t i = 0; i < kSampleRate / 10; ++i) startEnergy += std::fabs(t.samples()[i]);
    EXPECT_GT(startEnergy, 100.0) << "the note's last 0.2 s must sound at the loop start";
}

TEST(Music, BackgroundTuneLoopsWithoutAClick) {
    const StereoTrack m = renderBackgroundMusic();
    EXPECT_GE(m.left.seconds(), 20.0);
    EXPECT_LE(m.left.seconds(), 40.0);
    ASSERT_EQ(m.left.size(), m.right.size());
    for (const Track* t : {&m.left, &m.right}) {
        const auto& s = t->samples();
        double largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, double(std::fabs(s[i] - s[i - 1])));
        const double seam = std::fabs(s.front() - s.back());
        EXPECT_LE(seam, largestStep) << "the jump from the last sample to the first is no bigger than any inside";
        EXPECT_GT(t->peak(), 0.3);
        EXPECT_LE(t->peak(), 0.81);
    }
}

TEST(Wav, WrittenMonoFileHoldsTheSamplesAfterACanonicalHeader) {
    Track t(0.05);
    for (std::size_t i = 0; i < t.size(); ++i) t.samples()[i] = static_cast<float>(std::sin(i * 0.05) * 0.5);
    const auto path = (std::filesystem::temp_directory_path() / "assetgen-wav-test.wav").string();
    ASSERT_TRUE(writeWav(path, t));
    const Bytes b = readFile(path);
    auto le16 = [&](std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); };
    auto le32 = [&](std::size_t at) { return static_cast<std::uint32_t>(le16(at) | (le16(at + 2) << 16)); };
    ASSERT_EQ(b.size(), 44 + 2 * t.size());
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le16(22), 1) << "mono";
    EXPECT_EQ(le32(24), static_cast<std::uint32_t>(kSampleRate));
    EXPECT_EQ(le16(34), 16) << "bits per sample";
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(le32(40), 2 * t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(static_cast<std::int16_t>(le16(44 + 2 * i)) / 32768.0, t.samples()[i], 1.0 / 16000);
    std::filesystem::remove(path);
}
