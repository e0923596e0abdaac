// Horizontal scroll view: sizes and offsets, animated offset, touch dragging with clamping and fling,
// one finger per drag, touch on and off, item mapping and clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/scroll_view.h"

using namespace gw;

namespace {

// Time advances in fixed steps of a sixtieth of a second, so frame counts below read as durations:
// frame(60) is one second, frame(30) half of one.
constexpr float kFrame = 1.f / 60;

// Records clip changes and draws in the order they happen.
class ClipRecorder : public TriangleSink {
public:
    // The same size as the window set in SetUp, so recorded clip rectangles are in that window's
    // pixels.
    ClipRecorder() : TriangleSink(640, 1136) {}
    struct Event {
        bool isClip;
        Rect clip;  // for clip events
    };
    std::vector<Event> events;

    // One event per call, with no batching, so the number of draw events equals the number of
    // blocks drawn.
    void drawTriangles(Texture*, const Vertex*, int, BlendFunc) override { events.push_back({false, {}}); }
    void setClip(const Rect& px) override { events.push_back({true, px}); }
};

// A flat square that draws one quad, so drawing order is visible.
class Block : public Node {
public:
    void draw(Renderer& r, const DrawState& self) override {
        drawQuad(r, nullptr, {{0, 0}, contentSize()}, self, BlendFunc::alpha());
    }
};

// A 300 x 200 view at (100, 200) onto 1000 x 200 of content holding five 100 x 100 blocks at
// x = 100, 300, ..., 900 (their centres), y = 100. Window and design are both 640 x 1136.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is a singleton shared by the tests, so it is reset before use here and
        // again in TearDown; otherwise a scene or touch from one test could reach the next.
        Director& d = Director::instance();
        d.reset();
        d.setWindowSize({640, 1136});
        d.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        view = ScrollView::create({300, 200});
        view->setContentSize({1000, 200});
        view->setPosition(100, 200);
        for (int i = 0; i < 5; ++i) {
            auto b = std::make_shared<Block>();
            b->setContentSize({100, 100});
            b->setAnchorPoint({0.5f, 0.5f});
            b->setPosition(100 + 200.f * i, 100);
            view->addItem(b);
            // Raw pointers that do not keep the blocks alive: the local shared pointer ends with
            // this iteration, so they stay valid only while the view holds its items.
            items.push_back(b.get());
        }
        layer->addChild(view, 20);
        d.runWithScene(scene);
        frame();
    }
    void TearDown() override { Director::instance().reset(); }

    static void frame(int n = 1) {
        for (int i = 0; i < n; ++i) Director::instance().tick(kFrame);
    }
    // Touches in design space, fed through the window-pixel path a real touch takes.
    static void down(Vec2 p, int id = 0) {
        // The helpers take design coordinates with y up, while the dispatcher gets window pixels
        // with y down: design (250, 300) goes in as (250, 836).
        auto& d = Director::instance();
        d.dispatcher().touchBegan(id, d.convertToView(p));
    }
    static void move(Vec2 p, int id = 0) {
        auto& d = Director::instance();
        d.dispatcher().touchMoved(id, d.convertToView(p));
    }
    static void up(Vec2 p, int id = 0) {
        auto& d = Director::instance();
        d.dispatcher().touchEnded(id, d.convertToView(p));
    }
    // Down at a, `steps` moves evenly spaced one frame apart, up at b.
    static void drag(Vec2 a, Vec2 b, int steps = 20) {
        down(a);
        // Counting from 1 to steps puts the last move exactly on b, so the release adds no
        // movement. No frame passes between the last step and the release either, so the finger
        // lifts while still at speed.
        for (int i = 1; i <= steps; ++i) {
            move(a + (b - a) * (static_cast<float>(i) / steps));
            frame();
        }
        up(b);
    }
    // Zero at the left end and negative once scrolled: the fixture's right end is 300 - 1000 =
    // -700.
    float offsetX() const { return view->contentOffset().x; }

    Ptr<Scene> scene;
    Ptr<Layer> layer;
    Ptr<ScrollView> view;
    std::vector<Node*> items;
};

constexpr Vec2 kInside{250, 300};  // the middle of the view, in design space

// ---- sizes and offsets ----

