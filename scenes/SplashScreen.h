// The first scene of every launch: splash art while the ad plugin starts, then the title screen.
#pragma once
#include <string>

#include "engine/node.h"

class SplashScreen : public gw::Layer {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<SplashScreen> create();
    bool init();
    std::string className() const override { return "SplashScreen"; }

private:
    // 0.1 s after set-up: the ad preparation hook, then 3 s until the ads start.
    void PrepareAds();
    void ShowTitle();
};
