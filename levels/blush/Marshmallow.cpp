// Step 2: the marshmallow bag cut open with a knife and poured into a bowl.
#include "levels/blush/Marshmallow.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The knife cuts from above right of the bag and waits off to the right.
ToolSpot KnifeSpot() { return {.home = D(480, 388), .entry = {1000, 0}}; }
}  // namespace

namespace {
// The cut bag's open corner in the bag's own units (origin bottom-left of its 260 x 340 picture): the middle
// of the cut edge, just outside it, where the marshmallows leave the bag.
constexpr Vec2 kBagOpening{200, 294};
// Where the bag waits for its tap, clear of the bowl and whole on screen, and where it tips over the bowl.
constexpr Vec2 kBagWaits{149, 745};
constexpr Vec2 kBagPours{210, 690};
}  // namespace

void View::Marshmallow::Build() {
    // clang-format off
    const LayoutNode<Marshmallow> kLayout[] = {
        {.name = "Bag", .asset = "MashMallow_Packate_1.png", .pos = D(209, 545) - Vec2{1000, 0}, .z = 4,
         .slot = &Marshmallow::bag_},
        {.name = "BagStrip", .asset = "MashMallow_Cut.png", .pos = D(304, 706), .z = 4, .hidden = true,
         .slot = &Marshmallow::bagStrip_},
        {.name = "CutLine", .asset = "MashMallow_Cut_Indication.png", .pos = D(290, 695), .z = 4, .hidden = true,
         .slot = &Marshmallow::cutLine_},
        {.name = "Knife", .asset = "Knief_1.png", .pos = KnifeSpot().Parked(), .z = 4, .opacity = kSpent,
         .idle = Pulse(0.85f), .slot = &Marshmallow::knifeSprite_},
        {.name = "Bowl", .asset = "Blush_Step3_Bowl_1.png", .pos = D(312, 442) + Vec2{1000, 0}, .z = 4,
         .slot = &Marshmallow::bowl_},
        {.name = "BowlMarshmallow", .asset = "Bowl_MashMallow.png", .pos = D(227, 122), .z = 4, .opacity = 0,
         .slot = &Marshmallow::bowlFill_, .parent = &Marshmallow::bowl_},
    };
    // clang-format on
    v.BuildLayout<Marshmallow>(this, kLayout);
    pourBag_.Attach(bag_, Choice::State::Waiting);
    knife_.Attach(knifeSprite_, KnifeSpot());
    cutLine_->run(RepeatForever(Seq(TintBy(0.5f, 100, 100, 100), TintBy(0.5f, 255, 255, 255))));
    // clang-format off
    const LayoutNode<Marshmallow> kLayout2[] = {
        {.name = "BowlRim", .asset = "Blush_Step3_Bowl_2.png", .pos = Centre(bowl_), .z = 4,
         .parent = &Marshmallow::bowl_},
    };
    // clang-format on
    v.BuildLayout<Marshmallow>(this, kLayout2);
    pour_ = v.AddParticles(v.content_, "MashMallowParticle.plist", D(270, 657), ArtScale(), 30, false);
    pour_->setName("MarshmallowPour");
}

void View::Marshmallow::Enter() {
    audio().playEffect("Panel Entry.mp3");
    bag_->run(Elastic(MoveTo(1.0f, D(209, 545))));
    knife_.Enter(Elastic(knife_.ToHome(1.0f)));
}

void View::Marshmallow::PickBagKnife() {
    knife_.Pick(0.2f);
    cutLine_->setVisible(true);
    Action* frames = knife_.node()->run(RepeatForever(Animate({"Knief_1.png", "Knief_2.png"}, 0.2f)));
    frames->setTag(kKnifeFrames);
    Loop("GrassCut.mp3");
}

void View::Marshmallow::CutBag() {
    cutLine_->setVisible(false);
    knife_.Spend();
    knife_.Follow(D(443, 548));
    auto cut = [this] {
        knife_.node()->stopActionByTag(kKnifeFrames);
        knife_.node()->setTexture("Knief_1.png");
        StopEffects();
        v.StepDone(bag_);
        bag_->setTexture("MashMallow_Packate_2.png");
        bagStrip_->setVisible(true);
        bagStrip_->run(Spawn(MoveBy(1.0f, {0, -800}), FadeTo(1.0f, 0)));
    };
    auto bringBowl = [this] {
        audio().playEffect("Panel Entry.mp3");
        bowl_->run(Elastic(MoveTo(1.0f, D(312, 442))));
        bag_->run(MoveTo(0.5f, D(kBagWaits.x, kBagWaits.y)));
    };
    auto pourReady = [this] {
        v.tapHint_->setPosition(bag_->position());
        v.tapHint_->setVisible(true);
        pourBag_.Open();
    };
    knife_.node()->run(Seq(Spawn(RotateBy(1.0f, -45), MoveTo(1.0f, D(310, 780))), Call(cut), Delay(0.5f),
                           Sound("Panel Exit.mp3"), BackInMove(D(443, 548) - Vec2{1000, 0}), Call(bringBowl),
                           Delay(0.6f), Call(pourReady)));
}

void View::Marshmallow::DropBagKnife() {
    cutLine_->setVisible(false);
    knife_.node()->stopAllActions();
    knife_.node()->setTexture("Knief_1.png");
    v.ParkToolStar();
    knife_.DropHome(PopUp(), Tool::Loop::Stop);
}

void View::Marshmallow::PourBag() {
    pourBag_.Spend();
    TapSound();
    v.tapHint_->setVisible(false);
    auto pourStart = [this] {
        bag_->run(JumpBy(4.0f, {0, 0}, 10, 10));
        pour_->setPosition(v.content_->convertToNodeSpace(bag_->convertToWorldSpace(kBagOpening)));
        pour_->start();
        Loop("washing powder.mp3");
        bowlFill_->run(FadeTo(4.0f, 255));
    };
    auto pourEnd = [this] {
        StopEffects();
        pour_->stopSystem();
        v.StepDone(bowl_);
    };
    bag_->run(Seq(Spawn(MoveTo(0.5f, D(kBagPours.x, kBagPours.y)), RotateBy(0.5f, 70)), Call(pourStart), Delay(4.0f),
                  Call(pourEnd), RotateBy(0.5f, -70), Sound("Panel Exit.mp3"), BackInShift({-1000, 0}),
                  Call([this] { v.AdvanceStep(1.0f); })));
}

// ---- touches ----

void View::Marshmallow::Began(Vec2 p) {
    if (knife_.Takes(p))
        PickBagKnife();
    else if (pourBag_.Takes(p))
        PourBag();
}

void View::Marshmallow::Moved(Vec2 p) {
    if (knife_.IsHeld()) {
        knife_.Follow(p + Vec2{0, 50});
        v.probe_.MoveTo(p + Vec2{-50, 130});
        if (Meets(knife_.node(), cutLine_)) CutBag();
    }
}

void View::Marshmallow::Ended(Touch* touch, Vec2 p) {
    if (knife_.IsHeld()) DropBagKnife();
}
