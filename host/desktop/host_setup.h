// Start-up steps that the window and the headless runner share, in the order the game expects them.
#pragma once
#include <string>

#include "engine/geometry.h"
#include "host/desktop/options.h"

// The folder of the running executable (from /proc/self/exe); empty if unknown.
std::string executableDir();
// Fills what the flags left open: window size, asset and output folders, seed (headless 1, desktop the
// clock).
void applyModeDefaults(HostOptions& opts);
// Seeds rand() and the engine's random engine, opens the preferences, points the texture cache at
// the assets and hands the launch choices to the game (hostConfig()).
void prepareGame(const HostOptions& opts);
// Creates the application object the way the native entry point does and lets it ask for its
// rendering-context attributes (applied to the GL context of windows created after this call).
void createApplication();
// Runs the launch handler for a view of windowPixels (creating the application object first if needed).
void launchGame(gw::Size windowPixels);
// Ends the running scene and drops every texture (before the renderer and SDL go away).
void shutdownGame();
