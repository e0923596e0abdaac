// The making-level skeleton: set-up sequence, touch pipeline, completion effects and shared helpers.
#include "levels/LevelBase.h"

#include <algorithm>
#include <cstdio>

#include "app/Globals.h"
#include "app/SafeArea.h"
#include "app/Sound.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/random.h"
#include "hud/SettingPanel.h"
#include "scenes/LoadingScreen.h"
#include "scenes/ScreenBase.h"

using namespace gw;

bool LevelBase::init() {
    // Home leads back through the loading screen to level selection.
    auto hud = SettingPanel::create({.scene = &LoadingScreen::createScene, .images = LoadingScreen::Images()});
    addChild(hud, 20);
    hud_ = hud.get();

    content_ = screen::AddContentLayer(this);

    background_ = AddSprite(content_, "Background", BackgroundAsset(), {320, 568}, 0, false, 255, {1, 1}, {}, false);
    LockInput(1.2f);

    if (HasNextButton()) {
        nextButton_ =
            AddSprite(content_, "NextButton", "NextBtn.png", SafeTopRight({593, 1037 + 2.9f * LongdeviceScaleYDiff}),
                      10, true, 255, {1, 1}, Pulse(0.9f), false);
        next_.Attach(nextButton_, Choice::State::Live);
    }

    AddParticles(content_, "BGParticle1.plist", {320, 850}, ArtScale(), 0, true);
    AddParticles(content_, "BGStarParticle.plist", {320, 568}, ArtScale(), 20, true);

    AddLevelNodes();

    completion_[0] = AddParticles(content_, "ToolCompleteParticle.plist", kParked, ArtScale(), 30, false);
    completion_[1] = AddParticles(content_, "NewStarToomComptPart.plist", kParked, ArtScale() * 1.5f, 30, false);
    completion_[2] = AddParticles(content_, "RoundToolCompletionParticle.plist", kParked, ArtScale() * 1.5f, 30, false);
    completion_[3] = AddParticles(content_, "NewToolCompletionParticle.plist", kParked, ArtScale() * 1.5f, 30, false);
    bool portrait = screenSize.width < screenSize.height;
    completion_[4] =
        AddParticles(content_, "fallingstar.plist", portrait ? Vec2{320, 1068} : Vec2{568, 820}, ArtScale(), 30, false);
    completion_[5] = AddParticles(content_, "ToolStarParticle.plist", kParked, 1, 30, true);
    completion_[5]->start();

    scheduleOnce([this] { FirstStepEntry(); }, FirstStepDelay());

    probe_.Attach(AddSprite(ProbeParent(), "Probe", "Dummy.png", kParked, -10, false, 255, {1, 1}, {}, false),
                  content_);

    screen::AddBlackBar(this);

    // Not swallowed: the HUD and the strips' scroll views see the same touches.
    TouchListener touch;
    touch.onBegan = [this](Touch* t) { return onTouchesBegan(t); };
    touch.onMoved = [this](Touch* t) { onTouchesMoved(t); };
    touch.onEnded = [this](Touch* t) { onTouchesEnded(t); };
    touch.swallow = false;
    auto& dispatcher = Director::instance().dispatcher();
    dispatcher.addTouchListener(this, std::move(touch));
    // The HUD's Home button disables the dispatcher on the way out of the previous level.
    dispatcher.setEnabled(true);
    KeyListener keys;
    keys.onReleased = [this](KeyCode k) { onKeyReleased(k); };
    dispatcher.addKeyListener(this, std::move(keys));
    return true;
}

// ---- touches ----

bool LevelBase::onTouchesBegan(Touch* touch) {
    // Another finger while one is down is not taken, so it never reaches the moved and ended handlers.
    if (finger_ && *finger_ != touch->id) return false;
    finger_ = touch->id;
    if (InputLocked()) return true;
    touchStart_ = LevelPoint(touch);
    Vec2 p = TouchPoint(touch);
    if (TestNext(p)) return true;
    TouchBegan(p);
    return true;
}

void LevelBase::onTouchesMoved(Touch* touch) {
    if (finger_ != touch->id || InputLocked()) return;
    TouchMoved(TouchPoint(touch));
}

void LevelBase::onTouchesEnded(Touch* touch) {
    if (finger_ != touch->id) return;
    finger_.reset();
    if (InputLocked()) return;
    TouchEnded(touch, TouchPoint(touch));
}

bool LevelBase::TestNext(Vec2 p) {
    if (!nextButton_ || !nextButton_->isVisible() || !next_.Takes(p)) return false;
    TapSound();
    next_.Spend();
    // Ends hidden but live, ready for its next appearance.
    nextButton_->run(Seq(Delay(0.5f), Hide(), next_.OpenHere()))->setTag(kNextHideTag);
    NextPressed();
    return true;
}

// ---- steps ----

void LevelBase::AddStep(std::unique_ptr<LevelStep> step) {
    step->Build();
    steps_.push_back(std::move(step));
}

