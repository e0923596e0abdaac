// Level selection: the strip scrolls in when opened from the title screen and otherwise comes back
// where it was left; a tap (not a swipe) on a stand opens its level, Home goes back to the title.
#include "scenes/LevelScreen.h"

#include "app/Globals.h"
#include "app/SafeArea.h"
#include "app/Sound.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/texture.h"
#include "scenes/FrontEnd.h"
#include "scenes/LevelCatalog.h"
#include "scenes/MainScreen.h"
#include "scenes/ScreenBase.h"

using namespace gw;
using frontend::AddSprite;

namespace {
// The strip's window and its scrolled content (design units).
const Size kStripView{890, 1000};
const Size kStripContent{2700, 1000};
// Home draws above the string of lights and the sparkles (z 10).
constexpr int kHomeZ = 11;
}  // namespace

Ptr<Scene> LevelScreen::createScene() { return frontend::SceneOf<LevelScreen>(); }

Ptr<LevelScreen> LevelScreen::create() { return frontend::Create<LevelScreen>(); }

bool LevelScreen::init() {
    ViewNumber = 1;
    BuildLayout();
    if (IscomeFromMS) {
        IscomeFromMS = false;
        // The right end shows first, then the strip glides to its left end.
        strip_->setContentOffset({-(kStripContent.width - kStripView.width), 0});
        strip_->setTouchEnabled(false);
        background_->run(Seq(Delay(0.5f), Call([this] {
                                 strip_->setContentOffsetInDuration({0, 0}, 2.0f);
                             }),
                             Delay(1.05f), Call([this] { strip_->setTouchEnabled(true); })));
    } else {
        strip_->setContentOffset({static_cast<float>(scroll_percentage_store), 0});
    }

    TouchListener touch;
    touch.onBegan = [this](Touch* t) { return onTouchBegan(t); };
    touch.onEnded = [this](Touch* t) { onTouchEnded(t); };
    auto& dispatcher = Director::instance().dispatcher();
    dispatcher.addTouchListener(this, std::move(touch));
    dispatcher.setEnabled(true);
    return true;
}

void LevelScreen::PrefetchArt() {
    TextureCache& cache = TextureCache::instance();
    cache.prefetch({kBackdrop});
    cache.prefetchGroups({std::begin(kArtGroups), std::end(kArtGroups)});
}

void LevelScreen::BuildLayout() {
    content_ = frontend::AddContentLayer(this);
    Node* c = content_;
    background_ = AddSprite(c, kBackdrop, {320, 568}, 0, "Background");
    background_->run(Delay(1.2f));
    auto sparkles = ParticleSystem::create("BGParticle.plist");
    sparkles->setPosition(320, 450);
    sparkles->setScale(ArtScale());
    c->addChild(sparkles, 10);
    Sprite* danceLight = AddSprite(c, "Dance_Light_1.png", {288, 1054}, 10);
    danceLight->run(frontend::FramesForever("Dance_Light_%d.png", 3, 0.1f));
    Sprite* left = AddSprite(c, "Ms_Side_Light.png", {0, 1115});
    left->setAnchorPoint({0.5f, 1});
    left->setRotation(-45);
    Sprite* right = AddSprite(c, "Ms_Side_Light.png", {628, 1125});
    right->setAnchorPoint({0.5f, 1});
    right->setRotation(45);
    home_ = AddSprite(c, "HomeBtn.png", SafeTopLeft({55, 1080 + LongdeviceScaleYDiff}), kHomeZ, "HomeButton");

    auto strip = ScrollView::create(kStripView);
    strip->setName("Strip");
    strip->setContentSize(kStripContent);
    strip->setAnchorPoint({0, 0});
    strip->setPosition(0, 0);
    c->addChild(strip, 20);
    strip_ = strip.get();
    // The runner reads the content offset as this node's position.
    strip_->container()->setName("StripContent");
    for (int k = 1; k <= levelCatalog().count; ++k) {
        auto stand = Sprite::create("Ls_Stand_2.png");
        stand->setName("Stand" + std::to_string(k));
        stand->setPosition(152 + 350.f * (k - 1), k % 2 ? 410 : 560);
        strip_->addItem(stand, 0);
        Size size = stand->contentSize();
        Vec2 centre{size.width / 2, size.height / 2};
        AddSprite(stand.get(), "Ls_Stand_Itm_" + std::to_string(k) + "_2.png", centre);
        auto particles = ParticleSystem::create("Level_StartParticle.plist");
        particles->setPosition(centre + Vec2{0, 105});
        stand->addChild(particles, 0);
        stands_.push_back(stand.get());
    }

    frontend::AddBlackBar(this);
}

bool LevelScreen::onTouchBegan(Touch* touch) {
    Vec2 p = content_->convertToNodeSpace(touch->getLocation());
    // Once a stand is chosen its level is on the way in: Home would build it, enter it and drop it.
    if (home_->boundingBox().containsPoint(p) && home_->opacity() == 255 && chosenLevel_ == 0) {
        TapSound();
        background_->run(Delay(2));
        home_->setOpacity(254);
        home_->run(Seq(ScaleTo(0.3f, 0.9f), ScaleTo(0.3f, 1.0f),
                       Call([] { Director::instance().replaceScene(MainScreen::createScene()); })));
    }
    return true;
}

void LevelScreen::onTouchEnded(Touch* touch) {
    // Each finger is judged by its own start: a second finger's press does not make a swipe a tap.
    Vec2 end = convertToNodeSpace(touch->getLocation());
    if (end.distance(convertToNodeSpace(touch->getStartLocation())) >= screen::kTapSlop) return;
    // The strip's window is placed in the content layer, so the point is tested there: in level-layer
    // units every stand right of 890 - GameLayerPositionX would fall outside on wide screens.
    Rect window{strip_->position(), strip_->viewSize()};
    if (!window.containsPoint(content_->convertToNodeSpace(touch->getLocation())) || background_->runsAnyAction())
        return;
    Vec2 inContent = strip_->convertToNodeSpace(touch->getLocation()) - strip_->contentOffset();
    for (int k = 1; k <= static_cast<int>(stands_.size()); ++k) {
        Sprite* stand = stands_[k - 1];
        if (!stand->boundingBox().containsPoint(inContent) || stand->opacity() != 255) continue;
        audio().playEffect("particle 2.mp3");
        background_->run(Delay(2));
        chosenLevel_ = k;
        scroll_percentage_store = static_cast<int>(strip_->contentOffset().x);
        stand->run(Seq(BackOut(ScaleTo(0.3f, 0.9f)), ScaleTo(0.3f, 1.0f)));
        if (levelCatalog().prefetchArt) levelCatalog().prefetchArt(k);
        scheduleOnce([this] { ChooseStand(chosenLevel_); }, 0.4f, "open level");
        return;
    }
}

void LevelScreen::ChooseStand(int level) {
    // The catalog answers null only for a level that is not built in; such a stand opens nothing.
    const LevelCatalog& levels = levelCatalog();
    if (auto scene = levels.open ? levels.open(level) : nullptr)
        Director::instance().replaceScene(TransitionFade::create(1.0f, scene));
}
