// Cutouts and rounded corners: with safe-area insets from the host, the corner buttons (HUD, Next, the
// title's privacy and more-apps buttons, level selection's Home) sit that many window pixels further in; everything
// else, and every button when there are no insets, stays where it was.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "app/SafeArea.h"
#include "app/SettingsStore.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/preferences.h"
#include "engine/texture.h"
#include "root/LevelRegistry.h"
#include "scenes/LevelScreen.h"
#include "scenes/MainScreen.h"

using namespace gw;

namespace {

class SafeArea : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gw-safe-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        OpenSettings(dir_);
        TextureCache::instance().setSearchPath(GW_ASSET_DIR);
        setAudioEngine(std::make_unique<AudioRecorder>());
        resetGlobals();
    }
    void TearDown() override {
        setSafeAreaInsets({});
        Director::instance().reset();
        resetGlobals();
        Preferences::instance().clearForTests();
        std::filesystem::remove_all(dir_);
    }

    // Window-pixel positions of the named nodes (y measured up from the bottom, like the view).
    static std::map<std::string, Vec2> pixelsOf(const Ptr<Scene>& scene, const char* const* names, size_t n) {
        std::map<std::string, Vec2> out;
        const float pixelsPerView = CurscreenSize.height / ViewResolutionSize.height;
        for (size_t i = 0; i < n; ++i) {
            Node* node = find(scene.get(), names[i]);
            EXPECT_NE(node, nullptr) << names[i];
            if (!node) continue;
            Vec2 world = node->parent()->convertToWorldSpace(node->position());
            out[names[i]] = {world.x * pixelsPerView, world.y * pixelsPerView};
        }
        return out;
    }

    static Node* find(Node* root, const std::string& name) {
        if (root->name() == name) return root;
        for (auto& child : root->children())
            if (Node* hit = find(child.get(), name)) return hit;
        return nullptr;
    }

    // Level selection's own Home button, kept apart from the HUD's of the same name.
    static Vec2 selectionHome() {
        const char* const names[] = {"HomeButton"};
        return pixelsOf(LevelScreen::createScene(), names, 1)["HomeButton"];
    }

    std::string dir_;
};

struct Screen {
    Size window;
    SafeAreaInsets insets;
};

// A notch phone, a phone with corner cutouts on both sides, a tablet's rounded corners.
const Screen kScreens[] = {
    {{1080, 2340}, {.left = 0, .top = 136, .right = 0, .bottom = 0}},
    {{720, 1600}, {.left = 40, .top = 80, .right = 56, .bottom = 24}},
    {{1536, 2048}, {.left = 30, .top = 30, .right = 30, .bottom = 30}},
};

const char* const kTopLeft[] = {"PrivacyButton", "SettingButton", "HomeButton", "MusicButton", "SelectionHome"};
const char* const kTopRight[] = {"MoreAppsButton", "NextButton"};
const char* const kUnmoved[] = {"PlayButton", "ShareButton", "Background"};

TEST_F(SafeArea, CornerButtonsMoveInByTheInsetsInWindowPixels) {
    const char* const titleNames[] = {"PrivacyButton", "MoreAppsButton", "PlayButton", "ShareButton"};
    const char* const levelNames[] = {"SettingButton", "HomeButton", "MusicButton", "NextButton", "Background"};
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.window.width << "x" << s.window.height);
        resetGlobals();
        ComputeScreenAdaptation(s.window);
        setSafeAreaInsets({});
        auto before = pixelsOf(MainScreen::createScene(), titleNames, 4);
        auto levelBefore = pixelsOf(createLevelScene(1), levelNames, 5);
        before.insert(levelBefore.begin(), levelBefore.end());
        before["SelectionHome"] = selectionHome();

        setSafeAreaInsets(s.insets);
        auto after = pixelsOf(MainScreen::createScene(), titleNames, 4);
        auto levelAfter = pixelsOf(createLevelScene(1), levelNames, 5);
        after.insert(levelAfter.begin(), levelAfter.end());
        after["SelectionHome"] = selectionHome();

        for (const char* n : kTopLeft) {
            EXPECT_NEAR(after[n].x - before[n].x, s.insets.left, 0.05) << n;
            EXPECT_NEAR(before[n].y - after[n].y, s.insets.top, 0.05) << n;
        }
        for (const char* n : kTopRight) {
            EXPECT_NEAR(before[n].x - after[n].x, s.insets.right, 0.05) << n;
            EXPECT_NEAR(before[n].y - after[n].y, s.insets.top, 0.05) << n;
        }
        for (const char* n : kUnmoved) {
            EXPECT_EQ(after[n].x, before[n].x) << n;
            EXPECT_EQ(after[n].y, before[n].y) << n;
        }
    }
}

}  // namespace
