// The headless run's own signal handlers.
#include "host/desktop/stop_signals.h"

#include <SDL.h>

#include <csignal>

namespace {

// The signal that asked the run to stop (SIGTERM, SIGINT), 0 while none has.
volatile std::sig_atomic_t gStopSignal = 0;

void onStopSignal(int sig) { gStopSignal = sig; }

}  // namespace

// Installed first thing in a headless run, and SDL told to leave them alone: its own handlers would
// turn these signals into a quit event nobody polls headless. Ours end the run between frames;
// interrupted system calls resume, so no read or write of the settings fails for a signal.
void installStopHandlers() {
    struct sigaction sa {};
    sa.sa_handler = &onStopSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

int headlessStopSignal() { return gStopSignal; }
