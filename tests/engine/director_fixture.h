// A clean director for each engine test: window and design both 640 x 1136 (fixed width), reset before
// and after so no scene, listener or action leaks into the next test.
#pragma once
#include <gtest/gtest.h>

#include "engine/director.h"

class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& d = gw::Director::instance();
        d.reset();
        d.setWindowSize({640, 1136});
        d.setDesignResolution({640, 1136}, gw::ResolutionPolicy::FixedWidth);
    }
    void TearDown() override { gw::Director::instance().reset(); }
    // Whole frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) gw::Director::instance().tick(1.f / 60);
    }
};
