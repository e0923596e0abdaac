// The toolbox level's cake: cream spread on both layers, then the decorations.
#include "levels/toolbox/Cake.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// The knife spreads from beside the cake's top right, waiting to the right; released, it lies a little
// higher, clear of the cream.
constexpr ToolSpot kKnife{.home = {426, 906}, .entry = {kOff, 0}};
constexpr Vec2 kKnifeRest{415, 947};
}  // namespace

void View::Cake::Build() {
    // clang-format off
    static constexpr LayoutNode<Cake> kLayout[] = {
        {.name = "CakeTable", .asset = "BlushMake_Table.png", .pos = {320, 496 - 1500}, .slot = &Cake::cakeTable_},
        {.name = "CakeLayer1", .asset = "BoxMk_CakeFirst.png", .pos = {308 - 1500, 516 + 300},
         .slot = &Cake::cakeLayer1_},
        {.name = "CakeLayer2", .asset = "BoxMk_CakeFirst.png", .pos = {307 - 1500, 615 + 300}, .z = 2,
         .slot = &Cake::cakeLayer2_},
        {.name = "Cream1", .asset = "BoxMk_CakeCream_1.png", .pos = {306, 558}, .opacity = 0, .slot = &Cake::cream1_},
        {.name = "Cream2", .asset = "BoxMk_CakeCream_2.png", .pos = {306, 565}, .z = 2, .opacity = 0,
         .slot = &Cake::cream2_},
        {.name = "CreamKnife", .asset = "BlushMake_Knief.png", .pos = kKnife.Parked(), .z = 4, .opacity = kSpent,
         .idle = kToolPulse, .slot = &Cake::knifeSprite_},
        {.name = "BoxDecor1", .asset = "Step9_BoxUseItm_1.png", .pos = {408, 524}, .z = -1, .scale = {0, 0},
         .parent = &Cake::cream2_, .series = &Cake::boxDecors_},
        {.name = "BoxDecor2", .asset = "Step9_BoxUseItm_2.png", .pos = {92, 524}, .z = -1, .scale = {0, 0},
         .parent = &Cake::cream2_, .series = &Cake::boxDecors_},
        {.name = "BoxDecor3", .asset = "Step9_BoxUseItm_3.png", .pos = {251, 340}, .z = 2, .scale = {0, 0},
         .parent = &Cake::cream2_, .series = &Cake::boxDecors_},
        {.name = "BoxDecor4", .asset = "Step9_BoxUseItm_4.png", .pos = {152, 171}, .z = 2, .scale = {0, 0},
         .parent = &Cake::cream2_, .series = &Cake::boxDecors_},
        {.name = "BoxDecor5", .asset = "Step9_BoxUseItm_5.png", .pos = {372, 330}, .z = 2, .scale = {0, 0},
         .parent = &Cake::cream2_, .series = &Cake::boxDecors_},
        {.name = "BoxDecor6", .asset = "Step9_BoxUseItm_6.png", .pos = {407, 182}, .z = 2, .scale = {0, 0},
         .parent = &Cake::cream2_, .series = &Cake::boxDecors_},
        {.name = "DecorPanel", .asset = "Step6_Panel.png", .pos = {320, 155 - kOff}, .slot = &Cake::decorPanel_},
        {.name = "Decor1", .asset = "Step9_BoxPanelItm_1.png", .pos = {107, 154}, .z = 5, .scale = {0, 0},
         .series = &Cake::decorSprites_},
        {.name = "Decor2", .asset = "Step9_BoxPanelItm_2.png", .pos = {319, 155}, .z = 5, .scale = {0, 0},
         .series = &Cake::decorSprites_},
        {.name = "Decor3", .asset = "Step9_BoxPanelItm_3.png", .pos = {510, 154}, .z = 5, .scale = {0, 0},
         .series = &Cake::decorSprites_},
        {.name = "Decor4", .asset = "Step9_BoxPanelItm_4.png", .pos = {120, 152}, .z = 5, .scale = {0, 0},
         .series = &Cake::decorSprites_},
        {.name = "Decor5", .asset = "Step9_BoxPanelItm_5.png", .pos = {359, 143}, .z = 5, .scale = {0, 0},
         .series = &Cake::decorSprites_},

    };
    // clang-format on
    v.BuildLayout<Cake>(this, kLayout);
    knife_.Attach(knifeSprite_, kKnife);
    decors_.Attach(decorSprites_, Choice::State::Live);
}

void View::Cake::Enter() {
    cakeTable_->run(Seq(Elastic(MoveBy(1, {0, 1500})), Call([this] {
                            audio().playEffect("Panel Entry.mp3");
                            cakeLayer1_->run(Seq(MoveTo(0.5f, {308, cakeLayer1_->position().y}), Delay(0.5f),
                                                 MoveTo(0.5f, {308, 516}), Squash(0.98f, 1.05f)));
                            knife_.Enter(Seq(Delay(1), Sound("Panel Entry.mp3"), Elastic(knife_.InFromPark(1))));
                        })));
}

