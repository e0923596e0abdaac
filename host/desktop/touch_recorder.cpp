// Recording of played sessions as runner scripts. Timing is kept in whole frames of 1/60 s, the runner's
// step; moves within one frame collapse into the last one and moves under half a unit are dropped.
#include "host/desktop/touch_recorder.h"

#include <cmath>
#include <cstdio>

#include "app/HostConfig.h"
#include "host/desktop/output_file.h"

namespace {

constexpr double kFrame = 1.0 / 60;

std::string pointText(gw::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

}  // namespace

std::string replayFlags(const HostOptions& o, int width, int height) {
    std::string f = " --window " + std::to_string(width) + "x" + std::to_string(height) + " --seed " +
                    std::to_string(o.seed.value_or(0)) + " --ads " + adsMode(o);
    if (o.level) f += " --level " + std::to_string(o.level);
    if (o.blushStep) f += " --blush-step " + std::to_string(*o.blushStep);
    if (o.offline) f += " --offline";
    f += " --dialogs show --parental-gate ";
    f += o.parentalGate.value_or(kParentalGateByDefault) ? "on" : "off";
    return f;
}

TouchRecorder::TouchRecorder(std::string path, std::string headerFlags)
    : path_(std::move(path)), header_(std::move(headerFlags)) {}

void TouchRecorder::add(double t, const std::string& command, bool framed) {
    long frames = std::lround((t - replayTime_) / kFrame);
    if (frames > 0) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "wait %.4g", static_cast<double>(frames) * kFrame);
        lines_.push_back(buf);
        replayTime_ += static_cast<double>(frames) * kFrame;
    }
    lines_.push_back(command);
    if (framed) replayTime_ += kFrame;
    lastMoveTime_ = -1;
}

void TouchRecorder::down(double t, gw::Vec2 p) {
    add(t, "down " + pointText(p), true);
    lastPoint_ = p;
}

void TouchRecorder::move(double t, gw::Vec2 p) {
    if (lastMoveTime_ >= 0 && std::fabs(t - lastMoveTime_) < kFrame / 2) {
        // Several moves in one frame: only where the finger ended up matters.
        lines_.back() = "move " + pointText(p);
        lastPoint_ = p;
        return;
    }
    if (lastPoint_.distance(p) < 0.5f) return;
    add(t, "move " + pointText(p), true);
    lastMoveTime_ = t;
    lastPoint_ = p;
}

void TouchRecorder::up(double t, gw::Vec2 p) { add(t, "up " + pointText(p), true); }

void TouchRecorder::keyBack(double t) { add(t, "key back", true); }

void TouchRecorder::background(double t) { add(t, "background", false); }

void TouchRecorder::foreground(double t) { add(t, "foreground", false); }

std::string TouchRecorder::text() const {
    std::string out =
        "#!" + header_ + "\n# A session recorded with glitter --record; replay with --headless --script.\n";
    for (const auto& l : lines_) out += l + "\n";
    return out;
}

bool TouchRecorder::flush(std::string& error) const { return writeOutputFile(path_, text(), error); }
