// Audio engines: the recorder's log and sound checks, the silent default, the SDL engine without
// sound, and gapless music loops cut from MP3 files by their LAME tag.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/asset_file.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/log.h"
#include "engine/mp3_gapless.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/seamless_loop.h"
#include "tests/engine/special_files.h"

namespace fs = std::filesystem;
using namespace gw;
using namespace gw::testing;

namespace {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "gw-audio-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Collects warnings while alive.
class LogCapture {
public:
    LogCapture() {
        old_ = setLogSink([this](LogLevel level, const std::string&, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
    }
    ~LogCapture() { setLogSink(old_); }
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& w : warnings) n += w.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> warnings;

private:
    LogSink old_;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// 16-bit stereo WAV at 44100 Hz of a cosine (starts at full amplitude, so any leading silence
// in a decode is an artefact).
void writeCosineWav(const std::string& path, int frames, double hz, double amplitude) {
    std::vector<int16_t> pcm;
    for (int i = 0; i < frames; ++i) {
        auto s = int16_t(std::lround(amplitude * std::cos(2 * M_PI * hz * i / 44100)));
        pcm.push_back(s);
        pcm.push_back(s);
    }
    auto le32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    uint32_t bytes = uint32_t(pcm.size() * 2);
    o.write("RIFF", 4), le32(o, 36 + bytes), o.write("WAVEfmt ", 8), le32(o, 16);
    le16(o, 1), le16(o, 2), le32(o, 44100), le32(o, 44100 * 4), le16(o, 4), le16(o, 16);
    o.write("data", 4), le32(o, bytes);
    o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// ---------------------------------------------------------------- recorder

struct RecordedCase {
    const char* name;
    std::function<void(AudioEngine&)> call;
    const char* json;  // the line after its "t" field
};

TEST(AudioRecorder, WritesOneJsonLinePerCallWithOnlyTheFieldsOfItsOperation) {
    const RecordedCase cases[] = {
        {"effect", [](AudioEngine& a) { a.playEffect("Tap Button.mp3"); },
         R"(,"op":"effect","file":"Tap Button.mp3","loop":false,"id":1})"},
        {"looping effect", [](AudioEngine& a) { a.playEffect("fizz.mp3", true); },
         R"(,"op":"effect","file":"fizz.mp3","loop":true,"id":2})"},
        {"quote and backslash", [](AudioEngine& a) { a.playEffect("a\"b\\c\n.mp3"); },
         R"(,"op":"effect","file":"a\"b\\c\u000a.mp3","loop":false,"id":3})"},
        {"stop", [](AudioEngine& a) { a.stopEffect(2); }, R"(,"op":"stop","id":2})"},
        {"stop all", [](AudioEngine& a) { a.stopAllEffects(); }, R"(,"op":"stopAll"})"},
        {"music", [](AudioEngine& a) { a.playBackgroundMusic("bg.mp3", true); },
         R"(,"op":"music","file":"bg.mp3","loop":true})"},
        {"music volume", [](AudioEngine& a) { a.setBackgroundMusicVolume(0.1f); },
         R"(,"op":"musicVolume","volume":0.1})"},
        {"effects volume", [](AudioEngine& a) { a.setEffectsVolume(0); }, R"(,"op":"effectsVolume","volume":0})"},
        {"pause", [](AudioEngine& a) { a.pauseAll(); }, R"(,"op":"pause"})"},
        {"resume", [](AudioEngine& a) { a.resumeAll(); }, R"(,"op":"resume"})"},
        {"stop music", [](AudioEngine& a) { a.stopBackgroundMusic(); }, R"(,"op":"stopMusic"})"},
    };
    TempDir dir;
    std::string path = dir.file("audio.jsonl");
    auto engine = createRecordingAudioEngine(path);
    std::vector<double> times;
    for (const auto& c : cases) {
        times.push_back(Director::instance().totalTime());
        c.call(*engine);
        Director::instance().tick(0.25f);
    }
    // Lines are flushed as they happen: the log is complete before the engine goes away.
    auto lines = readLines(path);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::string prefix = "{\"t\":";
        ASSERT_EQ(lines[i].rfind(prefix, 0), 0u) << lines[i];
        char* end = nullptr;
        double t = std::strtod(lines[i].c_str() + prefix.size(), &end);
        EXPECT_NEAR(t, times[i], 1e-9);
        EXPECT_EQ(std::string(end), cases[i].json);
    }
    auto& recorder = static_cast<AudioRecorder&>(*engine);
    ASSERT_EQ(recorder.callCount(), std::size(cases));
    EXPECT_EQ(recorder.call(2).file, "a\"b\\c\n.mp3");
    EXPECT_NEAR(recorder.call(9).t - recorder.call(0).t, 9 * 0.25, 1e-9);
}

TEST(AudioRecorder, KeepsVolumesAndStopsRecordingAtEnd) {
    TempDir dir;
    std::string path = dir.file("audio.jsonl");
    AudioRecorder recorder(path);
    EXPECT_EQ(recorder.backgroundMusicVolume(), 1.f);
    EXPECT_EQ(recorder.effectsVolume(), 1.f);
    recorder.setBackgroundMusicVolume(0.1f);
    recorder.setEffectsVolume(0.f);
    EXPECT_EQ(recorder.backgroundMusicVolume(), 0.1f);
    EXPECT_EQ(recorder.effectsVolume(), 0.f);
    EXPECT_EQ(recorder.playEffect("a.mp3"), 1u);
    EXPECT_EQ(recorder.playEffect("a.mp3"), 2u);
    recorder.end();
    EXPECT_EQ(recorder.playEffect("a.mp3"), 0u);
    recorder.setEffectsVolume(1.f);
    EXPECT_EQ(recorder.effectsVolume(), 0.f);
    EXPECT_EQ(recorder.callCount(), 4u);
    EXPECT_EQ(readLines(path).size(), 4u);
}

TEST(AudioRecorder, SoundCheckSeesOnlyEffectsSinceThePreviousCheck) {
    AudioRecorder rec;
    rec.playEffect("Tap Button.mp3");
    rec.playEffect("PARTICLE1.mp3");
    rec.playBackgroundMusic("bg.mp3", true);
    EXPECT_EQ(rec.effectsSinceCheck(), (std::vector<std::string>{"Tap Button.mp3", "PARTICLE1.mp3"}));
    EXPECT_TRUE(rec.checkEffect("PARTICLE1.mp3"));
    // The same sound is not found twice for one start.
    EXPECT_FALSE(rec.checkEffect("PARTICLE1.mp3"));
    EXPECT_FALSE(rec.checkEffect("Tap Button.mp3"));
    rec.playEffect("Tap Button.mp3");
    EXPECT_FALSE(rec.checkEffect("bg.mp3")) << "music is not an effect";
    EXPECT_TRUE(rec.effectsSinceCheck().empty()) << "a failed check still starts a new period";
    rec.playBackgroundMusic("Tap Button.mp3", false);
    EXPECT_FALSE(rec.checkEffect("Tap Button.mp3"));
}

TEST(AudioEngineHolder, SilentUntilInstalledAndAfterReset) {
    setAudioEngine(nullptr);
    unsigned first = audio().playEffect("x.mp3");
    EXPECT_NE(first, 0u);
    EXPECT_GT(audio().playEffect("x.mp3"), first);
    audio().setEffectsVolume(0.25f);
    EXPECT_EQ(audio().effectsVolume(), 0.25f);

    auto recorder = std::make_unique<AudioRecorder>();
    AudioRecorder* rec = recorder.get();
    setAudioEngine(std::move(recorder));
    audio().playEffect("Tap Button.mp3");
    EXPECT_EQ(rec->callCount(), 1u);
    setAudioEngine(nullptr);
    EXPECT_NE(audio().playEffect("x.mp3"), 0u);
}

// ---------------------------------------------------------------- SDL engine

// The SDL engine with a working (dummy) device and with no usable driver at all.
class SdlAudio : public ::testing::TestWithParam<const char*> {};

TEST_P(SdlAudio, HandsOutIdsAndReportsAMissingSoundOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    TempDir dir;
    writeCosineWav(dir.file("ding.wav"), 4410, 880, 8000);
    LogCapture log;
    auto engine = createSdlAudioEngine(dir.path());
    engine->setEffectsVolume(0.5f);
    engine->setBackgroundMusicVolume(0.1f);
    unsigned a = engine->playEffect("ding.wav");
    unsigned b = engine->playEffect("ding.wav", true);
    EXPECT_NE(a, 0u);
    EXPECT_GT(b, a);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine->playEffect("nope.mp3"), 0u);
    engine->playBackgroundMusic("no-music.mp3", true);
    engine->playBackgroundMusic("no-music.mp3", true);
    EXPECT_EQ(log.count("nope.mp3"), 1);
    EXPECT_EQ(log.count("no-music.mp3"), 1);
    // Our own words with the file's name, not the mixer's message about a missing stream.
    EXPECT_EQ(log.count("cannot play sound \"nope.mp3\": no such file"), 1);
    EXPECT_EQ(log.count("cannot play sound \"no-music.mp3\": no such file"), 1);
    EXPECT_EQ(log.count("NULL src"), 0);
    engine->stopEffect(a);
    engine->stopEffect(12345);
    engine->pauseAll();
    engine->resumeAll();
    engine->stopAllEffects();
    EXPECT_EQ(engine->effectsVolume(), 0.5f);
    EXPECT_EQ(engine->backgroundMusicVolume(), 0.1f);
    engine->end();
    EXPECT_EQ(engine->playEffect("ding.wav"), 0u);
    engine->end();
}

TEST_P(SdlAudio, SoundsOfAMissingAssetFolderAreNotReportedOneByOne) {
    // The texture cache tells of the missing folder once; each sound of it would only repeat that.
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    TempDir dir;
    LogCapture log;
    auto engine = createSdlAudioEngine(dir.file("no-such-folder"));
    for (const char* file : {"Tap Button.mp3", "bubble pop.mp3", "PARTICLE1.mp3"})
        EXPECT_EQ(engine->playEffect(file), 0u);
    engine->playBackgroundMusic("bg music.mp3", true);
    EXPECT_EQ(log.count("cannot play sound"), 0);
    engine->end();
}

TEST_P(SdlAudio, PlainNamesWithNoAssetFolderAreFoundBesideTheGame) {
    // The Android app opens its sounds by plain name, inside its APK's assets/.
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    TempDir dir;
    fs::create_directory(dir.file("sub"));
    writeCosineWav(dir.file("ding.wav"), 4410, 880, 8000);
    writeCosineWav(dir.file("sub/dong tune.wav"), 44100, 440, 8000);
    const fs::path old = fs::current_path();
    fs::current_path(dir.path());
    LogCapture log;
    auto engine = createSdlAudioEngine("");
    EXPECT_NE(engine->playEffect("ding.wav"), 0u);
    EXPECT_NE(engine->playEffect("sub/dong tune.wav"), 0u);
    engine->playBackgroundMusic("sub/dong tune.wav", true);
    EXPECT_EQ(engine->playEffect("nope.wav"), 0u);
    EXPECT_EQ(log.count("cannot play sound"), 1);
    EXPECT_EQ(log.count("cannot play sound \"nope.wav\": no such file"), 1);
    engine->end();
    fs::current_path(old);
}

TEST_P(SdlAudio, ASoundLargerThanTheReadLimitIsReportedOnceAndNotPlayed) {
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    TempDir dir;
    writeCosineWav(dir.file("huge.wav"), 4410, 880, 8000);
    fs::resize_file(dir.file("huge.wav"), kMaxAssetBytes + 1);  // sparse: costs no disk
    LogCapture log;
    auto engine = createSdlAudioEngine(dir.path());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine->playEffect("huge.wav"), 0u);
    engine->playBackgroundMusic("huge.wav", true);
    EXPECT_EQ(log.count("huge.wav"), 1);
    EXPECT_EQ(log.count("cannot play sound \"huge.wav\": file too large"), 1);
    engine->end();
}

