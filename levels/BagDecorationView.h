// Level 7: the bag decoration. Choose a bag, then a variant for each of its three decorations.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "levels/LevelBase.h"

class BagDecorationView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<BagDecorationView> create();
    std::string className() const override { return "BagDecorationView"; }

private:
    const char* BackgroundAsset() const override { return "BagView_Background.png"; }
    // One free choice screen: no steps to advance.
    bool HasNextButton() const override { return false; }
    void AddLevelNodes() override;
    void FirstStepEntry() override { ViewStart(); }
    // Only taps matter here; moves and releases do nothing.
    void TouchBegan(gw::Vec2 p) override;

    // The panels slide in, the category buttons pop up and the bag category opens.
    void ViewStart();
    void BringInCategories();
    void OpenBagCategory();
    // The player taps category k (1 bag, 2..4 decorations) or thumbnail t (1..5) of the selected category.
    void ChooseCategory(int k);
    void ChooseVariant(int t);
    // After the first bag: the three decoration categories become live.
    void OpenDecorationCategories();
    bool AllItemsChosen() const;

    gw::Sprite* MainPanel = nullptr;
    gw::Sprite* SubPanel = nullptr;
    // Category k: waiting while closed, live while open, spent while selected.
    ChoiceRow MainTool;
    // Variant t of the selected category: live, spent while it is the one chosen.
    ChoiceRow SubThumb;
    std::vector<gw::Sprite*> mainToolSprites_;  // as the layout makes them, for MainTool
    std::vector<gw::Sprite*> subThumbSprites_;  // as the layout makes them, for SubThumb
    std::vector<gw::Sprite*> UseItem;           // the bag, then its three decorations (category k at index k - 1)
    gw::Sprite* bag_ = nullptr;                 // UseItem's first entry, the decorations' parent
    // The variant each use item carries, category k at index k - 1; 0 until one is chosen.
    std::array<int, 4> chosenVariant_ = {};
    int SelectedMainTool = 0;  // 0 until a category has been tapped
    bool isBagComplete = false;
};
