// Action implementations: tweens, instants, sequences, spawns, repeats and easings.
#include "action.h"

#include <cmath>

#include "audio.h"
#include "node.h"
#include "progress_timer.h"

namespace gw {

// ---- base ----

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    firstTick_ = true;
    stopped_ = false;
}

void Action::step(float dt) {
    firstTick_ = false;
    elapsed_ += dt;
    float t = duration_ <= kTimeEpsilon ? 1.f : std::min(1.f, elapsed_ / duration_);
    if (duration_ > kTimeEpsilon && elapsed_ >= duration_ - kTimeEpsilon) t = 1.f;
    update(t);
}

bool Action::isDone() const { return !firstTick_ && elapsed_ >= duration_ - kTimeEpsilon; }

void Action::stop() { stopped_ = true; }

namespace {

// An action run during frame N is first stepped in frame N + 1 with that frame's whole dt, so a
// Delay(d) ends in the first frame at or after d seconds from the moment it was run.

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> fn) : Action(0), fn_(std::move(fn)) {}
    void update(float t) override {
        if (!fired_ && t >= 1.f) {
            fired_ = true;
            if (target_) fn_(target_);
        }
    }
    void startWithTarget(Node* n) override { Action::startWithTarget(n); fired_ = false; }
    ActionPtr clone() const override { return std::make_shared<Instant>(fn_); }

private:
    std::function<void(Node*)> fn_;
    bool fired_ = false;
};

class TweenAction : public Action {
public:
    TweenAction(float d, std::function<void(Node*)> start, std::function<void(Node*, float)> apply)
        : Action(d), start_(std::move(start)), apply_(std::move(apply)) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        if (start_ && n) start_(n);
    }
    void update(float t) override {
        if (target_) apply_(target_, t);
    }
    ActionPtr clone() const override { return std::make_shared<TweenAction>(duration_, start_, apply_); }

private:
    std::function<void(Node*)> start_;
    std::function<void(Node*, float)> apply_;
};

class MoveByAction : public Action {
public:
    MoveByAction(float d, Vec2 delta) : Action(d), delta_(delta) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        start_ = previous_ = n->position();
    }
    void update(float t) override {
        // Follows other actions moving the same node at the same time (their moves add up).
        Vec2 cur = target_->position();
        start_ += cur - previous_;
        Vec2 p = start_ + delta_ * t;
        target_->setPosition(p);
        previous_ = p;
    }
    ActionPtr clone() const override { return std::make_shared<MoveByAction>(duration_, delta_); }

protected:
    Vec2 delta_, start_, previous_;
};

class MoveToAction : public MoveByAction {
public:
    MoveToAction(float d, Vec2 to) : MoveByAction(d, {}), to_(to) {}
    void startWithTarget(Node* n) override {
        MoveByAction::startWithTarget(n);
        delta_ = to_ - n->position();
    }
    ActionPtr clone() const override { return std::make_shared<MoveToAction>(duration_, to_); }

private:
    Vec2 to_;
};

class JumpByAction : public Action {
public:
    JumpByAction(float d, Vec2 delta, float h, int jumps) : Action(d), delta_(delta), height_(h), jumps_(jumps) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        start_ = previous_ = n->position();
    }
    void update(float t) override {
        float frac = std::fmod(t * jumps_, 1.f);
        if (t >= 1.f) frac = 0;
        float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
        float x = delta_.x * t;
        Vec2 cur = target_->position();
        start_ += cur - previous_;
        Vec2 p = start_ + Vec2{x, y};
        target_->setPosition(p);
        previous_ = p;
    }
    ActionPtr clone() const override { return std::make_shared<JumpByAction>(duration_, delta_, height_, jumps_); }

protected:
    Vec2 delta_, start_, previous_;
    float height_;
    int jumps_;
};

