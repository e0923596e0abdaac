// Which draws the renderer composes into one still image, and when that image may stand in for them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/sdl/still_layer.h"

using namespace gw;

namespace {

constexpr float kFrameArea = 100.f * 100.f;  // a 100 x 100 frame

StillLayer::Draw draw(uint64_t key, float x, float y, float w, float h, bool composable = true) {
    return {key, {{x, y}, {w, h}}, composable};
}

// What the planner said over a run of frames.
struct Outcome {
    int composed = 0;        // frames that made the image anew
    int usedFromFrame = -1;  // the first frame of the last unbroken run of frames that used it
    StillLayer::Plan last;
};

// Plays frames 0 .. n-1, each made by make(frame).
Outcome play(StillLayer& still, int n, const std::function<std::vector<StillLayer::Draw>(int)>& make) {
    Outcome run;
    for (int f = 0; f < n; ++f) {
        run.last = still.next(make(f), kFrameArea);
        run.composed += run.last.composeNow;
        if (!run.last.useImage)
            run.usedFromFrame = -1;
        else if (run.usedFromFrame < 0)
            run.usedFromFrame = f;
    }
    return run;
}

std::vector<char> marks(std::initializer_list<int> m) { return {m.begin(), m.end()}; }

}  // namespace

TEST(StillLayer, ComposesStillDrawsUnderAMovingOneOnceAndThenUsesTheImage) {
    StillLayer still;
    auto frame = [](int f) {
        return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 10, 10, 60, 60), draw(3, 20, 50, 70, 40),
                                             draw(1000 + f, float(f % 80), 5, 10, 10)};
    };
    Outcome run = play(still, 300, frame);
    EXPECT_EQ(run.composed, 1);
    EXPECT_GE(run.usedFromFrame, 0);
    EXPECT_LT(run.usedFromFrame, 100) << "still draws should be composed within a couple of seconds";
    EXPECT_EQ(run.last.inImage, marks({1, 1, 1, 0}));
}

TEST(StillLayer, LeavesOutWhatWouldChangeThePicture) {
    struct Case {
        const char* what;
        std::function<std::vector<StillLayer::Draw>(int)> frame;
        std::vector<char> inImage;  // empty: no image at all
    };
    const Case cases[] = {
        {"a still draw over a moving one drawn before it",
         [](int f) {
             return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 0, 50, 100, 50),
                                                  draw(1000 + f, 30, 10, 10, 10), draw(3, 20, 0, 30, 30)};
         },
         marks({1, 1, 0, 0})},
        {"a draw that may not be composed, and what lies on it",
         [](int) {
             return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 0, 0, 50, 100, false),
                                                  draw(3, 10, 10, 20, 20), draw(4, 60, 0, 40, 100)};
         },
         marks({1, 0, 0, 1})},
        {"only a backdrop is still: no gain in composing it",
         [](int f) {
             return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(1000 + f, 0, 0, 100, 100)};
         },
         {}},
        {"nothing stays the same",
         [](int f) {
             return std::vector<StillLayer::Draw>{draw(1000 + f, 0, 0, 100, 100), draw(5000 + f, 0, 0, 100, 100)};
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillLayer still;
        Outcome run = play(still, 200, c.frame);
        if (c.inImage.empty()) {
            EXPECT_EQ(run.composed, 0);
            EXPECT_FALSE(run.last.useImage);
        } else {
            ASSERT_TRUE(run.last.useImage);
            EXPECT_EQ(run.last.inImage, c.inImage);
        }
    }
}

TEST(StillLayer, AChangeInTheImageDrawsTheFrameWholeUntilComposedAgain) {
    StillLayer still;
    // Draw 2 changes once, at frame 200 (a button pressed), and stays so.
    auto frame = [](int f) {
        return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(f < 200 ? 2 : 22, 10, 10, 60, 60),
                                             draw(3, 20, 50, 70, 40)};
    };
    play(still, 200, frame);
    StillLayer::Plan changed = still.next(frame(200), kFrameArea);
    EXPECT_FALSE(changed.useImage) << "the image shows draw 2 as it was";
    Outcome after = play(still, 300, [&](int f) { return frame(201 + f); });
    EXPECT_EQ(after.composed, 1);
    EXPECT_EQ(after.last.inImage, marks({1, 1, 1}));
}

