// A spoon's stirring: where the spoon, its tip and the star trail sit, the bowl test and the count.
#include "levels/Stirring.h"

using namespace gw;

namespace {
// Offsets from the finger (design units): the spoon's handle is held, its bowl end stirs down and left.
constexpr Vec2 kSpoon{-50, 50};
constexpr Vec2 kTip{-120, -30};
constexpr Vec2 kStar{-150, 0};
}  // namespace

bool Stirring::Follow(Vec2 p, Node* spoon, Node* star, Node* churn) {
    Sprite* probe = *probe_;
    spoon->setPosition(p + kSpoon);
    // A level may hang the probe on the layer that holds the spoon's layer: the tip and the bowl stay in
    // the spoon's layer's space.
    bool onSpoonLayer = probe->parent() == spoon->parent();
    probe->setPosition(onSpoonLayer ? p + kTip : (p + kTip) + spoon->parent()->position());
    star->setPosition(p + kStar);
    Rect tip = probe->boundingBox();
    if (!onSpoonLayer) tip.origin = tip.origin - spoon->parent()->position();
    if (tip.intersectsRect(rule_.bowl)) return true;
    churn->pause();
    return false;
}

bool Stirring::Stroke(Node* churn) {
    churn->resume();
    return ++strokes_ == rule_.strokes;
}
