// How the host was started: the choices the desktop and headless hosts pass to the game.
#pragma once
#include <string>

// Whether the build puts the grown-up check in front of the title's ways out of the game unless the
// command line says otherwise (the Android build turns it on, see GW_PARENTAL_GATE in CMakeLists.txt).
constexpr bool kParentalGateByDefault = GW_PARENTAL_GATE_DEFAULT != 0;

struct HostConfig {
    // Ad plugin behaviour: "sim" (simulated ads), "none" (no plugin), "fail" (every load fails).
    std::string ads = "sim";
    bool headless = false;
    // Seconds of game time a simulated ad takes to load (the banner then comes half a second into the
    // title screen), the banner's height in pixels, how long a simulated interstitial stays up untouched.
    double bannerDelay = 1.5;
    int bannerHeight = 100;
    double interstitialSeconds = 2.0;
    // Open a making level directly (0: normal launch from the splash screen).
    int level = 0;
    int blushStep = 1;
    bool parentalGate = kParentalGateByDefault;
};

HostConfig& hostConfig();
