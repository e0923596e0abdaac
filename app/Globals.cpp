// The game's shared run-time state, the launch computation of the screen adaptation and the placement
// helpers every scene uses.
#include "app/Globals.h"

#include <cstdio>

#include "app/AdSchedule.h"
#include "engine/director.h"

namespace {
// The design canvas handed to the engine, the same in both orientations (design units).
const gw::Size designResolutionSize{640, 1136};
// Extra room (design units) beyond which a screen counts as long and edge buttons move outwards.
constexpr float kLongScreenMargin = 35;
constexpr float kLongScreenOffset = 35;
}  // namespace

// Start values: the values before launch (resetGlobals() restores the same).
gw::Size CurscreenSize{0, 0};
gw::Size deviceResolutionSize{640, 1136};
gw::Size screenSize{0, 0};
float designResolutionScale = 0;
float deviceResolutionScale = 0;
gw::Size ViewResolutionSize{640, 1136};
float GameLayerPositionX = 0;
float GameLayerPositionY = 0;
float LongdeviceScaleYDiff = 0;
float LongdeviceScaleXDiff = 0;

bool isMusicOn = true;
bool isSoundOn = true;
const char* HostActivityClassPath = GW_HOST_ACTIVITY;
bool IscomeFromMS = false;
int scroll_percentage_store = 0;
bool isFirstTime = false;
bool Reward_Success = false;
int ViewNumber = 1;
int WhichShapSelect = 1;
unsigned BlushColorMaintain[10] = {};

void resetGlobals() {
    CurscreenSize = {0, 0};
    deviceResolutionSize = {640, 1136};
    screenSize = {0, 0};
    designResolutionScale = 0;
    deviceResolutionScale = 0;
    ViewResolutionSize = {640, 1136};
    GameLayerPositionX = 0;
    GameLayerPositionY = 0;
    LongdeviceScaleYDiff = 0;
    LongdeviceScaleXDiff = 0;
    isMusicOn = true;
    isSoundOn = true;
    IscomeFromMS = false;
    scroll_percentage_store = 0;
    isFirstTime = false;
    adSchedule() = AdSchedule{};
    Reward_Success = false;
    ViewNumber = 1;
    WhichShapSelect = 1;
    for (unsigned& c : BlushColorMaintain) c = 0;
}

namespace {
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}
std::string boolean(bool b) { return b ? "true" : "false"; }
std::string size(gw::Size s) { return "[" + number(s.width) + ", " + number(s.height) + "]"; }
std::string quoted(const char* s) {
    std::string out = "\"";
    for (const char* p = s; *p; ++p) {
        if (*p == '"' || *p == '\\') out += '\\';
        out += *p;
    }
    return out + "\"";
}
}  // namespace

std::vector<std::pair<std::string, std::string>> globalsForDump() {
    std::string colours = "[";
    for (int i = 0; i < 10; ++i) colours += (i ? ", " : "") + number(BlushColorMaintain[i]);
    colours += "]";
    const AdSchedule& ads = adSchedule();
    return {
        {"CurscreenSize", size(CurscreenSize)},
        {"deviceResolutionSize", size(deviceResolutionSize)},
        {"screenSize", size(screenSize)},
        {"designResolutionScale", number(designResolutionScale)},
        {"deviceResolutionScale", number(deviceResolutionScale)},
        {"ViewResolutionSize", size(ViewResolutionSize)},
        {"GameLayerPositionX", number(GameLayerPositionX)},
        {"GameLayerPositionY", number(GameLayerPositionY)},
        {"LongdeviceScaleYDiff", number(LongdeviceScaleYDiff)},
        {"LongdeviceScaleXDiff", number(LongdeviceScaleXDiff)},
        {"isMusicOn", boolean(isMusicOn)},
        {"isSoundOn", boolean(isSoundOn)},
        {"HostActivityClassPath", quoted(HostActivityClassPath)},
        {"IscomeFromMS", boolean(IscomeFromMS)},
        {"scroll_percentage_store", number(scroll_percentage_store)},
        {"isFirstTime", boolean(isFirstTime)},
        {"AdDisplayTime", number(static_cast<double>(ads.AdDisplayTime))},
        {"AdCounter", number(static_cast<double>(ads.AdCounter))},
        {"SECOND_AFTER_AD", number(ads.SECOND_AFTER_AD)},
        {"Reward_Success", boolean(Reward_Success)},
        {"ViewNumber", number(ViewNumber)},
        {"WhichShapSelect", number(WhichShapSelect)},
        {"BlushColorMaintain", colours},
    };
}

