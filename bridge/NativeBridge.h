// The game's bridge to the host: preference wrappers that flush at once, the sound helpers the ad
// callbacks use, and the banner-room scaling of the running scene.
#pragma once
#include <string>

#include "engine/node.h"

// A plain layer that is never added to a scene; all of its state lives in the preferences.
class NativeBridge : public gw::Layer {
public:
    static NativeBridge* getInstance();
    bool init() { return true; }

    // The game's settings writer: each write reaches the disk at once (or with the batch that holds it).
    // Static, as their state is the store's: the launch writes before anything has made the bridge.
    static void SetUserDefaultInt(const std::string& key, int value);
    static void SetUserDefaultBool(const std::string& key, bool value);
    static void SetUserDefaultFloat(const std::string& key, float value);
    static bool GetUserDefaultBool(const std::string& key);

    // A full-screen ad opens: music and effects silent.
    void SoundOff();
    // The ad has closed: the volumes come back if the switches are on.
    void SoundOn();

    // Records a new vertical scale for the banner room ("AdScale") and animates the running scene to it;
    // the same scale again does nothing.
    void GameAdsScaleSet(float scale, int tag);
    // The running scene scales to x 1.0, y "AdScale" over 1 s.
    void resetGameAdsScale();
};
