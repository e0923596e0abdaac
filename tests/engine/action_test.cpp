// Action timing and composition, easing curves, and the rule that a gone node runs nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/easing.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/progress_timer.h"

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

// Collects warning lines while it lives.
class WarningLog {
public:
    WarningLog() {
        old_ = setLogSink([this](LogLevel level, const std::string&, const std::string& line) {
            if (level == LogLevel::Warning) lines.push_back(line);
        });
    }
    ~WarningLog() { setLogSink(old_); }
    bool contains(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    LogSink old_;
};

}  // namespace

TEST(ActionTiming, DelayEndsInFirstFrameAtOrAfterItsDuration) {
    struct Case {
        float delay;
        int frame;
    };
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
                  Delay(0.25f), Call([&] {
                      log.push_back("c");
                      probe.frame = probe.now;
                  })));
    framesUntil(*node, probe);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(probe.frame, 45);
    EXPECT_FLOAT_EQ(node->position().x, 100);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST(ActionTiming, OneLongFrameRunsEveryPartItPassesInOrder) {
    // A stalled frame (a slow device, a return from the background) must not stretch the chain.
    struct Case {
        float frame;
        std::vector<std::string> fired;
    };
    const Case cases[] = {{0.2f, {}}, {0.5f, {"a"}}, {0.6f, {"a", "b"}}, {1.f, {"a", "b"}}};
    for (const auto& c : cases) {
        auto node = Node::create();
        std::vector<std::string> fired;
        node->run(
            Seq(Delay(0.3f), Call([&] { fired.push_back("a"); }), Delay(0.3f), Call([&] { fired.push_back("b"); })));
        node->tick(c.frame);
        EXPECT_EQ(fired, c.fired) << "frame of " << c.frame << " s";
    }

    // Moves share one frame the same way: the second starts where the first ended, with the time left.
    auto node = Node::create();
    node->run(Seq(MoveTo(0.3f, {30, 0}), MoveTo(0.3f, {30, 60})));
    node->tick(0.45f);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(node->position().y, 30, 1e-3);
}

TEST(ActionTiming, ForeverPartEndsASequenceAndKeepsRunning) {
    auto node = Node::create();
    node->run(Seq(Delay(0.25f), RepeatForever(RotateBy(1.f, 360))));
    frames(*node, 45);
    EXPECT_NEAR(node->rotation(), 180, 0.01);
    frames(*node, 600);
    EXPECT_EQ(node->numberOfRunningActions(), 1);

    auto spinner = Node::create();
    spinner->run(Repeat(Seq(Delay(0.25f), RepeatForever(RotateBy(1.f, 360))), 2));
    frames(*spinner, 45);
    EXPECT_NEAR(spinner->rotation(), 180, 0.01);
    frames(*spinner, 600);
    EXPECT_EQ(spinner->numberOfRunningActions(), 1);

    auto pulse = Node::create();
    pulse->run(Spawn(MoveTo(0.5f, {10, 0}), RepeatForever(Seq(ScaleTo(0.5f, 2.f), ScaleTo(0.5f, 1.f)))));
    frames(*pulse, 75);
    EXPECT_FLOAT_EQ(pulse->position().x, 10);
    EXPECT_NEAR(pulse->scale(), 1.5, 1e-3);
    EXPECT_EQ(pulse->numberOfRunningActions(), 1);
}

