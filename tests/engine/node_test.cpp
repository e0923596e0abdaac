// Node transforms and boxes, z-order, displayed opacity, touch delivery order and scene switching.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"
#include "tests/engine/director_fixture.h"

using namespace gw;

namespace {

// The anchor sits at the centre, so a position given to such a node is where its middle lands, and
// rotation and scale turn about that middle.
Ptr<Node> box(float w, float h) {
    auto n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint({0.5f, 0.5f});
    return n;
}

}  // namespace

// Each case builds a fresh 40 x 60 node at (320, 570), changes anchor, scale or rotation, and
// compares the axis-aligned box in the parent's coordinates. The tolerance of 1e-3 leaves room for
// the rounding that trigonometry brings into the rotated case.
TEST(NodeTransform, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        Vec2 anchor;
        float sx, sy, rot;
        Rect expected;
    };
    // The box starts at position minus anchor times scaled size. Centred and unscaled, 320 - 20 =
    // 300 and 570 - 30 = 540. Scaled by (2, 0.5) the size is 80 x 30, so the origin is (280, 555).
    // Turned by 90 degrees the sides swap to 60 x 40, giving (290, 550). Scale 0 must collapse to
    // an empty box at the position itself.
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, {{300, 540}, {40, 60}}},  {{0, 0}, 1, 1, 0, {{320, 570}, {40, 60}}},
        {{0.5f, 1}, 1, 1, 0, {{300, 510}, {40, 60}}},     {{0.5f, 0.5f}, 2, 0.5f, 0, {{280, 555}, {80, 30}}},
        {{0.5f, 0.5f}, 1, 1, 90, {{290, 550}, {60, 40}}}, {{0.5f, 0.5f}, 0, 0, 0, {{320, 570}, {0, 0}}},
    };
    for (const auto& c : cases) {
        auto n = box(40, 60);
        n->setPosition({320, 570});
        // Replaces the centred anchor that box() has just set, so the order of these two calls
        // matters.
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        Rect r = n->boundingBox();
        EXPECT_NEAR(r.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(r.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3);
    }
}

// The conversion has to chain three levels: root's offset, the panel's rotation and scale, then
// the item's own anchor and position. Going to world space and back must undo all of them in the
// reverse order to return to (5, 5).
TEST(NodeTransform, NodeSpaceRoundTripsThroughNestedParents) {
    auto root = Node::create();
    root->setPosition({106, 0});
    auto panel = box(600, 200);
    panel->setPosition({319, 100});
    panel->setRotation(30);
    panel->setScale(1.5f);
    root->addChild(panel);
    auto item = box(10, 10);
    item->setPosition({125, 75});
    panel->addChild(item);
    Vec2 world = item->convertToWorldSpace({5, 5});
    Vec2 back = item->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    // Clockwise rotation: a point to the right of the panel's centre moves down.
    Vec2 right = panel->convertToWorldSpace({400, 100});
    // (300, 100) is the middle of the 600 x 200 panel and therefore its anchor point, which
    // rotation leaves in place. The other point lies 100 units to its right, 150 after the 1.5
    // scale, and a clockwise turn of 30 degrees lowers it by 150 * sin 30 = 75.
    Vec2 centre = panel->convertToWorldSpace({300, 100});
    EXPECT_LT(right.y, centre.y);
}

// Lower z comes first in the sorted list, and equal z keeps the order of adding: d (-10), b (0),
// then a before c, both at 5. The children are added out of z order, so plain insertion order
// would fail.
TEST(NodeOrder, ZOrderThenArrivalDecidesDrawing) {
    auto parent = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
    parent->addChild(a, 5);
    parent->addChild(b, 0);
    parent->addChild(c, 5);
    parent->addChild(d, -10);
    auto order = parent->sortedChildren();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], d.get());
    EXPECT_EQ(order[1], b.get());
    EXPECT_EQ(order[2], a.get());
    EXPECT_EQ(order[3], c.get());
}

