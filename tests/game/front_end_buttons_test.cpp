// The corner buttons of the title and level selection on every screen shape: drawn above the decor
// (nothing drawn later covers any part of them) and whole inside the visible area, safe area included,
// with their outline clear of the screen's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/SafeArea.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "scenes/LevelScreen.h"
#include "scenes/MainScreen.h"
#include "tests/game/game_fixture.h"

using namespace gw;

namespace {

// A node's content rectangle in world space (the visible area's design units), as an axis-aligned box.
Rect worldBox(const Node* n) {
    Size s = n->contentSize();
    Affine t = n->nodeToWorldTransform();
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}), t.apply({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The visible nodes in the order they are drawn.
void drawOrder(Node* n, std::vector<Node*>& out) {
    if (!n->isVisible()) return;
    auto kids = n->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) drawOrder(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i) drawOrder(kids[i], out);
}

// Nodes that put pixels on the screen; scroll windows and layers only hold them.
bool draws(const Node* n) {
    const std::string type = n->typeName();
    return type == "Sprite" || type == "ParticleSystem" || type == "ProgressTimer" || type == "RenderTexture";
}

bool isWithin(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

class FrontEndButtons : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setAudioEngine(std::make_unique<AudioRecorder>());
    }
    void TearDown() override {
        setSafeAreaInsets({});
        GameFixture::TearDown();
    }
};

// How far a button's box stays in from the edges of the safe area (design units).
constexpr float kEdgeMargin = 4;

struct Screen {
    Size window;
    SafeAreaInsets insets;
};

TEST_F(FrontEndButtons, LieOnScreenAboveTheDecor) {
    const Screen screens[] = {
        {{720, 1280}, {}},
        {{540, 960}, {}},
        {{1536, 2048}, {}},
        {{1080, 2340}, {.left = 0, .top = 136, .right = 0, .bottom = 0}},
        {{720, 1600}, {.left = 40, .top = 80, .right = 56, .bottom = 24}},
    };
    struct Front {
        const char* label;
        std::function<Ptr<Scene>()> make;
        std::vector<std::string> buttons;
    };
    const Front fronts[] = {
        {"title", [] { return MainScreen::createScene(); }, {"PrivacyButton", "MoreAppsButton"}},
        {"level selection", [] { return LevelScreen::createScene(); }, {"HomeButton"}},
    };
    for (const Screen& s : screens) {
        for (const Front& f : fronts) {
            SCOPED_TRACE(testing::Message() << f.label << " " << s.window.width << "x" << s.window.height);
            Director::instance().reset();
            resetGlobals();
            ComputeScreenAdaptation(s.window);
            setSafeAreaInsets(s.insets);
            Director::instance().replaceScene(f.make());
            Run(3.5f);  // the title's intro has brought every button to its place
            std::vector<Node*> order;
            drawOrder(Director::instance().runningScene(), order);
            Size visible = Director::instance().visibleSize();
            const float pixelsPerView = CurscreenSize.height / ViewResolutionSize.height;
            Rect safe{{s.insets.left / pixelsPerView + kEdgeMargin, s.insets.bottom / pixelsPerView + kEdgeMargin},
                      {visible.width - (s.insets.left + s.insets.right) / pixelsPerView - 2 * kEdgeMargin,
                       visible.height - (s.insets.top + s.insets.bottom) / pixelsPerView - 2 * kEdgeMargin}};
            for (const std::string& name : f.buttons) {
                auto at = std::find_if(order.begin(), order.end(), [&](Node* n) { return n->name() == name; });
                ASSERT_NE(at, order.end()) << name;
                Rect box = worldBox(*at);
                EXPECT_GE(box.minX(), safe.minX()) << name;
                EXPECT_LE(box.maxX(), safe.maxX()) << name;
                EXPECT_GE(box.minY(), safe.minY()) << name;
                EXPECT_LE(box.maxY(), safe.maxY()) << name;
                for (auto later = at + 1; later != order.end(); ++later) {
                    if (isWithin(*later, *at) || !draws(*later)) continue;
                    EXPECT_FALSE(overlaps(worldBox(*later), box))
                        << name << " is covered by " << (*later)->name() << (*later)->textureName();
                }
            }
        }
    }
}

}  // namespace