TEST_F(ScrollViewTest, ViewIsTheBoxContentIsTheContainer) {
    EXPECT_EQ(view->viewSize(), (Size{300, 200}));
    EXPECT_EQ(view->contentSize(), (Size{1000, 200}));
    EXPECT_EQ(view->container()->contentSize(), (Size{1000, 200}));
    // The qualified call bypasses the scroll view's own contentSize, which reports the content,
    // and shows that the node underneath keeps the size of the box.
    EXPECT_EQ(view->Node::contentSize(), (Size{300, 200}));
    Rect box = view->boundingBox();
    EXPECT_EQ(box.origin, (Vec2{100, 200}));
    EXPECT_EQ(box.size, (Size{300, 200}));
    EXPECT_EQ(view->container()->parent(), view.get());
}

TEST_F(ScrollViewTest, OffsetLimits) {
    struct Case {
        Size viewSize, content;
        Vec2 min;
    } cases[] = {
        {{300, 200}, {1000, 200}, {-700, 0}},    {{890, 1000}, {2700, 1000}, {-1810, 0}},
        {{609, 300}, {1050, 200}, {-441, 0}},  // a view taller than its content
        {{300, 200}, {200, 100}, {0, 0}},      // content smaller than the view never scrolls
        {{300, 200}, {1000, 400}, {-700, -200}},
    };
    // The minimum is view minus content on each axis, capped at 0: 890 - 2700 = -1810, while 300 -
    // 200 = 100 becomes 0. The maximum is 0 in both directions, so the allowed range is never
    // inverted.
    for (auto& tc : cases) {
        auto sv = ScrollView::create(tc.viewSize);
        sv->setContentSize(tc.content);
        EXPECT_EQ(sv->minContainerOffset(), tc.min) << tc.content.width;
        EXPECT_EQ(sv->maxContainerOffset(), (Vec2{0, 0}));
        EXPECT_EQ(sv->contentOffset(), (Vec2{0, 0})) << "starts at the left end";
    }
}

TEST_F(ScrollViewTest, SetOffsetIsExactAndUnclamped) {
    // -1810 and 40 both lie outside the -700 to 0 that a drag may reach, and the last offset even
    // has a y part. Setting an offset from code must not apply the drag limits, neither at once
    // nor over later frames.
    for (Vec2 offset : {Vec2{-1810, 0}, Vec2{-350, 0}, Vec2{40, 0}, Vec2{-12.5f, 3}}) {
        view->setContentOffset(offset);
        EXPECT_EQ(view->contentOffset(), offset);
        EXPECT_EQ(view->container()->position(), offset);
        frame(10);
        EXPECT_EQ(view->contentOffset(), offset) << "nothing pulls it back";
    }
}

TEST_F(ScrollViewTest, AnimatedOffsetRunsLinearlyOnTheContainer) {
    view->setContentOffset({-1810, 0});
    view->setContentOffsetInDuration({0, 0}, 2.0f);
    EXPECT_EQ(view->container()->numberOfRunningActions(), 1);
    EXPECT_EQ(view->numberOfRunningActions(), 0) << "the view itself runs nothing";
    // Sixty frames are half of the two seconds, so half of 1810 is left. The movement is about 15
    // units a frame, so a tolerance of 0.5 catches an animation that is even one frame early or
    // late.
    frame(60);
    EXPECT_NEAR(offsetX(), -905, 0.5f);
    frame(60);
    EXPECT_EQ(view->contentOffset(), (Vec2{0, 0}));
    EXPECT_EQ(view->container()->numberOfRunningActions(), 0);
}

TEST_F(ScrollViewTest, NewOffsetReplacesARunningAnimation) {
    view->setContentOffsetInDuration({-600, 0}, 1.0f);
    frame(30);
    ASSERT_NEAR(offsetX(), -300, 0.5f);
    // The second animation starts at -300 and covers half the way back in 30 frames, giving -150.
    // If the first were still running as well, it would pull towards -600 and miss that value.
    view->setContentOffsetInDuration({0, 0}, 1.0f);  // from where it is now
    frame(30);
    EXPECT_NEAR(offsetX(), -150, 0.5f);
    // Setting an offset directly also has to end the running animation, or the next 60 frames
    // would carry the content on to 0.
    view->setContentOffset({-100, 0});
    frame(60);
    EXPECT_EQ(offsetX(), -100);
    EXPECT_EQ(view->container()->numberOfRunningActions(), 0);
}

// ---- touch ----

