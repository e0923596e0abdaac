// The game's shared run-time state: screen adaptation values and the few globals scenes share.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"

// --- screen adaptation (written once by the launch computation) ---
extern gw::Size CurscreenSize;
extern gw::Size deviceResolutionSize;
extern gw::Size screenSize;
extern float designResolutionScale;
extern float deviceResolutionScale;
extern gw::Size ViewResolutionSize;
extern float GameLayerPositionX;
extern float GameLayerPositionY;
extern float LongdeviceScaleYDiff;
extern float LongdeviceScaleXDiff;

// --- game globals ---
extern bool isMusicOn;
extern bool isSoundOn;
extern const char* HostActivityClassPath;
extern bool IscomeFromMS;
extern int scroll_percentage_store;
extern bool isFirstTime;
extern bool Reward_Success;
extern int ViewNumber;
extern int WhichShapSelect;
extern unsigned BlushColorMaintain[10];

// Puts every global back to its value before launch (tests, and a fresh application object).
void resetGlobals();
// name -> JSON value text, for the runner's dump and `expect global`.
std::vector<std::pair<std::string, std::string>> globalsForDump();

// --- placement helpers (design canvas 640 x 1136) ---
float DesignX(float x);
float DesignY(float y);
float ArtScale();
float ViewX(float x);
float ViewY(float y);

// The launch computation of the adaptation globals from a window size in pixels.
// Also configures the director's design resolution and policy.
void ComputeScreenAdaptation(gw::Size windowPixels);
