// The simple audio engine: one looping background music track and numbered sound effects.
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
    // Releases the device; later calls do nothing.
    virtual void end() = 0;
};

// The process-wide audio engine. Until a backend is installed a silent one answers.
AudioEngine& audio();
void setAudioEngine(std::unique_ptr<AudioEngine> engine);

// Backends.
// SDL_mixer output; if no audio device opens it runs silent (still hands out ids).
std::unique_ptr<AudioEngine> createSdlAudioEngine(const std::string& assetDir);
// Records every call as JSON Lines {"t","op","file","loop","id","volume"} (path may be empty: no file).
class AudioRecorder;
std::unique_ptr<AudioEngine> createRecordingAudioEngine(const std::string& logPath);

}  // namespace gw
