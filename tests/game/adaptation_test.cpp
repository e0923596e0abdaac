// Screen adaptation: the launch computation over the worked window shapes, the long-screen thresholds,
// the placement helpers and the art scale in both orientations.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/director.h"

using namespace gw;

namespace {

class ScreenAdaptation : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }
};

TEST_F(ScreenAdaptation, WorkedWindowShapes) {
    struct Case {
        const char* shape;
        Size window;
        Size canvas;
        Size view;  // ViewResolutionSize, also the engine's visible size
        float layerX, layerY;
        float longY, longX;
    };
    const Case cases[] = {
        // The canvas's own aspect counts as tall: fixed width, nothing to centre.
        {"640:1136", {640, 1136}, {640, 1136}, {640, 1136}, 0, 0, 0, 0},
        {"640:1136 doubled", {1280, 2272}, {640, 1136}, {640, 1136}, 0, 0, 0, 0},
        // A hair taller than the canvas: under one unit of offset and no long-screen shift.
        {"9:16", {720, 1280}, {640, 1136}, {640, 1280.f * 640 / 720}, 0, (1280.f * 640 / 720 - 1136) / 2, 0, 0},
        {"1:2", {720, 1440}, {640, 1136}, {640, 1280}, 0, 72, 35, 0},
        // Tablets are wider than the canvas: fixed height, the canvas centred across.
        {"3:4", {768, 1024}, {640, 1136}, {852, 1136}, 106, 0, 0, 0},
        {"landscape 16:9",
         {1280, 720},
         {1136, 640},
         {1280.f * 1136 / 720, 1136},
         (1280.f * 1136 / 720 - 640) / 2,
         0,
         0,
         35},
        // The long-screen shift needs strictly more than 35 units beyond the canvas.
        {"exactly 1136 + 35 high", {640, 1171}, {640, 1136}, {640, 1171}, 0, 17.5f, 0, 0},
        {"one unit more", {640, 1172}, {640, 1136}, {640, 1172}, 0, 18, 35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        resetGlobals();
        ComputeScreenAdaptation(c.window);
        EXPECT_EQ(CurscreenSize, c.window);
        EXPECT_EQ(deviceResolutionSize, c.window);
        EXPECT_EQ(screenSize, c.canvas);
        EXPECT_FLOAT_EQ(designResolutionScale, 640.f / 1136.f);
        EXPECT_FLOAT_EQ(deviceResolutionScale, c.window.width / c.window.height);
        EXPECT_NEAR(ViewResolutionSize.width, c.view.width, 1e-3);
        EXPECT_NEAR(ViewResolutionSize.height, c.view.height, 1e-3);
        EXPECT_NEAR(GameLayerPositionX, c.layerX, 1e-3);
        EXPECT_NEAR(GameLayerPositionY, c.layerY, 1e-3);
        EXPECT_EQ(LongdeviceScaleYDiff, c.longY);
        EXPECT_EQ(LongdeviceScaleXDiff, c.longX);
        // The engine shows the same visible area with the design size unswapped.
        Director& d = Director::instance();
        EXPECT_EQ(d.designResolution(), (Size{640, 1136}));
        EXPECT_NEAR(d.visibleSize().width, c.view.width, 1e-2);
        EXPECT_NEAR(d.visibleSize().height, c.view.height, 1e-2);
        EXPECT_DOUBLE_EQ(d.animationInterval(), 1.0 / 60);
        EXPECT_FLOAT_EQ(d.contentScaleFactor(), 1);
    }
}

TEST_F(ScreenAdaptation, NineBySixteenCountsAsTall) {
    ComputeScreenAdaptation({1080, 1920});
    // Fixed width: 640 design units across whatever the pixels.
    EXPECT_FLOAT_EQ(Director::instance().visibleSize().width, 640);
    EXPECT_GT(GameLayerPositionY, 0);
    EXPECT_LT(GameLayerPositionY, 1);
    EXPECT_EQ(GameLayerPositionX, 0);
}

TEST_F(ScreenAdaptation, PlacementHelpers) {
    struct Case {
        Size window;
        float viewX320, viewY568;
    };
    const Case cases[] = {
        {{640, 1136}, 320, 568},
        {{720, 1440}, 320, 640},  // the visible area's middle, 72 above the canvas's
        {{768, 1024}, 426, 568},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        resetGlobals();
        ComputeScreenAdaptation(c.window);
        // The canvas is always one of the two design canvases, so the design helpers change nothing.
        EXPECT_FLOAT_EQ(DesignX(123), 123);
        EXPECT_FLOAT_EQ(DesignY(987), 987);
        EXPECT_NEAR(ViewX(320), c.viewX320, 1e-3);
        EXPECT_NEAR(ViewY(568), c.viewY568, 1e-3);
    }
}

TEST_F(ScreenAdaptation, ArtScaleIsTheSameInBothOrientations) {
    const float expected = (640.f / 768 + 1136.f / 1024) / 2;
    const Size windows[] = {{720, 1280}, {1280, 720}, {768, 1024}, {1024, 768}, {720, 1440}};
    for (Size w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        resetGlobals();
        ComputeScreenAdaptation(w);
        EXPECT_NEAR(ArtScale(), expected, 1e-5);
    }
}

}  // namespace