// Files too short for any sound header (the start of a WAV file, of an MP3 file, of text) are refused
// before the mixer sees them, with one line each as an empty file is; longer damaged files are the
// mixer's to refuse. Either way nothing is kept or leaked (the sanitizer build's leak check).
TEST_P(SdlAudio, FilesTooShortForASoundAreRefusedWithOneLineEach) {
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    TempDir dir;
    writeCosineWav(dir.file("whole.wav"), 441, 880, 8000);
    std::ifstream in(dir.file("whole.wav"), std::ios::binary);
    const std::vector<char> wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An ID3 header, then the start of an MPEG frame.
    const std::string mp3Start("ID3\x04\0\0\0\0\0\x10\xff\xfb\x90\x64\0\0\0", 17), text = "not a sound at all";
    struct Start {
        const char* kind;
        std::string bytes;
    } starts[] = {{"wav", std::string(wav.begin(), wav.end())}, {"mp3", mp3Start}, {"txt", text}};
    LogCapture log;
    auto engine = createSdlAudioEngine(dir.path());
    // With the dummy device, files reach the mixer once it is open (on the engine's own thread).
    const bool device = std::string(GetParam()) == "dummy";
    int freq = 0, channels = 0;
    Uint16 format = 0;
    for (int i = 0; device && i < 5000 && !Mix_QuerySpec(&freq, &format, &channels); ++i) SDL_Delay(1);
    for (const Start& start : starts) {
        for (size_t n = 0; n <= 16; ++n) {
            const std::string file = std::to_string(n) + " bytes." + start.kind;
            std::ofstream(dir.file(file), std::ios::binary).write(start.bytes.data(), std::streamsize(n));
            SCOPED_TRACE(file);
            const unsigned first = engine->playEffect(file), second = engine->playEffect(file);
            engine->playBackgroundMusic(file, false);
            if (n == 0) {
                EXPECT_EQ(log.count("cannot play sound \"" + file + "\": empty file"), 1);
            }
            if (n > 0 && n < 12) {
                EXPECT_EQ(log.count("cannot play sound \"" + file + "\": file too short to be a sound"), 1);
            }
            if (n < 12) {
                EXPECT_EQ(first, 0u);
                EXPECT_EQ(second, 0u);
                EXPECT_EQ(log.count("\"" + file + "\""), 1);
            } else if (device) {
                EXPECT_EQ(log.count("\"" + file + "\""), 1) << "the mixer's to refuse, once";
            }
        }
    }
    engine->end();
}

