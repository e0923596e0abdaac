// The art each level names ahead (as its stand is tapped) is the art its first frame shows: the
// backdrop, and atlas pages that hold its sprites' images.
#include <set>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"
#include "levels/LevelRegistry.h"
#include "tests/game/game_fixture.h"

namespace {

void collectSprites(gw::Node* node, std::vector<gw::Sprite*>& out) {
    if (auto* sprite = dynamic_cast<gw::Sprite*>(node)) out.push_back(sprite);
    for (const auto& child : node->children()) collectSprites(child.get(), out);
}

class LevelArtNamedAhead : public GameFixture {};

}  // namespace

TEST_F(LevelArtNamedAhead, EachLevelNamesTheBackdropAndPagesItsFirstFrameShows) {
    gw::TextureCache& cache = gw::TextureCache::instance();
    for (int id = 1; id <= 7; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        const LevelArt* art = levelArt(id);
        ASSERT_NE(art, nullptr);
        const std::vector<std::string> own = cache.atlas().pagesOf(art->group);
        ASSERT_FALSE(own.empty()) << "no atlas pages for group " << art->group;
        std::set<std::string> named(own.begin(), own.end());
        for (const std::string& page : cache.atlas().pagesOf(kSharedLevelArtGroup)) named.insert(page);

        cache.removeAll();
        gw::Ptr<gw::Scene> scene = createLevelScene(id);
        ASSERT_TRUE(scene);
        std::vector<gw::Sprite*> sprites;
        collectSprites(scene.get(), sprites);
        bool backdrop = false;
        std::set<std::string> used;
        for (gw::Sprite* s : sprites) {
            backdrop |= s->textureFile() == art->backdrop;
            gw::Texture* t = s->texture();
            if (!t || !t->page()) continue;
            used.insert(t->page()->name());
            EXPECT_TRUE(named.count(t->page()->name())) << s->textureFile() << " is on " << t->page()->name();
        }
        EXPECT_TRUE(backdrop) << art->backdrop;
        for (const std::string& page : own) EXPECT_TRUE(used.count(page)) << page << " is named but not shown";
    }
    EXPECT_EQ(levelArt(0), nullptr);
    EXPECT_EQ(levelArt(8), nullptr);
}
