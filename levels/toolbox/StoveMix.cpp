// The toolbox level's stove step: gas on, the pieces in, stirring, gas off.
#include "levels/toolbox/StoveMix.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "hud/SettingPanel.h"
#include "levels/toolbox/Stove.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// The dish under the eight pieces: the egg plate widened to hold two rows of four.
constexpr Vec2 kPieceDishScale{1.6f, 1.2f};
}  // namespace

void View::StoveMix::Build() {
    // clang-format off
    static constexpr LayoutNode<StoveMix> kLayout[] = {
        {.name = "StoveBowl", .asset = "Blush_Step3_Bowl_1.png", .pos = {312 + kOff, 638}, .opacity = kSpent,
         .slot = &StoveMix::stoveBowl_},
        {.name = "StoveBowlFront", .asset = "Blush_Step3_Bowl_2.png", .pos = {}, .slot = &StoveMix::stoveBowlFront_,
         .parent = &StoveMix::stoveBowl_},
        {.name = "BowlPiece1", .asset = "BoxMk_Step_14_Piese.png", .pos = {112, 120}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "BowlPiece2", .asset = "BoxMk_Step_14_Piese.png", .pos = {203, 118}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "BowlPiece3", .asset = "BoxMk_Step_14_Piese.png", .pos = {272, 122}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "BowlPiece4", .asset = "BoxMk_Step_14_Piese.png", .pos = {345, 118}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "BowlPiece5", .asset = "BoxMk_Step_14_Piese.png", .pos = {131, 138}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "BowlPiece6", .asset = "BoxMk_Step_14_Piese.png", .pos = {190, 104}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "BowlPiece7", .asset = "BoxMk_Step_14_Piese.png", .pos = {265, 117}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "BowlPiece8", .asset = "BoxMk_Step_14_Piese.png", .pos = {343, 133}, .hidden = true,
         .parent = &StoveMix::stoveBowl_, .series = &StoveMix::bowlPieces_},
        {.name = "StoveMix", .asset = "BoxMk_Step_14_Mixer_1.png", .pos = {225, 129}, .opacity = 0,
         .slot = &StoveMix::stoveMix_, .parent = &StoveMix::stoveBowl_},
        // The eight pieces wait on a dish (the egg plate, widened) rather than in the air.
        {.name = "PieceDish", .asset = "BoxMk_PanelTool_EggPlat.png", .pos = {296, 846}, .scale = {0, 0},
         .slot = &StoveMix::pieceDish_},
        {.name = "TopPiece1", .asset = "BoxMk_Step_14_Piese.png", .pos = {170, 886},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
        {.name = "TopPiece2", .asset = "BoxMk_Step_14_Piese.png", .pos = {254, 886},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
        {.name = "TopPiece3", .asset = "BoxMk_Step_14_Piese.png", .pos = {337, 886},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
        {.name = "TopPiece4", .asset = "BoxMk_Step_14_Piese.png", .pos = {422, 886},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
        {.name = "TopPiece5", .asset = "BoxMk_Step_14_Piese.png", .pos = {170, 822},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
        {.name = "TopPiece6", .asset = "BoxMk_Step_14_Piese.png", .pos = {254, 822},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
        {.name = "TopPiece7", .asset = "BoxMk_Step_14_Piese.png", .pos = {337, 822},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
        {.name = "TopPiece8", .asset = "BoxMk_Step_14_Piese.png", .pos = {422, 822},
         .scale = {0, 0}, .series = &StoveMix::pieceSprites_},
    };
    // clang-format on
    v.BuildLayout<StoveMix>(this, kLayout);
    topPieces_.Attach(pieceSprites_, Choice::State::Waiting);
    stoveBowlFront_->setPosition(Centre(stoveBowl_));
    stoveMix_->run(RepeatForever(Squash(0.98f, 1.015f)));
    stoveMix_->run(RepeatForever(
        Animate({"BoxMk_Step_14_Mixer_1.png", "BoxMk_Step_14_Mixer_2.png", "BoxMk_Step_14_Mixer_3.png"}, 0.4f)));
}

void View::StoveMix::Enter() {
    audio().playEffect("Panel Entry.mp3");
    v.stove_->Arrive();
    stoveBowl_->run(Seq(Elastic(MoveBy(1, {-kOff, 0})), Call([this] {
                            v.tapHint_->setPosition(388, 353);
                            v.tapHint_->setVisible(true);
                            v.stove_->ArmOn();
                        })));
}

void View::StoveMix::GasOn() {
    v.stove_->SwitchOn();
    v.tapHint_->setVisible(false);
    v.background_->run(Seq(Delay(0.3f), Call([this] {
                               audio().playEffect("steam machine.mp3", true);
                               pieceDish_->run(BackOut(ScaleTo(0.3f, kPieceDishScale.x, kPieceDishScale.y)));
                               for (int i = 1; i <= 8; ++i) {
                                   topPieces_.node(i)->run(Seq(Delay(0.1f * i), Sound("Tool Entry & Exit 1.mp3"),
                                                               BackOut(ScaleTo(0.3f, 1))));
                               }
                           }),
                           Delay(2), Call([this] {
                               v.tapHint_->setPosition(300, 845);
                               v.tapHint_->setVisible(true);
                               topPieces_.OpenAll();
                           })));
}

void View::StoveMix::AddPiece(int i) {
    v.tapHint_->setVisible(false);
    TapSound();
    Sprite* piece = topPieces_.node(i);
    topPieces_.at(i).Spend();
    piece->run(Seq(Delay(0.3f), Sound("Panel Entry.mp3"), MoveTo(0.5f, {piece->position().x, 660}), Call([this, i] {
                       v.Tool_Complete_Particle(stoveBowl_->position(), false);
                       Sprite* inBowl = bowlPieces_[i - 1];
                       inBowl->setVisible(true);
                       inBowl->run(JumpBy(0.5f, {0, 0}, 15, 1));
                       if (++piecesIn_ == kPieces) {
                           v.hud_->play_vocal();
                           pieceDish_->run(BackIn(ScaleTo(0.3f, 0)));
                           v.spoon_.Enter(Elastic(v.spoon_.InFromPark(1)));
                       }
                   }),
                   Hide()));
}

void View::StoveMix::StirStove(Vec2 p) {
    if (!stir_.Follow(p, v.spoon_.node(), v.ToolStar(), stoveMix_)) return;
    if (!Rub(stoveMix_, 2, 250, bowlPieces_)) return;
    stoveMix_->setOpacity(255);
    for (Sprite* piece : bowlPieces_) piece->setScale(0);
    if (stir_.Stroke(stoveMix_)) StoveStirred();
}

void View::StoveMix::StoveStirred() {
    stoveMix_->setTexture("BoxMk_Step_14_Mixer_4.png");
    audio().stopAllEffects();
    v.ParkToolStar();
    stoveMix_->stopAllActions();
    stoveMix_->setScale(1);
    v.StepDone(stoveBowl_);
    v.spoon_.Spend();
    v.spoon_.node()->run(Seq(BackIn(v.spoon_.ToPark(0.5f)), Call([this] {
                                 v.tapHint_->setPosition(273, 368);
                                 v.tapHint_->setVisible(true);
                                 v.stove_->ArmOff();
                             })));
}

void View::StoveMix::DropSpoon() { v.DropSpoon(stoveMix_); }

void View::StoveMix::GasOff() {
    v.stove_->SwitchOff();
    v.tapHint_->setVisible(false);
    audio().playEffect("Well_Done.mp3");
    v.background_->run(Seq(Delay(0.5f), Call([this] {
                               v.stove_->Leave();
                               v.scheduleOnce([this] { v.WhichStepEnter(); }, 0.5f);
                           })));
}

void View::StoveMix::Began(Vec2 p) {
    if (v.stove_->OnTapped(p)) GasOn();
    if (int i = topPieces_.TakenAt(p)) AddPiece(i);
    if (v.spoon_.Takes(p))
        v.PickSpoon();
    else if (v.stove_->OffTapped(p))
        GasOff();
}

void View::StoveMix::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (v.spoon_.IsHeld()) StirStove(p);
}

void View::StoveMix::Ended(Touch* touch, Vec2 p) {
    if (v.spoon_.IsHeld()) DropSpoon();
}
