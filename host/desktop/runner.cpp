// Headless runs: each frame is exactly 1/60 s of game time, every touch goes through the dispatcher as a
// real one would, and every touch or key command runs one frame after delivering its event.
#include "host/desktop/runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "host/desktop/host_log.h"
#include "host/desktop/json_number.h"
#include "host/desktop/offscreen_view.h"
#include "host/desktop/output_file.h"
#include "host/desktop/scene_dump.h"
#include "host/desktop/scene_probe.h"
#include "root/AppDelegate.h"

namespace {

constexpr float kFrame = 1.f / 60;
enum TouchPhase { kDown, kMove, kUp };

double msBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

std::string joinList(const std::vector<std::string>& items) {
    if (items.empty()) return "nothing";
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

}  // namespace

bool prefMatches(const std::string& key, const std::string& expected, std::string& found) {
    const auto& values = gw::Preferences::instance().values();
    auto it = values.find(key);
    if (it == values.end()) {
        found = "no such key";
        return false;
    }
    const gw::Preferences::Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) {
        found = *b ? "true" : "false";
        return found == expected;
    }
    if (auto* i = std::get_if<int>(&v)) {
        found = std::to_string(*i);
        return found == expected;
    }
    if (auto* f = std::get_if<float>(&v)) {
        found = jsonNumber(*f);
        double e = 0;
        return toNumber(expected, e) && std::fabs(*f - e) <= 1e-4;
    }
    found = std::get<std::string>(v);
    return found == expected;
}

namespace {

bool alike(const uint8_t* a, const uint8_t* b, int channels) {
    for (int ch = 0; ch < channels; ++ch)
        if (std::abs(int(a[ch]) - int(b[ch])) > kPixelTolerance) return false;
    return true;
}

PixelSquare cut(PixelSquare s, int width, int height) {
    return {std::max(s.x0, 0), std::max(s.y0, 0), std::min(s.x1, width), std::min(s.y1, height)};
}

}  // namespace

float differingShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height,
                     PixelSquare square) {
    PixelSquare s = cut(square, width, height);
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return 0;
    int differing = 0;
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            size_t at = (static_cast<size_t>(y) * width + x) * 4;
            if (!alike(&a[at], &b[at], 4)) ++differing;
        }
    }
    return static_cast<float>(differing) / static_cast<float>((s.x1 - s.x0) * (s.y1 - s.y0));
}

bool showsColour(const std::vector<uint8_t>& frame, int width, int height, PixelSquare square, const uint8_t rgb[3]) {
    PixelSquare s = cut(square, width, height);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            if (alike(&frame[(static_cast<size_t>(y) * width + x) * 4], rgb, 3)) return true;
    return false;
}

bool globalMatches(const std::string& json, const std::string& expected) {
    double f = 0, e = 0;
    if (toNumber(json, f) && toNumber(expected, e)) return std::fabs(f - e) <= 1e-4;
    if (json == expected) return true;
    auto squeeze = [](std::string s) {
        std::string out;
        for (char c : s)
            if (c != ' ') out += c;
        return out;
    };
    if (squeeze(json) == squeeze(expected)) return true;
    // A string global may be written without its quotes.
    return json.size() >= 2 && json.front() == '"' && json.back() == '"' && json.substr(1, json.size() - 2) == expected;
}

bool ScriptRunner::drawFrame(Frame& out, std::string& error) {
    if (!ctx_.view) {
        error = "no view";
        return false;
    }
    return ctx_.view->drawAndRead(out.rgba, out.width, out.height, error);
}

bool ScriptRunner::checkPixels(const ScriptCommand& c, std::string& expected, std::string& found) {
    char radius[32];
    std::snprintf(radius, sizeof radius, "%g", c.radius);
    bool byColour = c.property == "show" || c.property == "lack";
    expected = "pixels within " + std::string(radius) + " of the point " + c.property + " " +
               (byColour ? "#" : "snapshot ") + shownText(c.subject);
    const Frame* then = nullptr;
    if (!byColour) {
        auto it = snapshots_.find(c.subject);
        if (it == snapshots_.end()) {
            found = "no snapshot named '" + shownText(c.subject) + "'";
            return false;
        }
        then = &it->second;
    }
    float x = 0, y = 0;
    if (!resolve(c, c.a, x, y)) {
        found = "no point";
        return false;
    }
    Frame now;
    if (!drawFrame(now, found)) return false;
    gw::Scene* scene = probedScene();
    gw::Vec2 a = canvasToView({x - c.radius, y - c.radius}, scene);
    gw::Vec2 b = canvasToView({x + c.radius, y + c.radius}, scene);
    // View pixels are the game viewport's; the frame is the whole window, bars included.
    const GameViewport& port = ctx_.view->viewport();
    PixelSquare square{static_cast<int>(std::floor(std::min(a.x, b.x))) + port.x,
                       static_cast<int>(std::floor(std::min(a.y, b.y))) + port.y,
                       static_cast<int>(std::ceil(std::max(a.x, b.x))) + port.x,
                       static_cast<int>(std::ceil(std::max(a.y, b.y))) + port.y};
    if (square.x1 <= 0 || square.y1 <= 0 || square.x0 >= now.width || square.y0 >= now.height) {
        found = "a square outside the frame";
        return false;
    }
    if (byColour) {
        unsigned long v = std::strtoul(c.subject.c_str(), nullptr, 16);
        const uint8_t rgb[3] = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        bool shows = showsColour(now.rgba, now.width, now.height, square, rgb);
        found = shows ? "the colour there" : "no such colour";
        return shows == (c.property == "show");
    }
    if (now.width != then->width || now.height != then->height) {
        found = "frames of different sizes";
        return false;
    }
    // "differ" when at least half of the square changed, "same" otherwise: a sparkle drifting through or
    // anti-aliased edges do not tip the balance.
    float share = differingShare(now.rgba, then->rgba, now.width, now.height, square);
    found = std::to_string(static_cast<int>(std::lround(share * 100))) + "% of it differs";
    return (share >= 0.5f) == (c.property == "differ");
}

