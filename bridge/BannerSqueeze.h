// Keeps every scene squeezed above the banner: the game's extension of the director's scene switch.
#pragma once
#include "engine/director.h"

class BannerSqueeze : public gw::SceneSwitchHook {
public:
    // New scene (first, pushed, replacing, a fade and the scene a fade hands over to): starts at the
    // stored "AdScale" in y when that is below 1.
    void didSetNextScene(gw::Scene* next) override;
    // The outgoing scene goes back to y-scale 1.
    void willReplaceScene(gw::Scene* outgoing) override;
};

// The one hook the application installs on the director.
BannerSqueeze& bannerSqueeze();
