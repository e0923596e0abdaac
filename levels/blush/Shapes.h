// Step 8: the dough salted and rolled, a cutter chosen, six pieces cut and coloured.
#pragma once
#include <array>
#include <vector>

#include "levels/blush/BlushStep.h"

class BlushToolMakeView::Shapes : public BlushToolMakeView::Step {
public:
    using Step::Step;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void ShakeSalt();
    void SaltDone();
    void RollShapeDough(gw::Vec2 p);
    void ChooseCutter(int k);
    void CutShape(gw::Vec2 p);
    void ChooseColour(int k);
    void BrushPieces(gw::Vec2 p);

    int MoveCount = 0;
    int SheetIndex = 1;
    int PlacedCount = 0;
    int ChosenColour = 0;
    std::vector<gw::Sprite*> sheets_;
    gw::Sprite* pinSprite_ = nullptr;  // as the layout makes it, for pin_
    Tool pin_{v.probe_};
    gw::ParticleSystem* sparkle_ = nullptr;
    gw::Sprite* saltedDough_ = nullptr;
    gw::Sprite* shaker_ = nullptr;
    Choice shake_;  // the shaker, tapped to salt the dough
    gw::ParticleSystem* salt_ = nullptr;
    gw::Sprite* cutterPanel_ = nullptr;
    std::vector<gw::Sprite*> cutterSprites_;  // as the layout makes them, for cutters_
    ChoiceRow cutters_;
    std::vector<gw::Sprite*> shapeLines_;
    std::vector<gw::Sprite*> shapeCuts_;
    std::vector<gw::Sprite*> blanks_;
    std::vector<gw::Sprite*> colourPieces_;
    std::array<bool, 6> coloured_ = {};   // piece j (from 0) has been brushed in full
    gw::Sprite* cutterSprite_ = nullptr;  // as the layout makes it, for cutter_
    Tool cutter_{v.probe_};
    gw::Sprite* colourPanel_ = nullptr;
    ItemStrip strip_;
    gw::Sprite* brushSprite_ = nullptr;  // as the layout makes it, for brush_
    Tool brush_{v.probe_};
};