class JumpToAction : public JumpByAction {
public:
    JumpToAction(float d, Vec2 to, float h, int jumps) : JumpByAction(d, {}, h, jumps), to_(to) {}
    void startWithTarget(Node* n) override {
        JumpByAction::startWithTarget(n);
        delta_ = to_ - n->position();
    }
    ActionPtr clone() const override { return std::make_shared<JumpToAction>(duration_, to_, height_, jumps_); }

private:
    Vec2 to_;
};

class AnimateAction : public Action {
public:
    AnimateAction(std::vector<std::string> frames, float ft)
        : Action(ft * frames.size()), frames_(std::move(frames)) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        shown_ = -1;
    }
    void update(float t) override {
        if (frames_.empty()) return;
        int n = static_cast<int>(frames_.size());
        int idx = std::min(n - 1, static_cast<int>(t * n + 1e-4f));
        if (idx != shown_) {
            shown_ = idx;
            if (auto* s = dynamic_cast<Sprite*>(target_)) s->setTexture(frames_[idx]);
        }
    }
    ActionPtr clone() const override {
        return std::make_shared<AnimateAction>(frames_, frames_.empty() ? 0 : duration_ / frames_.size());
    }

private:
    std::vector<std::string> frames_;
    int shown_ = -1;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> parts) : Action(total(parts)), parts_(std::move(parts)) {}
    static float total(const std::vector<ActionPtr>& p) {
        float d = 0;
        for (auto& a : p) d += a->duration();
        return d;
    }
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        current_ = 0;
        started_ = false;
        updated_.clear();
    }
    void step(float dt) override {
        // Time runs part by part: a part that ends within this frame hands the rest of dt to the next,
        // so instants after it fire in the same frame.
        firstTick_ = false;
        elapsed_ += dt;
        while (current_ < parts_.size() && !stopped_) {
            auto part = parts_[current_];
            if (!started_) {
                part->startWithTarget(target_);
                started_ = true;
            }
            part->step(dt);
            if (stopped_) return;  // a callback stopped us
            if (!part->isDone()) return;
            float over = part->elapsed() - part->duration();
            dt = over > 0 ? over : 0;
            ++current_;
            started_ = false;
        }
    }
    void update(float t) override {
        // Eased sequences: drive the parts by absolute time.
        float T = std::clamp(t, 0.f, 1.f) * duration_;
        float acc = 0;
        for (size_t i = 0; i < parts_.size(); ++i) {
            auto& p = parts_[i];
            float d = p->duration();
            if (i >= updated_.size()) updated_.push_back(-1);
            if (T + kTimeEpsilon >= acc) {
                if (updated_[i] < 0) { p->startWithTarget(target_); updated_[i] = 0; }
                float local = d <= kTimeEpsilon ? 1.f : std::clamp((T - acc) / d, 0.f, 1.f);
                if (updated_[i] < 1 || local < 1.f) {
                    p->update(local);
                    updated_[i] = local >= 1.f ? 1 : 0;
                }
                if (stopped_) return;
            }
            acc += d;
        }
    }
    bool isDone() const override { return !firstTick_ && (current_ >= parts_.size() || stopped_); }
    void stop() override {
        Action::stop();
        if (current_ < parts_.size()) parts_[current_]->stop();
    }
    ActionPtr clone() const override {
        std::vector<ActionPtr> c;
        for (auto& p : parts_) c.push_back(p->clone());
        return std::make_shared<Sequence>(std::move(c));
    }

private:
    std::vector<ActionPtr> parts_;
    size_t current_ = 0;
    bool started_ = false;
    std::vector<int> updated_;
};

