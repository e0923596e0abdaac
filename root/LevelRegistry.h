// Making levels by id (the stand order of level selection): the one place that knows every level, how
// many there are, and what each starts with. The launch hands it to the front end (InstallLevelCatalog).
#pragma once
#include "engine/node.h"
#include "scenes/LevelCatalog.h"

// The levels of the game: ids 1..kLevelCount. The stands of level selection, the runner's --level and
// the atlas table's level groups follow it.
inline constexpr int kLevelCount = 7;

// A fresh scene of level id (1..7); null when that level is not built into this game.
gw::Ptr<gw::Scene> createLevelScene(int id);

// What a level's first frame shows most of: the backdrop, too large for an atlas page, and the atlas
// group of the images it starts with (assets/atlas.tsv). Every level also starts with the shared group.
struct LevelArt {
    const char* backdrop;
    const char* group;
};
// Null for an id outside 1..kLevelCount.
const LevelArt* levelArt(int id);

// Names a level's art to the texture cache so that it decodes while the stand's tap plays out; nothing
// happens for an id outside 1..kLevelCount, or where the cache does not decode ahead.
void prefetchLevelArt(int id);

// Fills the front end's level catalog (scenes/LevelCatalog.h) from this registry.
void InstallLevelCatalog();
