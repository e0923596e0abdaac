// The transit scene to level selection; on the way back from a level it may show an interstitial.
#pragma once
#include <string>
#include <vector>

#include "engine/node.h"

class LoadingScreen : public gw::Layer {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<LoadingScreen> create();
    // Every image the screen may show (both pictures' frames), for naming them before it is built.
    static std::vector<std::string> Images();
    bool init();
    std::string className() const override { return "LoadingScreen"; }

private:
    void ShowLevelSelection();

    gw::Sprite* picture_ = nullptr;
};
