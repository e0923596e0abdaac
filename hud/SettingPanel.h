// The in-level HUD: settings button that fans out Home and the music switch, and the praise voice.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"

// Node names, for the headless runner: "SettingButton", "HomeButton", "MusicButton", "SettingLock".
class SettingPanel : public gw::Layer {
public:
    // Where Home leads: the scene it opens (0.4 s after the tap, without a fade) and that scene's images,
    // named ahead so that they decode during the delay. The HUD does not know the front end itself.
    struct Home {
        std::function<gw::Ptr<gw::Scene>()> scene;
        std::vector<std::string> images;
    };
    static gw::Ptr<SettingPanel> create(Home home);
    std::string className() const override { return "SettingPanel"; }

    bool init();
    // Fans Home and the music switch out to the right of the settings button (no-op when open).
    void OpenSettingPanel();
    // Folds them back under the settings button.
    void CloseSettingPanel();
    // Stops the previous praise and plays a randomly drawn one.
    void play_vocal();

private:
    bool onTouchBegan(gw::Touch* touch);
    void PressButton(gw::Sprite* button);
    void GoHome();
    void ToggleMusic();
    gw::Vec2 CornerPoint() const;

    gw::Sprite* lock_ = nullptr;  // its running delay is the HUD's input lock
    gw::Sprite* settings_ = nullptr;
    bool open_ = false;  // Home and the music switch are fanned out
    gw::Sprite* home_ = nullptr;
    gw::Sprite* music_ = nullptr;
    unsigned praiseSoundId_ = 0;
    Home homeTarget_;
};
