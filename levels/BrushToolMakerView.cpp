// Level 6, the make-up brush: its steps in play order, the knife they share and the fills two steps grow.
#include "levels/BrushToolMakerView.h"

#include "engine/audio.h"
#include "engine/progress_timer.h"
#include "levels/brush/Assembly.h"
#include "levels/brush/BlankCut.h"
#include "levels/brush/Boxing.h"
#include "levels/brush/BrushShared.h"
#include "levels/brush/Colouring.h"

using namespace gw;
using namespace brush;
using View = BrushToolMakerView;

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

View::~BrushToolMakerView() = default;

// The steps build their nodes in this order, the knife between the two blanks.
void View::AddLevelNodes() {
    static constexpr LayoutNode<View> kKnife[] = {
        {.name = "Knife",
         .asset = "Step9_Part1_Knief.png",
         .pos = BlankCut::kKnife.Parked(),
         .z = 4,
         .idle = Pulse(0.85f),
         .slot = &View::knifeSprite_},
    };
    AddStep(std::make_unique<BlankCut>(*this, 0));
    BuildLayout<View>(this, kKnife);
    knife_.Attach(knifeSprite_, BlankCut::kKnife);
    AddStep(std::make_unique<BlankCut>(*this, 1));
    AddStep(std::make_unique<Assembly>(*this));
    AddStep(std::make_unique<Colouring>(*this));
    AddStep(std::make_unique<Boxing>(*this));
}

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    StepOn();
}

ProgressTimer* View::ReplaceFill(ProgressTimer* old, Node* parent, const std::string& asset, const char* name, Vec2 at,
                                 Vec2 midpoint, Vec2 rate, float seconds) {
    // The first choice has no old fill, so null is accepted.
    if (old) old->removeFromParent();
    auto fill = ProgressTimer::create(asset);
    fill->setName(name);
    fill->setAnchorPoint({0.5f, 0.5f});
    fill->setPosition(at);
    fill->setMidpoint(midpoint);
    fill->setBarChangeRate(rate);
    // Starts empty so no frame shows the full fill before it grows.
    fill->setPercentage(0);
    // The local Ptr ends with this function, so the raw pointer handed back relies on the parent
    // holding the fill as its child. It is good until the next replacement removes that fill.
    parent->addChild(fill);
    fill->run(ProgressFromTo(seconds, 0, 100));
    return fill.get();
}