void ScriptRunner::frame() {
    gw::Director& d = gw::Director::instance();
    if (!d.isAnimating()) return;
    auto t0 = std::chrono::steady_clock::now();
    d.tick(kFrame);
    auto t1 = std::chrono::steady_clock::now();
    if (ctx_.renderEveryFrame && ctx_.view) {
        if (gw::Renderer* r = ctx_.view->renderer()) d.draw(*r);
    }
    if (ctx_.frameLog) {
        if (ctx_.renderEveryFrame && ctx_.view) ctx_.view->finishDrawing();
        auto t2 = std::chrono::steady_clock::now();
        gw::Scene* scene = d.runningScene();
        std::fprintf(ctx_.frameLog, "%lld\t%.4f\t%s\t%.3f\t%.3f\n", static_cast<long long>(d.frameCount()),
                     d.totalTime(), scene ? scene->className().c_str() : "-", msBetween(t0, t1), msBetween(t1, t2));
        // Paced like a 60 Hz display: what decodes and uploads ahead on other threads gets the wall time
        // it has in the game, instead of a run that goes as fast as it can.
        nextFrame_ = std::max(nextFrame_ + std::chrono::microseconds(16667), t0);
        std::this_thread::sleep_until(nextFrame_);
    }
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && !quit(); ++i) frame();
}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& message) {
    std::fprintf(stderr, "%s:%d: %s\n", name_.c_str(), c.line, message.c_str());
}

bool ScriptRunner::resolve(const ScriptCommand& c, const ScriptPoint& p, float& x, float& y) {
    if (!p.named) {
        x = p.x;
        y = p.y;
        return true;
    }
    gw::Scene* scene = probedScene();
    gw::Node* n = scene ? findNode(scene, p.name, true) : nullptr;
    if (!n) {
        fail(c, "error: no visible node named '" + shownText(p.name) + "'");
        return false;
    }
    gw::Vec2 at = touchPointOf(n, {p.x, p.y}, scene);
    x = at.x;
    y = at.y;
    return true;
}

void ScriptRunner::touch(int finger, int phase, float cx, float cy) {
    gw::Vec2 view = canvasToView({cx, cy}, probedScene());
    auto& events = gw::Director::instance().dispatcher();
    if (phase == kDown) events.touchBegan(finger, view);
    if (phase == kMove) events.touchMoved(finger, view);
    if (phase == kUp) events.touchEnded(finger, view);
    frame();
}

bool ScriptRunner::check(const ScriptCommand& c, std::string& expected, std::string& found) {
    gw::Scene* scene = probedScene();
    switch (c.expect) {
        case ExpectKind::Scene: {
            // During a fade the scene meant is the incoming one; the outgoing one is named too, so that
            // a failure says where the game stood.
            expected = "scene " + shownText(c.subject);
            found = scene ? scene->className() : "no scene";
            const bool holds = found == c.subject;
            auto* fade = dynamic_cast<gw::TransitionFade*>(gw::Director::instance().runningScene());
            if (fade && fade->outgoing() && fade->incoming())
                found += " (fading in over " + fade->outgoing()->className() + ")";
            return holds;
        }
        case ExpectKind::Node: {
            expected = "node " + shownText(c.subject) + " " + c.property + " " + shownText(c.value);
            gw::Node* n = scene ? findNode(scene, c.subject, false) : nullptr;
            if (!n) {
                found = "no node named '" + shownText(c.subject) + "'";
                return false;
            }
            found = nodeProperty(n, c.property);
            return propertyMatches(c.property, found, c.value);
        }
        case ExpectKind::Sound:
        case ExpectKind::NoSound: {
            bool wantSound = c.expect == ExpectKind::Sound;
            expected = (wantSound ? "sound " : "no sound ") + shownText(c.subject);
            if (!ctx_.audio) {
                found = "no audio recorder";
                return false;
            }
            std::vector<std::string> since = ctx_.audio->effectsSinceCheck();
            found = "effects " + joinList(since);
            if (wantSound) return ctx_.audio->checkEffect(c.subject);
            for (const auto& f : since)
                if (f == c.subject) return false;
            return true;
        }
        case ExpectKind::Pref:
            expected = "pref " + shownText(c.subject) + " " + shownText(c.value);
            return prefMatches(c.subject, c.value, found);
        case ExpectKind::Global: {
            expected = "global " + shownText(c.subject) + " " + shownText(c.value);
            for (const auto& [name, json] : globalsForDump()) {
                if (name != c.subject) continue;
                found = json;
                return globalMatches(json, c.value);
            }
            found = "no global named '" + shownText(c.subject) + "'";
            return false;
        }
        case ExpectKind::Pixels:
            return checkPixels(c, expected, found);
        case ExpectKind::Call:
        case ExpectKind::NoCall: {
            bool wantCall = c.expect == ExpectKind::Call;
            expected = (wantCall ? "call " : "no call ") + shownText(c.subject);
            if (!ctx_.hostLog) {
                found = "no host log";
                return false;
            }
            std::vector<std::string> since = ctx_.hostLog->callsSinceCheck();
            found = "calls " + joinList(since);
            if (wantCall) return ctx_.hostLog->checkCall(c.subject);
            // Like nosound: looks at the same period without starting a new one.
            for (const auto& name : since)
                if (name == c.subject) return false;
            return true;
        }
    }
    return false;
}

