// Level 3: nail polish. Scoop cake, add water, stir, fill the bottle, cut and finish a nail shape,
// place two pieces, then colour the polish and close the bottle with its cap.
#pragma once
#include <vector>

#include "levels/LevelBase.h"

class NailPoliseMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<NailPoliseMakerView> create();
    std::string className() const override { return "NailPoliseMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }
    void NextPressed() override { CloseBottle(); }
    void TouchBegan(gw::Vec2 p) override;
    void TouchMoved(gw::Vec2 p) override;
    void TouchEnded(gw::Touch* touch, gw::Vec2 p) override;

    // Brings in the tools of the current step.
    void WhichStepEnter();
    // The current step's last callback: the next step enters 0.5 s later.
    void NextStep();

    // Step 1: the spoon scoops a piece of cake into the bowl.
    void PickScoopSpoon();
    void MoveScoopSpoon(gw::Vec2 p);
    void ScoopCake();
    void DropScoopSpoon();
    // Step 2: the jug pours water into the bowl.
    void PickWaterJug();
    void MoveWaterJug(gw::Vec2 p);
    void PourWater();
    void DropWaterJug();
    // Step 3: stirring inside the bowl.
    void PickMixSpoon();
    void StirMixture(gw::Vec2 p);
    void MixtureDone();
    void DropMixSpoon();
    // Step 4: the bowl is poured into the bottle.
    void PickBowl();
    void MoveBowl(gw::Vec2 p);
    void FillBottle();
    void DropBowl();
    // Step 5: two cuts along the dotted guides.
    void PickKnife();
    void MoveKnife(gw::Vec2 p);
    void CutAlongGuide();
    void CuttingDone();
    void DropKnife();
    // Step 6: rubbing the finish onto the shape.
    void PickSpreadTool();
    void SpreadFinish(gw::Vec2 p);
    void DropSpreadTool();
    // Step 7: the panel's two pieces onto their places.
    void PickPanelPiece(int index);
    void MovePanelPiece(gw::Vec2 p);
    void PlacePiece();
    void DropPanelPiece();
    // Step 8: colour choice, pouring, and the cap that ends the level.
    void ChooseColour(int i);
    void PourColour();
    void CloseBottle();

    int step = 1;            // 1..8
    int subCount = 1;        // step 3: stir count (1..100); step 5: the next cut (1, 2; 3 = both done)
    int panelToolIndex = 1;  // step 7: the piece in the finger
    bool draggingPanelTool = false;
    int chosenColour = 0;  // step 8: the colour picked last, 1..7
    const gw::Vec2 panelToolHome1{190, 90};
    const gw::Vec2 panelToolHome2{485, 90};

    // Steps 1 to 4.
    gw::Sprite* plate_ = nullptr;
    gw::Sprite* cake_ = nullptr;
    gw::Sprite* cakeRing_ = nullptr;
    gw::Sprite* bowl_ = nullptr;
    gw::Sprite* bowlCake_ = nullptr;
    gw::Sprite* bowlWater_ = nullptr;
    gw::Sprite* bowlMix_ = nullptr;
    gw::Sprite* spoonScoop_ = nullptr;
    gw::Sprite* spoonPiece_ = nullptr;
    gw::Sprite* waterJug_ = nullptr;
    gw::ParticleSystem* tapWaterFx_ = nullptr;
    gw::Sprite* spoonMix_ = nullptr;
    gw::Sprite* polishBox_ = nullptr;
    gw::Sprite* boxLiquid_ = nullptr;
    gw::Sprite* boxColour_ = nullptr;
    gw::Sprite* boxFront_ = nullptr;
    gw::ParticleSystem* liquidDropFx_ = nullptr;
    gw::Sprite* dropArrow_ = nullptr;
    // Steps 5 to 8; the series are indexed by cut, piece or colour number minus 1.
    gw::Sprite* cutItem_ = nullptr;
    std::vector<gw::Sprite*> cutGuides_;
    std::vector<gw::Sprite*> cutParts_;
    gw::Sprite* knife_ = nullptr;
    gw::Sprite* useItem1_ = nullptr;
    gw::Sprite* useItem2_ = nullptr;
    gw::Sprite* useTool_ = nullptr;
    gw::Sprite* darkPaint_ = nullptr;
    gw::Sprite* toolPanel_ = nullptr;
    std::vector<gw::Sprite*> placedTools_;
    std::vector<gw::Sprite*> panelTools_;
    gw::Sprite* colourPanel_ = nullptr;
    ItemStrip colourStrip_;
    gw::Sprite* colourPot_ = nullptr;
    gw::Sprite* polishCap_ = nullptr;
    gw::Sprite* roundHint_ = nullptr;
    gw::Sprite* tapHint_ = nullptr;
};
