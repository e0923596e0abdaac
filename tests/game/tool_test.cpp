// A carried tool: what each state shows in the tag and opacity the runner and play scripts read, which
// states take a touch, and where its moves and drop-back take it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"
#include "levels/LevelBase.h"
#include "levels/Probe.h"
#include "levels/Tool.h"

using namespace gw;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr ToolSpot kSpot{.home = {460, 447}, .entry = {1000, 0}};

void frames(Node& n, int count) {
    for (int i = 0; i < count; ++i) n.tick(kFrame);
}

// A tool on a 100 x 100 sprite made parked, the way a layout makes it, and a probe of 10 x 10, both on
// the content layer.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        content_ = Node::create();
        sprite_ = Sprite::create();
        sprite_->setContentSize({100, 100});
        sprite_->setPosition(kSpot.Parked());
        probe_ = Sprite::create();
        probe_->setContentSize({10, 10});
        content_->addChild(sprite_);
        content_->addChild(probe_);
        tip_.Attach(probe_.get(), content_.get());
        tool_.Attach(sprite_.get(), kSpot);
    }
    void TearDown() override { Director::instance().reset(); }

    // The tool home and live, as after its entry.
    void Arrive() {
        tool_.Enter(tool_.InFromPark(0.5f));
        frames(*sprite_, 40);
    }

    Ptr<Node> content_;
    Ptr<Sprite> sprite_;
    Ptr<Sprite> probe_;
    Probe tip_;
    Tool tool_{tip_};
};

}  // namespace

TEST_F(ToolTest, EveryStateShowsInTagAndOpacity) {
    struct Seen {
        Tool::State state;
        int tag;
        int opacity;
    };
    std::vector<Seen> seen;
    auto look = [&] { seen.push_back({tool_.state(), sprite_->tag(), sprite_->opacity()}); };
    look();
    tool_.Enter(tool_.InFromPark(0.5f));
    look();
    frames(*sprite_, 40);
    look();
    tool_.Pick(0.2f);
    look();
    tool_.DropHome(Pulse(0.9f));
    look();
    tool_.Pick(0.2f);
    tool_.Spend();
    look();
    const Seen expected[] = {{Tool::State::Parked, 0, kSpent}, {Tool::State::Entering, 0, kSpent},
                             {Tool::State::Live, 0, 255},      {Tool::State::Held, 1, 255},
                             {Tool::State::Live, 0, 255},      {Tool::State::Spent, 0, kSpent}};
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].state, expected[i].state) << "step " << i;
        EXPECT_EQ(seen[i].tag, expected[i].tag) << "step " << i;
        EXPECT_EQ(seen[i].opacity, expected[i].opacity) << "step " << i;
    }
}

TEST_F(ToolTest, OnlyALiveOrHeldToolTakesATouchOnIt) {
    const Vec2 onHome = kSpot.home;
    const Vec2 beside = kSpot.home + Vec2{80, 0};
    EXPECT_FALSE(tool_.Takes(kSpot.Parked())) << "parked";
    tool_.Enter(tool_.InFromPark(0.5f));
    frames(*sprite_, 15);
    EXPECT_FALSE(tool_.Takes(sprite_->position())) << "still entering";
    frames(*sprite_, 25);
    EXPECT_TRUE(tool_.Takes(onHome)) << "live";
    EXPECT_FALSE(tool_.Takes(beside)) << "live, touched beside it";
    // A finger lifted during an input lock leaves the tool held; the next finger takes it again.
    tool_.Pick(0.2f);
    frames(*sprite_, 20);
    EXPECT_TRUE(tool_.Takes(onHome)) << "held";
    tool_.Spend();
    EXPECT_FALSE(tool_.Takes(onHome)) << "spent";
}

TEST_F(ToolTest, MovesAndDropBackStartFromItsSpot) {
    Arrive();
    EXPECT_FLOAT_EQ(sprite_->position().x, kSpot.home.x);
    EXPECT_FLOAT_EQ(sprite_->position().y, kSpot.home.y);

    tool_.Pick(0.2f);
    tool_.Follow({100, 900});
    tool_.DropHome(Pulse(0.9f));
    EXPECT_FLOAT_EQ(sprite_->position().x, kSpot.home.x);
    EXPECT_FLOAT_EQ(sprite_->position().y, kSpot.home.y);
    EXPECT_FLOAT_EQ(sprite_->scaleX(), 0) << "regrows from nothing";
    frames(*sprite_, 30);
    EXPECT_GT(sprite_->scaleX(), 0.5f) << "regrowing into its idle";

    tool_.Spend();
    sprite_->stopAllActions();
    sprite_->run(tool_.ToPark(0.5f));
    frames(*sprite_, 40);
    EXPECT_FLOAT_EQ(sprite_->position().x, kSpot.Parked().x);
    EXPECT_FLOAT_EQ(sprite_->position().y, kSpot.Parked().y);
}

