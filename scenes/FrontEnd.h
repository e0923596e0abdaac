// Building blocks the front-end screens share: sprites by file name, frame loops, the content layer,
// the black bar under the canvas and the button squash.
#pragma once
#include <string>

#include "engine/action.h"
#include "engine/node.h"

namespace frontend {

// A sprite of file at pos (parent space), z; name is the runner's @NAME (empty: found by its image).
gw::Sprite* AddSprite(gw::Node* parent, const std::string& file, gw::Vec2 pos, int z = 0,
                      const std::string& name = {});
// pattern with "%d" = 1..count, frameTime seconds per frame, repeated without end.
gw::ActionPtr FramesForever(const char* pattern, int count, float frameTime);
// The plain layer that holds the 640 x 1136 canvas, centred in the visible area.
gw::Layer* AddContentLayer(gw::Node* screen);
// "DDBlack_Part.png" hanging below the visible area's bottom edge, on the screen layer itself.
void AddBlackBar(gw::Node* screen);
// A press: scale (0.9, 1.1), (1.1, 0.9), back to 1, 0.12 s each.
gw::ActionPtr Squash();
// Wraps a new screen layer in a new scene (no scene when the layer could not be made).
template <class Screen>
gw::Ptr<gw::Scene> SceneOf() {
    auto scene = gw::Scene::create();
    if (auto layer = Screen::create()) scene->addChild(layer);
    return scene;
}
// Allocates a screen layer and runs its init(); null when init() fails.
template <class Screen>
gw::Ptr<Screen> Create() {
    auto layer = std::make_shared<Screen>();
    if (!layer->init()) return nullptr;
    return layer;
}

}  // namespace frontend
