// The shared building blocks of the front-end screens.
#include "scenes/FrontEnd.h"

#include <cstdio>
#include <vector>

#include "app/Globals.h"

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

gw::Layer* AddContentLayer(gw::Node* screen) {
    auto content = gw::Layer::create();
    content->setName("ContentLayer");
    content->setScale(1);
    content->setPosition(GameLayerPositionX, GameLayerPositionY);
    screen->addChild(content);
    return content.get();
}

void AddBlackBar(gw::Node* screen) {
    auto bar = gw::Sprite::create("DDBlack_Part.png");
    bar->setAnchorPoint({0.5f, 1.0f});
    bar->setPosition(ViewX(320), 0);
    screen->addChild(bar, 10);
}

gw::ActionPtr Squash() {
    return gw::Seq(gw::ScaleTo(0.12f, 0.9f, 1.1f), gw::ScaleTo(0.12f, 1.1f, 0.9f), gw::ScaleTo(0.12f, 1.f, 1.f));
}

}  // namespace frontend
