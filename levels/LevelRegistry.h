// Making levels by id (the stand order of level selection).
#pragma once
#include "engine/node.h"

// A fresh scene of level id (1..7); null when that level is not built into this game.
gw::Ptr<gw::Scene> createLevelScene(int id);

// Names the art a level's first frame shows (its backdrop and its atlas groups) to the texture cache, so
// that it decodes while the stand's tap plays out; nothing happens for an id outside 1..7, or where the
// cache does not decode ahead.
void prefetchLevelArt(int id);