// Something that is not a regular file where a sound should be is named once, never waited for.
TEST_P(SdlAudio, SoundsThatAreNotRegularFilesAreNamedOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    TempDir dir;
    std::vector<std::string> fifos;
    for (SpecialKind kind : kSpecialKinds) {
        std::string why;
        const std::string file = dir.file(std::string(nameOf(kind)) + ".mp3");
        if (!makeSpecial(kind, file, why)) ADD_FAILURE() << "cannot make it here: " << why;
        if (kind == SpecialKind::Fifo) fifos.push_back(file);
    }
    FifoReleaser releaser(fifos);
    LogCapture log;
    auto engine = createSdlAudioEngine(dir.path());
    for (SpecialKind kind : kSpecialKinds) {
        const std::string file = std::string(nameOf(kind)) + ".mp3";
        SCOPED_TRACE(file);
        EXPECT_EQ(engine->playEffect(file), 0u);
        engine->playBackgroundMusic(file, true);
        EXPECT_EQ(log.count("\"" + file + "\""), 1);
        EXPECT_EQ(log.count("cannot play sound \"" + file + "\": not a regular file"), 1);
    }
    engine->end();
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudio, ::testing::Values("dummy", "gw-no-such-driver"));

// The device opens on its own thread; the failure is told on the game's thread, once, by the first
// call after the opening (end() waits for it).
TEST(SdlAudioNoDevice, WarnsOnceAndRunsSilent) {
    ScopedEnv driver("SDL_AUDIODRIVER", "gw-no-such-driver");
    LogCapture log;
    auto engine = createSdlAudioEngine("");
    engine->end();
    engine->playEffect("x.mp3");
    EXPECT_EQ(log.count("no audio device"), 1);
}