TEST(ActionTiming, RepeatForeverOfATinyActionSaysWhenItGivesUpOnAFrame) {
    WarningLog log;
    auto node = Node::create();
    int runs = 0;
    node->run(RepeatForever(Seq(Delay(0.0005f), Call([&] { ++runs; }))));
    node->tick(kFrame);
    EXPECT_TRUE(log.lines.empty());
    node->tick(2.f);
    EXPECT_TRUE(log.contains("RepeatForever: 1000 runs in one frame"));
    int afterLongFrame = runs;
    node->tick(kFrame);
    EXPECT_GT(runs, afterLongFrame);  // still repeating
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

TEST(ActionCopies, ClonesRunOnSeveralNodesEachFromItsOwnStart) {
    // Each tween starts from its own node's value, however many copies of it run at once.
    struct Case {
        const char* name;
        ActionPtr action;  // one second long
        std::function<void(Node&, float)> set;
        std::function<float(Node&)> get;
        float startA, startB, halfA, halfB;
    };
    auto setScale = [](Node& n, float v) { n.setScale(v); };
    auto scale = [](Node& n) { return n.scale(); };
    auto setRotation = [](Node& n, float v) { n.setRotation(v); };
    auto rotation = [](Node& n) { return n.rotation(); };
    auto setOpacity = [](Node& n, float v) { n.setOpacity(int(v)); };
    auto opacity = [](Node& n) { return float(n.opacity()); };
    auto setRed = [](Node& n, float v) { n.setColor({uint8_t(v), 0, 0}); };
    auto red = [](Node& n) { return float(n.color().r); };
    auto setPercent = [](Node& n, float v) { static_cast<ProgressTimer&>(n).setPercentage(v); };
    auto percent = [](Node& n) { return static_cast<ProgressTimer&>(n).percentage(); };
    const Case cases[] = {
        {"ScaleTo", ScaleTo(1.f, 2.f), setScale, scale, 1, 4, 1.5f, 3},
        {"ScaleBy", ScaleBy(1.f, 2.f), setScale, scale, 1, 4, 1.5f, 6},
        {"RotateTo", RotateTo(1.f, 90), setRotation, rotation, 0, 180, 45, 135},
        {"RotateBy", RotateBy(1.f, 90), setRotation, rotation, 0, 180, 45, 225},
        {"FadeTo", FadeTo(1.f, 200), setOpacity, opacity, 0, 100, 100, 150},
        {"TintTo", TintTo(1.f, {200, 0, 0}), setRed, red, 0, 100, 100, 150},
        {"TintBy", TintBy(1.f, 40, 0, 0), setRed, red, 0, 100, 20, 120},
        {"ProgressTo", ProgressTo(1.f, 100), setPercent, percent, 0, 50, 50, 75},
    };
    for (const auto& c : cases) {
        auto a = ProgressTimer::create("bar.png");
        auto b = ProgressTimer::create("bar.png");
        c.set(*a, c.startA);
        c.set(*b, c.startB);
        a->run(c.action->clone());
        b->run(c.action->clone());
        frames(*a, 30);
        frames(*b, 30);
        EXPECT_NEAR(c.get(*a), c.halfA, 1) << c.name;
        EXPECT_NEAR(c.get(*b), c.halfB, 1) << c.name;
    }
}

TEST(ActionCopies, AnActionRunsOnOneNodeAtATime) {
    WarningLog log;
    auto first = Node::create();
    auto second = Node::create();
    second->setName("Spoon");
    auto move = MoveBy(1.f, {100, 0});
    first->run(move);
    frames(*first, 15);
    EXPECT_EQ(second->run(move), nullptr);
    EXPECT_TRUE(log.contains("Spoon")) << "the refusal names the node";
    frames(*first, 15);
    frames(*second, 15);
    EXPECT_NEAR(first->position().x, 50, 0.01) << "the first node keeps its pace";
    EXPECT_FLOAT_EQ(second->position().x, 0);

    // Once it has ended (or its node is gone) it may run again, anywhere.
    frames(*first, 30);
    log.lines.clear();
    EXPECT_NE(second->run(move), nullptr);
    frames(*second, 60);
    EXPECT_NEAR(second->position().x, 100, 0.01);
    auto third = Node::create();
    third->run(move);
    frames(*third, 30);
    third.reset();
    EXPECT_NE(first->run(move), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Easing, CurvesMatchTheStandardFormulasAtSamplePoints) {
    struct Case {
        const char* name;
        float (*f)(float);
        float t;
        float expected;
    };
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

TEST(Easing, WrappedCompositesOvershootLikeTheActionAlone) {
    // One 1 s move to x = 100 in several wrappings: the eased path peaks (or dips) the same in all.
    auto move = [] { return MoveTo(1.f, {100, 0}); };
    auto halves = [] { return Seq(MoveTo(0.5f, {50, 0}), MoveTo(0.5f, {100, 0})); };
    struct Case {
        const char* name;
        ActionPtr action;
        float peak;
        float dip;
    };
    float backOutPeak = 0, backInDip = 0;  // the curves sampled at the same frames
    for (int i = 1; i <= 60; ++i) {
        backOutPeak = std::max(backOutPeak, 100 * ease::backOut(i * kFrame));
        backInDip = std::min(backInDip, 100 * ease::backIn(i * kFrame));
    }
    const Case cases[] = {
        {"BackOut(MoveTo)", BackOut(move()), backOutPeak, 0},
        {"BackOut(Seq)", BackOut(Seq(move())), backOutPeak, 0},
        {"BackOut(Seq of halves)", BackOut(halves()), backOutPeak, 0},
        {"BackOut(Seq after a call)", BackOut(Seq(Call([] {}), move())), backOutPeak, 0},
        {"BackOut(Spawn)", BackOut(Spawn(move())), backOutPeak, 0},
        {"BackOut(Repeat)", BackOut(Repeat(move(), 1)), backOutPeak, 0},
        {"BackIn(MoveTo)", BackIn(move()), 100, backInDip},
        {"BackIn(Seq of halves)", BackIn(halves()), 100, backInDip},
        {"BackIn(Repeat)", BackIn(Repeat(move(), 1)), 100, backInDip},
    };
    for (const auto& c : cases) {
        auto node = Node::create();
        node->run(c.action);
        float peak = 0, dip = 0;
        for (int i = 0; i < 60; ++i) {
            node->tick(kFrame);
            peak = std::max(peak, node->position().x);
            dip = std::min(dip, node->position().x);
        }
        EXPECT_NEAR(peak, c.peak, 0.05) << c.name;
        EXPECT_NEAR(dip, c.dip, 0.05) << c.name;
        EXPECT_FLOAT_EQ(node->position().x, 100) << c.name;
    }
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