TEST_F(ScrollViewTest, DragScrollsWithinTheLimits) {
    struct Case {
        float startOffset, dx, expected;
    } cases[] = {
        {0, -150, -150}, {-300, 100, -200}, {0, -2000, -700},  // stops at the right end
        {-700, 2000, 0},                                       // and at the left end
        {0, 300, 0},                                           // already at the left end
    };
    // The long drags take the finger far outside the view, to x = -1750 for the third case, and it
    // must still be followed: only the start of a touch has to be inside. The 120 frames after the
    // release let the fling play out, which has to respect the same limits.
    for (auto& tc : cases) {
        view->setContentOffset({tc.startOffset, 0});
        // Measured at the release, before any fling.
        drag(kInside, kInside + Vec2{tc.dx, 0}, 40);
        EXPECT_NEAR(offsetX(), tc.expected, 0.01f) << tc.startOffset << " by " << tc.dx;
        EXPECT_EQ(view->contentOffset().y, 0) << "horizontal only";
        frame(120);
        EXPECT_GE(offsetX(), -700);
        EXPECT_LE(offsetX(), 0);
    }
}

TEST_F(ScrollViewTest, TouchesThatStartOutsideTheViewDoNotScroll) {
    // The view covers x 100 to 400 and y 200 to 400, so the first four points miss one edge each
    // by a single unit. The drag from (401, 300) then crosses into the view, which must not make
    // it start scrolling.
    Vec2 outside[] = {{99, 300}, {401, 300}, {250, 199}, {250, 401}, {600, 1000}};
    for (Vec2 p : outside) {
        drag(p, p + Vec2{-150, 0});
        frame(30);
        EXPECT_EQ(offsetX(), 0) << p.x << "," << p.y;
    }
    view->setVisible(false);
    drag(kInside, kInside + Vec2{-150, 0});
    EXPECT_EQ(offsetX(), 0) << "a hidden view ignores touches";
}

TEST_F(ScrollViewTest, TheDragBelongsToTheFingerThatBeganIt) {
    // Finger 0 drags; finger 1 comes down on the view and moves, or only rests there, meanwhile.
    struct Case {
        const char* what;
        float finger1Dx;
    } cases[] = {{"finger 1 resting", 0}, {"finger 1 sliding the other way", 120}};
    for (auto& tc : cases) {
        view->setContentOffset({0, 0});
        down(kInside, 0);
        frame();
        down(kInside + Vec2{50, 0}, 1);
        frame();
        // Finger 0 moves 15 units a step, 150 in all. If finger 1's moves were counted too, the
        // second case would end 120 units away from that.
        for (int i = 1; i <= 10; ++i) {
            move(kInside + Vec2{-15.f * i, 0}, 0);
            move(kInside + Vec2{50 + tc.finger1Dx * i / 10, 0}, 1);
            frame();
        }
        EXPECT_NEAR(offsetX(), -150, 0.01f) << tc.what;
        up(kInside + Vec2{50 + tc.finger1Dx, 0}, 1);
        move(kInside + Vec2{-200, 0}, 0);
        EXPECT_NEAR(offsetX(), -200, 0.01f) << tc.what << ": finger 0 still drags after finger 1 lifts";
        move(kInside + Vec2{-200, 0}, 0);
        frame();
        up(kInside + Vec2{-200, 0}, 0);
        frame(120);
    }
}

TEST_F(ScrollViewTest, ADragWhoseTouchWasForgottenIsTakenOverByTheNextFinger) {
    down(kInside, 0);
    move(kInside + Vec2{-50, 0}, 0);
    frame();
    // A scene switch forgets touches in flight: finger 0's end never comes.
    Director::instance().dispatcher().cancelAllTouches();
    // Two seconds let any movement left from the lost drag settle, so that the offset taken next
    // is a steady base for the new finger.
    frame(120);
    float before = offsetX();
    down(kInside, 1);
    frame();
    move(kInside + Vec2{-100, 0}, 1);
    EXPECT_NEAR(offsetX(), before - 100, 0.01f);
    up(kInside + Vec2{-100, 0}, 1);
}

