// The brush level's assembly: each part carried onto its outline, then the next step.
#include "levels/brush/Assembly.h"

#include "app/Sound.h"
#include "levels/brush/BrushShared.h"

using namespace gw;
using namespace brush;
using View = BrushToolMakerView;

namespace {
constexpr ToolSpot kParts[] = {{.home = {504, 389}, .entry = {kOff, 0}}, {.home = {105, 371}, .entry = {kOff, 0}}};
}  // namespace

void View::Assembly::Build() {
    // clang-format off
    static constexpr LayoutNode<Assembly> kLayout[] = {
        {.name = "DarkBrush3", .asset = "Brush_Step3_DarBrush.png", .pos = {315 + kOff, 621},
         .slot = &Assembly::darkBrush_},
        {.name = "BrushPart1", .asset = "Brush_Step3_PanelBrush_1.png", .pos = kParts[0].Parked(),
         .idle = kHomePulse, .series = &Assembly::partSprites_},
        {.name = "BrushPart2", .asset = "Brush_Step3_PanelBrush_2.png", .pos = kParts[1].Parked(),
         .idle = kHomePulse, .series = &Assembly::partSprites_},
        {.name = "BrushSlot1", .asset = "Brush_Step3_UseBrush_1.png", .pos = {314, 533}, .hidden = true,
         .idle = kOutline, .series = &Assembly::slots_},
        {.name = "BrushSlot2", .asset = "Brush_Step3_UseBrush_2.png", .pos = {315, 742}, .hidden = true,
         .idle = kOutline, .series = &Assembly::slots_},
    };
    // clang-format on
    v.BuildLayout<Assembly>(this, kLayout);
    for (int k = 0; k < 2; ++k) parts_[k].Attach(partSprites_[k], kParts[k]);
}

void View::Assembly::Enter() {
    darkBrush_->run(SlideIn());
    for (Tool& part : parts_) part.Enter(SlideIn());
}

void View::Assembly::PickPiece(int index) {
    held_ = index;
    slots_[index - 1]->setVisible(true);
    parts_[index - 1].Pick(0.2f);
}

// A placed part vanishes from the table and its outline fills in; the step ends with both in place.
void View::Assembly::PlacePiece() {
    Tool& part = parts_[held_ - 1];
    Sprite* slot = slots_[held_ - 1];
    held_ = 0;
    part.Spend();
    part.node()->setOpacity(0);
    part.node()->setPosition(kGone);
    slot->stopAllActions();
    slot->setOpacity(255);
    slot->run(Squash(0.98f, 1.05f));
    v.StepDone(slot);
    if (!parts_[0].IsSpent() || !parts_[1].IsSpent()) return;

    darkBrush_->run(FadeTo(0.4f, 0));
    BrushToolMakerView* level = &v;
    v.scheduleOnce([level] { level->WhichStepEnter(); }, 1.5f);
    // Input stays locked while the finished outlines leave.
    v.background_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                               for (Sprite* s : slots_) s->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
                           })));
}

void View::Assembly::DropPiece() {
    slots_[held_ - 1]->setVisible(false);
    parts_[held_ - 1].DropHome(kHomePulse);
    held_ = 0;
}

void View::Assembly::Began(Vec2 p) {
    if (parts_[0].Takes(p))
        PickPiece(1);
    else if (parts_[1].Takes(p))
        PickPiece(2);
}

void View::Assembly::Moved(Vec2 p) {
    if (held_ && parts_[held_ - 1].Drag(FollowFinger(p), slots_[held_ - 1]->boundingBox())) PlacePiece();
}

void View::Assembly::Ended(Touch* touch, Vec2 p) {
    if (held_) DropPiece();
}
