// The game in a desktop window: SDL2 events in, the director's frames out, at 60 frames a second.
#pragma once
#include "host/desktop/options.h"

// Opens the window, launches the game and runs until the window closes. Returns the exit code.
int runDesktop(const HostOptions& opts);
