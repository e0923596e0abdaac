// Step 3 of the toolbox level: a lollipop is chosen and crushed in the mortar, the candy melts in a bowl
// over a candle the lighter lights, the melt is poured into the lipstick mould and the oven sets it.
#pragma once
#include <vector>

#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::Lipstick : public StepOf<ToolBoxMakingView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void ChooseLollipop(int n);
    void Crush();
    void DropCandy();
    void PickLighter();
    void DragLighter(gw::Vec2 p);
    void LightCandle();
    void DropLighter();
    void PickMeltBowl();
    void DragMeltBowl(gw::Vec2 p);
    void PourIntoMould();
    void DropMeltBowl();

    int colour_ = 0;      // lollipop picked, 1..4
    int hammerHits_ = 1;  // frame of the crushed lollipop, 1..3

    std::vector<gw::Sprite*> lollipopSprites_;  // as the layout makes them, for lollipops_
    ChoiceRow lollipops_;
    gw::Sprite* mortarSprite_ = nullptr;
    Tool mortar_{v.probe_};
    gw::Sprite* mortarCandy_ = nullptr;
    gw::Sprite* hammerSprite_ = nullptr;
    Tool hammer_{v.probe_};
    gw::Sprite* meltBowlSprite_ = nullptr;
    Tool meltBowl_{v.probe_};
    gw::Sprite* meltColor1_ = nullptr;
    gw::Sprite* meltColor2_ = nullptr;
    gw::Sprite* burner_ = nullptr;
    gw::Sprite* candle_ = nullptr;
    gw::Sprite* candleFlame_ = nullptr;
    gw::Sprite* lighterSprite_ = nullptr;
    Tool lighter_{v.probe_};
    gw::Sprite* lighterFlame_ = nullptr;
    gw::Sprite* lipstickSprite_ = nullptr;
    Tool lipstick_{v.probe_};
    gw::Sprite* lipstickLiquid_ = nullptr;
    gw::Sprite* lipstickTop_ = nullptr;
};
