// The toolbox level's colour powder: pouring, colouring, stirring, baking and grinding.
#include "levels/toolbox/ColourPowder.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/toolbox/Oven.h"
#include "levels/toolbox/StoveMix.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

void View::ColourPowder::Build() {
    // clang-format off
    static constexpr LayoutNode<ColourPowder> kLayout[] = {
        {.name = "ColorBowl", .asset = "BoxMk_Bowl_1.png", .pos = {318 + kOff, 394}, .opacity = kSpent,
         .slot = &ColourPowder::colorBowl_},
        {.name = "ColorBase", .asset = "BoxMk_Step_14_Mixer_4.png", .pos = {}, .scale = {0, 0}, .slot = &ColourPowder::colorBase_,
         .parent = &ColourPowder::colorBowl_},
        {.name = "ColorInBowl", .asset = "BoxMk_Step_15_ColorInBowl.png", .pos = {244, 172}, .scale = {0, 0},
         .slot = &ColourPowder::colorInBowl_, .parent = &ColourPowder::colorBowl_},
        {.name = "ColorSwirl", .asset = "BoxMk_Step_15_Color_anim_1.png", .pos = {235, 157}, .opacity = 0,
         .slot = &ColourPowder::colorSwirl_, .parent = &ColourPowder::colorBowl_},
        {.name = "ColorPowder", .asset = "BoxMk_Step_15_Color_Powder.png", .pos = {228, 133}, .opacity = 0,
         .slot = &ColourPowder::colorPowder_, .parent = &ColourPowder::colorBowl_},
        {.name = "ColorBowlFront", .asset = "BoxMk_Bowl_2.png", .pos = {}, .slot = &ColourPowder::colorBowlFront_,
         .parent = &ColourPowder::colorBowl_},
        {.name = "ColorTool", .asset = "BoxMk_Step_15_ColorTool.png", .pos = {389 + kOff, 647}, .opacity = kSpent,
         .slot = &ColourPowder::colorTool_},
        {.name = "ColorDrop", .asset = "BoxMk_Step_15_ColorDrop.png", .pos = {336, 548}, .scale = {0, 0},
         .slot = &ColourPowder::colorDrop_},
    };
    // clang-format on
    v.BuildLayout<ColourPowder>(this, kLayout);
    colorBase_->setPosition(Centre(colorBowl_) - Vec2{0, 40});
    colorBowlFront_->setPosition(Centre(colorBowl_));
    colorSwirl_->run(RepeatForever(Animate(
        {"BoxMk_Step_15_Color_anim_1.png", "BoxMk_Step_15_Color_anim_2.png", "BoxMk_Step_15_Color_anim_3.png"}, 0.4f)));
    stoveBowl_ = v.stoveStep_->Bowl();
    stoveMix_ = v.stoveStep_->Mix();
}

void View::ColourPowder::Enter() {
    v.oven_->Load(3, colorBowl_);
    audio().playEffect("Panel Entry.mp3");
    stoveBowl_->run(Seq(Spawn(MoveTo(0.5f, {146, 627}), ScaleTo(0.5f, 0.6f)),
                        Call([this] { v.CallIndication(stoveBowl_->position(), colorBowl_->position(), kHand); }),
                        FadeTo(0, 255)));
    colorBowl_->run(Elastic(MoveBy(0.5f, {-1000, 0})));
}

void View::ColourPowder::PickStoveBowl() {
    TapSound();
    v.HideIndication();
    stoveBowl_->setTag(1);
    stoveBowl_->setLocalZOrder(5);
}

void View::ColourPowder::DragStoveBowl(Vec2 p) {
    stoveBowl_->setPosition(p + Vec2{0, 50});
    v.MoveProbe(p + Vec2{0, 50});
    if (v.ProbeMeets({{174, 350}, {262, 170}})) PourMixture();
}

void View::ColourPowder::PourMixture() {
    AcceptJob(stoveBowl_);
    Vec2 dropped = stoveBowl_->position();
    stoveBowl_->run(Seq(Spawn(MoveTo(0.5f, {166, 536}), RotateBy(0.5f, 70)), Call([this] {
                            stoveMix_->run(Seq(Spawn(JumpBy(0.5f, {0, 0}, 30, 1), MoveTo(0.5f, {475, 311})),
                                               Call([this] {
                                                   colorBase_->run(BackOut(ScaleTo(0.5f, 1)));
                                                   v.StepDone(colorBowl_);
                                               }),
                                               Hide()));
                        }),
                        Delay(0.8f), RotateBy(0.5f, -70), BackIn(MoveTo(0.5f, dropped - Vec2{1000, 0})), Call([this] {
                            colorTool_->run(Seq(Elastic(MoveBy(1, {-1000, 0})), Call([this] {
                                                    v.tapHint_->setPosition(colorTool_->position());
                                                    v.tapHint_->setVisible(true);
                                                }),
                                                FadeTo(1, 255)));
                        })));
}

