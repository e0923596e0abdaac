// The banner squeeze on scene switches. Only y is touched: the banner takes height, never width.
#include "bridge/BannerSqueeze.h"

#include "engine/preferences.h"

void BannerSqueeze::didSetNextScene(gw::Scene* next) {
    // Launch always stores the key; were it ever missing, no squeeze beats a scene flattened to 0.
    float scale = gw::Preferences::instance().getFloat("AdScale", 1.0f);
    if (next && scale < 1.0f) next->setScaleY(scale);
}

void BannerSqueeze::willReplaceScene(gw::Scene* outgoing) {
    if (outgoing) outgoing->setScaleY(1.0f);
}

BannerSqueeze& bannerSqueeze() {
    static BannerSqueeze hook;
    return hook;
}
