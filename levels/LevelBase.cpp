// The making-level skeleton: set-up sequence, touch pipeline, completion effects and shared helpers.
#include "levels/LevelBase.h"

#include <algorithm>
#include <cstdio>

#include "app/Globals.h"
#include "app/Sound.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/random.h"
#include "hud/SettingPanel.h"

using namespace gw;

namespace {
// Where unused probes and particles wait, far off every screen (design units).
constexpr Vec2 kParked{100000, 100000};
// A strip tap must end closer than this to where it began (level-layer units).
constexpr float kTapSlop = 10;
}  // namespace

bool LevelBase::init() {
    auto hud = SettingPanel::create();
    addChild(hud, 20);
    hud_ = hud.get();

    auto content = Layer::create();
    content->setName("ContentLayer");
    content->setScale(1);
    content->setPosition(GameLayerPositionX, GameLayerPositionY);
    addChild(content);
    content_ = content.get();

    background_ = AddSprite(content_, "Background", BackgroundAsset(), {320, 568}, 0, false, 255, {1, 1}, {}, false);
    LockInput(1.2f);

    if (HasNextButton()) {
        nextButton_ = AddSprite(content_, "NextButton", "NextBtn.png", {593, 1037 + 2.9f * LongdeviceScaleYDiff},
                                10, true, 255, {1, 1}, Pulse(0.9f), false);
    }

    AddParticles(content_, "BGParticle1.plist", {320, 850}, ArtScale(), 0, true);
    AddParticles(content_, "BGStarParticle.plist", {320, 568}, ArtScale(), 20, true);

    AddLevelNodes();

    completion_[0] = AddParticles(content_, "ToolCompleteParticle.plist", kParked, ArtScale(), 30, false);
    completion_[1] = AddParticles(content_, "NewStarToomComptPart.plist", kParked, ArtScale() * 1.5f, 30, false);
    completion_[2] = AddParticles(content_, "RoundToolCompletionParticle.plist", kParked, ArtScale() * 1.5f, 30, false);
    completion_[3] = AddParticles(content_, "NewToolCompletionParticle.plist", kParked, ArtScale() * 1.5f, 30, false);
    bool portrait = screenSize.width < screenSize.height;
    completion_[4] = AddParticles(content_, "fallingstar.plist", portrait ? Vec2{320, 1068} : Vec2{568, 820},
                                  ArtScale(), 30, false);
    completion_[5] = AddParticles(content_, "ToolStarParticle.plist", kParked, 1, 30, true);
    completion_[5]->start();

    scheduleOnce([this] { FirstStepEntry(); }, FirstStepDelay());

    probe_ = AddSprite(ProbeParent(), "Probe", "Dummy.png", kParked, -10, false, 255, {1, 1}, {}, false);

    auto bar = Sprite::create("DDBlack_Part.png");
    bar->setAnchorPoint({0.5f, 1.0f});
    bar->setPosition(ViewX(320), 0);
    bar->setScale(1);
    addChild(bar, 10);

    // Not swallowed: the HUD and the strips' scroll views see the same touches.
    TouchListener touch;
    touch.onBegan = [this](Touch* t) { return onTouchesBegan(t); };
    touch.onMoved = [this](Touch* t) { onTouchesMoved(t); };
    touch.onEnded = [this](Touch* t) { onTouchesEnded(t); };
    touch.onCancelled = [this](Touch* t) { onTouchesEnded(t); };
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
    if (!nextButton_ || !nextButton_->isVisible() || !IsLive(nextButton_) || !Contains(nextButton_, p)) return false;
    TapSound();
    nextButton_->setOpacity(254);
    // Ends hidden but live, ready for its next appearance.
    nextButton_->run(Seq(Delay(0.5f), Hide(), FadeTo(0, 255)));
    NextPressed();
    return true;
}

bool LevelBase::InputLocked() const { return background_->runsAnyAction(); }

void LevelBase::LockInput(float seconds) { background_->run(Delay(seconds)); }

Vec2 LevelBase::TouchPoint(Touch* touch) const { return content_->convertToNodeSpace(touch->getLocation()); }