class SpawnAction : public Action {
public:
    explicit SpawnAction(std::vector<ActionPtr> parts) : Action(longest(parts)), parts_(std::move(parts)) {}
    static float longest(const std::vector<ActionPtr>& p) {
        float d = 0;
        for (auto& a : p) d = std::max(d, a->duration());
        return d;
    }
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        for (auto& p : parts_) p->startWithTarget(n);
    }
    void step(float dt) override {
        firstTick_ = false;
        elapsed_ += dt;
        for (auto& p : parts_) {
            if (!p->isDone()) p->step(dt);
            if (stopped_) return;
        }
    }
    void update(float t) override {
        float T = t * duration_;
        for (auto& p : parts_) {
            float d = p->duration();
            // Parts as long as the spawn follow an easing's overshoot; shorter ones stop at their end.
            float local = d <= kTimeEpsilon ? 1.f : (d >= duration_ - kTimeEpsilon ? t : std::min(1.f, T / d));
            p->update(local);
            if (stopped_) return;
        }
    }
    bool isDone() const override {
        if (firstTick_) return false;
        for (auto& p : parts_)
            if (!p->isDone()) return false;
        return true;
    }
    ActionPtr clone() const override {
        std::vector<ActionPtr> c;
        for (auto& p : parts_) c.push_back(p->clone());
        return std::make_shared<SpawnAction>(std::move(c));
    }

private:
    std::vector<ActionPtr> parts_;
};

class RepeatAction : public Action {
public:
    RepeatAction(ActionPtr inner, int times)
        : Action(times < 0 ? 0 : inner->duration() * times), inner_(std::move(inner)), times_(times) {}
    bool forever() const { return times_ < 0; }
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        done_ = 0;
        inner_->startWithTarget(n);
    }
    void step(float dt) override {
        firstTick_ = false;
        elapsed_ += dt;
        // An inner action of zero length repeats once per frame, never in a tight loop.
        for (int guard = 0; guard < 1000 && !stopped_; ++guard) {
            if (!forever() && done_ >= times_) return;
            inner_->step(dt);
            if (stopped_ || !inner_->isDone()) return;
            ++done_;
            float over = inner_->elapsed() - inner_->duration();
            dt = over > kTimeEpsilon ? over : 0;
            if (!forever() && done_ >= times_) return;
            inner_->startWithTarget(target_);
            if (inner_->duration() <= kTimeEpsilon || dt <= 0) return;
        }
    }
    void update(float t) override {
        if (forever() || times_ == 0) return;
        float x = std::clamp(t, 0.f, 1.f) * times_;
        int k = std::min(times_ - 1, static_cast<int>(x));
        while (done_ < k) {
            inner_->update(1.f);
            ++done_;
            inner_->startWithTarget(target_);
        }
        inner_->update(x - k);
    }
    bool isDone() const override { return !firstTick_ && !forever() && (done_ >= times_ || stopped_); }
    void stop() override {
        Action::stop();
        inner_->stop();
    }
    ActionPtr clone() const override { return std::make_shared<RepeatAction>(inner_->clone(), times_); }

private:
    ActionPtr inner_;
    int times_;
    int done_ = 0;
};

class EaseAction : public Action {
public:
    EaseAction(ActionPtr inner, std::function<float(float)> curve)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        inner_->startWithTarget(n);
    }
    void update(float t) override { inner_->update(t >= 1.f ? 1.f : curve_(t)); }
    void stop() override {
        Action::stop();
        inner_->stop();
    }
    ActionPtr clone() const override { return std::make_shared<EaseAction>(inner_->clone(), curve_); }

private:
    ActionPtr inner_;
    std::function<float(float)> curve_;
};

}  // namespace

// ---- factories ----

ActionPtr Call(std::function<void()> fn) {
    return std::make_shared<Instant>([fn = std::move(fn)](Node*) { fn(); });
}
ActionPtr Show() { return std::make_shared<Instant>([](Node* n) { n->setVisible(true); }); }
ActionPtr Hide() { return std::make_shared<Instant>([](Node* n) { n->setVisible(false); }); }
ActionPtr RemoveSelf() {
    return std::make_shared<Instant>([](Node* n) { n->removeFromParent(); });
}
ActionPtr Place(Vec2 p) { return std::make_shared<Instant>([p](Node* n) { n->setPosition(p); }); }
ActionPtr Sound(const std::string& file) {
    return std::make_shared<Instant>([file](Node*) { audio().playEffect(file); });
}