void LevelBase::StepOn() {
    current_ += 1;
    steps_[current_ - 1]->Enter();
}

void LevelBase::NextPressed() {
    if (current_) steps_[current_ - 1]->NextPressed();
}

void LevelBase::TouchBegan(Vec2 p) {
    if (current_) steps_[current_ - 1]->Began(p);
}

void LevelBase::TouchMoved(Vec2 p) {
    if (current_) steps_[current_ - 1]->Moved(p);
}

void LevelBase::TouchEnded(Touch* touch, Vec2 p) {
    if (current_) steps_[current_ - 1]->Ended(touch, p);
}

bool LevelBase::InputLocked() const { return screen::InputLocked(background_); }

void LevelBase::LockInput(float seconds) { screen::LockInput(background_, seconds); }

Vec2 LevelBase::TouchPoint(Touch* touch) const { return content_->convertToNodeSpace(touch->getLocation()); }

Vec2 LevelBase::LevelPoint(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 LevelBase::FingerFloor(Vec2 p) { return {p.x, std::max(p.y, 150.f)}; }

Vec2 LevelBase::FollowFinger(Vec2 p) { return FingerFloor(p) + Vec2{0, 50}; }

// ---- step bookkeeping ----

void LevelBase::ShowNext() {
    nextButton_->setVisible(true);
    next_.Open();
}

void LevelBase::Tool_Complete_Particle(Vec2 pos, bool flag) {
    if (flag) {
        audio().playEffect("cheer.mp3");
        CompletionParticles(Completion::FallingStars)->start();
        return;
    }
    audio().playEffect("PARTICLE1.mp3");
    switch (randomInt(1, 3)) {
        case 1:
            Burst(Completion::ToolComplete, pos);
            break;
        case 2:
            Burst(Completion::StarBurst, {pos.x, pos.y + 30});
            Burst(Completion::Round, pos);
            break;
        default:
            Burst(Completion::NewTool, pos);
            Burst(Completion::StarBurst, pos);
            break;
    }
}

void LevelBase::StepDone(Node* at) { StepDoneAt(at->position()); }

void LevelBase::StepDoneAt(Vec2 pos) {
    Tool_Complete_Particle(pos, false);
    hud_->play_vocal();
}

void LevelBase::Burst(Completion member, Vec2 pos) {
    ParticleSystem* ps = CompletionParticles(member);
    ps->setPosition(pos);
    ps->start();
}

void LevelBase::LevelComplete() {
    Tool_Complete_Particle({}, true);
    hud_->OpenSettingPanel();
}

// ---- dragging ----

void LevelBase::SendHome(Sprite* tool, Vec2 home, ActionPtr regrow, Running running) {
    tool->setTag(0);
    if (running == Running::Stop) tool->stopAllActions();
    tool->setPosition(home);
    tool->setScale(0);
    tool->run(std::move(regrow));
}

void LevelBase::ParkToolStar() { ToolStar()->setPosition(kParked); }

bool LevelBase::Rub(Node* layer, int step, int end, const std::vector<Sprite*>& underneath) {
    auto reached = [&] { return step > 0 ? layer->opacity() >= end : layer->opacity() <= end; };
    if (!reached()) {
        for (Sprite* s : underneath) s->setOpacity(s->opacity() - step);
        layer->setOpacity(layer->opacity() + step);
    }
    return reached();
}

void LevelBase::RubSound(const char* file, float seconds) {
    Sprite* probe = probe_.sprite();
    if (probe->runsAnyAction()) return;
    audio().playEffect(file);
    probe->run(Delay(seconds));
}

// ---- the moving hand ----

void LevelBase::CallIndication(Vec2 from, Vec2 to, const HandPass& pass) {
    Sprite* hand = handHint_;
    hand->stopAllActions();
    hand->setRotation(0);
    hand->setPosition(from);
    hand->run(RepeatForever(Seq(Place(from), Call([hand] { hand->setRotation(0); }),
                                Spawn(MoveTo(pass.seconds, to), RotateBy(pass.seconds, pass.turn)), Delay(pass.rest))));
}

void LevelBase::HideIndication() {
    handHint_->stopAllActions();
    handHint_->setRotation(0);
    handHint_->setPosition(kParked);
}

// ---- choice strips ----

ItemStrip LevelBase::MakeItemPanel(Sprite* panel, const StripLayout& layout) {
    float h = panel->contentSize().height;
    auto view = ScrollView::create({layout.viewWidth, layout.viewHeightFactor * h});
    view->setName(Text(layout.name));
    view->setAnchorPoint({0, 0});
    view->setPosition(layout.pos);
    view->setContentSize({layout.contentWidth, h});
    view->setContentOffset(layout.offset);
    view->setTouchEnabled(false);
    panel->addChild(view, 20);

    ItemStrip strip{view.get(), {}};
    std::vector<Sprite*> items;
    for (int k = 1; k <= layout.count; ++k) {
        auto item = Sprite::create(Numbered(layout.itemAsset, k));
        item->setName(Numbered(layout.itemName, k));
        item->setPosition(layout.firstX + layout.spacing * float(k - 1), h / 2);
        view->addItem(item, 0);
        if (layout.firstTag) item->setTag(layout.firstTag + k - 1);
        items.push_back(item.get());
    }
    strip.items.Attach(items, Choice::State::Live);
    return strip;
}

std::optional<Vec2> LevelBase::TapOnStrip(Touch* touch, ScrollView* strip) const {
    // A strip takes touches only between its peek and its leaving: a tap while it is off chooses nothing.
    if (!strip->isTouchEnabled()) return std::nullopt;
    if (LevelPoint(touch).distance(touchStart_) >= screen::kTapSlop) return std::nullopt;
    Vec2 inPanel = strip->parent()->convertToNodeSpace(touch->getLocation());
    if (!Rect{strip->position(), strip->viewSize()}.containsPoint(inPanel)) return std::nullopt;
    if (InputLocked()) return std::nullopt;
    return strip->convertToNodeSpace(touch->getLocation()) - strip->contentOffset();
}

void LevelBase::PanelOut(Node* panel) { panel->run(Seq(Sound("Panel Exit.mp3"), BackOut(MoveBy(0.5f, {0, -1000})))); }

void LevelBase::PeekStrip(ScrollView* strip, float lead) {
    background_->run(Seq(Delay(lead), Call([strip] {
                             strip->setContentOffsetInDuration({0, 0}, 1.0f);
                         }),
                         Delay(1.05f), Call([strip] { strip->setTouchEnabled(true); })));
}

// ---- option panels ----

void LevelBase::RaiseOptionPanel(Sprite* panel, ChoiceRow& options) {
    panel->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), BackInOut(MoveBy(1.0f, {0, 1000})), Call([&options] {
                       for (int k = 1; k <= options.size(); ++k) {
                           Choice& option = options.at(k);
                           option.node()->run(Seq(Delay(0.2f * float(k)), Sound("Tool Entry & Exit 1.mp3"),
                                                  ElasticInOut(ScaleTo(1.0f, 1.0f)), option.OpenHalfway(0.5f)));
                       }
                   })));
}

