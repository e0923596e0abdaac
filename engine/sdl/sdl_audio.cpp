// The SDL_mixer audio engine: cached effect chunks on 32 channels, gapless music on a reserved
// channel. The device opens on its own thread so the first frame does not wait for it (a failing probe
// takes about 0.1 s); until then, and without an audio device, it runs silent but still answers like a
// working engine.
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/asset_file.h"
#include "engine/log.h"
#include "engine/sdl/seamless_loop.h"

namespace gw {

namespace {

// No sound file is shorter: the mixer needs a file's first 12 bytes to tell its kind (WAV, MP3, ...).
// A shorter one is told in our words, as an empty one is, and never reaches the mixer, which fails on
// it with a message of its own and (SDL_mixer 2.6) without closing the stream it was given.
constexpr size_t kMinSoundBytes = 12;

constexpr int kMusicChannel = 0;
constexpr int kEffectChannels = 32;
constexpr int kSampleRate = 44100;  // Hz

int mixVolume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

class SdlAudioEngine : public AudioEngine {
public:
    explicit SdlAudioEngine(std::string assetDir) : assetDir_(std::move(assetDir)) {
        struct stat st;
        assetDirMissing_ = !assetDir_.empty() && (::stat(assetDir_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode));
        opener_ = std::thread([this] {
            openDevice();
            // SDL keeps per-thread data (its error text) that only its own threads free on exit.
            SDL_TLSCleanup();
        });
    }
    ~SdlAudioEngine() override { end(); }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }
    unsigned playEffect(const std::string& file, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    void pauseAll() override;
    void resumeAll() override;
    bool deviceMissing() const override;
    void end() override;

private:
    // On the opener thread: opens the device (and logs nothing: the log is the main thread's).
    void openDevice();
    // On the caller's thread, once the opener is done: logs a failure, starts music asked for meanwhile.
    // Music asked for while the device opens therefore starts with the next call after the opening.
    void settle();
    void startMusic(const std::string& file, bool loop);
    std::string pathOf(const std::string& file) const;
    // Logs a sound that cannot be played, the first time only.
    void reportMissing(const std::string& file, const char* why);
    // The bytes of a sound file, read first so that a missing sound is reported in our own words
    // rather than as the mixer's "NULL src"; false (reported) when there is nothing to decode.
    bool readSound(const std::string& file, std::vector<uint8_t>& bytes);
    // Without a device: whether the sound could be played, each file read once.
    bool soundExists(const std::string& file);
    // The cached chunk of an effect, decoded on first use; null when it cannot be played.
    Mix_Chunk* effectChunk(const std::string& file);

    std::string assetDir_;
    bool assetDirMissing_ = false;  // the texture cache reports a missing asset folder, once
    std::thread opener_;
    // Guards everything below: the opener thread finishes the opening under it.
    mutable std::mutex mutex_;
    bool opening_ = true;                                   // the opener has not finished
    bool settled_ = false;                                  // settle() has run after the opening
    std::string openFailure_;                               // why the device did not open, to be logged once
    bool pendingMusic_ = false, pendingMusicLoop_ = false;  // music asked for while opening
    std::string pendingMusicFile_;
    bool paused_ = false;
    bool open_ = false;  // the device is playing
    bool ended_ = false;
    bool ownsSdlAudio_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextId_ = 1;
    std::map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> missing_;
    std::set<std::string> present_;     // silent engine only: sounds found readable
    std::vector<unsigned> channelIds_;  // the effect id last started on each channel
    std::string musicFile_;
    LoopPcm musicPcm_;
    Mix_Chunk* music_ = nullptr;  // borrows musicPcm_'s bytes
};

void SdlAudioEngine::openDevice() {
    bool ownsSdlAudio = false;
    std::string failure;
    bool ok = true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
            ok = false;
        } else {
            ownsSdlAudio = true;
        }
    }
    if (ok) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
            failure = Mix_GetError();
            ok = false;
            Mix_Quit();
            if (ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsSdlAudio = false;
        } else {
            Mix_AllocateChannels(kEffectChannels + 1);
            // Effects started on "any channel" never take the music's channel.
            Mix_ReserveChannels(1);
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    opening_ = false;
    ownsSdlAudio_ = ownsSdlAudio;
    if (!ok) {
        openFailure_ = failure.empty() ? "unknown error" : failure;
        return;
    }
    channelIds_.assign(kEffectChannels + 1, 0);
    open_ = true;
}

void SdlAudioEngine::settle() {
    if (opening_ || settled_) return;
    settled_ = true;
    if (!openFailure_.empty()) logWarning("no audio device (%s); sound is off", openFailure_.c_str());
    if (!open_) return;
    // What the game asked for while the device opened.
    if (pendingMusic_) startMusic(pendingMusicFile_, pendingMusicLoop_);
    pendingMusic_ = false;
    if (paused_) Mix_Pause(-1);
}

bool SdlAudioEngine::deviceMissing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !opening_ && !openFailure_.empty();
}

