// Step 3 of the eyebrow level: two pieces onto their outlines on the kit's base, the lower piece first,
// then the shine rubbed in. The step makes the kit, which the restyles change.
#pragma once
#include "levels/EyeBrowToolMakerView.h"

class EyeBrowToolMakerView::Assembly : public StepOf<EyeBrowToolMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    // A piece with the outline it goes onto.
    struct Piece {
        Tool tool;
        gw::Sprite* slot;
    };
    void PickPiece(Piece& piece);
    void PlacePiece(Piece& piece);
    void DropPiece(Piece& piece);
    void PickShineTool();
    void RubShine(gw::Vec2 p);
    void FinishShine();
    void DropShineTool();

    // As the layout makes them, for the level's kit and for the tools below.
    gw::Sprite* base_ = nullptr;
    gw::Sprite* slot2_ = nullptr;
    gw::Sprite* slot3_ = nullptr;
    gw::Sprite* piece2Sprite_ = nullptr;
    gw::Sprite* piece3Sprite_ = nullptr;
    gw::Sprite* shine_ = nullptr;
    gw::Sprite* shineToolSprite_ = nullptr;
    // Piece 3 goes first; piece 2 shows once it is placed.
    Piece piece2_{Tool(v.probe_), nullptr};
    Piece piece3_{Tool(v.probe_), nullptr};
    Tool shineTool_{v.probe_};
};
