// The transit scene to level selection; on the way back from a level it may show an interstitial.
#pragma once
#include <string>

#include "engine/node.h"

class LoadingScreen : public gw::Layer {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<LoadingScreen> create();
    bool init();
    std::string className() const override { return "LoadingScreen"; }

private:
    void ShowLevelSelection();

    gw::Sprite* picture_ = nullptr;
};
