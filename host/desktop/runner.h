// The headless runner: fixed 1/60 s frames, play scripts fed through the real touch path, expectations.
#pragma once
#include <functional>
#include <string>

#include "host/desktop/options.h"
#include "host/desktop/script.h"

namespace gw {
class AudioRecorder;
}
class HostLog;
class OffscreenView;

// Exit codes of a headless run.
enum RunResult : int { kRunOk = 0, kRunExpectFailed = 1, kRunSyntaxError = 2, kRunOutputFailed = 3 };

// The signal (SIGTERM, SIGINT) that asked this headless run to stop, 0 if none: the run ends between
// frames and exits with 128 + the signal's number.
int headlessStopSignal();

class ScriptRunner {
public:
    struct Context {
        gw::AudioRecorder* audio = nullptr;
        HostLog* hostLog = nullptr;
        OffscreenView* view = nullptr;
        bool renderEveryFrame = false;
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

private:
    // False (message printed) when a named point has no visible node.
    bool resolve(const ScriptCommand& c, const ScriptPoint& p, float& x, float& y);
    bool execute(const ScriptCommand& c);
    // Whether the expectation holds; found receives what was there.
    bool check(const ScriptCommand& c, std::string& expected, std::string& found);
    void touch(int phase, float canvasX, float canvasY);
    void fail(const ScriptCommand& c, const std::string& message);

    Context ctx_;
    std::string name_;
    bool outputFailed_ = false;
};

// The whole headless mode: set-up, launch, then the script, --seconds or the benchmark. Returns the exit code.
int runHeadless(const HostOptions& opts);

// A preference value as `expect pref` compares it: bool as true/false, int, float within 1e-4, string.
bool prefMatches(const std::string& key, const std::string& expected, std::string& found);
// A game global (JSON text) against an expected value: numbers within 1e-4, strings with or without quotes.
bool globalMatches(const std::string& json, const std::string& expected);
