// Where the game keeps its settings: the engine's preference store, under the game's own name.
#pragma once
#include <string>

// The game's name in its stored settings: it names the folder in the user's data folder and heads the
// settings file. Players' stored settings are found by it, so it never changes.
inline constexpr const char* kSettingsName = "glitter-workshop";

// Opens the settings in dir, or in the user's data folder when dir is empty.
void OpenSettings(const std::string& dir);
