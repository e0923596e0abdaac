// The spoon's stirring: where the spoon, its tip and the star follow the finger, the churn pausing off
// the bowl, and the count that ends the stirring on exactly its last stroke.
#include <gtest/gtest.h>

#include "engine/node.h"
#include "levels/Probe.h"
#include "levels/Stirring.h"

using namespace gw;

namespace {

constexpr StirRule kRule{.bowl = {{100, 100}, {200, 100}}, .strokes = 3};

// A 10 x 10 probe, as the level's tip, and the spoon, star and churning mix it moves, all on one
// content layer.
class StirringTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = Node::create();
        probe_ = Sprite::create();
        probe_->setContentSize({10, 10});
        spoon_ = Sprite::create();
        star_ = Sprite::create();
        churn_ = Sprite::create();
        for (const Ptr<Sprite>& s : {probe_, spoon_, star_}) content_->addChild(s);
        tip_.Attach(probe_.get(), content_.get());
    }

    Ptr<Node> content_;
    Ptr<Sprite> probe_;
    Ptr<Sprite> spoon_;
    Ptr<Sprite> star_;
    Ptr<Sprite> churn_;
    Probe tip_;
    Stirring stir_{tip_, kRule};
};

}  // namespace

TEST_F(StirringTest, SpoonTipAndStarFollowTheFingerAndTheChurnPausesOffTheBowl) {
    // The tip sits 120 left of and 30 below the finger: a finger at (320, 180) puts it in the bowl.
    EXPECT_TRUE(stir_.Follow({320, 180}, spoon_.get(), star_.get(), churn_.get()));
    EXPECT_FLOAT_EQ(probe_->position().x, 200);
    EXPECT_FLOAT_EQ(probe_->position().y, 150);
    EXPECT_FLOAT_EQ(spoon_->position().x, 270);
    EXPECT_FLOAT_EQ(spoon_->position().y, 230);
    EXPECT_FLOAT_EQ(star_->position().x, 170);
    EXPECT_FLOAT_EQ(star_->position().y, 180);
    EXPECT_FALSE(churn_->isPaused());

    // The finger itself over the bowl does not count: the tip is left of it.
    EXPECT_FALSE(stir_.Follow({150, 150}, spoon_.get(), star_.get(), churn_.get()));
    EXPECT_TRUE(churn_->isPaused());
    stir_.Stroke(churn_.get());
    EXPECT_FALSE(churn_->isPaused()) << "a stroke at full mix churns it again";
}

TEST_F(StirringTest, TheStirringIsDoneOnItsLastStrokeOnly) {
    std::vector<bool> done;
    for (int i = 0; i < 5; ++i) done.push_back(stir_.Stroke(churn_.get()));
    EXPECT_EQ(done, (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(StirringTest, AProbeOnTheLayerHoldingTheSpoonsLayerTestsTheTipInTheSpoonsSpace) {
    // The content layer, with the spoon, sits at (50, 20) in the level's layer the probe hangs on.
    auto level = Node::create();
    content_->setPosition({50, 20});
    level->addChild(content_);
    probe_->removeFromParent();
    level->addChild(probe_);

    // Tip at (200, 150) in the spoon's space: in the bowl, the probe at (250, 170) on its own layer.
    EXPECT_TRUE(stir_.Follow({320, 180}, spoon_.get(), star_.get(), churn_.get()));
    EXPECT_FLOAT_EQ(probe_->position().x, 250);
    EXPECT_FLOAT_EQ(probe_->position().y, 170);
    // Tip at (80, 150): left of the bowl, though the probe's own place (130, 170) lies over it.
    EXPECT_FALSE(stir_.Follow({200, 180}, spoon_.get(), star_.get(), churn_.get()));
    EXPECT_FLOAT_EQ(probe_->position().x, 130);
    EXPECT_TRUE(churn_->isPaused());
}
