// One blank of the brush level cut with the knife.
#include "levels/brush/BlankCut.h"

#include "engine/audio.h"
#include "levels/brush/BrushShared.h"

using namespace gw;
using namespace brush;
using View = BrushToolMakerView;

namespace {
// The knife's stroke over one blank.
struct Stroke {
    Vec2 placed;         // where the knife snaps when it meets the guide
    Vec2 first, second;  // the stroke, 0.3 s per leg
    const char* cutTexture;
    Vec2 away;  // where it leaves to afterwards
};
constexpr Stroke kStrokes[] = {
    {.placed = {315, 424},
     .first = {300, 387},
     .second = {329, 340},
     .cutTexture = "Brush_Step1_Item_2.png",
     .away = {388 + kOff, 345}},
    {.placed = {531, 417},
     .first = {515, 384},
     .second = {549, 336},
     .cutTexture = "Brush_Step2_Item_2.png",
     .away = {531 + kOff, 417}},
};
}  // namespace

void View::BlankCut::Build() {
    // clang-format off
    static constexpr LayoutNode<BlankCut> kLayouts[][3] = {
        {
            {.name = "Step1Item", .asset = "Brush_Step1_Item_1.png", .pos = {332 + kOff, 510}, .slot = &BlankCut::item_},
            {.name = "Step1CutPart", .asset = "Brush_Step1_Item_3.png", .pos = {332, 510}, .hidden = true,
             .slot = &BlankCut::cutPart_},
            {.name = "Step1CutGuide", .asset = "Brush_Step1_CutIndication.png", .pos = {184, 512}, .hidden = true,
             .idle = kOutline, .slot = &BlankCut::guide_},
        },
        {
            {.name = "Step2Item", .asset = "Brush_Step2_Item_1.png", .pos = {320 + kOff, 510}, .slot = &BlankCut::item_},
            {.name = "Step2CutPart", .asset = "Brush_Step2_Item_3.png", .pos = {320, 510}, .hidden = true,
             .slot = &BlankCut::cutPart_},
            {.name = "Step2CutGuide", .asset = "Brush_Step2_CutIndication.png", .pos = {398, 510}, .hidden = true,
             .idle = kOutline, .slot = &BlankCut::guide_},
        },
    };
    // clang-format on
    v.BuildLayout<BlankCut>(this, kLayouts[blank_]);
}

void View::BlankCut::Enter() {
    item_->run(SlideIn());
    v.knife_.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(v.knife_.ToHome(1.0f))));
}

void View::BlankCut::PickKnife() {
    v.knife_.Pick(0.2f);
    guide_->setVisible(true);
}

// The cut-off piece slides off the left edge and vanishes there; the blank leaves and the next step comes.
void View::BlankCut::CutBlank() {
    const Stroke& stroke = kStrokes[blank_];
    guide_->setVisible(false);
    Sprite* knife = v.knife_.node();
    knife->setPosition(stroke.placed);
    v.knife_.Spend();
    knife->run(Seq(Delay(0.5f), Sound("Knief.mp3"), MoveTo(0.3f, stroke.first), MoveTo(0.3f, stroke.second),
                   Call([this, texture = stroke.cutTexture] {
                       cutPart_->setVisible(true);
                       cutPart_->run(Seq(MoveTo(1.0f, {-500, cutPart_->position().y}), FadeTo(0, 0)));
                       item_->setTexture(texture);
                       v.StepDone(item_);
                   }),
                   Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(MoveTo(0.5f, stroke.away)), Sound("Panel Exit.mp3"),
                   Call([this] {
                       item_->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
                   }),
                   Delay(0.5f), Call([this] { v.WhichStepEnter(); })));
}

void View::BlankCut::DropKnife() {
    guide_->setVisible(false);
    v.knife_.DropHome(kHomePulse, Tool::Loop::Stop);
}

void View::BlankCut::Began(Vec2 p) {
    if (v.knife_.Takes(p)) PickKnife();
}

void View::BlankCut::Moved(Vec2 p) {
    if (!v.knife_.IsHeld()) return;
    v.knife_.Follow(FollowFinger(p));
    if (guide_->isVisible() && Meets(v.knife_.node(), guide_)) CutBlank();
}

void View::BlankCut::Ended(Touch* touch, Vec2 p) {
    if (v.knife_.IsHeld()) DropKnife();
}
