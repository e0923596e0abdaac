// Level selection: seven stands on a horizontal strip, a tap opens that stand's making level.
#pragma once
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "scenes/LevelCatalog.h"
#include "scenes/MainScreen.h"

class LevelScreen : public gw::Layer {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<LevelScreen> create();
    // Names the screen's art to the texture cache ahead of its build (the loading screen does), so that
    // it decodes and uploads while the loading screen shows.
    static void PrefetchArt();
    // The backdrop, too large for an atlas page, and the atlas groups of the images the screen shows.
    static constexpr const char* kBackdrop = "MS_BG.png";
    static constexpr const char* kArtGroups[] = {"level-selection", MainScreen::kArtGroup, kSharedLevelArtGroup};
    bool init();
    std::string className() const override { return "LevelScreen"; }

private:
    void BuildLayout();
    bool onTouchBegan(gw::Touch* touch);
    void onTouchEnded(gw::Touch* touch);
    void ChooseStand(int level);

    gw::Layer* content_ = nullptr;
    gw::Sprite* background_ = nullptr;
    gw::Sprite* home_ = nullptr;
    gw::ScrollView* strip_ = nullptr;
    std::vector<gw::Sprite*> stands_;  // stand k at index k - 1
    int chosenLevel_ = 0;              // the tapped stand's level id, 1..7; 0 until a stand is chosen
};
