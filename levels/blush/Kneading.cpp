// Step 5: the dough kneaded by two hands, tap after tap, until Next.
#include "levels/blush/Kneading.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Where the gloved hands rest: their fingers lie on the dough's sides.
constexpr Vec2 kLeftHand{150, 500};
constexpr Vec2 kRightHand{487, 500};
}  // namespace

void View::Kneading::Build() {
    // clang-format off
    const LayoutNode<Kneading> kLayout[] = {
        {.name = "Dough", .asset = "BlushMake_Step5_Loat.png", .pos = D(319, 566) + Vec2{0, 1000},
         .slot = &Kneading::dough_},
        {.name = "LeftHand", .asset = "BlushMake_Step5_HandAnim_1.png", .pos = D(kLeftHand.x, kLeftHand.y) - Vec2{1000, 0},
         .slot = &Kneading::leftHand_},
        {.name = "RightHand", .asset = "BlushMake_Step5_HandAnim_2.png", .pos = D(kRightHand.x, kRightHand.y) + Vec2{1000, 0},
         .slot = &Kneading::rightHand_},
    };
    // clang-format on
    v.BuildLayout<Kneading>(this, kLayout);
    knead_.Attach(dough_, Choice::State::Waiting);
}

void View::Kneading::Enter() {
    audio().playEffect("FunnySFX_4.mp3");
    dough_->run(Seq(Elastic(MoveTo(1.0f, D(319, 566))), Sound("FunnySFX_4.mp3"), Squash(0.85f, 1.15f), Delay(1.0f),
                    Call([this] {
                        v.tapHint_->setPosition(D(327, 555));
                        v.tapHint_->setVisible(true);
                        knead_.Open();
                    })));
    leftHand_->run(Seq(Delay(1.0f), MoveTo(1.0f, D(kLeftHand.x, kLeftHand.y))));
    rightHand_->run(Seq(Delay(1.0f), MoveTo(1.0f, D(kRightHand.x, kRightHand.y))));
}

void View::Kneading::KneadDough() {
    v.ShowNext();
    TapSound();
    v.tapHint_->setVisible(false);
    int k = KneadPhase;
    KneadPhase = k == 3 ? 1 : k + 1;
    float lock = 2.5f;
    if (k == 1) {
        dough_->run(Seq(Sound("FunnySFX_4.mp3"), Spawn(MoveBy(1.0f, {0, 350}), ScaleTo(1.0f, 1.35f, 1.05f)),
                        Spawn(MoveBy(1.0f, {0, -350}), Sound("FunnySFX_4.mp3"), ScaleTo(1.0f, 1, 1)),
                        Squash(0.98f, 1.05f), Delay(0.5f)));
        for (Sprite* hand : {leftHand_, rightHand_}) hand->run(Seq(MoveBy(0.3f, {0, 50}), MoveBy(1.0f, {0, -50})));
    } else if (k == 2) {
        dough_->run(Seq(Sound("FunnySFX_4.mp3"), Spawn(MoveBy(1.0f, {0, -200}), ScaleTo(1.0f, 1.4f, 1)),
                        Spawn(MoveBy(1.0f, {0, 200}), Sound("FunnySFX_4.mp3"), ScaleTo(1.0f, 1, 1)), Delay(0.5f)));
        leftHand_->run(Seq(MoveBy(1.0f, {-100, -200}), MoveBy(0.5f, {100, 200})));
        rightHand_->run(Seq(MoveBy(1.0f, {100, -200}), MoveBy(0.5f, {-100, 200})));
    } else {
        dough_->run(Seq(Sound("FunnySFX_4.mp3"), ScaleTo(0.5f, 1.25f, 1), Sound("FunnySFX_4.mp3"),
                        BackOut(ScaleTo(0.5f, 1, 1)), Delay(0.5f)));
        for (Sprite* hand : {leftHand_, rightHand_}) hand->run(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.8f, 1)));
        lock = 2.0f;
    }
    v.background_->run(Seq(Delay(lock), Call([this] { v.Tool_Complete_Particle(dough_->position(), false); })));
}

// ---- touches ----

void View::Kneading::Began(Vec2 p) {
    if (knead_.Takes(p) && !dough_->runsAnyAction()) KneadDough();
}
