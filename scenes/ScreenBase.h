// What every screen builds the same way, front-end screen or making level: the content layer that holds
// the 640 x 1136 canvas, the black bar under it, the input lock and the create / createScene templates.
#pragma once
#include "engine/action.h"
#include "engine/node.h"

namespace screen {

// The plain layer that holds the 640 x 1136 canvas, centred in the visible area.
gw::Layer* AddContentLayer(gw::Node* screen);
// The black bar's image: it hangs below the visible area's bottom edge, on the screen layer itself.
inline constexpr const char* kBlackBar = "DDBlack_Part.png";
void AddBlackBar(gw::Node* screen);

// A touch that ends this far or farther from where it began is a swipe, not a tap (level-layer units).
constexpr float kTapSlop = 10;

// Input is locked while any action runs on the screen's lock node (its background); a lock taken while
// another runs ends with the later of the two.
inline bool InputLocked(const gw::Node* lock) { return lock->runsAnyAction(); }
inline void LockInput(gw::Node* lock, float seconds) { lock->run(gw::Delay(seconds)); }

// Allocates a screen layer and runs its init(); null when init() fails.
template <class Screen>
gw::Ptr<Screen> Create() {
    auto layer = std::make_shared<Screen>();
    if (!layer->init()) return nullptr;
    return layer;
}
// Wraps a new screen layer in a new scene (no scene when the layer could not be made).
template <class Screen>
gw::Ptr<gw::Scene> SceneOf() {
    auto scene = gw::Scene::create();
    if (auto layer = Screen::create()) scene->addChild(layer);
    return scene;
}

}  // namespace screen
