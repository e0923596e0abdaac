// The pieces every screen builds the same way.
#include "scenes/ScreenBase.h"

#include "app/Globals.h"

namespace screen {

gw::Layer* AddContentLayer(gw::Node* screen) {
    auto content = gw::Layer::create();
    content->setName("ContentLayer");
    content->setScale(1);
    content->setPosition(GameLayerPositionX, GameLayerPositionY);
    screen->addChild(content);
    return content.get();
}

void AddBlackBar(gw::Node* screen) {
    auto bar = gw::Sprite::create(kBlackBar);
    bar->setAnchorPoint({0.5f, 1.0f});
    bar->setPosition(ViewX(320), 0);
    screen->addChild(bar, 10);
}

}  // namespace screen
