// The loading screen: 3 s of loading art, or 5 s with the ad picture and an interstitial 2 s in when
// the game comes back from a level, is online and the interval since the last interstitial has passed.
#include "scenes/LoadingScreen.h"

#include <cstdio>

#include "app/AdSchedule.h"
#include "app/Globals.h"
#include "bridge/AdNetwork.h"
#include "bridge/HostCalls.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/particles.h"
#include "scenes/FrontEnd.h"
#include "scenes/LevelScreen.h"

using namespace gw;

namespace {
// The screen's art, named once for its build and for Images().
constexpr const char* kBackground = "lodingscreen.png";
constexpr const char* kLogo = "loading_logo.png";
constexpr const char* kRing = "MS_PlayRoundEffect.png";
constexpr const char* kCaption = "Loading_Title.png";
constexpr const char* kPictureFrames = "Loading_Img_%d.png";
constexpr const char* kAdPictureFrames = "Loading_Ads_Img_%d.png";
constexpr int kPictureFrameCount = 4;

std::string Frame(const char* pattern, int k) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, k);
    return name;
}

bool Online() { return CallHostBooleanMethod("NetworkisConnected", "()Z"); }
}  // namespace

Ptr<Scene> LoadingScreen::createScene() { return frontend::SceneOf<LoadingScreen>(); }

Ptr<LoadingScreen> LoadingScreen::create() { return frontend::Create<LoadingScreen>(); }

std::vector<std::string> LoadingScreen::Images() {
    std::vector<std::string> images{kBackground, kLogo, kRing, kCaption};
    for (const char* pattern : {kPictureFrames, kAdPictureFrames})
        for (int k = 1; k <= kPictureFrameCount; ++k) images.push_back(Frame(pattern, k));
    return images;
}

bool LoadingScreen::init() {
    frontend::AddSprite(this, kBackground, {ViewX(320), ViewY(568)});
    auto sparkles = ParticleSystem::create("BGParticle.plist");
    sparkles->setPosition(ViewX(320), ViewY(300));
    sparkles->setScale(ArtScale());
    addChild(sparkles, 10);
    // The logo and its ring sit high enough that the picture below covers neither the compact nor the ring
    // (only the ring's lowest edge tucks behind the card).
    Sprite* logo = frontend::AddSprite(this, kLogo, {ViewX(316), ViewY(546)}, 0, "LoadingLogo");
    Size logoSize = logo->contentSize();
    Sprite* ring = frontend::AddSprite(logo, kRing, {logoSize.width / 2, logoSize.height / 2}, -1, "LoadingRing");
    ring->setScale(2);
    ring->run(RepeatForever(RotateBy(3, 360)));
    Sprite* caption = frontend::AddSprite(this, kCaption, {ViewX(312), ViewY(852)});
    caption->run(Seq(Delay(0.2f), Repeat(Seq(ScaleTo(0.7f, 1.02f), ScaleTo(0.7f, 1.0f)), 15)));
    picture_ = frontend::AddSprite(this, Frame(kPictureFrames, 1), {ViewX(327), ViewY(245)}, 0, "LoadingPicture");

    // Level selection follows: its art decodes and uploads while this screen shows, once this screen's
    // own art is up.
    scheduleOnce([] { LevelScreen::PrefetchArt(); }, 1.0f, "level selection art");

    AdSchedule& ads = adSchedule();
    ads.Open();
    if (ads.InterstitialDue(IscomeFromMS, Online)) {
        picture_->setTexture(Frame(kAdPictureFrames, 1));
        picture_->setPosition(ViewX(314), ViewY(245));
        picture_->run(frontend::FramesForever(kAdPictureFrames, kPictureFrameCount, 0.2f));
        run(Seq(Delay(2), Call([] {
                    if (!IscomeFromMS && Online()) AdNetwork::getInstance()->showAdMobFullAd();
                    IscomeFromMS = false;
                }),
                Delay(3), Call([this] { ShowLevelSelection(); })));
    } else {
        picture_->run(frontend::FramesForever(kPictureFrames, kPictureFrameCount, 0.2f));
        run(Seq(Delay(2), Delay(1), Call([this] { ShowLevelSelection(); })));
    }

    // Touches reach the screen and do nothing.
    TouchListener touch;
    touch.onBegan = [](Touch*) { return true; };
    auto& dispatcher = Director::instance().dispatcher();
    dispatcher.addTouchListener(this, std::move(touch));
    dispatcher.setEnabled(true);
    return true;
}

void LoadingScreen::ShowLevelSelection() {
    Director::instance().replaceScene(TransitionFade::create(1.0f, LevelScreen::createScene()));
}