std::string SdlAudioEngine::pathOf(const std::string& file) const {
    if (assetDir_.empty() || file.starts_with('/')) return file;
    return assetDir_ + "/" + file;
}

void SdlAudioEngine::reportMissing(const std::string& file, const char* why) {
    bool inMissingFolder = assetDirMissing_ && !file.starts_with('/');
    if (missing_.insert(file).second && !inMissingFolder) logWarning("cannot play sound \"%s\": %s", file.c_str(), why);
}

bool SdlAudioEngine::readSound(const std::string& file, std::vector<uint8_t>& bytes) {
    AssetRead result = readAssetFile(pathOf(file), bytes);
    if (result != AssetRead::Ok) {
        reportMissing(file, describe(result));
        return false;
    }
    if (bytes.empty()) {
        reportMissing(file, "empty file");
        return false;
    }
    if (bytes.size() < kMinSoundBytes) {
        reportMissing(file, "file too short to be a sound");
        return false;
    }
    return true;
}

bool SdlAudioEngine::soundExists(const std::string& file) {
    if (missing_.count(file)) return false;
    if (present_.count(file)) return true;
    std::vector<uint8_t> bytes;
    if (!readSound(file, bytes)) return false;
    present_.insert(file);
    return true;
}

Mix_Chunk* SdlAudioEngine::effectChunk(const std::string& file) {
    auto it = effects_.find(file);
    if (it != effects_.end()) return it->second;
    if (missing_.count(file)) return nullptr;
    std::vector<uint8_t> bytes;
    if (!readSound(file, bytes)) return nullptr;
    // The mixer decodes into a buffer of its own: the file's bytes are not kept.
    Mix_Chunk* chunk = loadChunk(bytes);
    if (!chunk) {
        reportMissing(file, Mix_GetError());
        return nullptr;
    }
    effects_[file] = chunk;
    return chunk;
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    if (ended_) return;
    if (!open_) {
        // A missing file is reported now, sound or not.
        if (!soundExists(file)) return;
        if (opening_) {
            pendingMusic_ = true;
            pendingMusicFile_ = file;
            pendingMusicLoop_ = loop;
        }
        return;
    }
    startMusic(file, loop);
}

void SdlAudioEngine::startMusic(const std::string& file, bool loop) {
    Mix_HaltChannel(kMusicChannel);
    if (file != musicFile_ || !music_) {
        if (music_) Mix_FreeChunk(music_);
        music_ = nullptr;
        musicFile_.clear();
        if (missing_.count(file)) return;
        std::vector<uint8_t> bytes;
        if (!readSound(file, bytes)) return;
        if (!decodeSeamlessLoop(bytes, musicPcm_)) {
            reportMissing(file, Mix_GetError());
            return;
        }
        music_ = Mix_QuickLoad_RAW(musicPcm_.bytes.data(), Uint32(musicPcm_.bytes.size()));
        if (!music_) return;
        musicFile_ = file;
    }
    Mix_Volume(kMusicChannel, mixVolume(musicVolume_));
    Mix_PlayChannel(kMusicChannel, music_, loop ? -1 : 0);
}

void SdlAudioEngine::stopBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    pendingMusic_ = false;
    if (open_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    if (ended_) return;
    musicVolume_ = volume;
    if (open_) Mix_Volume(kMusicChannel, mixVolume(volume));
}

unsigned SdlAudioEngine::playEffect(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    if (ended_) return 0;
    if (!open_) {
        // Silent, but a missing file is reported exactly as it would be with sound.
        return soundExists(file) ? nextId_++ : 0;
    }
    Mix_Chunk* chunk = effectChunk(file);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel is busy
    Mix_Volume(channel, mixVolume(effectsVolume_));
    unsigned id = nextId_++;
    channelIds_[size_t(channel)] = id;
    return id;
}

void SdlAudioEngine::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    if (!open_ || id == 0) return;
    // A channel that has since started another effect carries that effect's id instead.
    for (int ch = 1; ch <= kEffectChannels; ++ch)
        if (channelIds_[size_t(ch)] == id && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void SdlAudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    if (!open_) return;
    for (int ch = 1; ch <= kEffectChannels; ++ch) Mix_HaltChannel(ch);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    if (ended_) return;
    effectsVolume_ = volume;
    if (!open_) return;
    for (int ch = 1; ch <= kEffectChannels; ++ch) Mix_Volume(ch, mixVolume(volume));
}

void SdlAudioEngine::pauseAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    paused_ = true;
    if (open_) Mix_Pause(-1);
}

void SdlAudioEngine::resumeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    paused_ = false;
    if (open_) Mix_Resume(-1);
}

void SdlAudioEngine::end() {
    if (opener_.joinable()) opener_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    settle();
    if (ended_) return;
    ended_ = true;
    if (!open_) return;
    open_ = false;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
    effects_.clear();
    if (music_) Mix_FreeChunk(music_);
    music_ = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

std::unique_ptr<AudioEngine> createSdlAudioEngine(const std::string& assetDir) {
    return std::make_unique<SdlAudioEngine>(assetDir);
}

}  // namespace gw
