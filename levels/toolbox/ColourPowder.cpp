// The toolbox level's colour powder: pouring, colouring, stirring, baking and grinding.
#include "levels/toolbox/ColourPowder.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/toolbox/Oven.h"
#include "levels/toolbox/StoveMix.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// The colour bowl, which the oven takes, and the colour tool that drops into it, both from the right.
constexpr ToolSpot kColourBowl{.home = {318, 394}, .entry = {kOff, 0}};
constexpr ToolSpot kColourTool{.home = {389, 647}, .entry = {kOff, 0}};
// The stove's bowl is poured from beside the colour bowl; it waits on the stove, where the last step
// left it.
constexpr ToolSpot kStoveBowl{.home = {146, 627}, .entry = {312 - 146, 638 - 627}};
}  // namespace

void View::ColourPowder::Build() {
    // clang-format off
    static constexpr LayoutNode<ColourPowder> kLayout[] = {
        {.name = "ColorBowl", .asset = "BoxMk_Bowl_1.png", .pos = kColourBowl.Parked(), .opacity = kSpent,
         .slot = &ColourPowder::colorBowlSprite_},
        {.name = "ColorBase", .asset = "BoxMk_Step_14_Mixer_4.png", .pos = {}, .scale = {0, 0}, .slot = &ColourPowder::colorBase_,
         .parent = &ColourPowder::colorBowlSprite_},
        {.name = "ColorInBowl", .asset = "BoxMk_Step_15_ColorInBowl.png", .pos = {244, 172}, .scale = {0, 0},
         .slot = &ColourPowder::colorInBowl_, .parent = &ColourPowder::colorBowlSprite_},
        {.name = "ColorSwirl", .asset = "BoxMk_Step_15_Color_anim_1.png", .pos = {235, 157}, .opacity = 0,
         .slot = &ColourPowder::colorSwirl_, .parent = &ColourPowder::colorBowlSprite_},
        {.name = "ColorPowder", .asset = "BoxMk_Step_15_Color_Powder.png", .pos = {228, 133}, .opacity = 0,
         .slot = &ColourPowder::colorPowder_, .parent = &ColourPowder::colorBowlSprite_},
        {.name = "ColorBowlFront", .asset = "BoxMk_Bowl_2.png", .pos = {}, .slot = &ColourPowder::colorBowlFront_,
         .parent = &ColourPowder::colorBowlSprite_},
        {.name = "ColorTool", .asset = "BoxMk_Step_15_ColorTool.png", .pos = kColourTool.Parked(), .opacity = kSpent,
         .slot = &ColourPowder::colorToolSprite_},
        {.name = "ColorDrop", .asset = "BoxMk_Step_15_ColorDrop.png", .pos = {336, 548}, .scale = {0, 0},
         .slot = &ColourPowder::colorDrop_},
    };
    // clang-format on
    v.BuildLayout<ColourPowder>(this, kLayout);
    colorBowl_.Attach(colorBowlSprite_, kColourBowl);
    colorTool_.Attach(colorToolSprite_, kColourTool);
    colorBase_->setPosition(Centre(colorBowl_.node()) - Vec2{0, 40});
    colorBowlFront_->setPosition(Centre(colorBowl_.node()));
    colorSwirl_->run(RepeatForever(Animate(
        {"BoxMk_Step_15_Color_anim_1.png", "BoxMk_Step_15_Color_anim_2.png", "BoxMk_Step_15_Color_anim_3.png"}, 0.4f)));
    stoveBowl_.Attach(v.stoveStep_->Bowl(), kStoveBowl);
    stoveMix_ = v.stoveStep_->Mix();
}

void View::ColourPowder::Enter() {
    // As the baked bowl comes out, the powder tool comes in; it takes the finger a quarter of a second
    // after the hand starts showing it the way.
    v.oven_->Load(3, colorBowl_, nullptr, nullptr, [this] {
        Tool& powder = v.powderTool_;
        powder.Enter(Seq(Delay(1), Elastic(powder.InFromPark(1)), Call([this] {
                             v.CallIndication(v.powderTool_.node()->position(), colorBowl_.node()->position(), kHand);
                         }),
                         Delay(0.25f)));
    });
    audio().playEffect("Panel Entry.mp3");
    stoveBowl_.Enter(Seq(Spawn(stoveBowl_.ToHome(0.5f), ScaleTo(0.5f, 0.6f)), Call([this] {
                             v.CallIndication(stoveBowl_.node()->position(), colorBowl_.node()->position(), kHand);
                         })));
    colorBowl_.node()->run(Elastic(MoveBy(0.5f, {-kOff, 0})));
}

void View::ColourPowder::PickStoveBowl() {
    v.HideIndication();
    stoveBowl_.Take();
    stoveBowl_.node()->setLocalZOrder(5);
}

void View::ColourPowder::DragStoveBowl(Vec2 p) {
    stoveBowl_.Follow(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{0, 50});
    if (v.probe_.Meets({{174, 350}, {262, 170}})) PourMixture();
}

