// Level 4, the false-eyelash set: its steps in play order and the knife's cut, which two steps share.
#include "levels/EyeLashToolMakerView.h"

#include "levels/eyelash/Cutting.h"
#include "levels/eyelash/LashChoice.h"
#include "levels/eyelash/PressTool.h"
#include "levels/eyelash/ScissorCut.h"
#include "levels/eyelash/TopChoice.h"

using namespace gw;
using View = EyeLashToolMakerView;

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

View::~EyeLashToolMakerView() = default;

// The steps build their nodes in this order; the steps after the choice follow each other without Next.
void View::AddLevelNodes() {
    auto lash = std::make_unique<LashChoice>(*this);
    LashChoice* choice = lash.get();
    AddStep(std::move(lash));
    AddStep(std::make_unique<FirstCut>(*this));
    AddStep(std::make_unique<SecondCut>(*this));
    AddStep(std::make_unique<ScissorCut>(*this));
    AddStep(std::make_unique<PressTool>(*this));
    AddStep(std::make_unique<TopChoice>(*this));
    choice->BuildStrip();
}

// The knife stays live while held: released off the line it is at once ready to be picked again;
// only a finished cut makes it spent.
void View::PickKnife(Sprite* line) {
    knife_.Pick(0.3f);
    line->setVisible(true);
}

bool View::DragKnife(Vec2 p, Sprite* line) {
    knife_.Follow(FollowFinger(p));
    return Meets(knife_.node(), line);
}

void View::CutStrip(const Stroke& stroke, Sprite* line, Sprite* strip, Sprite* part, ActionPtr afterwards) {
    knife_.Spend();
    line->setVisible(false);
    Sprite* knife = knife_.node();
    knife->setPosition(stroke.from);
    knife->run(Seq(Delay(0.3f), Sound("Knief.mp3"), MoveTo(0.5f, stroke.to), Call([this, strip, part, stroke] {
                       strip->run(Squash(0.98f, 1.05f));
                       strip->setTexture(stroke.cutTexture);
                       StepDone(strip);
                       part->setVisible(true);
                       part->run(MoveBy(1.0f, {-1000, 0}));
                   }),
                   Delay(0.3f), BackIn(knife_.ToPark(0.5f)), std::move(afterwards)));
}

void View::DropKnife() { knife_.DropHome(Pulse(0.85f)); }
