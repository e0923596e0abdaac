// The headless backend of the audio engine: records every call, and answers the runner's sound checks.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace gw {

// Records every call as JSON Lines {"t","op","file","loop","id","volume"} (path may be empty: no file).
std::unique_ptr<AudioEngine> createRecordingAudioEngine(const std::string& logPath);

// One call made to the recording engine; only the fields that the operation uses are meaningful.
struct AudioCall {
    double t = 0;    // game seconds (the director's total time)
    std::string op;  // effect, stop, stopAll, music, stopMusic, musicVolume, effectsVolume, pause, resume
    std::string file;
    bool loop = false;
    unsigned id = 0;
    float volume = 0;
};

// The headless engine: plays nothing, keeps the volumes, numbers effects from 1 and records
// every call in memory and, if a path is given, as one JSON line per call.
class AudioRecorder : public AudioEngine {
public:
    explicit AudioRecorder(const std::string& logPath = "");
    ~AudioRecorder() override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return musicVolume_; }
    unsigned playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return effectsVolume_; }
    void pauseAll() override;
    void resumeAll() override;
    void end() override;

    // A log file was asked for and could not be opened or written (said once on stderr).
    bool logFailed() const { return logFailed_; }
    const std::vector<AudioCall>& calls() const { return calls_; }
    size_t callCount() const { return calls_.size(); }
    const AudioCall& call(size_t i) const { return calls_.at(i); }
    // Files of the effects started since the previous checkEffect().
    std::vector<std::string> effectsSinceCheck() const;
    // Whether an effect with this file started since the previous check; starts a new period.
    bool checkEffect(const std::string& file);

private:
    void record(const char* op, const std::string& file = "", bool loop = false, unsigned id = 0, float volume = 0);

    // Says once that the log cannot be written, and stops writing it.
    void failLog();

    std::FILE* log_ = nullptr;
    std::string logPath_;
    bool logFailed_ = false;
    std::vector<AudioCall> calls_;
    size_t checked_ = 0;  // calls before this index belong to earlier checks
    unsigned nextId_ = 1;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool ended_ = false;
};

}  // namespace gw
