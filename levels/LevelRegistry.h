// Making levels by id (the stand order of level selection).
#pragma once
#include "engine/node.h"

// A fresh scene of level id (1..7); null when that level is not built into this game.
gw::Ptr<gw::Scene> createLevelScene(int id);