Vec2 LevelBase::LevelPoint(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 LevelBase::FingerFloor(Vec2 p) { return {p.x, std::max(p.y, 150.f)}; }

Vec2 LevelBase::FollowFinger(Vec2 p) { return FingerFloor(p) + Vec2{0, 50}; }

// ---- step bookkeeping ----

void LevelBase::ShowNext() {
    nextButton_->setVisible(true);
    nextButton_->setOpacity(255);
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

void LevelBase::Pick(Sprite* tool, float growSeconds) {
    TapSound();
    tool->setTag(1);
    tool->stopAllActions();
    tool->setScale(0);
    tool->run(ScaleTo(growSeconds, 1));
}

void LevelBase::SendHome(Sprite* tool, Vec2 home, const Idle& idle) {
    tool->setTag(0);
    tool->stopAllActions();
    tool->setPosition(home);
    tool->setScale(0);
    tool->run(IdleAction(idle));
}

void LevelBase::MoveProbe(Vec2 at) { probe_->setPosition(at); }

void LevelBase::ParkProbe() { probe_->setPosition(kParked); }

void LevelBase::ParkToolStar() { ToolStar()->setPosition(kParked); }

bool LevelBase::ProbeMeets(const Rect& target) const { return probe_->boundingBox().intersectsRect(target); }

void LevelBase::RubSound(const char* file) {
    if (probe_->runsAnyAction()) return;
    audio().playEffect(file);
    probe_->run(Delay(1.1f));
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
    for (int k = 1; k <= layout.count; ++k) {
        auto item = Sprite::create(Numbered(layout.itemAsset, k));
        item->setName(Numbered(layout.itemName, k));
        item->setPosition(layout.firstX + layout.spacing * float(k - 1), h / 2);
        view->addItem(item, 0);
        strip.items.push_back(item.get());
    }
    return strip;
}

std::optional<Vec2> LevelBase::TapOnStrip(Touch* touch, ScrollView* strip) const {
    if (LevelPoint(touch).distance(touchStart_) >= kTapSlop) return std::nullopt;
    Vec2 inPanel = strip->parent()->convertToNodeSpace(touch->getLocation());
    if (!Rect{strip->position(), strip->viewSize()}.containsPoint(inPanel)) return std::nullopt;
    if (InputLocked()) return std::nullopt;
    return strip->convertToNodeSpace(touch->getLocation()) - strip->contentOffset();
}

int LevelBase::LiveItemAt(const std::vector<Sprite*>& items, Vec2 p) {
    for (size_t i = 0; i < items.size(); ++i)
        if (IsLive(items[i]) && Contains(items[i], p)) return static_cast<int>(i) + 1;
    return 0;
}

void LevelBase::PanelIn(Node* panel) { panel->run(Seq(Sound("Panel Entry.mp3"), BackOut(MoveBy(0.5f, {0, 1000})))); }

void LevelBase::PanelOut(Node* panel) { panel->run(Seq(Sound("Panel Exit.mp3"), BackOut(MoveBy(0.5f, {0, -1000})))); }

void LevelBase::PeekStrip(ScrollView* strip, float lead) {
    background_->run(Seq(Delay(lead), Call([strip] { strip->setContentOffsetInDuration({0, 0}, 1.0f); }), Delay(1.05f),
                         Call([strip] { strip->setTouchEnabled(true); })));
}

// ---- actions ----

ActionPtr LevelBase::IdleAction(const Idle& idle) {
    switch (idle.kind) {
        case Idle::Pulse:
            return RepeatForever(Seq(ScaleTo(idle.first, idle.low), ScaleTo(idle.second, idle.high)));
        case Idle::PulseY:
            return RepeatForever(Seq(ScaleTo(idle.first, 1, idle.low), ScaleTo(idle.second, 1, idle.high)));
        case Idle::Blink:
            return RepeatForever(
                Seq(FadeTo(idle.first, static_cast<int>(idle.low)), FadeTo(idle.second, static_cast<int>(idle.high))));
        case Idle::Frames:
            return RepeatForever(Animate({idle.frame1, idle.frame2}, idle.first));
        case Idle::Bounce:
            return RepeatForever(JumpBy(idle.first, {0, 0}, idle.low, 1));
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
