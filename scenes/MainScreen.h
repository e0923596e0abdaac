// The title screen: animated title, Play to the first loading screen, rate, more apps, share, privacy
// policy and the music switch; it starts the background music once per process.
#pragma once
#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "scenes/ScreenBase.h"

class MainScreen : public gw::Layer {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<MainScreen> create();
    // The atlas group the asset generator packs the title's own images into.
    static constexpr const char* kArtGroup = "title";
    // Names the title's art (its pages, backdrop, shared images and particle images) so that it is
    // decoded and uploaded before the title is built.
    static void PrefetchArt();
    bool init();
    std::string className() const override { return "MainScreen"; }

private:
    void BuildLayout();
    // 0.5 s after set-up: lights, privacy button, tables, buttons and title pop in.
    void Intro();
    // 1 s after set-up: the background music, once per process.
    void StartMusic();
    void TitleWobble();
    bool onTouchBegan(gw::Touch* touch);
    void onKeyReleased(gw::KeyCode key);
    bool InputLocked() const { return screen::InputLocked(background_); }
    void LockInput(float seconds);
    // Runs a way out of the game (rate, more apps, share, privacy) behind the grown-up check, when on.
    void Guarded(std::function<void()> action);

    gw::Layer* content_ = nullptr;
    gw::Sprite* background_ = nullptr;
    gw::Sprite* sideLightLeft_ = nullptr;
    gw::Sprite* sideLightRight_ = nullptr;
    gw::Sprite* titleGlow_ = nullptr;
    gw::Sprite* title_ = nullptr;
    gw::Sprite* playRing_ = nullptr;
    gw::Sprite* play_ = nullptr;
    gw::Sprite* share_ = nullptr;
    gw::Sprite* musicSwitch_ = nullptr;
    gw::Sprite* rate_ = nullptr;
    gw::Sprite* privacy_ = nullptr;
    gw::Sprite* moreApps_ = nullptr;
    gw::Sprite* table1_ = nullptr;
    gw::Sprite* table2_ = nullptr;
    gw::Sprite* tableItem1_ = nullptr;
    gw::Sprite* tableItem2_ = nullptr;
    gw::ParticleSystem* playParticles_ = nullptr;
};
