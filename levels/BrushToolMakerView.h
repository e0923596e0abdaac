// Level 6: the make-up brush. Two cuts, two parts assembled, a part placed and coloured, the brush boxed.
#pragma once
#include <vector>

#include "levels/LevelBase.h"

namespace gw {
class ProgressTimer;
}

class BrushToolMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<BrushToolMakerView> create();
    std::string className() const override { return "BrushToolMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }
    void NextPressed() override;
    void TouchBegan(gw::Vec2 p) override;
    void TouchMoved(gw::Vec2 p) override;
    void TouchEnded(gw::Touch* touch, gw::Vec2 p) override;

    // Brings in the tools of the current step.
    void WhichStepEnter();
    void BringBlank(gw::Sprite* item);
    void BringAssembly();
    void BringColouring();
    void BringBox();

    // Steps 1 and 2: the knife along the guide.
    void PickKnife();
    void CutBlank();
    void DropKnife();
    // Step 3: a brush part onto its outline.
    void PickPiece(int index);
    void PlacePiece();
    void DropPiece();
    // Step 4: the last part onto its outline, then a colour.
    void PickTopPart();
    void PlaceTopPart();
    void DropTopPart();
    void ChooseColour(int i);
    // Step 5: the brush into its box, then the box's two colours.
    void PickBrush();
    void BoxBrush();
    void DropBrush();
    void ChoosePalette(int i);
    void SwapPalette();
    void FinishLevel();

    // The step's own fill: the old one goes, a new bar timer grows from empty.
    gw::ProgressTimer* ReplaceFill(gw::ProgressTimer* old, gw::Node* parent, const std::string& asset, const char* name,
                                   gw::Vec2 at, gw::Vec2 midpoint, gw::Vec2 rate, float seconds);

    int step = 1;
    int pieceIndex = 1;          // which step-3 part the finger holds, 1 or 2
    bool draggingPiece = false;  // a step-3 part is in the finger
    int nextCount = 0;           // Next presses so far
    int paletteStage = 1;        // 1 lower part of the box, 2 upper part

    gw::Sprite* knife_ = nullptr;
    gw::Sprite* step1Item_ = nullptr;
    gw::Sprite* step1CutPart_ = nullptr;
    gw::Sprite* step1CutGuide_ = nullptr;
    gw::Sprite* step2Item_ = nullptr;
    gw::Sprite* step2CutPart_ = nullptr;
    gw::Sprite* step2CutGuide_ = nullptr;
    gw::Sprite* darkBrush3_ = nullptr;
    std::vector<gw::Sprite*> brushParts_;  // part k at index k - 1
    std::vector<gw::Sprite*> brushSlots_;
    gw::Sprite* darkBrush4_ = nullptr;
    gw::Sprite* brushPart4_ = nullptr;
    gw::Sprite* brushSlot4_ = nullptr;
    gw::Sprite* colourPanel4_ = nullptr;
    std::vector<gw::Sprite*> colourOptions_;
    gw::ProgressTimer* colourFill4_ = nullptr;
    gw::Sprite* brushBox_ = nullptr;
    gw::Sprite* brushShadow_ = nullptr;
    gw::Sprite* brush_ = nullptr;
    gw::Sprite* brushHandle_ = nullptr;
    gw::Sprite* palettePanel_ = nullptr;
    ItemStrip palette_;
    gw::ProgressTimer* boxFillBottom_ = nullptr;
    gw::ProgressTimer* boxFillTop_ = nullptr;
};
