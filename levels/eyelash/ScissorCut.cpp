// The scissors' cut of the eyelash level: pick, carry to the ring, snip, or drop back.
#include "levels/eyelash/ScissorCut.h"

#include "app/Sound.h"
#include "engine/audio.h"

using namespace gw;
using View = EyeLashToolMakerView;

namespace {
constexpr ToolSpot kScissors{.home = {529, 426}, .entry = {1000, 0}};
// Where the ring marks the cut while the scissors are held.
constexpr Vec2 kCutSpot{334, 472};
constexpr Vec2 kLeft{-1000, 0};
}  // namespace

void View::ScissorCut::Build() {
    // clang-format off
    static constexpr LayoutNode<ScissorCut> kLayout[] = {
        {.name = "Piece4", .asset = "ELMake_Step4_CutPart_1.png", .pos = {1327, 474}, .slot = &ScissorCut::piece_},
        {.name = "CutPart4", .asset = "ELMake_Step4_Sing_CutPart.png", .pos = {233, 474}, .hidden = true,
         .slot = &ScissorCut::part_},
        {.name = "Scissors", .asset = "Knief_1.png", .pos = kScissors.Parked(), .z = 4,
         .idle = Pulse(0.85f), .slot = &ScissorCut::scissorsSprite_},
    };
    // clang-format on
    v.BuildLayout<ScissorCut>(this, kLayout);
    scissors_.Attach(scissorsSprite_, kScissors);
}

// The second strip leaves as this piece arrives at (327, 474); then the scissors come.
void View::ScissorCut::Enter() {
    piece_->run(BackIn(MoveBy(0.5f, kLeft)));
    scissors_.Enter(Seq(Delay(0.5f), BackIn(scissors_.InFromPark(0.5f))));
}

void View::ScissorCut::PickScissors() {
    scissors_.Pick(0.2f);
    v.ring_->setPosition(kCutSpot);
    v.ring_->setVisible(true);
    scissors_.node()->run(RepeatForever(Animate({"Knief_1.png", "Knief_2.png"}, 0.2f)));
    audio().playEffect("GrassCut.mp3", true);
}

void View::ScissorCut::CutWithScissors() {
    scissors_.Spend();
    v.ring_->setVisible(false);
    Sprite* scissors = scissors_.node();
    scissors->setPosition(385, 388);
    scissors->run(Seq(Delay(0.3f), JumpBy(1.0f, {0, 0}, 20, 3), Call([this] {
                          piece_->run(Squash(0.98f, 1.05f));
                          piece_->setTexture("ELMake_Step4_CutPart_2.png");
                          v.StepDone(piece_);
                          part_->setVisible(true);
                          part_->run(MoveBy(1.0f, kLeft));
                      }),
                      Delay(0.3f), BackIn(scissors_.ToPark(0.5f)),
                      // Ends the cutting loop.
                      Call([] { audio().stopAllEffects(); }), Sound("Panel Entry.mp3"), Call([this] {
                          piece_->run(BackIn(MoveBy(0.5f, kLeft)));
                          v.StepOn();
                      })));
}

// The snipping stops with the cutting loop; picked again, the scissors show the ring again.
void View::ScissorCut::DropScissors() {
    scissors_.node()->stopAllActions();
    scissors_.node()->setTexture("Knief_1.png");
    v.ring_->setVisible(false);
    scissors_.DropHome(Pulse(0.85f), Tool::Loop::Stop);
}

void View::ScissorCut::Began(Vec2 p) {
    if (scissors_.Takes(p)) PickScissors();
}

void View::ScissorCut::Moved(Vec2 p) {
    if (!scissors_.IsHeld()) return;
    scissors_.Follow(FollowFinger(p));
    if (Meets(scissors_.node(), v.ring_)) CutWithScissors();
}

void View::ScissorCut::Ended(Touch* touch, Vec2 p) {
    if (scissors_.IsHeld()) DropScissors();
}
