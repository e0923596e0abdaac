// The title screen's layout, intro, buttons and Back key.
#include "scenes/MainScreen.h"

#include "app/Globals.h"
#include "app/SafeArea.h"
#include "app/Sound.h"
#include "app/Volumes.h"
#include "bridge/HostCalls.h"
#include "bridge/HostDialogs.h"
#include "bridge/ParentalGate.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "engine/texture.h"
#include "scenes/FrontEnd.h"
#include "scenes/LoadingScreen.h"

using namespace gw;
using frontend::AddSprite;
using frontend::Squash;

namespace {
// The title's art from outside its own atlas group, named once for its build and for PrefetchArt().
constexpr const char* kBackdrop = "MS_BG.png";
constexpr const char* kPlayRing = "MS_PlayRoundEffect.png";
constexpr const char* kMusicOn = "SettingItem3.png";
constexpr const char* kMusicOff = "SettingItem4.png";
constexpr const char* kSparkles = "BGParticle.plist";
constexpr const char* kPlaySparkles = "PlayBtnParticle.plist";

// The Privacy button waits this far above its place until the intro brings it down (design units).
constexpr float kPrivacyParked = 500;
// Its place: the pill's top edge stays a few units below the top of the canvas.
constexpr float kPrivacyY = 1091;
// The corner buttons draw above the string of lights and the sparkles (z 10).
constexpr int kCornerButtonZ = 11;

ParticleSystem* AddParticles(Node* parent, const char* file, Vec2 pos, int z) {
    auto ps = ParticleSystem::create(file);
    ps->setPosition(pos);
    ps->setScale(ArtScale());
    parent->addChild(ps, z);
    return ps.get();
}

ActionPtr PopIn() { return BackOut(ScaleTo(0.5f, 1)); }
}  // namespace

Ptr<Scene> MainScreen::createScene() { return frontend::SceneOf<MainScreen>(); }

Ptr<MainScreen> MainScreen::create() { return frontend::Create<MainScreen>(); }

void MainScreen::PrefetchArt() {
    TextureCache& cache = TextureCache::instance();
    cache.prefetch({kBackdrop, kPlayRing, kMusicOn, kMusicOff, screen::kBlackBar});
    cache.prefetchGroups({kArtGroup});
    ParticleSystem::prefetch({kSparkles, kPlaySparkles});
}

bool MainScreen::init() {
    // Level selection reads this to play its scroll-in, and the loading screen to skip the interstitial.
    IscomeFromMS = true;
    BuildLayout();
    if (!isMusicOn) {
        setMusicAndSoundStatus(0);
        musicSwitch_->setTexture(kMusicOff);
    }
    scheduleOnce([this] { Intro(); }, 0.5f);
    scheduleOnce([this] { StartMusic(); }, 1.0f);

    auto& dispatcher = Director::instance().dispatcher();
    TouchListener touch;
    touch.onBegan = [this](Touch* t) { return onTouchBegan(t); };
    dispatcher.addTouchListener(this, std::move(touch));
    KeyListener keys;
    keys.onReleased = [this](KeyCode k) { onKeyReleased(k); };
    dispatcher.addKeyListener(this, std::move(keys));
    dispatcher.setEnabled(true);
    return true;
}

