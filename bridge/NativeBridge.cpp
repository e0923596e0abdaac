// The native bridge singleton: preferences, ad-time sound switching and the banner squeeze animation.
#include "bridge/NativeBridge.h"

#include <memory>

#include "app/Globals.h"
#include "app/Volumes.h"
#include "bridge/BannerSqueeze.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace {
// How long the running scene takes to reach a new banner scale (seconds).
constexpr float kSqueezeSeconds = 1.0f;
}  // namespace

NativeBridge* NativeBridge::getInstance() {
    static std::shared_ptr<NativeBridge> bridge = [] {
        auto b = std::make_shared<NativeBridge>();
        b->init();
        return b;
    }();
    return bridge.get();
}

void NativeBridge::SetUserDefaultInt(const std::string& key, int value) {
    auto& prefs = gw::Preferences::instance();
    prefs.setInteger(key, value);
    prefs.flush();
}

void NativeBridge::SetUserDefaultBool(const std::string& key, bool value) {
    auto& prefs = gw::Preferences::instance();
    prefs.setBool(key, value);
    prefs.flush();
}

void NativeBridge::SetUserDefaultFloat(const std::string& key, float value) {
    auto& prefs = gw::Preferences::instance();
    prefs.setFloat(key, value);
    prefs.flush();
}

bool NativeBridge::GetUserDefaultBool(const std::string& key) { return gw::Preferences::instance().getBool(key); }

void NativeBridge::SoundOff() {
    gw::audio().setBackgroundMusicVolume(0);
    gw::audio().setEffectsVolume(0);
}

void NativeBridge::SoundOn() {
    if (!isMusicOn) return;
    gw::audio().setBackgroundMusicVolume(kMusicOnVolume);
    gw::audio().setEffectsVolume(kEffectsOnVolume);
}

void NativeBridge::GameAdsScaleSet(float scale, int tag) {
    auto& prefs = gw::Preferences::instance();
    gw::logDebug("NativeBridge", "Cur View Scale %f", prefs.getFloat(kAdScaleKey));
    if (prefs.getFloat(kAdScaleKey) == scale) return;
    prefs.setFloat(kAdScaleKey, scale);
    prefs.flush();
    gw::logDebug("NativeBridge", "set View Scale %f = %d", scale, tag);
    getInstance()->resetGameAdsScale();
}

void NativeBridge::resetGameAdsScale() {
    gw::Scene* running = gw::Director::instance().runningScene();
    if (!running) return;
    running->run(gw::ScaleTo(kSqueezeSeconds, 1.0f, gw::Preferences::instance().getFloat(kAdScaleKey)));
}
