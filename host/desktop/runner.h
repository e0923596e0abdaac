// The headless runner: fixed 1/60 s frames, play scripts fed through the real touch path, expectations.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/desktop/options.h"
#include "host/desktop/script.h"
#include "host/desktop/stop_signals.h"

namespace gw {
class AudioRecorder;
}
class HostLog;
class OffscreenView;

// Exit codes of a headless run.
enum RunResult : int { kRunOk = 0, kRunExpectFailed = 1, kRunSyntaxError = 2, kRunOutputFailed = 3, kRunSoakFault = 4 };

class ScriptRunner {
public:
    struct Context {
        gw::AudioRecorder* audio = nullptr;
        HostLog* hostLog = nullptr;
        OffscreenView* view = nullptr;
        bool renderEveryFrame = false;
        // GLITTER_FRAME_LOG: a line a frame goes here, and frames are paced at 60 a second (null: neither).
        std::FILE* frameLog = nullptr;
        std::string outputDir;                // where screenshots with a relative path go
        std::function<bool()> quitRequested;  // the game asked to quit (exit dialog answered yes)
    };
    ScriptRunner(Context ctx, std::string scriptName) : ctx_(std::move(ctx)), name_(std::move(scriptName)) {}

    // Runs the commands in order. kRunOk when every expect held (or the game quit),
    // kRunExpectFailed at the first failure, kRunOutputFailed when a dump or screenshot could not be written.
    int run(const Script& script);
    // One frame: 1/60 s of game time while the director animates (none in the background).
    void frame();
    void frames(int n);
    // The game asked to quit, or a signal asked the run to stop.
    bool quit() const { return headlessStopSignal() || (ctx_.quitRequested && ctx_.quitRequested()); }
    // One command; false (message printed) when an expectation failed or a named point found no node.
    bool execute(const ScriptCommand& c);

private:
    // False (message printed) when a named point has no visible node.
    bool resolve(const ScriptCommand& c, const ScriptPoint& p, float& x, float& y);
    // Whether the expectation holds; found receives what was there.
    bool check(const ScriptCommand& c, std::string& expected, std::string& found);
    void touch(int finger, int phase, float canvasX, float canvasY);
    void fail(const ScriptCommand& c, const std::string& message);

    // A drawn frame of the whole window, rows from the top.
    struct Frame {
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
    };
    // Draws the running scene and reads it back; false (with error) when nothing can be drawn.
    bool drawFrame(Frame& out, std::string& error);
    bool checkPixels(const ScriptCommand& c, std::string& expected, std::string& found);

    Context ctx_;
    std::string name_;
    bool outputFailed_ = false;
    std::map<std::string, Frame> snapshots_;
    std::chrono::steady_clock::time_point nextFrame_;  // when a paced frame (frame log) may start
};

// Two colours are alike when no channel is apart by more than this (of 255).
constexpr int kPixelTolerance = 24;
// A square of window pixels, [x0, x1) x [y0, y1), in frames of width x height RGBA pixels (rows from the top).
struct PixelSquare {
    int x0, y0, x1, y1;
};
// The share (0..1) of the square's pixels that are not alike in frames a and b.
float differingShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height,
                     PixelSquare square);
// Whether any pixel of the square is alike to rgb.
bool showsColour(const std::vector<uint8_t>& frame, int width, int height, PixelSquare square, const uint8_t rgb[3]);

// A preference value as `expect pref` compares it: bool as true/false, int, float within 1e-4, string.
bool prefMatches(const std::string& key, const std::string& expected, std::string& found);
// A game global (JSON text) against an expected value: numbers within 1e-4, strings with or without quotes.
bool globalMatches(const std::string& json, const std::string& expected);