void LevelBase::PressOption(Sprite* option) {
    TapSound();
    ShowNext();
    LockInput(1.0f);
    option->run(Seq(ScaleTo(0.3f, 0.9f), ScaleTo(0.3f, 1.0f)));
}

void LevelBase::DismissOptions(ChoiceRow& options) {
    for (Choice& option : options) {
        option.Spend();
        option.node()->run(ScaleTo(0.5f, 0));
    }
}

// ---- actions ----

ActionPtr LevelBase::IdleAction(const Idle& idle) {
    switch (idle.kind) {
        case Idle::Pulse:
            return RepeatForever(
                Seq(ScaleTo(idle.outSeconds, idle.scaleTo), ScaleTo(idle.backSeconds, idle.scaleBack)));
        case Idle::PulseY:
            return RepeatForever(
                Seq(ScaleTo(idle.outSeconds, 1, idle.scaleTo), ScaleTo(idle.backSeconds, 1, idle.scaleBack)));
        case Idle::Blink:
            return RepeatForever(Seq(FadeTo(idle.outSeconds, idle.fadeTo), FadeTo(idle.backSeconds, idle.fadeBack)));
        case Idle::Frames:
            return RepeatForever(Animate({idle.frame1, idle.frame2}, idle.frameSeconds));
        case Idle::Bounce:
            return RepeatForever(JumpBy(idle.jumpSeconds, {0, 0}, idle.jumpHeight, 1));
        case Idle::None:
            break;
    }
    return nullptr;
}

ActionPtr LevelBase::Squash(float sx, float sy) {
    return Seq(ScaleTo(0.15f, sx, sy), ScaleTo(0.15f, sy, sx), ScaleTo(0.15f, 1, 1));
}

std::string LevelBase::Numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::string LevelBase::Numbered(const char* pattern, int a, int b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

// ---- building ----

Sprite* LevelBase::AddSprite(Node* parent, const std::string& name, const std::string& asset, Vec2 pos, int z,
                             bool hidden, int opacity, Vec2 scale, const Idle& idle, bool flipY) {
    auto sprite = Sprite::create(asset);
    sprite->setName(name);
    sprite->setPosition(pos);
    sprite->setScale(scale.x, scale.y);
    sprite->setVisible(!hidden);
    sprite->setOpacity(opacity);
    sprite->setFlippedY(flipY);
    sprite->setTag(0);
    parent->addChild(sprite, z);
    sprite->run(IdleAction(idle));
    return sprite.get();
}

ParticleSystem* LevelBase::AddParticles(Node* parent, const char* file, Vec2 pos, float scale, int z, bool running) {
    auto ps = ParticleSystem::create(file);
    ps->setPosition(pos);
    ps->setScale(scale);
    parent->addChild(ps, z);
    if (!running) ps->stopSystem();
    return ps.get();
}
