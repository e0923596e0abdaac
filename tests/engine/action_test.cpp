// Action timing and composition, easing curves, and the rule that a gone node runs nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"

using namespace gw;

namespace {

constexpr float kFrame = 1.f / 60;

// Ticks a node tree the way the director does, frame by frame.
void frames(Node& n, int count) {
    for (int i = 0; i < count; ++i) n.tick(kFrame);
}

// The frame (1-based) at which a callback fired, or 0.
struct FrameProbe {
    int frame = 0;
    int now = 0;
};

int framesUntil(Node& n, FrameProbe& probe, int limit = 1000) {
    for (probe.now = 1; probe.now <= limit && probe.frame == 0; ++probe.now) n.tick(kFrame);
    return probe.frame;
}

}  // namespace

TEST(ActionTiming, DelayEndsInFirstFrameAtOrAfterItsDuration) {
    struct Case { float delay; int frame; };
    const Case cases[] = {{0.f, 1}, {kFrame, 1}, {0.3f, 18}, {0.5f, 30}, {1.2f, 72}, {1.05f, 63}};
    for (const auto& c : cases) {
        auto node = Node::create();
        FrameProbe probe;
        node->run(Seq(Delay(c.delay), Call([&] { probe.frame = probe.now; })));
        EXPECT_EQ(framesUntil(*node, probe), c.frame) << "delay " << c.delay;
    }
}

TEST(ActionTiming, SequenceHandsLeftoverTimeToTheNextPart) {
    auto node = Node::create();
    std::vector<std::string> log;
    FrameProbe probe;
    node->run(Seq(MoveTo(0.5f, {100, 0}), Call([&] { log.push_back("a"); }), Call([&] { log.push_back("b"); }),
                  Delay(0.25f), Call([&] { log.push_back("c"); probe.frame = probe.now; })));
    framesUntil(*node, probe);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(probe.frame, 45);
    EXPECT_FLOAT_EQ(node->position().x, 100);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST(ActionTiming, SpawnRunsPartsTogetherAndEndsWithTheLongest) {
    auto node = Node::create();
    node->run(Spawn(MoveTo(0.5f, {50, 50}), ScaleTo(1.f, 2.f), RotateBy(0.25f, 90)));
    frames(*node, 15);
    EXPECT_FLOAT_EQ(node->rotation(), 90);
    EXPECT_NEAR(node->position().x, 25, 0.01);
    frames(*node, 15);
    EXPECT_FLOAT_EQ(node->position().x, 50);
    EXPECT_NEAR(node->scale(), 1.5, 0.01);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(*node, 30);
    EXPECT_FLOAT_EQ(node->scale(), 2);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST(ActionTiming, RepeatCountsAndForeverNeverEnds) {
    auto node = Node::create();
    int calls = 0;
    node->run(Repeat(Seq(Delay(0.1f), Call([&] { ++calls; })), 3));
    frames(*node, 60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 0);

    auto pulse = Node::create();
    pulse->run(RepeatForever(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.5f, 1.f))));
    frames(*pulse, 30);
    EXPECT_NEAR(pulse->scale(), 0.9, 1e-4);
    frames(*pulse, 30);
    EXPECT_NEAR(pulse->scale(), 1.0, 1e-4);
    frames(*pulse, 600);
    EXPECT_EQ(pulse->numberOfRunningActions(), 1);
    EXPECT_NEAR(pulse->scale(), 1.0, 1e-3);
}

TEST(ActionTiming, FrameAnimationShowsEachFrameForItsTime) {
    auto sprite = Sprite::create();
    sprite->run(RepeatForever(Animate({"a.png", "b.png"}, 0.2f)));
    std::vector<std::string> seen;
    for (int i = 0; i < 48; ++i) {
        sprite->tick(kFrame);
        if (seen.empty() || seen.back() != sprite->textureFile()) seen.push_back(sprite->textureFile());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a.png", "b.png", "a.png", "b.png"}));
}

TEST(ActionTiming, MoveByAddsUpWithAnotherMove) {
    auto node = Node::create();
    node->run(MoveBy(1.f, {100, 0}));
    node->run(MoveBy(1.f, {0, -1000}));
    frames(*node, 60);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_NEAR(node->position().y, -1000, 1e-2);
}

TEST(ActionTiming, JumpReturnsToTheLineBetweenHops) {
    auto node = Node::create();
    node->setPosition({385, 388});
    node->run(JumpBy(1.f, {0, 0}, 20, 3));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        node->tick(kFrame);
        highest = std::max(highest, node->position().y - 388);
    }
    EXPECT_NEAR(highest, 20, 0.5);
    EXPECT_FLOAT_EQ(node->position().y, 388);
}

