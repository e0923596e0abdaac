// Making levels by id: each built level answers with a fresh scene of its class and names its art.
#include "levels/LevelRegistry.h"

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
    const char* backdrop;  // the full-screen image, too large for an atlas page
    const char* group;     // the atlas group of the images the level starts with (assets/atlas.tsv)
};

// Every level also starts with the shared workshop art (HUD, Next, the black bar).
constexpr const char* kSharedGroup = "workshop";

// By id, from 1.
constexpr LevelEntry kLevels[] = {
    {.create = &ToolBoxMakingView::createScene, .backdrop = "BlushMake_Background.png", .group = "toolbox"},
    {.create = &BlushToolMakeView::createScene, .backdrop = "BlushMake_Background.png", .group = "blush"},
    {.create = &NailPoliseMakerView::createScene, .backdrop = "BlushMake_Background.png", .group = "nail-polish"},
    {.create = &EyeLashToolMakerView::createScene, .backdrop = "BlushMake_Background.png", .group = "eyelash"},
    {.create = &EyeBrowToolMakerView::createScene, .backdrop = "BlushMake_Background.png", .group = "eyebrow"},
    {.create = &BrushToolMakerView::createScene, .backdrop = "BlushMake_Background.png", .group = "brush"},
    {.create = &BagDecorationView::createScene, .backdrop = "BagView_Background.png", .group = "bag"},
};

// The range test comes before the table access, so 0, a negative id or one past the end gives
// null; id 3 gives kLevels[2], the nail polish row. A row put in the middle would shift the ids
// after it.
const LevelEntry* entryOf(int id) {
    return id >= 1 && id <= static_cast<int>(std::size(kLevels)) ? &kLevels[id - 1] : nullptr;
}

}  // namespace

// Each call runs the level's createScene again; an unknown id gives null, which the caller has to
// test.
gw::Ptr<gw::Scene> createLevelScene(int id) {
    const LevelEntry* level = entryOf(id);
    return level ? level->create() : nullptr;
}

void prefetchLevelArt(int id) {
    const LevelEntry* level = entryOf(id);
    if (!level) return;
    gw::TextureCache& cache = gw::TextureCache::instance();
    cache.prefetch({level->backdrop});
    cache.prefetchGroups({kSharedGroup, level->group});
}
