// The eyebrow level's assembly step: the kit's two pieces placed, then its shine rubbed in.
#include "levels/eyebrow/Assembly.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/eyebrow/EyebrowShared.h"

using namespace gw;
using namespace eyebrow;
using View = EyeBrowToolMakerView;

namespace {
// The pieces wait hidden at home; each is shown when it is to be placed.
constexpr ToolSpot kPiece2{.home = {439, 432}, .entry = {0, 0}};
constexpr ToolSpot kPiece3{.home = {222, 474}, .entry = {0, 0}};
constexpr ToolSpot kShineTool{.home = {504, 602}, .entry = {kPark, 0}};
// Each rubbing move adds this much opacity to the shine; 250 counts as fully shining (125 moves).
constexpr int kShineStep = 2;
constexpr int kShineDone = 250;
constexpr Idle kOutlineBlink = Blink(1.0f, 1.0f, 100, 150);
constexpr Idle kPiecePulse = Pulse(1.1f);
}  // namespace

void View::Assembly::Build() {
    // clang-format off
    static constexpr LayoutNode<Assembly> kLayout[] = {
        {.name = "Step3Base", .asset = "EBrow_Step3_Item_1.png", .pos = {319 + kPark, 840}, .slot = &Assembly::base_},
        {.name = "Step3Slot2", .asset = "EBrow_Step3_Item_2.png", .pos = {314, 898}, .hidden = true,
         .idle = kOutlineBlink, .slot = &Assembly::slot2_},
        {.name = "Step3Slot3", .asset = "EBrow_Step3_Item_3.png", .pos = {320, 810}, .hidden = true,
         .idle = kOutlineBlink, .slot = &Assembly::slot3_},
        {.name = "Step3Piece2", .asset = "EBrow_Step3_Item_2.png", .pos = kPiece2.Parked(), .hidden = true,
         .idle = kPiecePulse, .slot = &Assembly::piece2Sprite_},
        {.name = "Step3Piece3", .asset = "EBrow_Step3_Item_3.png", .pos = kPiece3.Parked(), .hidden = true,
         .idle = kPiecePulse, .slot = &Assembly::piece3Sprite_},
        {.name = "Shine", .asset = "EBrow_Step4_Shining.png", .pos = {321, 843}, .z = 10, .opacity = 0,
         .slot = &Assembly::shine_},
        {.name = "ShineTool", .asset = "EBrow_Step4_Shining_Tool.png", .pos = kShineTool.Parked(),
         .idle = kToolPulse, .slot = &Assembly::shineToolSprite_},
    };
    // clang-format on
    v.BuildLayout<Assembly>(this, kLayout);
    // A piece is live while it is shown: its state shows in its tag, its opacity stays its look.
    piece2_.tool.Attach(piece2Sprite_, kPiece2, Tool::Shows::TagOnly);
    piece2_.slot = slot2_;
    piece3_.tool.Attach(piece3Sprite_, kPiece3, Tool::Shows::TagOnly);
    piece3_.slot = slot3_;
    shineTool_.Attach(shineToolSprite_, kShineTool);
    v.base_ = base_;
    v.slot2_ = slot2_;
    v.slot3_ = slot3_;
    v.shine_ = shine_;
}

void View::Assembly::Enter() {
    base_->run(Seq(ElasticInOut(MoveBy(1.0f, {-kPark, 0})), Call([this] {
                       piece3_.tool.node()->setVisible(true);
                       piece3_.tool.Ready();
                   })));
}

void View::Assembly::PickPiece(Piece& piece) {
    piece.tool.Pick(0.2f);
    piece.slot->setVisible(true);
}

// The outline becomes the placed piece itself; after the second piece the shine tool comes in.
void View::Assembly::PlacePiece(Piece& piece) {
    piece.tool.Spend();
    piece.tool.node()->setVisible(false);
    piece.slot->stopAllActions();
    piece.slot->setOpacity(255);
    v.StepDone(piece.slot);
    if (&piece == &piece3_) {
        piece2_.tool.node()->setVisible(true);
        piece2_.tool.Ready();
        return;
    }
    shineTool_.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), BackOut(shineTool_.InFromPark(0.5f))));
}

void View::Assembly::DropPiece(Piece& piece) {
    piece.slot->setVisible(false);
    piece.tool.DropHome(kDropPulse);
}

void View::Assembly::PickShineTool() {
    shineTool_.Pick(0.3f);
    v.roundHint_->setPosition(317, 866);
    v.roundHint_->setVisible(true);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::Assembly::RubShine(Vec2 p) {
    Vec2 floored = FingerFloor(p);
    shineTool_.Follow(FollowFinger(p));
    v.probe_.MoveTo(floored + Vec2{-50, 20});
    v.ToolStar()->setPosition(floored + Vec2{-100, 0});
    if (!v.probe_.Meets(shine_->boundingBox())) return;
    v.roundHint_->setVisible(false);
    v.RubSound("Mask Spread.mp3");
    if (Rub(shine_, kShineStep, kShineDone)) FinishShine();
}

void View::Assembly::FinishShine() {
    v.ParkToolStar();
    audio().stopAllEffects();
    v.StepDone(shine_);
    shine_->setOpacity(255);
    shineTool_.Spend();
    shineTool_.node()->run(Seq(Delay(1.0f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {kPark, 0})),
                               Call([this] { v.AdvanceStep(); })));
}

void View::Assembly::DropShineTool() {
    v.ParkToolStar();
    v.roundHint_->setVisible(false);
    shineTool_.DropHome(kDropPulse, Tool::Loop::Stop);
}

// Each test stands on its own; only one of these tools is live at a time.
void View::Assembly::Began(Vec2 p) {
    if (piece2_.tool.Takes(p)) PickPiece(piece2_);
    if (piece3_.tool.Takes(p)) PickPiece(piece3_);
    if (shineTool_.Takes(p)) PickShineTool();
}

void View::Assembly::Moved(Vec2 p) {
    for (Piece* piece : {&piece2_, &piece3_}) {
        if (!piece->tool.IsHeld()) continue;
        if (piece->tool.Drag(FollowFinger(p), piece->slot->boundingBox())) PlacePiece(*piece);
    }
    if (shineTool_.IsHeld()) RubShine(p);
}

void View::Assembly::Ended(Touch* touch, Vec2 p) {
    for (Piece* piece : {&piece2_, &piece3_})
        if (piece->tool.IsHeld()) DropPiece(*piece);
    if (shineTool_.IsHeld()) DropShineTool();
}