TEST(Easing, CurvesMatchTheStandardFormulasAtSamplePoints) {
    struct Case { const char* name; float (*f)(float); float t; float expected; };
    const Case cases[] = {
        {"backIn", ease::backIn, 0.f, 0.f},         {"backIn", ease::backIn, 0.5f, -0.0876975f},
        {"backIn", ease::backIn, 1.f, 1.f},         {"backOut", ease::backOut, 0.5f, 1.0876975f},
        {"backOut", ease::backOut, 1.f, 1.f},       {"backInOut", ease::backInOut, 0.25f, -0.0996818f},
        {"backInOut", ease::backInOut, 0.5f, 0.5f}, {"backInOut", ease::backInOut, 0.75f, 1.0996818f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.f(c.t), c.expected, 1e-5) << c.name << " at " << c.t;

    EXPECT_FLOAT_EQ(ease::elasticInOut(0, 0.3f), 0);
    EXPECT_FLOAT_EQ(ease::elasticInOut(1, 0.3f), 1);
    EXPECT_NEAR(ease::elasticInOut(0.5f, 0.3f), 0.5f, 1e-5);
    // Elastic overshoots past the end before settling.
    float peak = 0;
    for (float t = 0.5f; t < 1; t += 0.01f) peak = std::max(peak, ease::elasticInOut(t, 0.3f));
    EXPECT_GT(peak, 1.05f);
}

TEST(Easing, WrapsCompositesAndEndsExactlyOnTarget) {
    auto node = Node::create();
    node->run(BackOut(Spawn(ScaleTo(0.25f, 0.97f), MoveTo(0.25f, {200, 100}), RotateBy(0.25f, 2160))));
    float maxX = 0;
    for (int i = 0; i < 15; ++i) {
        node->tick(kFrame);
        maxX = std::max(maxX, node->position().x);
    }
    EXPECT_GT(maxX, 200);  // back-out overshoots
    EXPECT_FLOAT_EQ(node->position().x, 200);
    EXPECT_FLOAT_EQ(node->rotation(), 2160);
    EXPECT_FLOAT_EQ(node->scale(), 0.97f);

    auto seqNode = Node::create();
    int fired = 0;
    seqNode->run(ElasticInOut(Seq(MoveTo(1.f, {0, 457}), Call([&] { ++fired; })), 0.3f));
    frames(*seqNode, 61);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(seqNode->position().y, 457);
}

TEST(Ownership, ActionsAndCallbacksOfARemovedNodeNeverRun) {
    Director::instance().reset();
    auto scene = Scene::create();
    auto child = Node::create();
    scene->addChild(child);
    Director::instance().runWithScene(scene);
    int fired = 0;
    child->run(Seq(Delay(0.1f), Call([&] { ++fired; })));
    child->scheduleOnce([&] { ++fired; }, 0.1f);
    std::weak_ptr<Node> weak = child;
    child->removeFromParent();
    child.reset();
    EXPECT_TRUE(weak.expired());
    for (int i = 0; i < 30; ++i) Director::instance().tick(kFrame);
    EXPECT_EQ(fired, 0);
    Director::instance().reset();
}

TEST(Ownership, StoppingInsideACallbackEndsTheRestOfTheChain) {
    auto node = Node::create();
    int after = 0;
    Node* raw = node.get();
    node->run(Seq(Delay(0.1f), Call([raw] { raw->stopAllActions(); }), Call([&] { ++after; })));
    frames(*node, 20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST(Ownership, RemoveSelfInsideASequenceIsSafe) {
    Director::instance().reset();
    auto scene = Scene::create();
    auto child = Sprite::create();
    scene->addChild(child);
    Director::instance().runWithScene(scene);
    child->run(Seq(Delay(0.05f), RemoveSelf(), Call([] {})));
    Node* raw = child.get();
    child.reset();
    for (int i = 0; i < 10; ++i) Director::instance().tick(kFrame);
    EXPECT_TRUE(scene->children().empty());
    (void)raw;
    Director::instance().reset();
}

TEST(Scheduler, OneShotCallbacksFireOnceInOrderAndKeysReplace) {
    auto node = Node::create();
    std::vector<int> order;
    node->scheduleOnce([&] { order.push_back(2); }, 0.5f);
    node->scheduleOnce([&] { order.push_back(1); }, 0.5f);
    node->scheduleOnce([&] { order.push_back(99); }, 0.2f, "step");
    node->scheduleOnce([&] { order.push_back(3); }, 0.6f, "step");
    frames(*node, 29);
    EXPECT_TRUE(order.empty());
    frames(*node, 1);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    frames(*node, 60);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(node->numberOfScheduledCallbacks(), 0);
}
