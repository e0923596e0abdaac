// The two knife cuts of the eyelash level and the ring tap between them.
#include "levels/eyelash/Cutting.h"

#include "app/Sound.h"

using namespace gw;
using View = EyeLashToolMakerView;

namespace {
// The knife works here and waits 1000 to the right.
constexpr ToolSpot kKnife{.home = {460, 447}, .entry = {1000, 0}};
constexpr Idle kIndication = Blink(1.0f, 0.5f);
// Strips wait this far right of where they are cut.
constexpr Vec2 kLeft{-1000, 0};
}  // namespace

// ---- the first strip ----

void View::FirstCut::Build() {
    // clang-format off
    static constexpr LayoutNode<FirstCut> kLayout[] = {
        {.name = "Piece2", .asset = "ELMake_Step2_UseItem_1.png", .pos = {1325, 475}, .slot = &FirstCut::strip_},
        {.name = "CutPart2", .asset = "ELMake_Step2_CutPart.png", .pos = {102, 474}, .hidden = true,
         .slot = &FirstCut::part_},
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {445, 477}, .z = 10, .hidden = true,
         .idle = kIndication, .slot = &FirstCut::ring_},
        {.name = "CutLine2", .asset = "ELMake_Step2_CutIndi.png", .pos = {140, 477}, .hidden = true,
         .idle = kIndication, .slot = &FirstCut::line_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = kKnife.Parked(), .z = 4,
         .idle = Pulse(0.85f), .slot = &FirstCut::knifeSprite_},
    };
    // clang-format on
    v.BuildLayout<FirstCut>(this, kLayout);
    v.ring_ = ring_;
    v.knife_.Attach(knifeSprite_, kKnife);
}

// A tool turns live only once its entry has ended, so it cannot be picked while it is still sliding in.
void View::FirstCut::Enter() {
    strip_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(MoveBy(1.0f, kLeft)), Call([this] {
                        v.knife_.Enter(Seq(Sound("Panel Entry.mp3"), ElasticInOut(v.knife_.InFromPark(1.0f))));
                    })));
}

void View::FirstCut::CutFirstStrip() {
    static constexpr Stroke kStroke{.from = {263, 416}, .to = {274, 294}, .cutTexture = "ELMake_Step2_UseItem_2.png"};
    v.CutStrip(kStroke, line_, strip_, part_, Call([this] {
                   v.knife_.node()->run(IdleAction(Pulse(0.85f)));
                   ring_->setPosition(445, 477);
                   ring_->setVisible(true);
               }));
}

void View::FirstCut::TapRing() {
    TapSound();
    ring_->setVisible(false);
    v.StepDone(strip_);
    strip_->setTexture("ELMake_Step2_UseItem_3.png");
    strip_->run(
        Seq(Squash(0.98f, 1.05f), BackIn(MoveBy(0.5f, kLeft)), Sound("Panel Entry.mp3"), Call([this] { v.StepOn(); })));
}

// The ring is a tap target only after the cut; it shows until it is tapped.
void View::FirstCut::Began(Vec2 p) {
    if (v.knife_.Takes(p))
        v.PickKnife(line_);
    else if (ring_->isVisible() && Contains(ring_, p))
        TapRing();
}

void View::FirstCut::Moved(Vec2 p) {
    if (v.knife_.IsHeld() && v.DragKnife(p, line_)) CutFirstStrip();
}

void View::FirstCut::Ended(Touch* touch, Vec2 p) {
    if (v.knife_.IsHeld()) v.DropKnife();
}

// ---- the second strip ----

void View::SecondCut::Build() {
    // clang-format off
    static constexpr LayoutNode<SecondCut> kLayout[] = {
        {.name = "Piece3", .asset = "ELMake_Step3_UseItem_1.png", .pos = {1333, 474}, .slot = &SecondCut::strip_},
        {.name = "CutPart3", .asset = "ELMake_Step3_CutPart.png", .pos = {233, 474}, .hidden = true,
         .slot = &SecondCut::part_},
        {.name = "CutLine3", .asset = "ELMake_Step3_Indication.png", .pos = {320, 475}, .hidden = true,
         .idle = kIndication, .slot = &SecondCut::line_},
    };
    // clang-format on
    v.BuildLayout<SecondCut>(this, kLayout);
}

void View::SecondCut::Enter() {
    strip_->run(ElasticInOut(MoveBy(1.0f, kLeft)));
    v.knife_.Enter(ElasticInOut(v.knife_.InFromPark(1.0f)));
}

// The strip leaves as the scissors' piece arrives.
void View::SecondCut::CutSecondStrip() {
    static constexpr Stroke kStroke{.from = {446, 365}, .to = {450, 306}, .cutTexture = "ELMake_Step3_UseItem_2.png"};
    v.CutStrip(kStroke, line_, strip_, part_, Seq(Sound("Panel Entry.mp3"), Call([this] {
                                                      strip_->run(BackIn(MoveBy(0.5f, kLeft)));
                                                      v.StepOn();
                                                  })));
}

void View::SecondCut::Began(Vec2 p) {
    if (v.knife_.Takes(p)) v.PickKnife(line_);
}

void View::SecondCut::Moved(Vec2 p) {
    if (v.knife_.IsHeld() && v.DragKnife(p, line_)) CutSecondStrip();
}

void View::SecondCut::Ended(Touch* touch, Vec2 p) {
    if (v.knife_.IsHeld()) v.DropKnife();
}
