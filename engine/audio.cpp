// The process-wide audio engine and the silent engine used until a backend is installed.
#include "engine/audio.h"

#include <utility>

namespace gw {

namespace {

// Plays nothing; remembers the volumes and numbers effects like a real engine would.
class SilentAudioEngine : public AudioEngine {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void setBackgroundMusicVolume(float volume) override { musicVolume_ = volume; }
    float backgroundMusicVolume() const override { return musicVolume_; }
    unsigned playEffect(const std::string&, bool) override { return nextId_++; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
    float effectsVolume() const override { return effectsVolume_; }
    void pauseAll() override {}
    void resumeAll() override {}
    void end() override {}

private:
    unsigned nextId_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

AudioEngine& audio() {
    static SilentAudioEngine silent;
    return installed() ? *installed() : silent;
}

void setAudioEngine(std::unique_ptr<AudioEngine> engine) { installed() = std::move(engine); }

}  // namespace gw
