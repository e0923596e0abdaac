// The simple audio engine: one looping background music track and numbered sound effects.
// Backends: engine/sdl/sdl_audio.h (the mixer) and engine/headless/headless_audio.h (the runner's recorder).
#pragma once
#include <memory>
#include <string>

namespace gw {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;  // 0..1
    virtual float backgroundMusicVolume() const = 0;
    // Returns the effect's id (never 0 for a started effect; 0 when the file could not be played).
    virtual unsigned playEffect(const std::string& file, bool loop = false) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual float effectsVolume() const = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // True once it is known that nothing can be heard: no output device opened. The game then says so,
    // since its sound switch would otherwise look on.
    virtual bool deviceMissing() const { return false; }
    // Releases the device; later calls do nothing.
    virtual void end() = 0;
};

// The process-wide audio engine. Until a backend is installed a silent one answers.
AudioEngine& audio();
void setAudioEngine(std::unique_ptr<AudioEngine> engine);

}  // namespace gw
