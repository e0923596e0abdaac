// Keeps every scene squeezed above the banner: the game's extension of the director's scene switch.
#pragma once
#include "engine/director.h"

// The preference that holds the banner room's vertical scale of every scene (1: no banner).
constexpr const char* kAdScaleKey = "AdScale";

// The one squeeze rule: a scene takes the stored scale in y when that is below 1.
void ApplyBannerSqueeze(gw::Node* scene);

class BannerSqueeze : public gw::SceneSwitchHook {
public:
    // New scene (first, pushed, replacing, a fade and the scene a fade hands over to): starts squeezed.
    void didSetNextScene(gw::Scene* next) override;
    // The outgoing scene goes back to y-scale 1.
    void willReplaceScene(gw::Scene* outgoing) override;
};

// The one hook the application installs on the director.
BannerSqueeze& bannerSqueeze();