ActionPtr Delay(float d) {
    return std::make_shared<TweenAction>(d, nullptr, [](Node*, float) {});
}
ActionPtr MoveBy(float d, Vec2 delta) { return std::make_shared<MoveByAction>(d, delta); }
ActionPtr MoveTo(float d, Vec2 p) { return std::make_shared<MoveToAction>(d, p); }

ActionPtr Tween(float d, std::function<void(Node*)> start, std::function<void(Node*, float t)> apply) {
    return std::make_shared<TweenAction>(d, std::move(start), std::move(apply));
}

namespace {
// Tweens that keep their start value in a shared cell, so a clone starts afresh.
template <class Get, class Set, class To>
ActionPtr tweenTo(float d, Get get, Set set, To to) {
    auto from = std::make_shared<decltype(get(static_cast<Node*>(nullptr)))>();
    return Tween(
        d, [=](Node* n) { *from = get(n); },
        [=](Node* n, float t) { set(n, *from + (to(*from) - *from) * t); });
}
struct XY {
    float x, y;
    XY operator+(XY o) const { return {x + o.x, y + o.y}; }
    XY operator-(XY o) const { return {x - o.x, y - o.y}; }
    XY operator*(float s) const { return {x * s, y * s}; }
};
struct RGB {
    float r, g, b;
    RGB operator+(RGB o) const { return {r + o.r, g + o.g, b + o.b}; }
    RGB operator-(RGB o) const { return {r - o.r, g - o.g, b - o.b}; }
    RGB operator*(float s) const { return {r * s, g * s, b * s}; }
};
uint8_t toByte(float f) { return static_cast<uint8_t>(std::clamp(std::lround(f), 0L, 255L)); }
}  // namespace

ActionPtr ScaleTo(float d, float s) { return ScaleTo(d, s, s); }
ActionPtr ScaleTo(float d, float sx, float sy) {
    return tweenTo(
        d, [](Node* n) { return n ? XY{n->scaleX(), n->scaleY()} : XY{}; },
        [](Node* n, XY v) { n->setScale(v.x, v.y); }, [=](XY) { return XY{sx, sy}; });
}
ActionPtr ScaleBy(float d, float s) { return ScaleBy(d, s, s); }
ActionPtr ScaleBy(float d, float sx, float sy) {
    return tweenTo(
        d, [](Node* n) { return n ? XY{n->scaleX(), n->scaleY()} : XY{}; },
        [](Node* n, XY v) { n->setScale(v.x, v.y); }, [=](XY f) { return XY{f.x * sx, f.y * sy}; });
}
ActionPtr RotateTo(float d, float degrees) {
    return tweenTo(
        d, [](Node* n) { return n ? n->rotation() : 0.f; }, [](Node* n, float v) { n->setRotation(v); },
        [=](float) { return degrees; });
}
ActionPtr RotateBy(float d, float degrees) {
    return tweenTo(
        d, [](Node* n) { return n ? n->rotation() : 0.f; }, [](Node* n, float v) { n->setRotation(v); },
        [=](float f) { return f + degrees; });
}
ActionPtr FadeTo(float d, int opacity) {
    return tweenTo(
        d, [](Node* n) { return n ? static_cast<float>(n->opacity()) : 0.f; },
        [](Node* n, float v) { n->setOpacity(static_cast<int>(std::lround(v))); },
        [=](float) { return static_cast<float>(opacity); });
}
ActionPtr FadeIn(float d) { return FadeTo(d, 255); }
ActionPtr FadeOut(float d) { return FadeTo(d, 0); }
ActionPtr TintTo(float d, Color3B c) {
    return tweenTo(
        d, [](Node* n) { return n ? RGB{float(n->color().r), float(n->color().g), float(n->color().b)} : RGB{}; },
        [](Node* n, RGB v) { n->setColor({toByte(v.r), toByte(v.g), toByte(v.b)}); },
        [=](RGB) { return RGB{float(c.r), float(c.g), float(c.b)}; });
}
ActionPtr TintBy(float d, int dr, int dg, int db) {
    return tweenTo(
        d, [](Node* n) { return n ? RGB{float(n->color().r), float(n->color().g), float(n->color().b)} : RGB{}; },
        [](Node* n, RGB v) { n->setColor({toByte(v.r), toByte(v.g), toByte(v.b)}); },
        [=](RGB f) { return RGB{f.r + dr, f.g + dg, f.b + db}; });
}
ActionPtr JumpBy(float d, Vec2 delta, float height, int jumps) {
    return std::make_shared<JumpByAction>(d, delta, height, jumps);
}
ActionPtr JumpTo(float d, Vec2 p, float height, int jumps) {
    return std::make_shared<JumpToAction>(d, p, height, jumps);
}
ActionPtr Animate(std::vector<std::string> frames, float frameTime) {
    return std::make_shared<AnimateAction>(std::move(frames), frameTime);
}
ActionPtr ProgressFromTo(float d, float from, float to) {
    return Tween(
        d, [from](Node* n) { if (auto* p = dynamic_cast<ProgressTimer*>(n)) p->setPercentage(from); },
        [=](Node* n, float t) {
            if (auto* p = dynamic_cast<ProgressTimer*>(n)) p->setPercentage(from + (to - from) * t);
        });
}
ActionPtr ProgressTo(float d, float percent) {
    auto from = std::make_shared<float>(0.f);
    return Tween(
        d, [from](Node* n) { if (auto* p = dynamic_cast<ProgressTimer*>(n)) *from = p->percentage(); },
        [=](Node* n, float t) {
            if (auto* p = dynamic_cast<ProgressTimer*>(n)) p->setPercentage(*from + (percent - *from) * t);
        });
}

