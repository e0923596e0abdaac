// The headless mode: the game set up without a window or audio device (offscreen video, the audio
// recorder, the traced host services, preferences of the run's own unless --prefs), then what the run
// does: the benchmark, a soak, a play script or some seconds of game time.
#include "host/desktop/headless.h"

#include <SDL.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/audio.h"
#include "engine/headless/headless_audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/sdl/sdl_renderer.h"
#include "host/desktop/bench.h"
#include "host/desktop/host_log.h"
#include "host/desktop/host_services.h"
#include "host/desktop/host_setup.h"
#include "host/desktop/offscreen_view.h"
#include "host/desktop/output_file.h"
#include "host/desktop/runner.h"
#include "host/desktop/scratch_folder.h"
#include "host/desktop/soak.h"
#include "host/desktop/stop_signals.h"

int runHeadless(HostOptions opts) {
    // First of all: a signal at any moment from here on ends the run with its exit code.
    installStopHandlers();
    Script script;
    if (!opts.script.empty()) {
        std::ifstream in(opts.script, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ScriptError err;
        if (!in || !parseScript(text.str(), script, err)) {
            std::fprintf(stderr, "%s:%d: %s\n", opts.script.c_str(), err.line,
                         in ? err.message.c_str() : "cannot read the script");
            return kRunSyntaxError;
        }
    }

    // The player's own settings are never a headless run's: without --prefs it gets a folder of its own.
    std::optional<ScratchFolder> scratchPrefs;
    if (opts.prefsDir.empty()) {
        scratchPrefs.emplace("glitter-prefs");
        if (scratchPrefs->path().empty()) {
            std::fprintf(stderr, "glitter: cannot make a folder for this run's preferences: %s; give --prefs DIR\n",
                         std::strerror(errno));
            return kRunOutputFailed;
        }
        opts.prefsDir = scratchPrefs->path();
        gw::logDebug("runner", "fresh preferences in %s, removed at exit (--prefs DIR keeps them)",
                     opts.prefsDir.c_str());
    }

    // The offscreen driver needs no display; GL still works on it through Mesa's EGL.
    gw::sdlInitVideoOffscreen();
    // GLITTER_FRAME_LOG=FILE: one line per frame with the wall time its update and its drawing took,
    // for finding the frames that run long (entering a scene, say). Never read by the game.
    std::FILE* frameLog = nullptr;
    if (const char* path = std::getenv("GLITTER_FRAME_LOG")) {
        frameLog = std::fopen(path, "w");
        if (frameLog) std::fprintf(frameLog, "frame\ttime\tscene\tupdate_ms\tdraw_ms\n");
    }
    auto recorder = std::make_unique<gw::AudioRecorder>(opts.audioLog);
    gw::AudioRecorder* audio = recorder.get();
    gw::setAudioEngine(std::move(recorder));
    prepareGame(opts);
    HostLog hostLog(opts.hostLog);
    hostLog.install();
    bool quitRequested = false;
    auto quit = [&quitRequested] { quitRequested = true; };
    if (opts.showDialogs)
        setHostServices(createDialogHostServices(!opts.offline, quit, nullptr));
    else
        setHostServices(createRecordedHostServices(!opts.offline, opts.exitAnswerYes, quit));
    // Pages are not opened headless; openURL still traces every address.
    gw::setOpenURLHandler(nullptr);
    // The window, and with it the GL driver, stays until the process ends: unloading Mesa's driver
    // leaves its own allocations unreachable, and the sanitizer build would report them as our leaks.
    // It is drawn only when a frame is wanted; the game sees its viewport from the start, like the desktop.
    static OffscreenView* const view = new OffscreenView(opts.windowWidth, opts.windowHeight);
    const GameViewport& viewport = view->viewport();
    launchGame({static_cast<float>(viewport.width), static_cast<float>(viewport.height)});

    int result = kRunOk;
    if (opts.bench) {
        result = runBenchmark(opts, *view);
    } else {
        ScriptRunner::Context ctx;
        ctx.audio = audio;
        ctx.hostLog = &hostLog;
        ctx.view = view;
        ctx.renderEveryFrame = opts.render;
        ctx.frameLog = frameLog;
        ctx.outputDir = opts.outputDir;
        ctx.quitRequested = [&] { return quitRequested; };
        ScriptRunner runner(ctx, opts.script);
        if (opts.soakEvents > 0)
            result = runSoak(opts, runner);
        else if (opts.script.empty())
            runner.frames(static_cast<int>(std::lround(opts.seconds * 60)));
        else
            result = runner.run(script);
        if (!opts.screenshot.empty() && !headlessStopSignal()) {
            std::string error, path = screenshotPath(opts.outputDir, opts.screenshot);
            if (!view->screenshot(path, error)) {
                std::fprintf(stderr, "glitter: screenshot %s: %s\n", path.c_str(), error.c_str());
                if (result == kRunOk) result = kRunOutputFailed;
            }
        }
    }
    shutdownGame();
    gw::audio().end();
    // A log that was asked for and cannot be written fails the run like a dump or a screenshot; the
    // audio log's last lines and its close come with the shutdown.
    bool logFailed = audio->logFailed() || hostLog.failed();
    if (logFailed && result == kRunOk) result = kRunOutputFailed;
    setHostServices(nullptr);
    if (frameLog) std::fclose(frameLog);
    // Stopped by a signal: the shell's convention, 128 + the signal's number.
    if (int sig = headlessStopSignal()) return 128 + sig;
    return result;
}
