// The simulated ad plugin of the desktop and headless hosts: a labelled test banner, a test
// interstitial that covers the screen until it is closed, a rewarded placement and failures on demand.
#pragma once
#include <memory>

#include "app/HostConfig.h"
#include "bridge/AdPlugin.h"

// Loads take config.bannerDelay seconds of game time and the banner is config.bannerHeight pixels high;
// with config.ads == "fail" every load fails. A full-screen ad closes when it is tapped or on its own
// after config.interstitialSeconds, on the desktop and headless alike. Its timers and pictures live in a
// node tree ("AdOverlay") under the director's overlay, which the director ticks and draws above every scene. Every
// call and every callback is traced ("admob.cache", "admob.onAdReceived", ...).
std::unique_ptr<AdPlugin> createSimAdPlugin(const HostConfig& config);