TEST_F(ScrollViewTest, TouchScrollingOff) {
    view->setTouchEnabled(false);
    drag(kInside, kInside + Vec2{-150, 0});
    frame(30);
    EXPECT_EQ(offsetX(), 0);

    view->setTouchEnabled(true);
    drag(kInside, kInside + Vec2{-150, 0}, 40);
    EXPECT_NEAR(offsetX(), -150, 0.01f);

    // Switched off in the middle of a fast drag: the rest of it and the fling are ignored.
    down(kInside);
    // The new touch begins straight after the release at -150, with no frame between. Five steps
    // of 20 must give exactly -250, so the fling of the previous drag may not add to it.
    for (int i = 1; i <= 5; ++i) {
        move(kInside + Vec2{-20.f * i, 0});
        frame();
    }
    ASSERT_NEAR(offsetX(), -250, 0.01f);
    view->setTouchEnabled(false);
    // Followed, this move would bring the offset to -350.
    move(kInside + Vec2{-200, 0});
    frame();
    up(kInside + Vec2{-200, 0});
    frame(60);
    EXPECT_NEAR(offsetX(), -250, 0.01f);
}

TEST_F(ScrollViewTest, ReleasedDragFlingsThenStops) {
    drag(kInside, kInside + Vec2{-100, 0}, 10);  // 10 units a frame: 600 units per second
    float atRelease = offsetX();
    ASSERT_NEAR(atRelease, -100, 0.01f);
    // The first step is compared with a huge value so that it passes whatever the fling's speed.
    // Later steps may exceed the one before by 1e-4, which leaves room for float rounding.
    float last = atRelease, lastStep = 1e9f;
    for (int i = 0; i < 300; ++i) {
        frame();
        float step = last - offsetX();
        EXPECT_GE(step, 0) << "keeps going the same way";
        EXPECT_LE(step, lastStep + 1e-4f) << "and slows down";
        last = offsetX();
        lastStep = step;
    }
    EXPECT_LT(last, atRelease - 100) << "it was flung";
    // Stopping short of -700 matters to the test: at the limit the content would stand still
    // because of the clamp, and the slowing down would go unproved.
    EXPECT_GT(last, -700) << "but not to the end";
    frame(60);
    EXPECT_EQ(offsetX(), last) << "and then stopped";
}

TEST_F(ScrollViewTest, FlingStopsAtTheEndWithoutBounce) {
    view->setContentOffset({-600, 0});
    // The release comes at -660, only 40 units from the end and at 30 units a frame, so the fling
    // is certain to run into the limit. The check in every frame rules out an overshoot that
    // springs back.
    drag(kInside, kInside + Vec2{-60, 0}, 2);  // 30 units a frame
    for (int i = 0; i < 120; ++i) {
        frame();
        EXPECT_GE(offsetX(), -700);
    }
    EXPECT_EQ(offsetX(), -700);
}

TEST_F(ScrollViewTest, PausedFingerFlingsNothing) {
    down(kInside);
    for (int i = 1; i <= 10; ++i) {
        move(kInside + Vec2{-10.f * i, 0});
        frame();
    }
    // Five frames without a move bring the measured speed down to nothing, although the finger
    // moved 10 units a frame before. The release must use recent movement, not the average of the
    // whole drag.
    frame(5);  // the finger rests before it lifts
    up(kInside + Vec2{-100, 0});
    frame(60);
    EXPECT_NEAR(offsetX(), -100, 0.01f);
}

TEST_F(ScrollViewTest, DragTakesOverFromAnimationButTapDoesNot) {
    view->setContentOffset({-700, 0});
    view->setContentOffsetInDuration({0, 0}, 2.0f);
    frame(30);
    down(kInside);
    frame();
    up(kInside);
    // 30 + 1 + 29 frames make one second of the two, so the animation from -700 is at -350 if the
    // tap neither stopped nor delayed it.
    frame(29);
    EXPECT_NEAR(offsetX(), -350, 0.5f) << "a tap leaves the animation running";

    down(kInside);
    for (int i = 1; i <= 25; ++i) {
        move(kInside + Vec2{-2.f * i, 0});
        frame();
    }
    frame(5);  // resting, so nothing is flung
    up(kInside + Vec2{-50, 0});
    EXPECT_EQ(view->container()->numberOfRunningActions(), 0) << "the drag stopped the animation";
    // Where the drag ends depends on how far the animation had come when it was taken over, so the
    // test checks that the offset stays put instead of expecting a fixed number.
    float afterDrag = offsetX();
    frame(120);
    EXPECT_NEAR(offsetX(), afterDrag, 0.01f);
}

