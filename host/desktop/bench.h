// The benchmark of `--headless --bench`: build, update and render cost of every scene the game can build.
#pragma once
#include "host/desktop/options.h"

class OffscreenView;

// Prints one table row per scene (or only level opts.level); never fails on time. Returns 0.
int runBenchmark(const HostOptions& opts, OffscreenView& view);
