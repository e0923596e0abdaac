// The shared building blocks of the front-end screens.
#include "scenes/FrontEnd.h"

#include <cstdio>
#include <vector>

namespace frontend {

gw::Sprite* AddSprite(gw::Node* parent, const std::string& file, gw::Vec2 pos, int z, const std::string& name) {
    auto sprite = gw::Sprite::create(file);
    sprite->setPosition(pos);
    if (!name.empty()) sprite->setName(name);
    parent->addChild(sprite, z);
    return sprite.get();
}

gw::ActionPtr FramesForever(const char* pattern, int count, float frameTime) {
    std::vector<std::string> frames;
    for (int k = 1; k <= count; ++k) {
        char buf[128];
        std::snprintf(buf, sizeof buf, pattern, k);
        frames.emplace_back(buf);
    }
    return gw::RepeatForever(gw::Animate(std::move(frames), frameTime));
}

gw::ActionPtr Squash() {
    return gw::Seq(gw::ScaleTo(0.12f, 0.9f, 1.1f), gw::ScaleTo(0.12f, 1.1f, 0.9f), gw::ScaleTo(0.12f, 1.f, 1.f));
}

}  // namespace frontend