void MainScreen::BuildLayout() {
    content_ = frontend::AddContentLayer(this);
    Node* c = content_;
    background_ = AddSprite(c, kBackdrop, {320, 568}, 0, "Background");
    LockInput(1.2f);
    AddParticles(c, kSparkles, {320, 450}, 10);
    Sprite* danceLight = AddSprite(c, "Dance_Light_1.png", {288, 1054}, 10);
    danceLight->run(frontend::FramesForever("Dance_Light_%d.png", 3, 0.1f));

    sideLightLeft_ = AddSprite(c, "Ms_Side_Light.png", {0, 1115}, 0, "SideLightLeft");
    sideLightLeft_->setAnchorPoint({0.5f, 1});
    sideLightLeft_->setRotation(-45);
    sideLightLeft_->setVisible(false);
    sideLightRight_ = AddSprite(c, "Ms_Side_Light.png", {628, 1125}, 0, "SideLightRight");
    sideLightRight_->setAnchorPoint({0.5f, 1});
    sideLightRight_->setRotation(45);
    sideLightRight_->setVisible(false);

    titleGlow_ = AddSprite(c, "MS_Title_Fire.png", {318, 886}, 0, "TitleGlow");
    titleGlow_->setScale(0);
    title_ = AddSprite(c, "MS_Title.png", {318, 886}, 0, "Title");
    title_->setScale(0);
    playRing_ = AddSprite(c, kPlayRing, {317, 663}, 0, "PlayRing");
    playRing_->setScale(0);
    playRing_->run(RepeatForever(RotateBy(3, 360)));
    play_ = AddSprite(c, "MS_Play.png", {317, 663}, 0, "PlayButton");
    play_->setScale(0);
    share_ = AddSprite(c, "MS_ShareBtn.png", {475, 686}, 0, "ShareButton");
    share_->setScale(0);
    musicSwitch_ = AddSprite(c, kMusicOn, {160, 668}, 1, "MusicSwitch");
    musicSwitch_->setScale(0);
    rate_ = AddSprite(c, "MS_RateBtn.png", {363, 535}, 0, "RateButton");
    rate_->setScale(0);
    privacy_ = AddSprite(c, "Privecy_Policy.png",
                         SafeTopLeft({94, kPrivacyY + LongdeviceScaleYDiff}) + Vec2{0, kPrivacyParked}, kCornerButtonZ,
                         "PrivacyButton");
    moreApps_ = AddSprite(c, "MoreAppBtn.png", SafeTopRight({567, 1046 + LongdeviceScaleYDiff}), kCornerButtonZ,
                          "MoreAppsButton");
    Size more = moreApps_->contentSize();
    Sprite* morePicture = AddSprite(moreApps_, "MoreAppImg_1.png", {more.width / 2, more.height / 2});
    morePicture->run(frontend::FramesForever("MoreAppImg_%d.png", 8, 1.2f));

    table1_ = AddSprite(c, "MS_Box_Table_1.png", {158, 169});
    table1_->setOpacity(0);
    table2_ = AddSprite(c, "MS_Box_Table_2.png", {481, 240});
    table2_->setOpacity(0);
    tableItem1_ = AddSprite(c, "MS_Box_Table_Itm_1.png", {165, 209});
    tableItem1_->setAnchorPoint({0.5f, 0});
    tableItem1_->setScale(0);
    tableItem2_ = AddSprite(c, "MS_Box_Table_Itm_2.png", {450, 300});
    tableItem2_->setAnchorPoint({0.5f, 0});
    tableItem2_->setScale(0);
    playParticles_ = AddParticles(c, kPlaySparkles, {317, 663}, 10);
    playParticles_->setName("PlayParticles");
    playParticles_->stopSystem();

    frontend::AddBlackBar(this);
}

void MainScreen::Intro() {
    sideLightLeft_->run(Seq(Delay(0.3f), Show()));
    sideLightRight_->run(Seq(Delay(0.6f), Show()));
    run(Seq(Delay(0.6f), Call([this] {
                privacy_->run(BackOut(MoveBy(1.0f, {0, -kPrivacyParked})));
                table1_->run(FadeTo(0.5f, 255));
                table2_->run(FadeTo(0.5f, 255));
            }),
            Delay(0.5f), Call([this] {
                audio().playEffect("Panel Entry.mp3");
                tableItem1_->run(PopIn());
                tableItem2_->run(PopIn());
            }),
            Delay(0.5f), Call([this] {
                play_->run(Seq(PopIn(), RepeatForever(Seq(Delay(1), ScaleTo(1, 1.1f), ScaleTo(1, 1.0f)))));
                for (Sprite* s : {playRing_, share_, musicSwitch_, rate_}) s->run(Seq(Delay(0.5f), PopIn()));
            }),
            Delay(0.5f), Call([this] {
                audio().playEffect("Panel Entry.mp3");
                title_->run(Seq(PopIn(), Sound("Cosmatic_Title.mp3")));
                titleGlow_->run(Seq(BackOut(ScaleTo(0.5f, 1.1f)), ScaleTo(0.5f, 1.0f),
                                    RepeatForever(Seq(Delay(5), ScaleTo(0, 0), BackOut(ScaleTo(0.5f, 1.1f)),
                                                      BackIn(ScaleTo(0.5f, 1.0f)), Call([this] { TitleWobble(); })))));
            })));
}

