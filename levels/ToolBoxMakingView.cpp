// Level 1, the cake-shaped make-up box: its steps in play order, the hints, the oven and the stove they
// share, and the spoon and the powder tool that two steps each use.
#include "levels/ToolBoxMakingView.h"

#include "engine/audio.h"
#include "levels/toolbox/Batter.h"
#include "levels/toolbox/BlushPan.h"
#include "levels/toolbox/BoxFilling.h"
#include "levels/toolbox/Cake.h"
#include "levels/toolbox/ColourPowder.h"
#include "levels/toolbox/Lipstick.h"
#include "levels/toolbox/Oven.h"
#include "levels/toolbox/Stove.h"
#include "levels/toolbox/StoveMix.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

// The destructor is defaulted in this source file, where Oven.h and Stove.h are included, so that
// destroying the helpers made in AddLevelNodes sees complete types.
View::~ToolBoxMakingView() = default;

// Nodes are made in this order (their ids in the runner's dumps follow it): the hints, each step's layout
// with the oven and the stove where they come, the shared tools after the step that brings each in, then
// the plates' pieces, the streams, the steam and the two choice strips.
void View::AddLevelNodes() {
    oven_ = std::make_unique<Oven>(*this);
    stove_ = std::make_unique<Stove>(*this);
    // clang-format off
    static constexpr LayoutNode<View> kHints[] = {
        {.name = "HandHint", .asset = hint::kHandAsset, .pos = kParked, .z = 10, .slot = &View::handHint_},
        {.name = "DropArrow", .asset = hint::kArrowAsset, .pos = {309, 496}, .z = 10, .hidden = true,
         .idle = Bounce(30, 1), .flipY = true, .slot = &View::dropArrow_},
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {329, 550}, .z = 10, .hidden = true,
         .idle = Pulse(0.9f), .slot = &View::roundHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {418, 450}, .z = 20, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},
    };
    static constexpr LayoutNode<View> kSpoonRow[] = {
        {.name = "Spoon", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = kSpoonOnStove.Parked(), .z = 10,
         .opacity = kSpent, .idle = kToolPulse, .slot = &View::spoonSprite_},
    };
    static constexpr LayoutNode<View> kPowderToolRow[] = {
        {.name = "PowderTool", .asset = "BoxMk_Step_15_Color_Powder_Tool.png", .pos = kPowderTool.Parked(), .z = 10,
         .opacity = kSpent, .slot = &View::powderToolSprite_},
    };
    // clang-format on
    BuildLayout<View>(this, kHints);
    auto batter = std::make_unique<Batter>(*this);
    Batter* batterStep = batter.get();
    AddStep(std::move(batter));
    oven_->Build();
    auto cake = std::make_unique<Cake>(*this);
    cake_ = cake.get();
    AddStep(std::move(cake));
    AddStep(std::make_unique<Lipstick>(*this));
    stove_->Build();
    auto stoveMix = std::make_unique<StoveMix>(*this);
    stoveStep_ = stoveMix.get();
    AddStep(std::move(stoveMix));
    BuildLayout<View>(this, kSpoonRow);
    spoon_.Attach(spoonSprite_, kSpoonOnStove);
    AddStep(std::make_unique<ColourPowder>(*this));
    BuildLayout<View>(this, kPowderToolRow);
    powderTool_.Attach(powderToolSprite_, kPowderTool);
    auto blush = std::make_unique<BlushPan>(*this);
    BlushPan* blushStep = blush.get();
    AddStep(std::move(blush));
    auto box = std::make_unique<BoxFilling>(*this);
    box_ = box.get();
    AddStep(std::move(box));
    batterStep->BuildPlatesAndStreams();
    oven_->BuildSteam();
    blushStep->BuildStrip();
    box_->BuildStrip();
}

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    StepOn();
}

// ---- the spoon ----

void View::PickSpoon() {
    spoon_.Pick(0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::DropSpoon(Sprite* mix) {
    audio().stopAllEffects();
    ParkToolStar();
    mix->pause();
    spoon_.DropHome(PopUp());
}

// ---- the powder tool ----

void View::PickPowderTool() {
    HideIndication();
    powderTool_.Pick(0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::DragPowderTool(Vec2 p) {
    powderTool_.Follow(p + Vec2{0, 50});
    probe_.MoveTo(p + Vec2{-80, -30});
    ToolStar()->setPosition(p + Vec2{-80, -30});
}

void View::DropPowderTool(Vec2 target) {
    audio().stopAllEffects();
    ParkToolStar();
    powderTool_.DropHome(PopUp());
    CallIndication(kPowderTool.home, target, kHand);
}
