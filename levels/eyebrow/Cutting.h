// The eyebrow level's two knife steps: two cuts on the first blank, finished with a tap on the piece, then
// one cut on the second blank. The knife is the level's; each blank is its step's own.
#pragma once
#include <vector>

#include "levels/EyeBrowToolMakerView.h"

class EyeBrowToolMakerView::FirstBlank : public StepOf<EyeBrowToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickKnife();
    void CutFirstBlank();
    void FinishFirstBlankCuts();
    void DropKnife();
    void TapFinishedPiece();

    gw::Sprite* pieceSprite_ = nullptr;  // Step1Item, as the layout makes it, for piece_
    gw::Sprite* round_ = nullptr;        // grows out of the finished piece
    // By cut: the guide it follows and the part it cuts off.
    std::vector<gw::Sprite*> guides_;
    std::vector<gw::Sprite*> parts_;
    gw::Sprite* knifeSprite_ = nullptr;  // as the layout makes it, for the level's knife
    // The blank is tapped once both cuts are done.
    Tool piece_{v.probe_};
    size_t cut_ = 0;  // the next cut, from 0; 2 once both are done
};

class EyeBrowToolMakerView::SecondBlank : public StepOf<EyeBrowToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickKnife();
    void CutSecondBlank();
    void DropKnife();

    gw::Sprite* blank_ = nullptr;  // Step2Item
    gw::Sprite* guide_ = nullptr;
    gw::Sprite* part_ = nullptr;
};