// Whether anything can be heard is known once the opening is over (end() waits for it), so that the
// game can say why the music is silent.
TEST(SdlAudioNoDevice, TellsWhetherTheDeviceIsMissing) {
    struct Case {
        const char* driver;
        bool missing;
    };
    for (const Case& c : {Case{"dummy", false}, Case{"gw-no-such-driver", true}}) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        LogCapture log;
        auto engine = createSdlAudioEngine("");
        engine->end();
        EXPECT_EQ(engine->deviceMissing(), c.missing);
    }
}

// ---------------------------------------------------------------- gapless MP3

// A minimal first frame: header, zeroed side info, Info header with a frame count and a LAME
// extension carrying delay and padding.
std::vector<uint8_t> infoFrame(uint8_t b1, uint8_t b2, uint8_t b3, size_t sideInfo, uint32_t frames, int delay,
                               int padding) {
    std::vector<uint8_t> f = {0xff, b1, b2, b3};
    f.resize(4 + sideInfo, 0);
    const char info[] = "Info";
    f.insert(f.end(), info, info + 4);
    f.insert(f.end(), {0, 0, 0, 1});  // flags: frame count only
    f.insert(f.end(), {uint8_t(frames >> 24), uint8_t(frames >> 16), uint8_t(frames >> 8), uint8_t(frames)});
    const char lame[] = "LAME3.100";
    f.insert(f.end(), lame, lame + 9);
    f.resize(f.size() + 12, 0);  // revision, lowpass, replay gain, flags, bitrate
    f.push_back(uint8_t(delay >> 4));
    f.push_back(uint8_t((delay & 15) << 4 | padding >> 8));
    f.push_back(uint8_t(padding & 0xff));
    f.resize(f.size() + 12, 0);
    return f;
}

