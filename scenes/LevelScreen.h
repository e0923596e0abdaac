// Level selection: seven stands on a horizontal strip, a tap opens that stand's making level.
#pragma once
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"
#include "engine/scroll_view.h"

class LevelScreen : public gw::Layer {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<LevelScreen> create();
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
