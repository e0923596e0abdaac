// A tapped choice's states, and a row of them.
#include "levels/Choice.h"

using namespace gw;

void Choice::Attach(Sprite* sprite, State state) {
    node_ = sprite;
    Set(state);
}

bool Choice::Takes(Vec2 p) const { return IsLive() && node_->boundingBox().containsPoint(p); }

ActionPtr Choice::OpenHere() {
    return Call([this] { Open(); });
}

ActionPtr Choice::OpenHalfway(float seconds) {
    // Half way is reached within the engine's tolerance for frame times, as a delay of half the time ends.
    return Tween(seconds, nullptr, [this, seconds](Node*, float t) {
        Set(t * seconds >= seconds / 2 - kTimeEpsilon ? State::Live : State::Waiting);
    });
}

void Choice::Show() {
    switch (state_) {
        case State::Live:
            node_->setOpacity(255);
            break;
        case State::Waiting:
        case State::Spent:
            node_->setOpacity(254);
            break;
        case State::Done:
            node_->setOpacity(253);
            break;
    }
}

void ChoiceRow::Attach(const std::vector<Sprite*>& sprites, Choice::State state) {
    row_.assign(sprites.size(), Choice{});
    for (size_t i = 0; i < sprites.size(); ++i) row_[i].Attach(sprites[i], state);
}

int ChoiceRow::TakenAt(Vec2 p, int upTo) const {
    int last = upTo > 0 ? upTo : size();
    for (int k = 1; k <= last; ++k)
        if (at(k).Takes(p)) return k;
    return 0;
}

void ChoiceRow::OpenAll() {
    for (Choice& c : row_) c.Open();
}

void ChoiceRow::SpendAll() {
    for (Choice& c : row_) c.Spend();
}
