// Making levels by id (the stand order of level selection).
#pragma once
#include "engine/node.h"

// A fresh scene of level id (1..7); null when that level is not built into this game.
gw::Ptr<gw::Scene> createLevelScene(int id);

// What a level's first frame shows most of: the backdrop, too large for an atlas page, and the atlas
// group of the images it starts with (assets/atlas.tsv). Every level also starts with the shared group.
struct LevelArt {
    const char* backdrop;
    const char* group;
};
inline constexpr const char* kSharedLevelArtGroup = "workshop";
// Null for an id outside 1..7.
const LevelArt* levelArt(int id);

// Names a level's art to the texture cache so that it decodes while the stand's tap plays out; nothing
// happens for an id outside 1..7, or where the cache does not decode ahead.
void prefetchLevelArt(int id);