void View::ColourPowder::PourMixture() {
    stoveBowl_.Spend();
    Vec2 dropped = stoveBowl_.node()->position();
    stoveBowl_.node()->run(
        Seq(Spawn(MoveTo(0.5f, {166, 536}), RotateBy(0.5f, 70)), Call([this] {
                stoveMix_->run(Seq(Spawn(JumpBy(0.5f, {0, 0}, 30, 1), MoveTo(0.5f, {475, 311})), Call([this] {
                                       colorBase_->run(BackOut(ScaleTo(0.5f, 1)));
                                       v.StepDone(colorBowl_.node());
                                   }),
                                   Hide()));
            }),
            Delay(0.8f), RotateBy(0.5f, -70), BackIn(MoveTo(0.5f, dropped - Vec2{kOff, 0})), Call([this] {
                // It takes a tap half a second after the tap hint shows on it.
                colorTool_.Enter(Seq(Elastic(colorTool_.InFromPark(1)), Call([this] {
                                         v.tapHint_->setPosition(colorTool_.node()->position());
                                         v.tapHint_->setVisible(true);
                                     }),
                                     Delay(0.5f)));
            })));
}

void View::ColourPowder::DropStoveBowl() {
    stoveBowl_.Ready();
    stoveBowl_.node()->setPosition(kStoveBowl.home);
    v.CallIndication(stoveBowl_.node()->position(), colorBowl_.node()->position(), kHand);
}

void View::ColourPowder::AddColour() {
    TapSound();
    v.tapHint_->setVisible(false);
    colorTool_.Spend();
    colorDrop_->run(
        Seq(Spawn(ScaleTo(0.5f, 1), MoveBy(0.5f, {0, -50})), Call([this] {
                audio().playEffect("Drop.mp3");
                colorInBowl_->run(BackOut(ScaleTo(0.5f, 1)));
                v.StepDone(colorBowl_.node());
                colorTool_.node()->run(Seq(Delay(0.3f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {-kOff, 0}))));
                // The spoon moves to its home in the colour bowl.
                v.spoon_.WorkFrom(kSpoonInColour);
                v.spoon_.node()->setPosition(kSpoonInColour.Parked());
                v.spoon_.Enter(Seq(Delay(0.3f), BackIn(v.spoon_.ToHome(0.5f))));
            }),
            Hide()));
}

void View::ColourPowder::StirColour(Vec2 p) {
    if (!stir_.Follow(p, v.spoon_.node(), v.ToolStar(), colorSwirl_)) return;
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
    v.StepDone(colorBowl_.node());
    v.spoon_.Spend();
    v.spoon_.node()->run(Seq(BackIn(v.spoon_.ToPark(0.5f)), Call([this] { v.oven_->Arrive(0.8f); })));
}

void View::ColourPowder::MakePowder() {
    if (!Rub(colorPowder_, 2, 250, {colorSwirl_})) return;
    colorPowder_->setOpacity(255);
    colorSwirl_->setScale(0);
    audio().stopAllEffects();
    v.ParkToolStar();
    colorPowder_->stopAllActions();
    colorPowder_->setScale(1);
    v.StepDone(colorBowl_.node());
    v.powderTool_.Spend();
    colorBowl_.node()->run(MoveTo(0.5f, colorBowl_.node()->position() - Vec2{kOff, 0}));
    v.powderTool_.node()->run(Seq(BackIn(v.powderTool_.ToPark(0.5f)), Call([this] { v.WhichStepEnter(); })));
}

void View::ColourPowder::DragPowderTool(Vec2 p) {
    v.DragPowderTool(p);
    if (v.probe_.Meets({{126, 363}, {362, 114}})) MakePowder();
}

void View::ColourPowder::Began(Vec2 p) {
    v.oven_->Tapped(p);
    if (v.spoon_.Takes(p)) v.PickSpoon();
    if (stoveBowl_.Takes(p)) PickStoveBowl();
    if (colorTool_.Takes(p)) AddColour();
    if (v.oven_->ItemTakes(p)) v.oven_->Pick();
    if (v.powderTool_.Takes(p)) v.PickPowderTool();
}

void View::ColourPowder::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (v.oven_->ItemHeld()) v.oven_->Drag(p);
    if (v.spoon_.IsHeld()) StirColour(p);
    if (stoveBowl_.IsHeld()) DragStoveBowl(p);
    if (v.powderTool_.IsHeld()) DragPowderTool(p);
}

void View::ColourPowder::Ended(Touch* touch, Vec2 p) {
    if (v.oven_->ItemHeld()) v.oven_->Drop();
    if (v.spoon_.IsHeld()) v.DropSpoon(colorSwirl_);
    if (stoveBowl_.IsHeld()) DropStoveBowl();
    if (v.powderTool_.IsHeld()) v.DropPowderTool(colorBowl_.node()->position());
}