ActionPtr Seq(std::vector<ActionPtr> parts) { return std::make_shared<Sequence>(std::move(parts)); }
ActionPtr Spawn(std::vector<ActionPtr> parts) { return std::make_shared<SpawnAction>(std::move(parts)); }
ActionPtr Repeat(ActionPtr inner, int times) { return std::make_shared<RepeatAction>(std::move(inner), times); }
ActionPtr RepeatForever(ActionPtr inner) { return std::make_shared<RepeatAction>(std::move(inner), -1); }

namespace ease {
// Standard "back" curves with the usual overshoot constant.
constexpr float kOvershoot = 1.70158f;
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float backOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}
float backInOut(float t) {
    const float s = kOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}
float elasticInOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    t *= 2;
    if (period <= 0) period = 0.3f * 1.5f;
    float s = period / 4;
    t -= 1;
    const float twoPi = 2 * static_cast<float>(M_PI);
    if (t < 0) return -0.5f * std::pow(2.f, 10 * t) * std::sin((t - s) * twoPi / period);
    return std::pow(2.f, -10 * t) * std::sin((t - s) * twoPi / period) * 0.5f + 1;
}
}  // namespace ease

ActionPtr BackIn(ActionPtr inner) { return std::make_shared<EaseAction>(std::move(inner), ease::backIn); }
ActionPtr BackOut(ActionPtr inner) { return std::make_shared<EaseAction>(std::move(inner), ease::backOut); }
ActionPtr BackInOut(ActionPtr inner) { return std::make_shared<EaseAction>(std::move(inner), ease::backInOut); }
ActionPtr ElasticInOut(ActionPtr inner, float period) {
    return std::make_shared<EaseAction>(std::move(inner), [period](float t) { return ease::elasticInOut(t, period); });
}
ActionPtr EaseIn(ActionPtr inner, float rate) {
    return std::make_shared<EaseAction>(std::move(inner), [rate](float t) { return std::pow(t, rate); });
}
ActionPtr EaseOut(ActionPtr inner, float rate) {
    return std::make_shared<EaseAction>(std::move(inner), [rate](float t) { return std::pow(t, 1 / rate); });
}

}  // namespace gw
