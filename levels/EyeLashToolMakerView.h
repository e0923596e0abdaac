// Level 4: the false-eyelash set. Choose a lash, cut and press it with four tools, choose a top.
#pragma once
#include <vector>

#include "levels/LevelBase.h"

class EyeLashToolMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<EyeLashToolMakerView> create();
    std::string className() const override { return "EyeLashToolMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { ViewStart(); }
    void NextPressed() override;
    void TouchBegan(gw::Vec2 p) override;
    void TouchMoved(gw::Vec2 p) override;
    void TouchEnded(gw::Touch* touch, gw::Vec2 p) override;

    // Phase 1: the lash strip rises and scrolls into view.
    void ViewStart();
    void ChooseLash(int i);
    // Next after the lash: the first piece and the knife come in.
    void BringFirstPiece();
    // Phase 2, in the order the tools become live.
    void PickKnife();
    // One knife cut: the knife runs from `from` to `to` along the hidden guide line, the piece shows its
    // cut picture and the cut-off part slides away; `afterwards` runs once the knife is back off screen.
    struct StripCut {
        gw::Sprite* line = nullptr;
        gw::Vec2 from;
        gw::Vec2 to;
        gw::Sprite* piece = nullptr;
        const char* cutTexture = nullptr;
        gw::Sprite* part = nullptr;
    };
    void CutStrip(const StripCut& cut, gw::ActionPtr afterwards);
    void CutFirstStrip();
    void TapRing();
    void CutSecondStrip();
    void PickScissors();
    void CutWithScissors();
    void PickPressTool();
    void PressTool();
    void ChooseTop(int k);
    // Tools released off target.
    void DropKnife();
    void DropScissors();
    void DropPressTool();
    // Phase 3: Next after the top.
    void FinishLevel();

    int StepCount = 1;  // 1 choose a lash, 2 making, 3 finished
    int KnifeStep = 1;  // which of the knife's two cuts is next

    gw::Sprite* lashCard_ = nullptr;
    gw::Sprite* lashPanel_ = nullptr;
    ItemStrip lashStrip_;
    gw::Sprite* piece2_ = nullptr;
    gw::Sprite* cutPart2_ = nullptr;
    gw::Sprite* roundHint_ = nullptr;
    gw::Sprite* cutLine2_ = nullptr;
    gw::Sprite* knife_ = nullptr;
    gw::Sprite* piece3_ = nullptr;
    gw::Sprite* cutPart3_ = nullptr;
    gw::Sprite* cutLine3_ = nullptr;
    gw::Sprite* piece4_ = nullptr;
    gw::Sprite* cutPart4_ = nullptr;
    gw::Sprite* scissors_ = nullptr;
    gw::Sprite* holder5_ = nullptr;
    gw::Sprite* pressTool_ = nullptr;
    gw::Sprite* topDecoration_ = nullptr;
    gw::Sprite* sideTool_ = nullptr;
    gw::Sprite* topPanel_ = nullptr;
    std::vector<gw::Sprite*> topOptions_;
};
