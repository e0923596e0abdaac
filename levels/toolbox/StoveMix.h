// Step 4 of the toolbox level: the gas stove comes in and is lit, eight pieces go from their dish into
// the bowl on it, the spoon stirs them into a mix and the gas is turned off.
#pragma once
#include <vector>

#include "levels/Stirring.h"
#include "levels/ToolBoxMakingView.h"
#include "levels/toolbox/ToolboxShared.h"

class ToolBoxMakingView::StoveMix : public StepOf<ToolBoxMakingView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

    // The bowl with the stirred mix, which the next step pours into the colour bowl.
    gw::Sprite* Bowl() const { return stoveBowl_; }
    gw::Sprite* Mix() const { return stoveMix_; }

private:
    void GasOn();
    void AddPiece(int i);
    void StirStove(gw::Vec2 p);
    void StoveStirred();
    void DropSpoon();
    void GasOff();

    static constexpr int kPieces = 8;
    int piecesIn_ = 0;  // pieces dropped into the bowl

    gw::Sprite* stoveBowl_ = nullptr;
    gw::Sprite* stoveBowlFront_ = nullptr;
    std::vector<gw::Sprite*> bowlPieces_;
    gw::Sprite* stoveMix_ = nullptr;
    std::vector<gw::Sprite*> pieceSprites_;  // as the layout makes them, for topPieces_
    ChoiceRow topPieces_;
    gw::Sprite* pieceDish_ = nullptr;
    // The stirring counts on from the pieces dropped in.
    Stirring stir_{v.probe_, {.bowl = {{154, 630}, {250, 100}}, .strokes = toolbox::kStirStrokes - kPieces}};
};
