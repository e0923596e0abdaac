// Level 1: the cake-shaped make-up box. Batter and oven, cake decorating, lollipop lipstick, stove mixing,
// colour powder, blush, and filling and restyling the box. The oven of the three bakes and the gas stove
// are classes of their own (levels/toolbox/Oven.h, Stove.h).
#pragma once
#include <memory>
#include <vector>

#include "levels/LevelBase.h"

class ToolBoxMakingView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<ToolBoxMakingView> create();
    ~ToolBoxMakingView() override;
    std::string className() const override { return "ToolBoxMakingView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }
    void NextPressed() override;
    void TouchBegan(gw::Vec2 p) override;
    void TouchMoved(gw::Vec2 p) override;
    void TouchEnded(gw::Touch* touch, gw::Vec2 p) override;

    // ---- frame ----
    void WhichStepEnter();

    // ---- step 1: batter ----
    void ToolCome();
    void ArrivalHint();
    void PickPanelTool(gw::Vec2 p);
    void DragPanelTool(gw::Vec2 p);
    void Pour(int tool);
    void CrackEgg();
    void AddButter();
    void Blend();
    void FinishBlending();
    void DropPanelTool();
    void PickMixBowl();
    void PourBatter();
    void DropMixBowl();

    // ---- the oven (levels/toolbox/Oven.h) ----
    class Oven;
    std::unique_ptr<Oven> oven_;
    // ---- the gas stove of step 4 (levels/toolbox/Stove.h) ----
    class Stove;
    std::unique_ptr<Stove> stove_;
    // The hand shows each tool the way to where it works, turning as it goes.
    static constexpr HandPass kHand{.seconds = 2, .turn = -75};

    // ---- step 2: cake ----
    void EnterCake();
    void PickKnife();
    void SpreadCream(gw::Vec2 p);
    void CreamDone(gw::Sprite* cream);
    void DropKnife();
    void PickDecoration(int n);
    void DragDecoration(gw::Vec2 p);
    void PlaceDecoration();
    void DropDecoration();

    // ---- step 3: lipstick ----
    void EnterLollipops();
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

    // ---- step 4: stove ----
    void EnterStove();
    void GasOn();
    void AddPiece(int i);
    void PickSpoon();
    void StirStove(gw::Vec2 p);
    void StoveStirred();
    void DropSpoon();
    void GasOff();

    // ---- step 5: colour powder ----
    void EnterColourBowl();
    void PickStoveBowl();
    void DragStoveBowl(gw::Vec2 p);
    void PourMixture();
    void DropStoveBowl();
    void AddColour();
    void StirColour(gw::Vec2 p);
    void ColourStirred();
    void PickPowderTool();
    void DragPowderTool(gw::Vec2 p);
    void MakePowder();
    void PressBlush();
    void DropPowderTool();

    // ---- step 6: blush ----
    void EnterBlush();
    void PickCleaner();
    void DragCleaner(gw::Vec2 p);
    void CleanDust();
    void DropCleaner();
    void ChooseColour(int e);

    // ---- step 7: box ----
    void EnterBox();
    void PickBoxItem(gw::Sprite* item, gw::Sprite* slot);
    void DragBoxItem(gw::Sprite* item, gw::Sprite* slot, gw::Vec2 p);
    void DropBoxItem(gw::Sprite* item, gw::Sprite* slot, gw::Vec2 home);
    void BoxFilled();
    void ChooseStyle(int f);
    void FinishLevel();

    // ---- state ----
    int StepCount = 1;    // current step 1..7
    int ToolIndex = 1;    // current ingredient of step 1, 1..7
    int ButterCount = 1;  // butter pieces done + 1
    int BlendMoves = 0;   // counted blender moves at full mix
    int CreamLayer = 1;   // cake layer being creamed, 1..2
    int DecorSel = 0;     // decoration being dragged, 1..5
    bool DecorDragging = false;
    int ProgressCount = 0;  // decorations placed, pieces dropped, stirring moves: reset when its step ends
    int LollipopColor = 0;  // lollipop picked, 1..4
    int HammerHits = 1;     // frame of the crushed lollipop, 1..3
    int StyleVariant = 0;   // last decoration variant shown, cycles 1..7

    // ---- hints ----
    gw::Sprite* dropArrow_ = nullptr;
    gw::Sprite* roundHint_ = nullptr;
    gw::Sprite* tapHint_ = nullptr;

    // ---- step 1 ----
    gw::Sprite* mixBowl_ = nullptr;
    std::vector<gw::Sprite*> bowlItems_;
    gw::Sprite* bowlButter2_ = nullptr;
    gw::Sprite* mixAnim_ = nullptr;
    gw::Sprite* mixBowlFront_ = nullptr;
    gw::Sprite* eggAnim_ = nullptr;
    std::vector<gw::Sprite*> panelTools_;
    gw::Sprite* flourSpoon_ = nullptr;
    gw::Sprite* plateEgg_ = nullptr;
    std::vector<gw::Sprite*> plateButter_;
    gw::Sprite* spiceSpoon_ = nullptr;
    std::vector<gw::Sprite*> useTools_;
    gw::Sprite* bakeTray_ = nullptr;
    gw::Sprite* trayBatter1_ = nullptr;
    gw::Sprite* trayBatter2_ = nullptr;
    gw::ParticleSystem* flourStream_ = nullptr;
    gw::ParticleSystem* sugarStream_ = nullptr;
    gw::ParticleSystem* spiceStream_ = nullptr;
    gw::ParticleSystem* milkStream_ = nullptr;
    gw::ParticleSystem* batterStream_ = nullptr;

    // ---- step 2 ----
    gw::Sprite* cakeTable_ = nullptr;
    gw::Sprite* cakeLayer1_ = nullptr;
    gw::Sprite* cakeLayer2_ = nullptr;
    gw::Sprite* cream1_ = nullptr;
    gw::Sprite* cream2_ = nullptr;
    gw::Sprite* creamKnife_ = nullptr;
    std::vector<gw::Sprite*> boxDecors_;
    gw::Sprite* decorPanel_ = nullptr;
    std::vector<gw::Sprite*> decors_;

    // ---- step 3 ----
    std::vector<gw::Sprite*> lollipops_;
    gw::Sprite* mortar_ = nullptr;
    gw::Sprite* mortarCandy_ = nullptr;
    gw::Sprite* hammer_ = nullptr;
    gw::Sprite* meltBowl_ = nullptr;
    gw::Sprite* meltColor1_ = nullptr;
    gw::Sprite* meltColor2_ = nullptr;
    gw::Sprite* burner_ = nullptr;
    gw::Sprite* candle_ = nullptr;
    gw::Sprite* candleFlame_ = nullptr;
    gw::Sprite* lighter_ = nullptr;
    gw::Sprite* lighterFlame_ = nullptr;
    gw::Sprite* lipstick_ = nullptr;
    gw::Sprite* lipstickLiquid_ = nullptr;
    gw::Sprite* lipstickTop_ = nullptr;

    // ---- step 4 ----
    gw::Sprite* stoveBowl_ = nullptr;
    gw::Sprite* stoveBowlFront_ = nullptr;
    std::vector<gw::Sprite*> bowlPieces_;
    gw::Sprite* stoveMix_ = nullptr;
    std::vector<gw::Sprite*> topPieces_;
    gw::Sprite* pieceDish_ = nullptr;
    gw::Sprite* spoon_ = nullptr;

    // ---- step 5 ----
    gw::Sprite* colorBowl_ = nullptr;
    gw::Sprite* colorBase_ = nullptr;
    gw::Sprite* colorInBowl_ = nullptr;
    gw::Sprite* colorSwirl_ = nullptr;
    gw::Sprite* colorPowder_ = nullptr;
    gw::Sprite* colorBowlFront_ = nullptr;
    gw::Sprite* colorTool_ = nullptr;
    gw::Sprite* colorDrop_ = nullptr;
    gw::Sprite* powderTool_ = nullptr;

    // ---- step 6 ----
    gw::Sprite* blushBase_ = nullptr;
    gw::Sprite* blushPowder1_ = nullptr;
    gw::Sprite* blushPowder2_ = nullptr;
    gw::Sprite* blushDust_ = nullptr;
    gw::Sprite* blushColorLayer_ = nullptr;
    gw::Sprite* cleaner_ = nullptr;
    gw::Sprite* colorPanel_ = nullptr;
    ItemStrip colorStrip_;

    // ---- step 7 ----
    gw::Sprite* boxPanel_ = nullptr;
    gw::Sprite* boxLipstick_ = nullptr;
    gw::Sprite* boxLipstickTop_ = nullptr;
    gw::Sprite* boxBlush_ = nullptr;
    gw::Sprite* lipstickSlot_ = nullptr;
    gw::Sprite* lipstickSlotTop_ = nullptr;
    gw::Sprite* blushSlot_ = nullptr;
    gw::Sprite* stylePanel_ = nullptr;
    ItemStrip styleStrip_;
};