// Runs three stages on one scene: plain delivery, a swallowing listener on top, and a disabled
// dispatcher. Each stage uses a new touch id, since the second touch is never ended.
TEST_F(DirectorFixture, TouchesGoFrontMostFirstAndSwallowStopsThem) {
    auto scene = Scene::create();
    auto back = Node::create(), front = Node::create();
    scene->addChild(back, 0);
    scene->addChild(front, 20);
    std::vector<std::string> heard;
    auto& ev = Director::instance().dispatcher();
    ev.addTouchListener(back.get(), {.onBegan =
                                         [&](Touch*) {
                                             heard.push_back("back");
                                             return true;
                                         },
                                     .onEnded = [&](Touch*) { heard.push_back("back-end"); }});
    // Registered after the back listener, yet expected to hear first: the order comes from the z
    // of the nodes, not from registration. Both handlers return true and both later hear the end,
    // so returning true alone does not keep the touch from the nodes behind.
    ev.addTouchListener(front.get(), {.onBegan =
                                          [&](Touch*) {
                                              heard.push_back("front");
                                              return true;
                                          },
                                      .onEnded = [&](Touch*) { heard.push_back("front-end"); }});
    Director::instance().runWithScene(scene);
    ev.touchBegan(0, {10, 10});
    ev.touchEnded(0, {10, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"front", "back", "front-end", "back-end"}));

    heard.clear();
    auto top = Node::create();
    scene->addChild(top, 30);
    // The swallow flag is what stops the walk here. The handler returns true like the other two,
    // but with the flag set neither front nor back hears the touch.
    ev.addTouchListener(top.get(), {.onBegan =
                                        [&](Touch*) {
                                            heard.push_back("top");
                                            return true;
                                        },
                                    .swallow = true});
    ev.touchBegan(1, {10, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"top"}));

    heard.clear();
    // With the dispatcher off, even the front-most listener gets nothing, so the log cleared just
    // above has to stay empty.
    ev.setEnabled(false);
    ev.touchBegan(2, {10, 10});
    EXPECT_TRUE(heard.empty());
}

// Covers the switch being thrown in the middle of a walk. The dispatcher has to look at its
// enabled state between listeners, not just when the touch arrives, or back would still be heard
// after front turned input off.
TEST_F(DirectorFixture, AListenerThatSwitchesInputOffEndsTheDelivery) {
    auto scene = Scene::create();
    auto back = Node::create(), front = Node::create();
    scene->addChild(back, 0);
    scene->addChild(front, 20);
    std::vector<std::string> heard;
    auto& ev = Director::instance().dispatcher();
    ev.addTouchListener(back.get(), {.onBegan = [&](Touch*) {
                            heard.push_back("back");
                            return true;
                        }});
    ev.addTouchListener(front.get(), {.onBegan = [&](Touch*) {
                            heard.push_back("front");
                            Director::instance().dispatcher().setEnabled(false);
                            return true;
                        }});
    Director::instance().runWithScene(scene);
    ev.touchBegan(0, {10, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"front"}));
    ev.setEnabled(true);
}

