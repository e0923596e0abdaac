// How the host was started: the choices the desktop and headless hosts pass to the game.
#pragma once
#include <string>

struct HostConfig {
    // Ad plugin behaviour: "sim" (simulated ads), "none" (no plugin), "fail" (every load fails).
    std::string ads = "sim";
    bool headless = false;
    // Seconds until the simulated banner arrives, its height in pixels, how long an interstitial stays up.
    double bannerDelay = 1.0;
    int bannerHeight = 100;
    double interstitialSeconds = 2.0;
    // Open a making level directly (0: normal launch from the splash screen).
    int level = 0;
    int blushStep = 1;
};

HostConfig& hostConfig();