TEST(Mp3Gapless, ReadsDelayAndPaddingFromTheLameTag) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int rate, perFrame, frames, delay, padding;
    };
    std::vector<uint8_t> id3 = {'I', 'D', '3', 4, 0, 0, 0, 0, 1, 0};  // 128-byte body
    id3.resize(10 + 128, 0);
    auto withId3 = id3;
    auto frame = infoFrame(0xfb, 0x90, 0x64, 32, 40, 576, 1404);
    withId3.insert(withId3.end(), frame.begin(), frame.end());
    const Case cases[] = {
        {"MPEG-1 stereo 44.1 kHz", frame, 44100, 1152, 40, 576, 1404},
        {"MPEG-1 mono 48 kHz", infoFrame(0xfb, 0x94, 0xc4, 17, 7, 1105, 4095), 48000, 1152, 7, 1105, 4095},
        {"MPEG-2 mono 22.05 kHz", infoFrame(0xf3, 0x80, 0xc4, 9, 300, 576, 1), 22050, 576, 300, 576, 1},
        {"MPEG-2 stereo 24 kHz", infoFrame(0xf3, 0x84, 0x44, 17, 12, 2000, 3), 24000, 576, 12, 2000, 3},
        {"behind an ID3v2 tag", withId3, 44100, 1152, 40, 576, 1404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = readMp3Gapless(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->samplesPerFrame, c.perFrame);
        EXPECT_EQ(info->frameCount, c.frames);
        EXPECT_EQ(info->encoderDelay, c.delay);
        EXPECT_EQ(info->padding, c.padding);
    }
}

TEST(Mp3Gapless, NoTagNoInfo) {
    auto plain = infoFrame(0xfb, 0x90, 0x64, 32, 40, 576, 1404);
    plain[36] = 'J';  // "Jnfo": an ordinary audio frame
    auto layer2 = infoFrame(0xfd, 0x90, 0x64, 32, 40, 576, 1404);
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    for (const auto* bytes : {&plain, &layer2, &wav})
        EXPECT_FALSE(readMp3Gapless(bytes->data(), bytes->size()).has_value());
    auto tagged = infoFrame(0xfb, 0x90, 0x64, 32, 40, 576, 1404);
    EXPECT_FALSE(readMp3Gapless(tagged.data(), 40).has_value()) << "cut inside the frame count";
}

TEST(Mp3Gapless, SpanKeepsExactlyTheEncodedAudio) {
    Mp3Gapless info{44100, 1152, 40, 576, 1404};  // 46080 - 1980 = 44100 samples
    ASSERT_EQ(info.sampleCount(), 44100);
    struct Case {
        const char* name;
        size_t decoded;
        int rate;
        size_t first, count;
    };
    const Case cases[] = {
        {"decoder already trimmed", 44100, 44100, 0, 44100},
        {"decoder a little short", 44097, 44100, 0, 44097},
        {"plain decode", 46080, 44100, 576 + 529, 44100},
        {"plain decode with the tag frame as silence", 47232, 44100, 1152 + 576 + 529, 44100},
        {"plain decode resampled to 88.2 kHz", 92160, 88200, 2 * (576 + 529), 88200},
        {"trimmed decode resampled to 22.05 kHz", 22050, 22050, 0, 22050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PcmSpan span = gaplessSpan(info, c.decoded, c.rate);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.count, c.count);
        EXPECT_LE(span.first + span.count, c.decoded);
    }
    Mp3Gapless empty{44100, 1152, 0, 576, 1404};
    PcmSpan whole = gaplessSpan(empty, 5000, 44100);
    EXPECT_EQ(whole.first, 0u) << "a tag without audio is not trusted";
    EXPECT_EQ(whole.count, 5000u);
}