void View::ColourPowder::DropStoveBowl() {
    stoveBowl_->setTag(0);
    stoveBowl_->setPosition(146, 627);
    v.CallIndication(stoveBowl_->position(), colorBowl_->position(), kHand);
}

void View::ColourPowder::AddColour() {
    TapSound();
    v.tapHint_->setVisible(false);
    Spend(colorTool_);
    colorDrop_->run(
        Seq(Spawn(ScaleTo(0.5f, 1), MoveBy(0.5f, {0, -50})), Call([this] {
                audio().playEffect("Drop.mp3");
                colorInBowl_->run(BackOut(ScaleTo(0.5f, 1)));
                v.StepDone(colorBowl_);
                colorTool_->run(Seq(Delay(0.3f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {-1000, 0}))));
                v.spoon_->setPosition(485 + 1000, 939);
                v.spoon_->run(Seq(Delay(0.3f), BackIn(MoveTo(0.5f, {485, 766})), FadeTo(0, 255)));
            }),
            Hide()));
}

void View::ColourPowder::StirColour(Vec2 p) {
    if (!stir_.Follow(p, v.spoon_, v.ToolStar(), colorSwirl_)) return;
    if (!Rub(colorSwirl_, 2, 250, {colorInBowl_, colorBase_})) return;
    colorSwirl_->setOpacity(255);
    colorInBowl_->setScale(0);
    colorBase_->setScale(0);
    if (stir_.Stroke(colorSwirl_)) ColourStirred();
}

void View::ColourPowder::ColourStirred() {
    colorSwirl_->setTexture("BoxMk_Step_15_Color_anim_4.png");
    audio().stopAllEffects();
    v.ParkToolStar();
    colorSwirl_->stopAllActions();
    colorSwirl_->setScale(1);
    v.StepDone(colorBowl_);
    AcceptJob(v.spoon_);
    v.spoon_->run(Seq(BackIn(MoveTo(0.5f, {485 + 1000, 939})), Call([this] { v.oven_->Arrive(0.8f); })));
}

void View::ColourPowder::MakePowder() {
    if (!Rub(colorPowder_, 2, 250, {colorSwirl_})) return;
    colorPowder_->setOpacity(255);
    colorSwirl_->setScale(0);
    audio().stopAllEffects();
    v.ParkToolStar();
    colorPowder_->stopAllActions();
    colorPowder_->setScale(1);
    v.StepDone(colorBowl_);
    AcceptJob(v.powderTool_);
    colorBowl_->run(MoveTo(0.5f, colorBowl_->position() - Vec2{1000, 0}));
    v.powderTool_->run(Seq(BackIn(MoveTo(0.5f, {522 + 1000, 762})), Call([this] { v.WhichStepEnter(); })));
}

void View::ColourPowder::DragPowderTool(Vec2 p) {
    v.DragPowderTool(p);
    if (v.ProbeMeets({{126, 363}, {362, 114}})) MakePowder();
}

void View::ColourPowder::Began(Vec2 p) {
    auto hit = [p](Sprite* s) { return IsLive(s) && Contains(s, p); };
    v.oven_->Tapped(p);
    if (hit(v.spoon_)) v.PickSpoon();
    if (hit(stoveBowl_)) PickStoveBowl();
    if (hit(colorTool_)) AddColour();
    if (v.oven_->ItemTakes(p)) v.oven_->Pick();
    if (hit(v.powderTool_)) v.PickPowderTool();
}

void View::ColourPowder::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (v.oven_->ItemHeld()) v.oven_->Drag(p);
    if (Held(v.spoon_)) StirColour(p);
    if (Held(stoveBowl_)) DragStoveBowl(p);
    if (Held(v.powderTool_)) DragPowderTool(p);
}

void View::ColourPowder::Ended(Touch* touch, Vec2 p) {
    if (v.oven_->ItemHeld()) v.oven_->Drop();
    if (Held(v.spoon_)) v.DropSpoon(colorSwirl_, {485, 766});
    if (Held(stoveBowl_)) DropStoveBowl();
    if (Held(v.powderTool_)) v.DropPowderTool(colorBowl_->position());
}
