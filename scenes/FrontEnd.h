// Building blocks the front-end screens share: sprites by file name, frame loops and the button squash,
// beside what every screen builds (scenes/ScreenBase.h).
#pragma once
#include <string>

#include "engine/action.h"
#include "engine/node.h"
#include "scenes/ScreenBase.h"

namespace frontend {

// A sprite of file at pos (parent space), z; name is the runner's @NAME (empty: found by its image).
gw::Sprite* AddSprite(gw::Node* parent, const std::string& file, gw::Vec2 pos, int z = 0, const std::string& name = {});
// pattern with "%d" = 1..count, frameTime seconds per frame, repeated without end.
gw::ActionPtr FramesForever(const char* pattern, int count, float frameTime);
using screen::AddBlackBar;
using screen::AddContentLayer;
using screen::Create;
using screen::SceneOf;
// A press: scale (0.9, 1.1), (1.1, 0.9), back to 1, 0.12 s each.
gw::ActionPtr Squash();

}  // namespace frontend
