// The recording engine of the headless runner.
#include "engine/headless/headless_audio.h"

#include <charconv>

#include "engine/director.h"
#include "engine/log.h"

namespace gw {

namespace {

template <typename T>
void appendNumber(std::string& out, T value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void appendJsonString(std::string& out, const std::string& s) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    out += '"';
}

std::string toJson(const AudioCall& c) {
    std::string line = "{\"t\":";
    appendNumber(line, c.t);
    line += ",\"op\":";
    appendJsonString(line, c.op);
    bool hasFile = c.op == "effect" || c.op == "music";
    if (hasFile) {
        line += ",\"file\":";
        appendJsonString(line, c.file);
        line += c.loop ? ",\"loop\":true" : ",\"loop\":false";
    }
    if (c.op == "effect" || c.op == "stop") {
        line += ",\"id\":";
        appendNumber(line, c.id);
    }
    if (c.op == "musicVolume" || c.op == "effectsVolume") {
        line += ",\"volume\":";
        appendNumber(line, c.volume);
    }
    line += "}\n";
    return line;
}

}  // namespace

std::unique_ptr<AudioEngine> createRecordingAudioEngine(const std::string& logPath) {
    return std::make_unique<AudioRecorder>(logPath);
}

AudioRecorder::AudioRecorder(const std::string& logPath) : logPath_(logPath) {
    if (logPath.empty()) return;
    log_ = std::fopen(logPath.c_str(), "w");
    if (!log_) failLog();
}

void AudioRecorder::failLog() {
    logWarning("cannot write the audio log %s", logPath_.c_str());
    if (log_) std::fclose(log_);
    log_ = nullptr;
    logFailed_ = true;
}

AudioRecorder::~AudioRecorder() {
    if (log_) std::fclose(log_);
}

void AudioRecorder::record(const char* op, const std::string& file, bool loop, unsigned id, float volume) {
    if (ended_) return;
    AudioCall call;
    call.t = Director::instance().totalTime();
    call.op = op;
    call.file = file;
    call.loop = loop;
    call.id = id;
    call.volume = volume;
    if (log_) {
        std::string line = toJson(call);
        // Flushed per call so the log survives a run that aborts on a failed expectation; a full disk
        // shows at the flush.
        if (std::fwrite(line.data(), 1, line.size(), log_) != line.size() || std::fflush(log_) != 0) failLog();
    }
    calls_.push_back(std::move(call));
}

void AudioRecorder::playBackgroundMusic(const std::string& file, bool loop) { record("music", file, loop); }

void AudioRecorder::stopBackgroundMusic() { record("stopMusic"); }

void AudioRecorder::setBackgroundMusicVolume(float volume) {
    if (ended_) return;
    musicVolume_ = volume;
    record("musicVolume", "", false, 0, volume);
}

unsigned AudioRecorder::playEffect(const std::string& file, bool loop) {
    if (ended_) return 0;
    unsigned id = nextId_++;
    record("effect", file, loop, id);
    return id;
}

void AudioRecorder::stopEffect(unsigned id) { record("stop", "", false, id); }

void AudioRecorder::stopAllEffects() { record("stopAll"); }

void AudioRecorder::setEffectsVolume(float volume) {
    if (ended_) return;
    effectsVolume_ = volume;
    record("effectsVolume", "", false, 0, volume);
}

void AudioRecorder::pauseAll() { record("pause"); }

void AudioRecorder::resumeAll() { record("resume"); }

void AudioRecorder::end() {
    ended_ = true;
    std::FILE* log = log_;
    log_ = nullptr;
    if (log && std::fclose(log) != 0) failLog();
}

std::vector<std::string> AudioRecorder::effectsSinceCheck() const {
    std::vector<std::string> files;
    for (size_t i = checked_; i < calls_.size(); ++i)
        if (calls_[i].op == "effect") files.push_back(calls_[i].file);
    return files;
}

bool AudioRecorder::checkEffect(const std::string& file) {
    bool found = false;
    for (const std::string& f : effectsSinceCheck()) found = found || f == file;
    checked_ = calls_.size();
    return found;
}

}  // namespace gw