void MainScreen::TitleWobble() {
    title_->run(Seq(Spawn(ScaleTo(0.5f, 1.1f), RotateBy(0.5f, -20)), Spawn(ScaleTo(0.5f, 1.15f), RotateBy(0.5f, 40)),
                    Spawn(ScaleTo(0.5f, 1.0f), RotateTo(0.5f, 0))));
}

void MainScreen::StartMusic() {
    if (isFirstTime) return;
    isFirstTime = true;
    audio().playBackgroundMusic("BGMusic.mp3", true);
    audio().setBackgroundMusicVolume(isMusicOn ? kMusicOnVolume : 0.f);
    // Without speakers the music switch would look on over silence: say once why nothing is heard.
    if (audio().deviceMissing()) ShowNote("Note_Sound_Off.png");
}

void MainScreen::LockInput(float seconds) { screen::LockInput(background_, seconds); }

bool MainScreen::onTouchBegan(Touch* touch) {
    if (InputLocked()) return true;
    Vec2 p = content_->convertToNodeSpace(touch->getLocation());
    auto hit = [&](Sprite* s) { return s->boundingBox().containsPoint(p); };

    if (hit(play_) && play_->opacity() == 255) {
        // Spent at once: the way to the loading screen takes a little longer than the lock.
        play_->setOpacity(254);
        playParticles_->start();
        LockInput(1);
        audio().playEffect("PARTICLE1.mp3");
        // The idle pulse would snap the button back to its own scale as soon as the squash ends.
        play_->stopAllActions();
        play_->run(Seq(Squash(), Delay(0.7f), Call([] {
                           Director::instance().replaceScene(
                               TransitionFade::create(1.0f, LoadingScreen::createScene()));
                       })));
    } else if (hit(rate_)) {
        Guarded([this] {
            TapSound();
            LockInput(0.5f);
            rate_->run(Seq(ScaleTo(0.2f, 0.9f), ScaleTo(0.2f, 1.0f), Call([] { openURL(GW_STORE_PAGE_URL); })));
        });
    } else if (hit(musicSwitch_)) {
        TapSound();
        musicSwitch_->run(Squash());
        LockInput(0.5f);
        bool on = !isMusicOn;
        isMusicOn = on;
        setMusicAndSoundStatus(on ? 1 : 0);
        musicSwitch_->setTexture(on ? kMusicOn : kMusicOff);
    } else if (hit(moreApps_)) {
        Guarded([this] {
            TapSound();
            LockInput(0.5f);
            moreApps_->run(Seq(Delay(0.3f), Call([] { openURL(GW_DEVELOPER_PAGE_URL); })));
        });
    } else if (hit(share_)) {
        Guarded([this] {
            TapSound();
            LockInput(0.5f);
            share_->run(Squash());
            scheduleOnce([] { CallHostVoidMethod("callShare", "()V"); }, 0.2f, "share");
        });
    } else if (hit(privacy_)) {
        Guarded([this] {
            TapSound();
            LockInput(0.5f);
            privacy_->run(Seq(Squash(), Call([] { openURL(GW_PRIVACY_URL); })));
        });
    } else if (hit(title_) && title_->opacity() == 255) {
        title_->setOpacity(254);
        scheduleOnce([this] { title_->setOpacity(255); }, 2.5f, "title live");
        title_->run(Seq(ScaleTo(0.5f, 0.8f), ScaleTo(0.3f, 1.0f)));
        audio().playEffect("Cosmatic_Title.mp3");
    }
    return true;
}

void MainScreen::Guarded(std::function<void()> action) {
    // The gate may outlive the screen only in theory (it takes every touch while it is up), but an
    // answer must never reach a screen that is gone.
    std::weak_ptr<Node> self = shared_from_this();
    ParentalGate::Guard([self, action = std::move(action)] {
        if (self.lock()) action();
    });
}

void MainScreen::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || background_->runsAnyAction()) return;
    CallHostVoidMethod("AlertDialougeBox", "(I)V", 0);
}
