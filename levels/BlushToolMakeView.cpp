// Level 2, the blush kit: the shared scene build and touch pipeline of the ten step scenes. Each step
// is an object of its own in levels/blush/ (CreamCake.cpp for step 1 to Packing.cpp for step 10, what
// they share in BlushShared.h); this file makes the step a scene needs and hands it the touches.
#include "levels/BlushToolMakeView.h"

#include "app/Globals.h"
#include "engine/director.h"
#include "levels/blush/BlushShared.h"
#include "levels/blush/CakeAndBox.h"
#include "levels/blush/Compact.h"
#include "levels/blush/CreamCake.h"
#include "levels/blush/Dough.h"
#include "levels/blush/Kneading.h"
#include "levels/blush/Marshmallow.h"
#include "levels/blush/Melting.h"
#include "levels/blush/Packing.h"
#include "levels/blush/Rolling.h"
#include "levels/blush/Shapes.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

View::~BlushToolMakeView() = default;

const char* View::BackgroundAsset() const {
    return ViewNumber == 5 || ViewNumber == 6 || ViewNumber == 8 ? "BlushMake_Step5BG.png" : "BlushMake_Background.png";
}

std::unique_ptr<View::Step> View::MakeStep(int step) {
    switch (step) {
        case 1:
            return std::make_unique<CreamCake>(*this);
        case 2:
            return std::make_unique<Marshmallow>(*this);
        case 3:
            return std::make_unique<Melting>(*this);
        case 4:
            return std::make_unique<Dough>(*this);
        case 5:
            return std::make_unique<Kneading>(*this);
        case 6:
            return std::make_unique<Rolling>(*this);
        case 7:
            return std::make_unique<CakeAndBox>(*this);
        case 8:
            return std::make_unique<Shapes>(*this);
        case 9:
            return std::make_unique<Compact>(*this);
        case 10:
            return std::make_unique<Packing>(*this);
        default:
            return nullptr;
    }
}

void View::AddLevelNodes() {
    StepNumber = ViewNumber;
    step_ = MakeStep(StepNumber);
    if (step_) step_->Build();
    // clang-format off
    static constexpr LayoutNode<View> kHints[] = {
        {.name = "HandHint", .asset = hint::kHandAsset, .pos = kParked, .z = 10, .slot = &View::handHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {118, 600}, .z = 10, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},
    };
    // clang-format on
    BuildLayout<View>(this, kHints);
    tapHint_->setPosition(D(118, 600));
}

void View::ToolEntery() {
    if (step_) step_->Enter();
}

// ---- shared ----

// The scene of the step ViewNumber now names, faded in over a second.
static void ShowCountedStep() { Director::instance().replaceScene(TransitionFade::create(1.0f, View::createScene())); }

void View::AdvanceStep(float seconds) {
    ++ViewNumber;
    background_->run(Seq(Delay(seconds), Call(ShowCountedStep)));
}

void View::AdvanceStepAfter(float seconds) {
    background_->run(Seq(Delay(seconds), Call([] {
                             ++ViewNumber;
                             ShowCountedStep();
                         })));
}

bool View::RollPin(Sprite* pin, Node* sparkle, Vec2 p, Node* surface, std::initializer_list<Node*> rolled) {
    Vec2 at = p + Vec2{0, 50};
    pin->setPosition(at);
    probe_.MoveTo(at);
    sparkle->setPosition(at);
    if (!probe_.Meets(surface)) {
        for (Node* n : rolled) n->pause();
        return false;
    }
    for (Node* n : rolled) n->resume();
    if (!(*rolled.begin())->runsAnyAction())
        for (Node* n : rolled) n->run(RollWobble());
    return true;
}

// ---- touches ----

void View::NextPressed() {
    if (step_) step_->NextPressed();
}

void View::TouchBegan(Vec2 p) {
    if (step_) step_->Began(p);
}

void View::TouchMoved(Vec2 touch) {
    fingerMove_ = touch;
    if (step_) step_->Moved(FingerFloor(touch));
}

void View::TouchEnded(Touch* touch, Vec2 p) {
    if (step_) step_->Ended(touch, p);
}
