// The set-up the front-end and dialog tests share: preferences in a fresh folder, the generated
// assets, the globals reset and a 720x1280 window; torn down so the next test starts clean.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "app/SettingsStore.h"
#include "bridge/HostServices.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/preferences.h"
#include "engine/texture.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void SetUp() override {
        char tmpl[] = "/tmp/gw-game-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        OpenSettings(dir_);
        gw::TextureCache::instance().setSearchPath(GW_ASSET_DIR);
        resetGlobals();
        ComputeScreenAdaptation({720, 1280});
    }
    void TearDown() override {
        setHostServices(nullptr);
        gw::Director::instance().reset();
        resetGlobals();
        gw::Preferences::instance().clearForTests();
        std::filesystem::remove_all(dir_);
    }

    // Whole frames of 1/60 s.
    static void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            gw::Director::instance().tick(kFrame);
    }
    // Back pressed and released, with no frame after it.
    static void BackKey() {
        gw::Director::instance().dispatcher().keyPressed(gw::KeyCode::Back);
        gw::Director::instance().dispatcher().keyReleased(gw::KeyCode::Back);
    }

    std::string dir_;
};
