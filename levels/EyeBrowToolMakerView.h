// Level 5: the eyebrow kit. Cut two blanks with the knife, assemble and polish the base, restyle it twice.
#pragma once
#include <vector>

#include "engine/particles.h"
#include "levels/LevelBase.h"

class EyeBrowToolMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<EyeBrowToolMakerView> create();
    std::string className() const override { return "EyeBrowToolMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }
    void NextPressed() override;
    void TouchBegan(gw::Vec2 p) override;
    void TouchMoved(gw::Vec2 p) override;
    void TouchEnded(gw::Touch* touch, gw::Vec2 p) override;

    // Brings in the tools of the current step.
    void WhichStepEnter();
    // The current step's last callback: count it and bring in the next one half a second later.
    void AdvanceStep();

    // Steps 1 and 2: the knife along the dotted guides.
    void PickKnife();
    void CutFirstBlank();
    void CutSecondBlank();
    void FinishFirstBlankCuts();
    void DropKnife();
    gw::Sprite* CurrentGuide() const;
    // Step 1: the finished piece tapped, its round part grows out.
    void TapFinishedPiece();

    // Step 3: the two pieces onto their outlines, then the shine rubbed in.
    void PickPiece(gw::Sprite* piece, gw::Sprite* slot);
    void PlacePiece(gw::Sprite* piece, gw::Sprite* slot);
    void DropPiece(gw::Sprite* piece, gw::Sprite* slot, gw::Vec2 home);
    void PickShineTool();
    void RubShine(gw::Vec2 p);
    void FinishShine();
    void DropShineTool();

    // Steps 4 and 5: the option panel.
    void BringPanel();
    void ChooseOption(int i);
    void ClosePanel();

    int step = 1;      // 1..5
    int subCount = 1;  // step 1: next cut (1, 2; 3 both done, then 0); step 4: 1; step 5: 2
    int cutStage = 1;  // which blank the knife works on

    gw::Sprite* step1Item_ = nullptr;
    gw::Sprite* step1ItemRound_ = nullptr;
    std::vector<gw::Sprite*> step1CutGuides_;  // guide k at index k - 1
    std::vector<gw::Sprite*> step1CutParts_;
    gw::Sprite* knife_ = nullptr;
    gw::Sprite* step2Item_ = nullptr;
    gw::Sprite* step2CutGuide_ = nullptr;
    gw::Sprite* step2CutPart_ = nullptr;
    gw::Sprite* step3Base_ = nullptr;
    gw::Sprite* step3Slot2_ = nullptr;
    gw::Sprite* step3Slot3_ = nullptr;
    gw::Sprite* step3Piece2_ = nullptr;
    gw::Sprite* step3Piece3_ = nullptr;
    gw::Sprite* shine_ = nullptr;
    gw::Sprite* shineTool_ = nullptr;
    gw::Sprite* toolPanel_ = nullptr;
    std::vector<gw::Sprite*> bottomTools_;  // option i at index i - 1
    gw::Sprite* roundHint_ = nullptr;
    gw::Sprite* tapHint_ = nullptr;
};
