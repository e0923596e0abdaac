// Step 2 of the toolbox level: the two cake layers come onto the table, the knife spreads cream on each,
// and five decorations are carried onto the cake, which becomes the box.
#pragma once
#include <vector>

#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::Cake : public StepOf<ToolBoxMakingView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

    // The creamed top layer, which the last step fills and restyles as the box, and its decorations
    // (decoration k at index k - 1; the sixth goes with the second).
    gw::Sprite* Box() const { return cream2_; }
    const std::vector<gw::Sprite*>& BoxDecorations() const { return boxDecors_; }

private:
    void PickKnife();
    void SpreadCream(gw::Vec2 p);
    void CreamDone(gw::Sprite* cream);
    void DropKnife();
    void PickDecoration(int n);
    void DragDecoration(gw::Vec2 p);
    void PlaceDecoration();
    void DropDecoration();

    int creamLayer_ = 1;  // cake layer being creamed, 1..2
    int decorSel_ = 0;    // decoration being dragged, 1..5
    bool decorDragging_ = false;
    int placed_ = 0;  // decorations placed

    gw::Sprite* cakeTable_ = nullptr;
    gw::Sprite* cakeLayer1_ = nullptr;
    gw::Sprite* cakeLayer2_ = nullptr;
    gw::Sprite* cream1_ = nullptr;
    gw::Sprite* cream2_ = nullptr;
    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for knife_
    Tool knife_{v.probe_};
    std::vector<gw::Sprite*> boxDecors_;
    gw::Sprite* decorPanel_ = nullptr;
    std::vector<gw::Sprite*> decorSprites_;  // as the layout makes them, for decors_
    ChoiceRow decors_;
};
