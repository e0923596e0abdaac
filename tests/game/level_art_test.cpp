// The art a scene names ahead (the title while the splash shows, level selection while the loading
// screen shows, a level as its stand is tapped) is the art its first frame shows: the backdrop, and
// atlas pages that hold its sprites' images.
#include <set>
#include <string>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/texture.h"
#include "root/LevelRegistry.h"
#include "scenes/LevelScreen.h"
#include "scenes/MainScreen.h"
#include "scenes/SplashScreen.h"
#include "tests/game/game_fixture.h"

namespace {

void collectSprites(gw::Node* node, std::vector<gw::Sprite*>& out) {
    if (auto* sprite = dynamic_cast<gw::Sprite*>(node)) out.push_back(sprite);
    for (const auto& child : node->children()) collectSprites(child.get(), out);
}

// The scene shows the backdrop, draws every packed image from a page of the named groups, and every
// named group has a page it shows (a group named for nothing decodes for nothing).
void ExpectNamedArtIsShown(gw::Scene* scene, const std::string& backdrop, const std::vector<std::string>& groups) {
    gw::TextureCache& cache = gw::TextureCache::instance();
    std::set<std::string> named;
    for (const std::string& group : groups) {
        const std::vector<std::string> pages = cache.atlas().pagesOf(group);
        EXPECT_FALSE(pages.empty()) << "no atlas pages for group " << group;
        named.insert(pages.begin(), pages.end());
    }
    std::vector<gw::Sprite*> sprites;
    collectSprites(scene, sprites);
    bool backdropShown = false;
    std::set<std::string> used;
    for (gw::Sprite* s : sprites) {
        backdropShown |= s->textureFile() == backdrop;
        gw::Texture* t = s->texture();
        if (!t || !t->page()) continue;
        used.insert(t->page()->name());
        EXPECT_TRUE(named.count(t->page()->name())) << s->textureFile() << " is on " << t->page()->name();
    }
    EXPECT_TRUE(backdropShown) << backdrop;
    for (const std::string& group : groups) {
        const std::vector<std::string> pages = cache.atlas().pagesOf(group);
        bool shown = false;
        for (const std::string& page : pages) shown |= used.count(page) > 0;
        EXPECT_TRUE(shown) << "group " << group << " is named but not shown";
    }
}

class ArtNamedAhead : public GameFixture {};

}  // namespace

TEST_F(ArtNamedAhead, EachLevelNamesTheBackdropAndGroupsItsFirstFrameShows) {
    for (int id = 1; id <= kLevelCount; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        const LevelArt* art = levelArt(id);
        ASSERT_NE(art, nullptr);
        gw::TextureCache::instance().removeAll();
        gw::Ptr<gw::Scene> scene = createLevelScene(id);
        ASSERT_TRUE(scene);
        ExpectNamedArtIsShown(scene.get(), art->backdrop, {art->group, kSharedLevelArtGroup});
    }
    EXPECT_EQ(levelArt(0), nullptr);
    EXPECT_EQ(levelArt(kLevelCount + 1), nullptr);
}

gw::Node* findStand(gw::Node* n) {
    if (n->name() == "Stand" + std::to_string(kLevelCount)) return n;
    for (auto& child : n->children())
        if (gw::Node* hit = findStand(child.get())) return hit;
    return nullptr;
}

TEST_F(ArtNamedAhead, LevelSelectionNamesTheBackdropAndGroupsItShows) {
    InstallLevelCatalog();
    gw::Ptr<gw::Scene> scene = LevelScreen::createScene();
    ASSERT_NE(findStand(scene.get()), nullptr) << "the stands are there";
    ASSERT_TRUE(scene);
    ExpectNamedArtIsShown(scene.get(), LevelScreen::kBackdrop,
                          {std::begin(LevelScreen::kArtGroups), std::end(LevelScreen::kArtGroups)});
}

TEST_F(ArtNamedAhead, TheSplashNamesEveryImageTheTitleOpens) {
    gw::TextureCache& cache = gw::TextureCache::instance();
    cache.removeAll();
    gw::ParticleSystem::purgeCachedConfigs();
    cache.setDecodeAhead(true);
    gw::Director::instance().runWithScene(SplashScreen::createScene());
    Run(1);  // past the moment it names the title's art, well before the title
    ASSERT_EQ(gw::Director::instance().runningScene()->children().size(), 1u);
    const int opened = cache.filesOpened();
    const size_t held = cache.count();
    gw::Ptr<gw::Scene> title = MainScreen::createScene();
    cache.setDecodeAhead(false);
    ASSERT_TRUE(title);
    EXPECT_EQ(cache.filesOpened(), opened) << "the title opened image files nobody named";
    EXPECT_EQ(cache.count(), held) << "the title made textures nobody named (particle images, say)";
}