namespace {
bool portraitCanvas() { return screenSize.width < screenSize.height; }
}  // namespace

float DesignX(float x) { return x * screenSize.width / (portraitCanvas() ? 640.f : 1136.f); }

float DesignY(float y) { return y * screenSize.height / (portraitCanvas() ? 1136.f : 640.f); }

float ArtScale() {
    // The art is drawn for a 768 x 1024 screen; the two axes are averaged so that portrait and
    // landscape show it at the same size.
    gw::Size visible = gw::Director::instance().visibleSize();
    bool portrait = portraitCanvas();
    float across = (portrait ? 640.f : 1136.f) / (visible.width < visible.height ? 768.f : 1024.f);
    float up = (portrait ? 1136.f : 640.f) / (visible.width > visible.height ? 768.f : 1024.f);
    return (across + up) * 0.5f;
}

// The scenes are laid out on the portrait canvas in either orientation, so a canvas point is spread over
// the visible area from that canvas: in a landscape window the swapped `screenSize` would put the
// centre (320, 568) far above the top edge and the HUD out of sight.
float ViewX(float x) { return x * ViewResolutionSize.width / designResolutionSize.width; }

float ViewY(float y) { return y * ViewResolutionSize.height / designResolutionSize.height; }

void ComputeScreenAdaptation(gw::Size windowPixels) {
    gw::Director& director = gw::Director::instance();
    // The engine's view is the window the computation is for.
    director.setWindowSize(windowPixels);
    CurscreenSize = windowPixels;
    deviceResolutionSize = CurscreenSize;
    const float w = deviceResolutionSize.width, h = deviceResolutionSize.height;

    designResolutionScale = designResolutionSize.width / designResolutionSize.height;
    deviceResolutionScale = w / h;
    // Tall: the window is at least as tall, for its width, as the canvas.
    const bool tall = designResolutionScale >= deviceResolutionScale;
    if (tall)
        ViewResolutionSize.height = h * designResolutionSize.width / w;
    else
        ViewResolutionSize.width = w * designResolutionSize.height / h;

    // The host has always made the view by now; a bare engine gets one here.
    if (!director.hasView()) director.setHasView(true);
    director.setAnimationInterval(1.0 / 60);

    if (w < h) {
        screenSize = {640, 1136};
        if (tall) {
            GameLayerPositionY = (ViewResolutionSize.height - designResolutionSize.height) * 0.5f;
            director.setDesignResolution(designResolutionSize, gw::ResolutionPolicy::FixedWidth);
            ViewResolutionSize.width = designResolutionSize.width;
            if (ViewResolutionSize.height > designResolutionSize.height + kLongScreenMargin)
                LongdeviceScaleYDiff = kLongScreenOffset;
        } else {
            GameLayerPositionX = (ViewResolutionSize.width - designResolutionSize.width) * 0.5f;
            director.setDesignResolution(designResolutionSize, gw::ResolutionPolicy::FixedHeight);
            ViewResolutionSize.height = designResolutionSize.height;
        }
    } else {
        screenSize = {1136, 640};
        GameLayerPositionX = (ViewResolutionSize.width - designResolutionSize.width) * 0.5f;
        director.setDesignResolution(designResolutionSize, gw::ResolutionPolicy::FixedHeight);
        ViewResolutionSize.height = designResolutionSize.height;
        if (ViewResolutionSize.width > designResolutionSize.width + kLongScreenMargin)
            LongdeviceScaleXDiff = kLongScreenOffset;
    }
    director.setContentScaleFactor(1);
}
