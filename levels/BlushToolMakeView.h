// Level 2: the blush kit, made like a cake in ten steps; every step is a scene of its own (ViewNumber).
#pragma once
#include <vector>

#include "engine/progress_timer.h"
#include "engine/render_texture.h"
#include "levels/LevelBase.h"

class BlushToolMakeView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<BlushToolMakeView> create();
    std::string className() const override { return "BlushToolMakeView"; }

private:
    const char* BackgroundAsset() const override;
    void AddLevelNodes() override;
    void FirstStepEntry() override { ToolEntery(); }
    float FirstStepDelay() const override { return 1.0f; }
    gw::Node* ProbeParent() override { return this; }
    void NextPressed() override;
    void TouchBegan(gw::Vec2 p) override;
    void TouchMoved(gw::Vec2 p) override;
    void TouchEnded(gw::Touch* touch, gw::Vec2 p) override;

    // The current step's entry, 1.0 s after the scene is built.
    void ToolEntery();

    // ---- shared by all steps ----
    // Counts the step and replaces this scene with the next one after `seconds` (an input lock).
    void AdvanceStep(float seconds);
    // Pick-up of a dragged tool; most tools also start the looping glitter sound.
    void PickTool(gw::Sprite* tool, float growSeconds, bool glitter);
    // A tool released before its job is done: home, regrowing, progress kept.
    void DropBack(gw::Sprite* tool, gw::Vec2 home);
    // The probe hangs on the level layer; these take and give content-layer points and boxes.
    void ProbeAt(gw::Vec2 p);
    gw::Rect ProbeBox() const;
    bool ProbeHits(const gw::Rect& target) const { return ProbeBox().intersectsRect(target); }
    bool ProbeHits(gw::Node* target) const { return ProbeHits(target->boundingBox()); }

    // ---- step 1: cream cake ----
    void BuildCreamCake();
    void EnterCreamCake();
    void SpreadCream(gw::Vec2 p);
    void CreamDone();
    // ---- step 2: marshmallow bag ----
    void BuildMarshmallow();
    void EnterMarshmallow();
    void PickBagKnife();
    void CutBag();
    void DropBagKnife();
    void PourBag();
    // ---- step 3: melting ----
    void BuildMelting();
    void EnterMelting();
    void SwitchStoveOn();
    void PourSmallBowl();
    void StirPan(gw::Vec2 p);
    void SwitchStoveOff();
    // ---- step 4: flour machine ----
    void BuildDough();
    void EnterDough();
    void SpoonFlour();
    void TurnCrank(gw::Vec2 p);
    void ReleaseCrank();
    void PourLiquid();
    void StirDough(gw::Vec2 p);
    float CrankAngle(gw::Vec2 p) const;
    // ---- step 5: kneading ----
    void BuildKneading();
    void EnterKneading();
    void KneadDough();
    // ---- step 6: rolling ----
    void BuildRolling();
    void EnterRolling();
    void RollDough(gw::Vec2 p);
    // ---- step 7: cake sheet and box parts ----
    void BuildCakeAndBox();
    void EnterCakeAndBox();
    void LaySheet(gw::Vec2 p);
    void DragBoxItem(gw::Vec2 p);
    // ---- step 8: salt, roll, cut and colour ----
    void BuildShapes();
    void EnterShapes();
    void ShakeSalt();
    void SaltDone();
    void RollShapeDough(gw::Vec2 p);
    void ChooseCutter(int k);
    void CutShape(gw::Vec2 p);
    void ChooseColour(int k);
    void BrushPieces(gw::Vec2 p);
    // ---- step 9: compact parts ----
    void BuildCompact();
    void EnterCompact();
    void TapPartOne();
    void PressPartThree();
    void CutCompact(gw::Vec2 p);
    void CutPartFour(int line);
    void PolishPart(gw::Vec2 p);
    void PlaceDecoration(gw::Vec2 p);
    // ---- step 10: packing, box decoration, eating ----
    void BuildPacking();
    void EnterPacking();
    void PackItem(gw::Sprite* item, gw::Vec2 place);
    void ChooseDesign(int k, gw::Vec2 from);
    void NextBoxPart();
    void TapToEat();
    void Bite(gw::Vec2 p);

    int Step = 1;  // the ViewNumber this scene builds

    // State fields of the steps (each scene starts afresh).
    int CreamIndex = 1;
    int MoveCount = 0;
    unsigned SteamSoundId = 0;
    gw::Vec2 HandlePivot;
    int KneadPhase = 0;
    int SheetIndex = 1;
    int PickedItem = 1;
    bool DraggingItem = false;
    int PlacedCount = 0;
    int ChosenColour = 0;
    int BoxPart = 1;
    bool EatMode = false;

    // Present in every step.
    gw::Sprite* tapHint_ = nullptr;

    // Nodes of the step being built (a scene uses only its own step's ones).
    gw::Sprite* table_ = nullptr;
    gw::Sprite* cakeLower_ = nullptr;
    gw::Sprite* cakeUpper_ = nullptr;
    std::vector<gw::Sprite*> creams_;
    gw::Sprite* knife_ = nullptr;
    gw::Sprite* bag_ = nullptr;
    gw::Sprite* bagStrip_ = nullptr;
    gw::Sprite* cutLine_ = nullptr;
    gw::Sprite* bowl_ = nullptr;
    gw::Sprite* bowlFill_ = nullptr;
    gw::Sprite* bowlFill2_ = nullptr;
    gw::ParticleSystem* pour_ = nullptr;
    gw::Sprite* stove_ = nullptr;
    gw::Sprite* offButton_ = nullptr;
    gw::Sprite* onButton_ = nullptr;
    gw::Sprite* flame_ = nullptr;
    gw::Sprite* smallBowl_ = nullptr;
    gw::Sprite* smallBowlFill_ = nullptr;
    gw::Sprite* spoon_ = nullptr;
    gw::Sprite* stirSpoon_ = nullptr;
    gw::Sprite* turnHint_ = nullptr;
    gw::Sprite* progressFrame_ = nullptr;
    gw::ProgressTimer* progress_ = nullptr;
    gw::Sprite* machine_ = nullptr;
    gw::Sprite* crank_ = nullptr;
    gw::Sprite* crankGhost_ = nullptr;
    gw::ParticleSystem* flour_ = nullptr;
    gw::ParticleSystem* spoonFlour_ = nullptr;
    gw::Sprite* liquidBowl_ = nullptr;
    gw::Sprite* liquid_ = nullptr;
    gw::ParticleSystem* liquidPour_ = nullptr;
    gw::Sprite* dough_ = nullptr;
    gw::Sprite* leftHand_ = nullptr;
    gw::Sprite* rightHand_ = nullptr;
    std::vector<gw::Sprite*> sheets_;
    gw::Sprite* pin_ = nullptr;
    gw::ParticleSystem* sparkle_ = nullptr;
    gw::Sprite* cake_ = nullptr;
    gw::Sprite* sheet_ = nullptr;
    std::vector<gw::Sprite*> boxParts_;
    gw::Sprite* panel_ = nullptr;
    std::vector<gw::Sprite*> panelItems_;
    gw::Sprite* saltedDough_ = nullptr;
    gw::Sprite* shaker_ = nullptr;
    gw::ParticleSystem* salt_ = nullptr;
    gw::Sprite* cutterPanel_ = nullptr;
    std::vector<gw::Sprite*> cutters_;
    std::vector<gw::Sprite*> shapeLines_;
    std::vector<gw::Sprite*> shapeCuts_;
    std::vector<gw::Sprite*> blanks_;
    std::vector<gw::Sprite*> colourPieces_;
    gw::Sprite* cutter_ = nullptr;
    gw::Sprite* colourPanel_ = nullptr;
    ItemStrip strip_;
    gw::Sprite* brush_ = nullptr;
    gw::Sprite* part1_ = nullptr;
    gw::Sprite* part1Line_ = nullptr;
    gw::Sprite* part2_ = nullptr;
    gw::Sprite* shine_ = nullptr;
    gw::Sprite* polisher_ = nullptr;
    gw::Sprite* part3_ = nullptr;
    gw::Sprite* part4_ = nullptr;
    std::vector<gw::Sprite*> part4Lines_;
    std::vector<gw::Sprite*> decorations_;
    std::vector<gw::Sprite*> targets_;
    gw::Sprite* compact_ = nullptr;
    gw::Sprite* lipstick_ = nullptr;
    gw::Sprite* designPanel_ = nullptr;
    gw::RenderTexture* eatTexture_ = nullptr;
    gw::ParticleSystem* crumbs_ = nullptr;
    gw::Sprite* eatCaption_ = nullptr;
};
