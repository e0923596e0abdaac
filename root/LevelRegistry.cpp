// Making levels by id: each built level answers with a fresh scene of its class and names its art.
#include "root/LevelRegistry.h"

#include <iterator>

#include "engine/texture.h"
#include "levels/BagDecorationView.h"
#include "levels/BlushToolMakeView.h"
#include "levels/BrushToolMakerView.h"
#include "levels/EyeBrowToolMakerView.h"
#include "levels/EyeLashToolMakerView.h"
#include "levels/NailPoliseMakerView.h"
#include "levels/ToolBoxMakingView.h"

namespace {

struct LevelEntry {
    gw::Ptr<gw::Scene> (*create)();
    LevelArt art;
};

// By id, from 1.
constexpr LevelEntry kLevels[] = {
    {.create = &ToolBoxMakingView::createScene, .art = {.backdrop = "BlushMake_Background.png", .group = "toolbox"}},
    {.create = &BlushToolMakeView::createScene, .art = {.backdrop = "BlushMake_Background.png", .group = "blush"}},
    {.create = &NailPoliseMakerView::createScene,
     .art = {.backdrop = "BlushMake_Background.png", .group = "nail-polish"}},
    {.create = &EyeLashToolMakerView::createScene, .art = {.backdrop = "BlushMake_Background.png", .group = "eyelash"}},
    {.create = &EyeBrowToolMakerView::createScene, .art = {.backdrop = "BlushMake_Background.png", .group = "eyebrow"}},
    {.create = &BrushToolMakerView::createScene, .art = {.backdrop = "BlushMake_Background.png", .group = "brush"}},
    {.create = &BagDecorationView::createScene, .art = {.backdrop = "BagView_Background.png", .group = "bag"}},
};

static_assert(std::size(kLevels) == kLevelCount, "one entry a level");

const LevelEntry* entryOf(int id) {
    return id >= 1 && id <= static_cast<int>(std::size(kLevels)) ? &kLevels[id - 1] : nullptr;
}

}  // namespace

gw::Ptr<gw::Scene> createLevelScene(int id) {
    const LevelEntry* level = entryOf(id);
    return level ? level->create() : nullptr;
}

const LevelArt* levelArt(int id) {
    const LevelEntry* level = entryOf(id);
    return level ? &level->art : nullptr;
}

void prefetchLevelArt(int id) {
    const LevelArt* art = levelArt(id);
    if (!art) return;
    gw::TextureCache& cache = gw::TextureCache::instance();
    cache.prefetch({art->backdrop});
    cache.prefetchGroups({kSharedLevelArtGroup, art->group});
}

void InstallLevelCatalog() {
    levelCatalog() = {.count = kLevelCount, .open = &createLevelScene, .prefetchArt = &prefetchLevelArt};
}