TEST_F(DirectorFixture, OverlayHearsTouchesAndKeysFirstEvenDuringAFade) {
    // A fade switches the dispatcher off for its scenes; an ad or a dialog in the overlay must still
    // take its touches, and a dialog's Back must not reach the scene under it.
    auto& ev = Director::instance().dispatcher();
    auto first = Scene::create();
    std::vector<std::string> heard;
    // Gives the scene only an onBegan, which is why the expected lists below have no scene entry
    // for the end of the touch.
    ev.addTouchListener(first.get(), {.onBegan = [&](Touch*) {
                            heard.push_back("scene");
                            return true;
                        }});
    ev.addKeyListener(first.get(), {.onReleased = [&](KeyCode) { heard.push_back("scene key"); }});
    Director::instance().runWithScene(first);
    auto panel = Node::create();
    Director::instance().overlay()->addChild(panel);
    ev.addTouchListener(panel.get(), {.onBegan =
                                          [&](Touch*) {
                                              heard.push_back("overlay");
                                              return true;
                                          },
                                      .onEnded = [&](Touch*) { heard.push_back("overlay end"); }});
    // Swallowing the key release keeps "scene key" out of both expected lists. The panel's touch
    // listener has no such flag, so when idle the scene still hears the touch after the overlay.
    ev.addKeyListener(panel.get(), {.onReleased = [&](KeyCode) { heard.push_back("overlay key"); }, .swallow = true});

    struct Case {
        const char* when;
        bool fading;
        std::vector<std::string> expected;
    };
    // The idle case has to come first: the second one starts a fade that is still running when the
    // test ends.
    const Case cases[] = {
        {"idle", false, {"overlay", "scene", "overlay end", "overlay key"}},
        {"during a fade", true, {"overlay", "overlay end", "overlay key"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        if (c.fading) {
            Director::instance().replaceScene(TransitionFade::create(1.0f, Scene::create()));
            // Ten frames are about 0.17 s of a fade lasting 1 s, so the input below arrives while
            // it is under way. The assertion confirms that the dispatcher is really off at that
            // moment.
            frames(10);
            ASSERT_FALSE(ev.isEnabled());
        }
        heard.clear();
        ev.touchBegan(0, {10, 10});
        ev.touchEnded(0, {10, 10});
        ev.keyPressed(KeyCode::Back);
        ev.keyReleased(KeyCode::Back);
        EXPECT_EQ(heard, c.expected);
    }
    // The overlay belongs to the director and outlives this test body, while the panel's handlers
    // hold a reference to the local log. Taking the panel out ends that link before the log goes
    // away.
    panel->removeFromParent();
}

// A 720 pixel wide window over a 640 wide design gives a scale of 1.125, so the visible height is
// 1280 / 1.125 = 1137.78 units. A touch at view (360, 0), the middle of the top edge, becomes x =
// 360 / 1.125 = 320 and y = the full visible height, because y is flipped.
TEST_F(DirectorFixture, TouchLocationIsInDesignSpaceWithYUp) {
    auto& d = Director::instance();
    d.setWindowSize({720, 1280});
    d.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
    EXPECT_NEAR(d.visibleSize().height, 1137.78, 0.01);
    Touch t;
    t.viewLocation = {360, 0};
    EXPECT_NEAR(t.getLocation().x, 320, 1e-3);
    EXPECT_NEAR(t.getLocation().y, d.visibleSize().height, 1e-2);
    Vec2 px = d.convertToView({320, 568});
    EXPECT_NEAR(d.convertToGL(px).y, 568, 1e-3);
}

TEST_F(DirectorFixture, ReplacingASceneDestroysTheOldOneAtTheNextFrame) {
    auto first = Scene::create();
    int oldFired = 0;
    // Armed for half a second but replaced after five frames, about 0.08 s. If the old scene's
    // actions lived on, the 60 frames run at the end would be enough to fire it.
    first->run(Seq(Delay(0.5f), Call([&] { ++oldFired; })));
    std::weak_ptr<Scene> weakFirst = first;
    // Moving hands over the test's own reference. With a copy left here the weak pointer could not
    // expire, whatever the director did.
    Director::instance().runWithScene(std::move(first));
    frames(5);
    Director::instance().replaceScene(Scene::create());
    frames(1);
    EXPECT_TRUE(weakFirst.expired());
    frames(60);
    EXPECT_EQ(oldFired, 0);
}

TEST_F(DirectorFixture, FadeRunsBothScenesThenHandsOverWithAReplacement) {
    struct Hook : SceneSwitchHook {
        std::vector<std::string> log;
        void didSetNextScene(Scene* s) override { log.push_back("next:" + std::string(s->typeName())); }
        // The outgoing scene may be null, which would be logged as "-". No such entry is expected,
        // so starting the first scene must not report a replacement.
        void willReplaceScene(Scene* s) override { log.push_back("replace:" + std::string(s ? s->typeName() : "-")); }
    } hook;
    auto& d = Director::instance();
    d.setSceneSwitchHook(&hook);
    auto from = Scene::create();
    int fromTicks = 0;
    // A zero delay in an endless loop makes a counter of the outgoing scene's updates. No frame
    // has run before the fade is requested, so a count above zero shows that the old scene still
    // updates under the fade.
    from->run(RepeatForever(Seq(Delay(0.f), Call([&] { ++fromTicks; }))));
    d.runWithScene(from);
    auto to = Scene::create();
    d.replaceScene(TransitionFade::create(1.0f, to));
    frames(2);
    EXPECT_FALSE(d.dispatcher().isEnabled());
    EXPECT_GT(fromTicks, 0);
    // Together with the two frames above this makes 64, or about 1.07 s, just past the one-second
    // fade. By then the target must be the running scene and input must be on again.
    frames(62);
    EXPECT_EQ(d.runningScene(), to.get());
    EXPECT_TRUE(d.dispatcher().isEnabled());
    // The fade passes through the hook as a scene of its own: announced as next, then reported as
    // replaced when it hands over to the target.
    EXPECT_EQ(hook.log, (std::vector<std::string>{"next:Scene", "replace:Scene", "next:TransitionFade",
                                                  "replace:TransitionFade", "next:Scene"}));
    // The hook lives on this test's stack and the director outlives it, so the pointer is
    // withdrawn before the function returns.
    d.setSceneSwitchHook(nullptr);
}

TEST(NodeOpacity, DisplayedOpacityMultipliesDownTheTree) {
    // Keeps one alpha value per draw call, taken from the first vertex, so the length of the list
    // also tells how many nodes were drawn.
    struct Capture : TriangleSink {
        Capture() : TriangleSink(640, 1136) {}
        std::vector<uint8_t> alphas;
        void drawTriangles(Texture*, const Vertex* v, int, BlendFunc) override { alphas.push_back(v[0].a); }
    } cap;
    struct Quad : Node {
        void draw(Renderer& r, const DrawState& s) override { drawQuad(r, nullptr, {{0, 0}, {1, 1}}, s, {}); }
    };
    auto parent = std::make_shared<Quad>();
    auto child = std::make_shared<Quad>();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->visit(cap, {});
    // Parent first, then child. The parent shows 128; the child shows 128 * 128 / 255 = 64.25,
    // stored as 64. Once the child is hidden, only the parent's draw call is left.
    ASSERT_EQ(cap.alphas.size(), 2u);
    EXPECT_EQ(cap.alphas[0], 128);
    EXPECT_EQ(cap.alphas[1], 64);
    cap.alphas.clear();
    child->setVisible(false);
    parent->visit(cap, {});
    EXPECT_EQ(cap.alphas.size(), 1u);
}