// Encodes a one-second cosine of whole cycles with lame and decodes it through the mixer.
class GaplessLoop : public ::testing::Test {
protected:
    static constexpr int kFrames = 44100;
    static constexpr double kAmplitude = 16000;

    void SetUp() override {
        if (std::system("command -v lame >/dev/null 2>&1") != 0) GTEST_SKIP() << "lame is not installed";
        writeCosineWav(dir_.file("tone.wav"), kFrames, 441, kAmplitude);
        std::string cmd = "lame --quiet -b 128 '" + dir_.file("tone.wav") + "' '" + mp3() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        opened_ = true;
    }
    void TearDown() override {
        if (!opened_) return;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::string mp3() const { return dir_.file("tone.mp3"); }
    static const int16_t* left(const LoopPcm& pcm) { return reinterpret_cast<const int16_t*>(pcm.bytes.data()); }

    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    TempDir dir_;
    bool opened_ = false;
};

TEST_F(GaplessLoop, LoopHasTheOriginalLengthAndNoGapAtTheSeam) {
    LoopPcm pcm;
    ASSERT_TRUE(decodeSeamlessLoop(readBytes(mp3()), pcm)) << Mix_GetError();
    EXPECT_NEAR(double(pcm.frames), kFrames, 1152);
    ASSERT_EQ(pcm.bytes.size(), pcm.frames * 4);
    const int16_t* s = left(pcm);
    // The cosine starts at its peak: a leftover delay would start the loop near zero.
    EXPECT_GT(s[0], kAmplitude * 0.8);
    // Across the seam the wave moves no more than it does between any two samples inside it.
    double maxStep = kAmplitude * 2 * M_PI * 441 / 44100;
    double seam = std::abs(double(s[0]) - s[(pcm.frames - 1) * 2]);
    EXPECT_LT(seam, 2 * maxStep);
    std::printf("decoded loop: %zu frames (original %d), %zu trimmed at the start, %zu at the end\n", pcm.frames,
                kFrames, pcm.trimmedLead, pcm.trimmedTail);
}

TEST_F(GaplessLoop, TagCutsAPlainDecodeToTheSameSamples) {
    // Hiding the tag makes the decoder hand over every frame, delay and padding included.
    auto bytes = readBytes(mp3());
    auto info = readMp3Gapless(bytes.data(), bytes.size());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->sampleCount(), kFrames);
    std::string hidden = dir_.file("hidden.mp3");
    auto copy = bytes;
    for (size_t i = 0; i + 4 <= copy.size(); ++i)
        if (std::equal(copy.begin() + long(i), copy.begin() + long(i) + 4, "Info")) {
            copy[i] = 'J';
            break;
        }
    std::ofstream(hidden, std::ios::binary).write(reinterpret_cast<const char*>(copy.data()), long(copy.size()));

    LoopPcm plain, gapless;
    ASSERT_TRUE(decodeSeamlessLoop(readBytes(hidden), plain));
    ASSERT_TRUE(decodeSeamlessLoop(readBytes(mp3()), gapless));
    EXPECT_EQ(plain.trimmedLead, 0u);
    PcmSpan span = gaplessSpan(*info, plain.frames, 44100);
    ASSERT_EQ(span.count, gapless.frames);
    const int16_t* p = left(plain) + span.first * 2;
    const int16_t* g = left(gapless);
    int worst = 0;
    for (size_t i = 0; i < span.count * 2; ++i) worst = std::max(worst, std::abs(p[i] - g[i]));
    EXPECT_LE(worst, 1);
    auto quietLead = [](const int16_t* s, size_t n) {
        size_t k = 0;
        while (k < n && std::abs(s[k * 2]) < 200) ++k;
        return k;
    };
    std::printf("plain decode: %zu frames, %zu near-silent at the start; cut %zu + %zu; after the cut %zu\n",
                plain.frames, quietLead(left(plain), plain.frames), span.first, plain.frames - span.first - span.count,
                quietLead(p, span.count));
}

}  // namespace
