// The music and sound switches (kept in the preferences) and the shared tap sound.
#include "app/Sound.h"

#include "app/Globals.h"
#include "app/Volumes.h"
#include "engine/audio.h"
#include "engine/preferences.h"

void setMusicStatus(float on) {
    isMusicOn = on != 0;
    auto& prefs = gw::Preferences::instance();
    prefs.setBool("isMusicOn", isMusicOn);
    prefs.flush();
    gw::audio().setBackgroundMusicVolume(isMusicOn ? kMusicOnVolume : 0.f);
}

void setSoundStatus(float on) {
    isSoundOn = on != 0;
    auto& prefs = gw::Preferences::instance();
    prefs.setBool("isSoundOn", isSoundOn);
    prefs.flush();
    gw::audio().setEffectsVolume(isSoundOn ? kEffectsOnVolume : 0.f);
}

void setMusicAndSoundStatus(float on) {
    gw::Preferences::Batch together;
    setMusicStatus(on);
    setSoundStatus(on);
}

void TapSound() { gw::audio().playEffect("Tap Button.mp3"); }