bool ScriptRunner::execute(const ScriptCommand& c) {
    auto& events = gw::Director::instance().dispatcher();
    float x = 0, y = 0, x2 = 0, y2 = 0;
    switch (c.op) {
        case ScriptOp::Wait:
            frames(c.frames);
            return true;
        case ScriptOp::WaitFade: {
            // A picture for review is taken once the scenes have handed over; a fade that never ends
            // is a fault of the game, told like a failed expectation.
            constexpr int kLongestFade = 30 * 60;  // frames
            for (int i = 0; i < kLongestFade && fadeRunning(); ++i) frame();
            if (!fadeRunning()) return true;
            fail(c, "expect failed: the fade to end within 30 s, found it still running");
            return false;
        }
        case ScriptOp::Down:
        case ScriptOp::Move:
        case ScriptOp::Up:
            if (!resolve(c, c.a, x, y)) return false;
            touch(c.finger, c.op == ScriptOp::Down ? kDown : c.op == ScriptOp::Move ? kMove : kUp, x, y);
            return true;
        case ScriptOp::Tap:
            if (!resolve(c, c.a, x, y)) return false;
            touch(c.finger, kDown, x, y);
            if (!quit()) touch(c.finger, kUp, x, y);
            return true;
        case ScriptOp::Drag:
            // Both ends are found before the finger moves: a dragged node must not pull its target along.
            if (!resolve(c, c.a, x, y) || !resolve(c, c.b, x2, y2)) return false;
            touch(c.finger, kDown, x, y);
            for (int k = 1; k <= c.moves && !quit(); ++k) {
                float f = static_cast<float>(k) / static_cast<float>(c.moves);
                touch(c.finger, kMove, x + (x2 - x) * f, y + (y2 - y) * f);
            }
            if (!quit()) touch(c.finger, kUp, x2, y2);
            return true;
        case ScriptOp::KeyBack:
            events.keyPressed(gw::KeyCode::Back);
            events.keyReleased(gw::KeyCode::Back);
            frame();
            return true;
        case ScriptOp::Background:
            if (application()) application()->applicationDidEnterBackground();
            return true;
        case ScriptOp::Foreground:
            if (application()) application()->applicationWillEnterForeground();
            return true;
        case ScriptOp::Dump: {
            gw::Director& d = gw::Director::instance();
            std::string error;
            if (!writeOutputFile(c.path, sceneDumpJson(probedScene(), d.totalTime(), globalsForDump(), d.overlay()),
                                 error)) {
                fail(c, "error: cannot write the dump " + shownText(c.path) + ": " + error);
                outputFailed_ = true;
            }
            return true;
        }
        case ScriptOp::Screenshot: {
            std::string error;
            std::string path = screenshotPath(ctx_.outputDir, c.path);
            if (!ctx_.view || !ctx_.view->screenshot(path, error)) {
                fail(c, "error: screenshot " + shownText(path) + ": " + (ctx_.view ? error : "no view"));
                outputFailed_ = true;
            }
            return true;
        }
        case ScriptOp::Snapshot: {
            std::string error;
            if (!drawFrame(snapshots_[c.subject], error)) {
                fail(c, "error: snapshot " + shownText(c.subject) + ": " + error);
                return false;
            }
            return true;
        }
        case ScriptOp::Expect: {
            std::string expected, found;
            if (check(c, expected, found)) return true;
            fail(c, "expect failed: " + expected + ", found " + found);
            return false;
        }
    }
    return true;
}

int ScriptRunner::run(const Script& script) {
    for (const ScriptCommand& c : script.commands) {
        if (quit()) return kRunOk;
        if (!execute(c)) return kRunExpectFailed;
    }
    return outputFailed_ ? kRunOutputFailed : kRunOk;
}
