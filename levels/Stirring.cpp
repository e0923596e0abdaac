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
    spoon->setPosition(p + kSpoon);
    probe_->MoveTo(p + kTip);
    star->setPosition(p + kStar);
    if (probe_->Meets(rule_.bowl)) return true;
    churn->pause();
    return false;
}

bool Stirring::Stroke(Node* churn) {
    churn->resume();
    return ++strokes_ == rule_.strokes;
}
