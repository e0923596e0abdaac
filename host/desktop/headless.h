// The headless mode's entry: set-up, launch, then the benchmark, a soak, the script or --seconds.
#pragma once
#include "host/desktop/options.h"

// Runs the whole headless mode and returns the exit code (see RunResult in host/desktop/runner.h).
int runHeadless(HostOptions opts);
