// Opens the preference store under the game's name.
#include "app/SettingsStore.h"

#include "engine/preferences.h"

void OpenSettings(const std::string& dir) {
    auto& prefs = gw::Preferences::instance();
    prefs.open(dir.empty() ? gw::Preferences::defaultDirectory(kSettingsName) : dir, kSettingsName);
}