TEST_F(ScrollViewTest, OtherListenersStillHearTheTouch) {
    int began = 0, moved = 0, ended = 0;
    TouchListener l;
    // The comma expression counts the touch and then returns true to accept it. The 20 moves
    // expected below are the 20 steps of the drag, and the view must scroll by the full 100 at the
    // same time.
    l.onBegan = [&](Touch*) { return ++began, true; };
    l.onMoved = [&](Touch*) { ++moved; };
    l.onEnded = [&](Touch*) { ++ended; };
    Director::instance().dispatcher().addTouchListener(layer.get(), l);
    drag(kInside, kInside + Vec2{-100, 0}, 20);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(moved, 20);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(offsetX(), -100, 0.01f);
}

TEST_F(ScrollViewTest, ItemsMoveWithTheContent) {
    drag(kInside, kInside + Vec2{-350, 0}, 70);
    ASSERT_NEAR(offsetX(), -350, 0.01f);
    for (int i = 0; i < 5; ++i) {
        // Scrolling moves the container, so an item's own position stays what it was when added;
        // only its place in the world changes.
        EXPECT_EQ(items[i]->position(), (Vec2{100 + 200.f * i, 100})) << "item " << i;
        Vec2 world = items[i]->convertToWorldSpace({50, 50});
        // The view's x, the content offset, then the block's centre inside the content; (50, 50)
        // is the middle of a 100 x 100 block.
        EXPECT_NEAR(world.x, 100 - 350 + 100 + 200.f * i, 0.01f);
        EXPECT_NEAR(world.y, 300, 0.01f);
    }
    // A tap in the view's space minus the content offset lands on the item drawn under it.
    Vec2 tap{250, 300};
    Vec2 inView = view->convertToNodeSpace(tap);
    // The tap is at x = 150 in the view, and 150 + 350 = 500 in the content. The block with index
    // 2 is centred there and covers 450 to 550.
    Vec2 inContent = inView - view->contentOffset();
    int hit = -1;
    for (int i = 0; i < 5 && hit < 0; ++i)
        if (items[i]->boundingBox().containsPoint(inContent)) hit = i;
    EXPECT_EQ(hit, 2);
}

// ---- clipping ----

TEST_F(ScrollViewTest, ClipsToTheViewInWindowPixels) {
    struct Case {
        float scale;
        Rect clip;  // window pixels, origin top-left
    } cases[] = {
        {1, {{100, 736}, {300, 200}}},
        {2, {{100, 536}, {600, 400}}},
    };
    // Window y runs down, so the clip's top is 1136 minus the view's top edge: 1136 - 400 = 736.
    // At scale 2 the lower left corner stays at (100, 200) and the top edge rises to 600, which
    // gives 536.
    for (auto& tc : cases) {
        view->setScale(tc.scale);
        ClipRecorder r;
        Director::instance().draw(r);
        // One event sets the clip, five draw the blocks and one ends the clip. The last three
        // blocks lie beyond the 300 units in view and are still drawn, left to the clip to hide.
        ASSERT_EQ(r.events.size(), 7u);
        EXPECT_TRUE(r.events.front().isClip);
        EXPECT_EQ(r.events.front().clip.origin, tc.clip.origin) << tc.scale;
        EXPECT_EQ(r.events.front().clip.size, tc.clip.size) << tc.scale;
        for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(r.events[i].isClip) << "every item drawn inside the clip";
        EXPECT_TRUE(r.events.back().isClip);
        EXPECT_EQ(r.events.back().clip.size, (Size{0, 0})) << "clipping ends with the view";
    }
}

TEST_F(ScrollViewTest, ClippingOffOrNothingToShow) {
    view->setClippingToBounds(false);
    ClipRecorder r;
    Director::instance().draw(r);
    EXPECT_EQ(r.events.size(), 5u);
    for (auto& e : r.events) EXPECT_FALSE(e.isClip);

    view->setClippingToBounds(true);
    // Zero width alone makes the view empty. It then has to skip its items altogether and set no
    // clip, since the renderer takes an empty rectangle as clipping turned off.
    view->setViewSize({0, 200});
    ClipRecorder empty;
    Director::instance().draw(empty);
    EXPECT_TRUE(empty.events.empty()) << "an empty view shows nothing (an empty clip would show all)";
}

}  // namespace
