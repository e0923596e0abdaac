// The level's probe: an unseen sprite that stands in for a dragged tool's tip in drop, rub and stir
// tests. It hangs on the content layer or, in a level that says so, on the level's own layer; its points
// and boxes are in content-layer space either way.
#pragma once
#include "engine/node.h"

class Probe {
public:
    // Takes the probe sprite, already hung on its layer, and the content layer its points are in.
    void Attach(gw::Sprite* sprite, gw::Node* content);
    gw::Sprite* sprite() const { return sprite_; }

    // The tip at `at`.
    void MoveTo(gw::Vec2 at);
    // Whether the tip's box meets target.
    bool Meets(const gw::Rect& target) const;
    bool Meets(gw::Node* target) const { return Meets(target->boundingBox()); }
    // A dragged item with the probe as its tip, both at `at`: true when the tip meets target.
    bool Drag(gw::Node* item, gw::Vec2 at, const gw::Rect& target);

private:
    // Whether the probe hangs on the content layer itself; otherwise on the layer the content layer is
    // offset in.
    bool OnContent() const;

    gw::Sprite* sprite_ = nullptr;
    gw::Node* content_ = nullptr;
};