TEST(StillLayer, SomethingPassingUnderAStillLayerOnlyKeepsTheImageOutOfThoseFrames) {
    // A hint drawn before layer 3 slides along the top, under layer 3 from frame 200 for `frames` frames.
    auto sliding = [](int frames) {
        return [frames](int f) {
            const float x = f >= 200 && f < 200 + frames ? 50.f : 5.f;
            return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 0, 50, 100, 50),
                                                 draw(1000 + f, x, 5, 10, 10), draw(3, 40, 0, 50, 30)};
        };
    };
    {
        SCOPED_TRACE("a short pass");
        StillLayer still;
        auto frame = sliding(10);
        ASSERT_EQ(play(still, 200, frame).last.inImage, marks({1, 1, 0, 1}));
        Outcome passing = play(still, 10, [&](int f) { return frame(200 + f); });
        EXPECT_EQ(passing.usedFromFrame, -1) << "the hint lies under layer 3";
        Outcome after = play(still, 100, [&](int f) { return frame(210 + f); });
        EXPECT_EQ(passing.composed + after.composed, 0) << "the image still shows its layers right";
        EXPECT_EQ(after.usedFromFrame, 0);
    }
    {
        SCOPED_TRACE("a hint that stays");
        StillLayer still;
        auto frame = sliding(1000);
        play(still, 200, frame);
        Outcome staying = play(still, 100, [&](int f) { return frame(200 + f); });
        EXPECT_EQ(staying.composed, 1);
        EXPECT_EQ(staying.last.inImage, marks({1, 1, 0, 0}));
    }
}

TEST(StillLayer, ADrawThatChangesEverySoOftenStopsUndoingTheImage) {
    StillLayer still;
    // A slow frame animation (a new picture every second) in a corner of a still scene.
    auto frame = [](int f) {
        return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 10, 10, 60, 60),
                                             draw(100 + f / 60, 80, 80, 20, 20)};
    };
    Outcome run = play(still, 3000, frame);
    EXPECT_LE(run.composed, 8);
    EXPECT_GE(run.usedFromFrame, 0);
    EXPECT_LT(run.usedFromFrame, 2000) << "the image should stand for the last thousand frames";
    EXPECT_EQ(run.last.inImage, marks({1, 1, 0}));
}

TEST(StillLayer, ANewSceneIsComposedAsSoonAsTheFirstWas) {
    StillLayer still;
    auto sceneA = [](int f) {
        return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 10, 10, 60, 60),
                                             draw(100 + f / 60, 80, 80, 20, 20)};
    };
    play(still, 1000, sceneA);  // long enough for the count to grow
    auto sceneB = [](int) { return std::vector<StillLayer::Draw>{draw(7, 0, 0, 100, 100), draw(8, 5, 5, 50, 50)}; };
    StillLayer fresh;
    EXPECT_EQ(play(still, 200, sceneB).usedFromFrame, play(fresh, 200, sceneB).usedFromFrame);
}

TEST(StillLayer, AsksForHeldFramesOnlyWhileAnImageIsComingOrStands) {
    StillLayer still;
    auto frame = [](int f) {
        return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 10, 10, 60, 60),
                                             draw(1000 + f, float(f % 80), 5, 10, 10)};
    };
    int held = 0, composedAt = -1;
    for (int f = 0; f < 200; ++f) {
        const bool hold = still.wantsHeld();
        held += hold;
        StillLayer::Plan p = still.next(frame(f), kFrameArea, hold);
        if (!hold) {
            EXPECT_FALSE(p.useImage || p.composeNow) << "frame " << f << " was drawn already";
        }
        if (p.composeNow) composedAt = f;
    }
    ASSERT_GE(composedAt, 0) << "frames not held still count towards the image";
    EXPECT_LT(held, 200 - composedAt + 20) << "the frames before the draws settle need not be held";
    EXPECT_TRUE(still.wantsHeld());

    // A scene with nothing worth composing is never held.
    StillLayer other;
    for (int f = 0; f < 200; ++f) {
        EXPECT_FALSE(other.wantsHeld()) << "frame " << f;
        other.next({draw(1, 0, 0, 100, 100), draw(1000 + f, 0, 0, 50, 50)}, kFrameArea, false);
    }
}

TEST(StillLayer, ForgettingDropsTheImage) {
    StillLayer still;
    auto frame = [](int) { return std::vector<StillLayer::Draw>{draw(1, 0, 0, 100, 100), draw(2, 10, 10, 60, 60)}; };
    ASSERT_TRUE(play(still, 200, frame).last.useImage);
    still.forget();
    EXPECT_FALSE(still.next(frame(0), kFrameArea).useImage);
}
