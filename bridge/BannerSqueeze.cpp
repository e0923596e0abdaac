// The banner squeeze on scene switches. Only y is touched: the banner takes height, never width.
#include "bridge/BannerSqueeze.h"

#include "engine/preferences.h"

void ApplyBannerSqueeze(gw::Node* scene) {
    // Launch always stores the key; were it ever missing, no squeeze beats a scene flattened to 0.
    float scale = gw::Preferences::instance().getFloat(kAdScaleKey, 1.0f);
    if (scene && scale < 1.0f) scene->setScaleY(scale);
}

void BannerSqueeze::didSetNextScene(gw::Scene* next) { ApplyBannerSqueeze(next); }

void BannerSqueeze::willReplaceScene(gw::Scene* outgoing) {
    if (outgoing) outgoing->setScaleY(1.0f);
}

BannerSqueeze& bannerSqueeze() {
    static BannerSqueeze hook;
    return hook;
}
