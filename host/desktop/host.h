// The glitter program behind main(): picks the desktop window or the headless runner.
#pragma once
#include "host/desktop/options.h"

// Runs the game as the options say and returns the process exit code.
int runGlitter(HostOptions opts);
