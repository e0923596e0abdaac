// Steps 5 to 7 of the nail polish level, on the nail shape: two cuts along dotted guides, the finish
// rubbed on, two pieces from a panel onto their places.
#pragma once
#include <vector>

#include "levels/NailPoliseMakerView.h"

class NailPoliseMakerView::Cutting : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickKnife();
    void MoveKnife(gw::Vec2 p);
    void CutAlongGuide();
    void CuttingDone();
    void DropKnife();

    gw::Sprite* shape_ = nullptr;  // CutItem
    // By cut: the guide it follows and the part it cuts off.
    std::vector<gw::Sprite*> guides_;
    std::vector<gw::Sprite*> parts_;
    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for knife_
    Tool knife_{v.probe_};
    size_t cut_ = 0;  // the next cut, from 0; 2 once both are done
};

class NailPoliseMakerView::Spreading : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickSpreadTool();
    void SpreadFinish(gw::Vec2 p);
    void DropSpreadTool();

    gw::Sprite* shape_ = nullptr;       // UseItem1
    gw::Sprite* finish_ = nullptr;      // UseItem2, rubbed from clear to opaque
    gw::Sprite* toolSprite_ = nullptr;  // as the layout makes it, for tool_
    Tool tool_{v.probe_};
};

class NailPoliseMakerView::Placing : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickPanelPiece(int index);
    void MovePanelPiece(gw::Vec2 p);
    void PlacePiece();
    void DropPanelPiece();

    gw::Sprite* darkPaint_ = nullptr;
    gw::Sprite* panel_ = nullptr;  // ToolPanel
    // By piece: where it goes and the piece itself.
    std::vector<gw::Sprite*> places_;
    std::vector<gw::Sprite*> pieceSprites_;  // as the layout makes them, for pieces_
    Tool pieces_[2] = {Tool(v.probe_), Tool(v.probe_)};
    int held_ = -1;  // the piece in the finger, or -1
};
