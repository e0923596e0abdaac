// The probe's place and its meeting test in content-layer space.
#include "levels/Probe.h"

using namespace gw;

void Probe::Attach(Sprite* sprite, Node* content) {
    sprite_ = sprite;
    content_ = content;
}

bool Probe::OnContent() const { return sprite_->parent() == content_; }

void Probe::MoveTo(Vec2 at) { sprite_->setPosition(OnContent() ? at : at + content_->position()); }

bool Probe::Meets(const Rect& target) const {
    Rect box = sprite_->boundingBox();
    if (!OnContent()) box.origin = box.origin - content_->position();
    return box.intersectsRect(target);
}

bool Probe::Drag(Node* item, Vec2 at, const Rect& target) {
    item->setPosition(at);
    MoveTo(at);
    return Meets(target);
}
