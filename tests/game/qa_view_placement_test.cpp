// Edge placement over every window shape: the visible-area helpers put the canvas middle in the middle
// of what the window shows and keep the HUD's top-left corner point inside it, landscape included.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/director.h"

using namespace gw;

namespace {

class ViewPlacement : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }
};

TEST_F(ViewPlacement, CanvasMiddleIsTheVisibleMiddleAndTheHudCornerIsOnScreen) {
    const Size windows[] = {{720, 1280}, {540, 960}, {1080, 2160}, {1536, 2048}, {1280, 720}, {1024, 768}};
    for (Size w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        resetGlobals();
        ComputeScreenAdaptation(w);
        Size visible = Director::instance().visibleSize();
        EXPECT_NEAR(ViewX(320), visible.width / 2, 1e-2);
        EXPECT_NEAR(ViewY(568), visible.height / 2, 1e-2);
        // The HUD's corner point (design units of the visible area): left fifth, top fifth.
        float cornerX = LongdeviceScaleXDiff + ViewX(65), cornerY = ViewY(1037);
        EXPECT_GT(cornerX, 0);
        EXPECT_LT(cornerX, visible.width / 5);
        EXPECT_GT(cornerY, visible.height * 4 / 5);
        EXPECT_LT(cornerY, visible.height);
    }
}

}  // namespace
