// The in-level HUD: settings button with Home and the music switch, the HUD's own input lock, praise.
#include "hud/SettingPanel.h"

#include <cstdlib>

#include "app/Globals.h"
#include "app/SafeArea.h"
#include "app/Sound.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/texture.h"

using namespace gw;

namespace {

// The runner's dumps and play scripts read whether the panel is open in the settings button's opacity:
// 254 open, 255 closed.
constexpr int kOpen = 254;

// Stops every action and one-shot callback below node, leaving the subtree of keep alone.
void StopSubtree(Node* node, Node* keep) {
    for (auto& child : node->children()) {
        if (child.get() == keep) continue;
        child->stopAllActions();
        child->unscheduleAllCallbacks();
        StopSubtree(child.get(), keep);
    }
}

}  // namespace

Ptr<SettingPanel> SettingPanel::create(Home home) {
    auto panel = std::make_shared<SettingPanel>();
    panel->homeTarget_ = std::move(home);
    if (!panel->init()) return nullptr;
    return panel;
}

Vec2 SettingPanel::CornerPoint() const { return SafeTopLeft({LongdeviceScaleXDiff + ViewX(65), ViewY(1037)}); }

bool SettingPanel::init() {
    auto lock = Sprite::create();
    lock->setName("SettingLock");
    lock->setPosition(ViewX(568), ViewY(320));
    lock->setScale(ArtScale());
    addChild(lock, 0);
    lock->run(Delay(1.5f));
    lock_ = lock.get();

    auto settings = Sprite::create("SettingItem1.png");
    settings->setName("SettingButton");
    settings->setPosition(CornerPoint());
    settings->setScale(ArtScale());
    settings->setOpacity(255);
    addChild(settings, 5);
    settings_ = settings.get();

    auto home = Sprite::create("SettingItem2.png");
    home->setName("HomeButton");
    home->setPosition(CornerPoint());
    home->setScale(0);
    addChild(home, 2);
    home_ = home.get();

    auto music = Sprite::create(isMusicOn ? "SettingItem3.png" : "SettingItem4.png");
    music->setName("MusicButton");
    music->setPosition(CornerPoint());
    music->setScale(0);
    addChild(music, 3);
    music_ = music.get();

    // Not swallowed: the level's own listener sees the same touches.
    TouchListener touch;
    touch.onBegan = [this](Touch* t) { return onTouchBegan(t); };
    touch.onMoved = [](Touch*) {};
    touch.onEnded = [](Touch*) {};
    touch.swallow = false;
    Director::instance().dispatcher().addTouchListener(this, std::move(touch));

    KeyListener keys;
    keys.onReleased = [](KeyCode) {};
    Director::instance().dispatcher().addKeyListener(this, std::move(keys));
    return true;
}

bool SettingPanel::onTouchBegan(Touch* touch) {
    Vec2 p = convertToNodeSpace(touch->getLocation());
    if (lock_->runsAnyAction()) return true;

    Sprite* hit = nullptr;
    for (Sprite* button : {settings_, home_, music_}) {
        if (button->boundingBox().containsPoint(p)) {
            hit = button;
            break;
        }
    }
    if (!hit) return true;

    PressButton(hit);
    if (hit == settings_) {
        if (!open_) {
            settings_->run(RotateBy(0.4f, 360));
            OpenSettingPanel();
        } else {
            settings_->run(RotateBy(0.4f, -360));
            CloseSettingPanel();
        }
    } else if (hit == home_) {
        GoHome();
    } else {
        ToggleMusic();
    }
    return true;
}

void SettingPanel::PressButton(Sprite* button) {
    audio().playEffect("bubble pop.mp3");
    button->stopAllActions();
    button->run(Seq(ScaleTo(0.2f, 0.9f * ArtScale()), ScaleTo(0.2f, ArtScale())));
    lock_->stopAllActions();
    lock_->run(Delay(0.6f));
}

void SettingPanel::GoHome() {
    TextureCache::instance().removeAll();
    TextureCache::instance().removeUnused();
    // The loading screen follows without a fade: its images decode and upload during the delay.
    TextureCache::instance().prefetch(homeTarget_.images);
    Director::instance().dispatcher().setEnabled(false);
    if (Node* level = parent()) {
        level->unscheduleAllCallbacks();
        level->unscheduleUpdate();
        level->stopAllActions();
        // Chains run on the level's own nodes too; none of them may finish on a level being left.
        StopSubtree(level, this);
    }
    audio().stopAllEffects();
    lock_->run(Seq(Delay(0.4f), Call([scene = homeTarget_.scene] {
                       if (scene) Director::instance().replaceScene(scene());
                   })));
}

void SettingPanel::ToggleMusic() {
    if (isMusicOn) {
        setMusicAndSoundStatus(0);
        music_->setTexture("SettingItem4.png");
    } else {
        setMusicAndSoundStatus(1);
        audio().playEffect("bubble pop.mp3");
        music_->setTexture("SettingItem3.png");
    }
}

void SettingPanel::OpenSettingPanel() {
    if (open_) return;
    open_ = true;
    settings_->setOpacity(kOpen);
    float w = settings_->boundingBox().size.width;
    Vec2 at = settings_->position();
    home_->run(
        BackOut(Spawn(ScaleTo(0.25f, ArtScale()), MoveTo(0.25f, {at.x + 1.15f * w, at.y}), RotateBy(0.25f, 2160))));
    music_->run(BackOut(Spawn(ScaleTo(0.5f, ArtScale()), MoveTo(0.5f, {at.x + 2.3f * w, at.y}), RotateBy(0.5f, 2880))));
}

void SettingPanel::CloseSettingPanel() {
    open_ = false;
    settings_->setOpacity(255);
    home_->run(Seq(BackIn(Spawn(MoveTo(0.25f, CornerPoint()), RotateBy(0.25f, -2160))), ScaleTo(0, 0), Delay(1.0f)));
    music_->run(Seq(BackIn(Spawn(MoveTo(0.5f, CornerPoint()), RotateBy(0.5f, -2880))), ScaleTo(0, 0), Delay(1.0f)));
}

void SettingPanel::play_vocal() {
    audio().stopEffect(praiseSoundId_);
    // The draws happen only as far as needed, which gives the shares 1/2, 1/6, 1/12, 1/20 and 1/5.
    const char* file;
    if (std::rand() % 2 == 0)
        file = "amzing.mp3";
    else if (std::rand() % 3 == 0)
        file = "GOOD_JOB.mp3";
    else if ((std::rand() & 3) == 0)
        file = "owsome.mp3";
    else if (std::rand() % 5 == 0)
        file = "perfect.mp3";
    else
        file = "Well_Done.mp3";
    praiseSoundId_ = audio().playEffect(file);
}
