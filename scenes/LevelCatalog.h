// What the front end knows of the making levels: how many stands level selection shows, how a level
// opens and how its art is named ahead. The composition root fills it in at launch
// (root/LevelRegistry.h), so that the screens never include the levels above them.
#pragma once
#include <functional>

#include "engine/node.h"

struct LevelCatalog {
    int count = 0;                                   // levels 1..count
    std::function<gw::Ptr<gw::Scene>(int id)> open;  // a fresh scene of that level, or null
    std::function<void(int id)> prefetchArt;         // names its art to the texture cache
};

// The catalog level selection reads; empty until the composition root installs it.
LevelCatalog& levelCatalog();

// The atlas group that every level starts with besides its own (assets/atlas.tsv).
inline constexpr const char* kSharedLevelArtGroup = "workshop";