TEST_F(ToolTest, DragCarriesTheProbeAndTestsItAgainstTheTarget) {
    Arrive();
    tool_.Pick(0.2f);
    frames(*sprite_, 20);
    const Rect target{{300, 300}, {50, 50}};
    EXPECT_FALSE(tool_.Drag({200, 200}, target));
    EXPECT_FLOAT_EQ(probe_->position().x, 200);
    EXPECT_FLOAT_EQ(sprite_->position().y, 200);
    // The probe's own small box decides, not the tool's: the tool's box already overlaps here.
    EXPECT_FALSE(tool_.Drag({285, 325}, target));
    EXPECT_TRUE(tool_.Drag({300, 325}, target));
}

// The blush level hangs its probe on the level's own layer, which the content layer is offset in: the
// dragged tool and the target stay in content-layer space.
TEST_F(ToolTest, DragWithTheProbeOnTheLevelsLayerTestsInContentSpace) {
    auto level = Node::create();
    content_->setPosition({0, 100});
    level->addChild(content_);
    probe_->removeFromParent();
    level->addChild(probe_);
    Arrive();
    tool_.Pick(0.2f);
    const Rect target{{300, 300}, {50, 50}};
    EXPECT_TRUE(tool_.Drag({300, 325}, target));
    EXPECT_FLOAT_EQ(sprite_->position().y, 325);
    EXPECT_FLOAT_EQ(probe_->position().x, 300);
    EXPECT_FLOAT_EQ(probe_->position().y, 425);
    // On the level's layer the probe's own box at (300, 225) lies over the target; in content space it
    // is 75 below it.
    EXPECT_FALSE(tool_.Drag({300, 225}, target));
    EXPECT_FLOAT_EQ(probe_->position().y, 325);
}

// Jugs, bowls and panel pieces are taken and put back as they are: no regrow, their own chains run on.
TEST_F(ToolTest, TakeAndPutHomeLeaveSizeAndActionsAlone) {
    Arrive();
    sprite_->setScale(0.7f);
    sprite_->run(RepeatForever(Delay(1.0f)));
    tool_.Take();
    EXPECT_TRUE(tool_.IsHeld());
    EXPECT_EQ(sprite_->tag(), 1);
    EXPECT_FLOAT_EQ(sprite_->scaleX(), 0.7f);
    EXPECT_TRUE(sprite_->runsAnyAction());
    tool_.Follow({100, 900});
    tool_.PutHome();
    EXPECT_EQ(tool_.state(), Tool::State::Live);
    EXPECT_FLOAT_EQ(sprite_->position().x, kSpot.home.x);
    EXPECT_FLOAT_EQ(sprite_->position().y, kSpot.home.y);
    EXPECT_FLOAT_EQ(sprite_->scaleX(), 0.7f);
    EXPECT_TRUE(sprite_->runsAnyAction());
}

// A tool that settles in takes touches once it has arrived, while its settling still runs.
TEST_F(ToolTest, ASettlingToolIsLiveBeforeItsChainEnds) {
    tool_.Enter(tool_.InFromPark(0.5f), Delay(0.5f));
    frames(*sprite_, 40);
    EXPECT_TRUE(tool_.Takes(kSpot.home));
    EXPECT_EQ(sprite_->opacity(), 255);
    EXPECT_TRUE(sprite_->runsAnyAction()) << "still settling";
    frames(*sprite_, 30);
    EXPECT_FALSE(sprite_->runsAnyAction());
}

// A tool that comes back home from a job that leaves more to do is live again there.
TEST_F(ToolTest, ReadyAfterAJobTakesTouchesAgain) {
    Arrive();
    tool_.Pick(0.2f);
    tool_.Spend();
    EXPECT_FALSE(tool_.Takes(kSpot.home));
    tool_.Ready();
    EXPECT_TRUE(tool_.Takes(kSpot.home));
    EXPECT_EQ(sprite_->opacity(), 255);
    EXPECT_EQ(sprite_->tag(), 0);
}

// A tool shown only while it is to be used keeps its opacity as its look; its tag still tells held.
TEST_F(ToolTest, ATagOnlyToolLeavesItsOpacityAlone) {
    sprite_->setOpacity(255);
    tool_.Attach(sprite_.get(), kSpot, Tool::Shows::TagOnly);
    EXPECT_EQ(sprite_->opacity(), 255) << "parked";
    tool_.Ready();
    tool_.Pick(0.2f);
    EXPECT_EQ(sprite_->tag(), 1);
    tool_.Spend();
    EXPECT_EQ(sprite_->tag(), 0);
    EXPECT_EQ(sprite_->opacity(), 255) << "spent";
    EXPECT_FALSE(tool_.Takes(kSpot.home));
}

// A tool moved to another spot for a later step drops back to the new home.
TEST_F(ToolTest, WorkingFromAnotherSpotMovesItsHome) {
    constexpr ToolSpot kLater{.home = {100, 600}, .entry = {1000, 0}};
    Arrive();
    tool_.WorkFrom(kLater);
    tool_.Pick(0.2f);
    tool_.Follow({300, 300});
    tool_.DropHome(Pulse(0.9f));
    EXPECT_FLOAT_EQ(sprite_->position().x, kLater.home.x);
    EXPECT_FLOAT_EQ(sprite_->position().y, kLater.home.y);
}
