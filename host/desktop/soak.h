// The soak: seeded random play through the runner's own touch path, written down as a play script while
// it runs, so that any run that goes wrong replays alone with --script.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/desktop/options.h"
#include "host/desktop/runner.h"

// Plays opts.soakEvents random events (taps, drags, long presses, fast moves, a second finger, Back,
// background and foreground), aimed mostly at the visible nodes of the scene, and watches for a stuck
// game (input off outside a fade, a scene that should move on by itself and does not, an input lock
// that never ends) and for a hang (one event taking too long on the wall clock). Every command is
// appended to opts.soakScript before it runs. Prints "soak: N events, M faults" and returns kRunOk or
// kRunSoakFault.
int runSoak(const HostOptions& opts, ScriptRunner& runner);

// The "#!" line that starts a soak's script: the flags a replay needs to start the same way.
std::string soakHeader(const HostOptions& opts);

// Watches the game between commands for states it cannot leave by itself, in game time: touch input
// off for over 5 s while no fade runs, a fade running over 5 s, the splash or loading screen still
// showing after 30 s, the input lock (the running scene's node "Background" running an action) held
// for over 60 s without a break, and (eventDone) the game still in the background after an event.
class StuckWatch {
public:
    // Empty while all is well, else what is stuck.
    std::string check(bool eventDone);
    // The scene classes seen so far, in the order they first showed.
    const std::vector<std::string>& visited() const { return visited_; }

private:
    // Tracks since when `on` has held; the whole seconds once that exceeds limit.
    static std::optional<int> over(double& since, bool on, double now, double limit);

    double inputOff_ = -1, fade_ = -1, locked_ = -1;
    std::string sceneClass_;
    double sceneSince_ = 0;
    std::vector<std::string> visited_;
};