void View::Cake::PickKnife() {
    knife_.Pick(0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::Cake::SpreadCream(Vec2 p) {
    knife_.Follow(p + Vec2{-50, 50});
    v.probe_.MoveTo(p + Vec2{-50, 50});
    v.ToolStar()->setPosition(p + Vec2{-150, 50});
    Sprite* cream = creamLayer_ == 1 ? cream1_ : cream2_;
    if (!v.probe_.Meets(cream)) return;
    v.RubSound("Mask Spread.mp3");
    if (Rub(cream, 3, 250)) CreamDone(cream);
}

void View::Cake::CreamDone(Sprite* cream) {
    audio().stopAllEffects();
    v.StepDone(cream);
    v.ParkToolStar();
    cream->setOpacity(255);
    knife_.Spend();
    if (creamLayer_ == 1) {
        knife_.Enter(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(knife_.ToPark(0.5f)), Call([this] {
                             creamLayer_ = 2;
                             audio().playEffect("Panel Entry.mp3");
                             cakeLayer2_->run(Seq(MoveTo(0.5f, {307, cakeLayer2_->position().y}), Delay(0.5f),
                                                  MoveTo(0.5f, {307, 615}), Squash(0.98f, 1.05f)));
                         }),
                         Delay(1), Elastic(knife_.ToHome(1))));
        return;
    }
    knife_.node()->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(knife_.ToPark(0.5f)), Call([this] {
                               creamLayer_ = 3;
                               knife_.node()->stopAllActions();
                               audio().playEffect("Well_Done.mp3");
                               v.background_->run(Seq(Delay(1), Call([this] {
                                                          for (Sprite* s : {cream1_, cakeLayer1_, cakeLayer2_})
                                                              s->setOpacity(0);
                                                          decorPanel_->run(Seq(
                                                              BackInOut(MoveBy(1, {0, kOff})), Call([this] {
                                                                  for (int k = 1; k <= 3; ++k)
                                                                      decors_.node(k)->run(Seq(
                                                                          Delay(0.1f * k), Elastic(ScaleTo(0.5f, 1))));
                                                              })));
                                                      })));
                           })));
}

void View::Cake::DropKnife() {
    audio().stopAllEffects();
    v.ParkToolStar();
    knife_.Ready();
    v.SendHome(knife_.node(), kKnifeRest, PopUp());
}

void View::Cake::PickDecoration(int n) {
    TapSound();
    decorSel_ = n;
    decorDragging_ = true;
}

void View::Cake::DragDecoration(Vec2 p) {
    Sprite* decor = decors_.node(decorSel_);
    if (v.probe_.Drag(decor, p + Vec2{0, 50}, {{128, 626}, {300, 158}})) PlaceDecoration();
}

void View::Cake::PlaceDecoration() {
    v.StepDone(cream1_);
    decorDragging_ = false;
    // Placed: the box's own copy shows it from now on.
    decors_.at(decorSel_).Spend();
    decors_.node(decorSel_)->setOpacity(0);
    boxDecors_[decorSel_ - 1]->run(Elastic(ScaleTo(1, 1)));
    if (decorSel_ == 2) boxDecors_[5]->run(Elastic(ScaleTo(1, 1)));
    if (placed_++ == 2) {
        for (int k = 4; k <= 5; ++k) decors_.node(k)->run(BackOut(ScaleTo(0.5f, 1)));
    }
    if (placed_ != 5) return;
    // The emptied panel leaves at once; the decorated cake stays on show until the table goes.
    decorPanel_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(MoveBy(0.5f, {0, -kOff}))));
    v.background_->run(Seq(Delay(5.5f), Call([this] {
                               cakeTable_->run(Elastic(MoveBy(1, {-kOff, 0})));
                               audio().playEffect("Panel Exit.mp3");
                               cream2_->run(BackIn(MoveBy(0.5f, {kOff, 0})));
                           }),
                           Delay(0.5f), Call([this] { v.WhichStepEnter(); })));
}

void View::Cake::DropDecoration() {
    decorDragging_ = false;
    Sprite* decor = decors_.node(decorSel_);
    static constexpr Vec2 kHome[5] = {{107, 154}, {319, 155}, {510, 154}, {120, 152}, {359, 143}};
    decor->setScale(0);
    decor->setPosition(kHome[decorSel_ - 1]);
    decor->run(BackOut(ScaleTo(0.5f, 1)));
}

void View::Cake::Began(Vec2 p) {
    if (knife_.Takes(p)) PickKnife();
    if (int n = decors_.TakenAt(p)) PickDecoration(n);
}

void View::Cake::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (knife_.IsHeld()) SpreadCream(p);
    if (decorDragging_) DragDecoration(p);
}

void View::Cake::Ended(Touch* touch, Vec2 p) {
    if (knife_.IsHeld()) DropKnife();
    if (decorDragging_) DropDecoration();
}
