// Action implementations: tweens, instants, sequences, spawns, repeats and easings.
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio.h"
#include "engine/easing.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/progress_timer.h"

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
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        fired_ = false;
    }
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
    AnimateAction(std::vector<std::string> frames, float ft) : Action(ft * frames.size()), frames_(std::move(frames)) {}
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

// A part's normalised time, delivered only when it changed: a part that has ended is not pushed back
// to its end value every frame, and an easing's overshoot still reaches it.
class PartClock {
public:
    void reset() { last_ = kUnset; }
    bool started() const { return last_ != kUnset; }
    void deliver(Action& part, float t) {
        if (t == last_) return;
        last_ = t;
        part.update(t);
    }

private:
    static constexpr float kUnset = -1e30f;
    float last_ = kUnset;
};

float totalOfTimed(const std::vector<ActionPtr>& parts, size_t end) {
    float d = 0;
    for (size_t i = 0; i < end; ++i) d += parts[i]->duration();
    return d;
}

size_t firstForever(const std::vector<ActionPtr>& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i]->isForever()) return i;
    return parts.size();
}

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> parts)
        : Action(totalOfTimed(parts, firstForever(parts))), parts_(std::move(parts)), tail_(firstForever(parts_)),
          clocks_(tail_) {
        for (size_t i = 0; i < tail_; ++i) {
            if (parts_[i]->duration() <= kTimeEpsilon) continue;
            if (firstTimed_ == tail_) firstTimed_ = i;
            lastTimed_ = i;
        }
    }
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        for (auto& c : clocks_) c.reset();
        tailStarted_ = false;
    }
    void step(float dt) override {
        Action::step(dt);
        if (tail_ == parts_.size() || stopped_ || elapsed_ < duration_ - kTimeEpsilon) return;
        // The parts before a forever part are over: it takes the rest of the time, from the leftover on.
        auto& tail = parts_[tail_];
        if (!tailStarted_) {
            tailStarted_ = true;
            tail->startWithTarget(target_);
            dt = std::max(0.f, elapsed_ - duration_);
        }
        tail->step(dt);
    }
    void update(float t) override {
        // Parts start in order when the sequence's time reaches them; a long frame runs every part it
        // passes, each to its end, and hands what is left to the next. Only the first timed part sees
        // an easing's undershoot and only the last one its overshoot.
        float T = t * duration_;
        float reach = std::max(T, 0.f) + kTimeEpsilon;
        float acc = 0;
        for (size_t i = 0; i < tail_; ++i) {
            Action& part = *parts_[i];
            float d = part.duration();
            if (reach < acc) return;
            if (!clocks_[i].started()) part.startWithTarget(target_);
            float local = 1.f;
            if (d > kTimeEpsilon) {
                local = T >= acc + d - kTimeEpsilon ? std::max(1.f, (T - acc) / d) : (T - acc) / d;
                if (i != firstTimed_) local = std::max(local, 0.f);
                if (i != lastTimed_) local = std::min(local, 1.f);
            }
            clocks_[i].deliver(part, local);
            if (stopped_) return;  // a callback stopped us
            acc += d;
        }
    }
    bool isDone() const override { return tail_ == parts_.size() && Action::isDone(); }
    bool isForever() const override { return tail_ < parts_.size(); }
    void stop() override {
        Action::stop();
        for (auto& p : parts_) p->stop();
    }
    ActionPtr clone() const override {
        std::vector<ActionPtr> c;
        for (auto& p : parts_) c.push_back(p->clone());
        return std::make_shared<Sequence>(std::move(c));
    }

private:
    std::vector<ActionPtr> parts_;
    size_t tail_;  // the first forever part (parts after it never run), or parts_.size()
    size_t firstTimed_ = tail_, lastTimed_ = tail_;
    std::vector<PartClock> clocks_;
    bool tailStarted_ = false;
};

class SpawnAction : public Action {
public:
    explicit SpawnAction(std::vector<ActionPtr> parts)
        : Action(longestTimed(parts)), parts_(std::move(parts)), clocks_(parts_.size()) {}
    static float longestTimed(const std::vector<ActionPtr>& p) {
        float d = 0;
        for (auto& a : p)
            if (!a->isForever()) d = std::max(d, a->duration());
        return d;
    }
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        for (auto& c : clocks_) c.reset();
        for (auto& p : parts_) p->startWithTarget(n);
    }
    void step(float dt) override {
        Action::step(dt);
        for (auto& p : parts_) {
            if (stopped_) return;
            if (p->isForever()) p->step(dt);
        }
    }
    void update(float t) override {
        float T = t * duration_;
        for (size_t i = 0; i < parts_.size(); ++i) {
            Action& p = *parts_[i];
            if (p.isForever()) continue;
            float d = p.duration();
            // Parts as long as the spawn follow an easing's overshoot; shorter ones stop at their end.
            float local = d <= kTimeEpsilon ? 1.f : (d >= duration_ - kTimeEpsilon ? t : std::min(1.f, T / d));
            clocks_[i].deliver(p, local);
            if (stopped_) return;
        }
    }
    bool isDone() const override { return !isForever() && Action::isDone(); }
    bool isForever() const override {
        for (auto& p : parts_)
            if (p->isForever()) return true;
        return false;
    }
    void stop() override {
        Action::stop();
        for (auto& p : parts_) p->stop();
    }
    ActionPtr clone() const override {
        std::vector<ActionPtr> c;
        for (auto& p : parts_) c.push_back(p->clone());
        return std::make_shared<SpawnAction>(std::move(c));
    }

private:
    std::vector<ActionPtr> parts_;
    std::vector<PartClock> clocks_;
};

// A fixed number of runs of one action, on the repeat's own normalised time.
class RepeatAction : public Action {
public:
    RepeatAction(ActionPtr inner, int times)
        : Action(inner->duration() * std::max(times, 0)), inner_(std::move(inner)), times_(std::max(times, 0)) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        done_ = 0;
        clock_.reset();
        inner_->startWithTarget(n);
    }
    void update(float t) override {
        if (times_ == 0) return;
        float x = t * times_;
        // A run that ends within the time tolerance counts as ended; the last run sees an easing's
        // overshoot and the first its undershoot.
        float d = inner_->duration();
        float tolerance = d > kTimeEpsilon ? kTimeEpsilon / d : 0.f;
        int k = std::clamp(static_cast<int>(std::floor(x + tolerance)), 0, times_ - 1);
        while (done_ < k) {
            clock_.deliver(*inner_, 1.f);
            if (stopped_) return;
            ++done_;
            clock_.reset();
            inner_->startWithTarget(target_);
        }
        float local = x - k;
        if (k > 0) local = std::max(local, 0.f);
        if (t >= 1.f) local = std::max(local, 1.f);
        clock_.deliver(*inner_, local);
    }
    void stop() override {
        Action::stop();
        inner_->stop();
    }
    ActionPtr clone() const override { return std::make_shared<RepeatAction>(inner_->clone(), times_); }

private:
    ActionPtr inner_;
    int times_;
    int done_ = 0;
    PartClock clock_;
};

// Runs one action again and again, each run starting with the time the previous one left over.
class RepeatForeverAction : public Action {
public:
    explicit RepeatForeverAction(ActionPtr inner) : Action(0), inner_(std::move(inner)) {}
    static constexpr int kMaxRunsPerFrame = 1000;
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        inner_->startWithTarget(n);
    }
    void step(float dt) override {
        firstTick_ = false;
        elapsed_ += dt;
        for (int run = 0; run < kMaxRunsPerFrame; ++run) {
            inner_->step(dt);
            if (stopped_ || !inner_->isDone()) return;
            float over = inner_->elapsed() - inner_->duration();
            dt = over > kTimeEpsilon ? over : 0;
            inner_->startWithTarget(target_);
            // An inner action of zero length runs once per frame, never in a tight loop.
            if (inner_->duration() <= kTimeEpsilon || dt <= 0) return;
        }
        logWarning("RepeatForever: %d runs in one frame, the rest of the frame's time is dropped", kMaxRunsPerFrame);
    }
    void update(float) override {}
    bool isDone() const override { return false; }
    bool isForever() const override { return true; }
    void stop() override {
        Action::stop();
        inner_->stop();
    }
    ActionPtr clone() const override { return std::make_shared<RepeatForeverAction>(inner_->clone()); }

private:
    ActionPtr inner_;
};

class EaseAction : public Action {
public:
    EaseAction(ActionPtr inner, ease::Curve curve, float period)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(curve), period_(period) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        inner_->startWithTarget(n);
    }
    void update(float t) override { inner_->update(t >= 1.f ? 1.f : ease::at(curve_, t, period_)); }
    void stop() override {
        Action::stop();
        inner_->stop();
    }
    ActionPtr clone() const override { return std::make_shared<EaseAction>(inner_->clone(), curve_, period_); }

private:
    ActionPtr inner_;
    ease::Curve curve_;
    float period_;
};

ActionPtr Eased(ActionPtr inner, ease::Curve curve, float period = 0.3f) {
    return std::make_shared<EaseAction>(std::move(inner), curve, period);
}

}  // namespace

// ---- factories ----

ActionPtr Call(std::function<void()> fn) {
    return std::make_shared<Instant>([fn = std::move(fn)](Node*) { fn(); });
}
ActionPtr Show() {
    return std::make_shared<Instant>([](Node* n) { n->setVisible(true); });
}
ActionPtr Hide() {
    return std::make_shared<Instant>([](Node* n) { n->setVisible(false); });
}
ActionPtr RemoveSelf() {
    return std::make_shared<Instant>([](Node* n) { n->removeFromParent(); });
}
ActionPtr Place(Vec2 p) {
    return std::make_shared<Instant>([p](Node* n) { n->setPosition(p); });
}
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
// A tween from the node's value when it starts to an end value computed from it. Each copy keeps
// its own start value, so clones run on several nodes at once stay apart.
template <class V>
class ValueTween : public Action {
public:
    using Get = std::function<V(Node&)>;
    using Set = std::function<void(Node&, V)>;
    using End = std::function<V(V from)>;
    ValueTween(float d, Get get, Set set, End end)
        : Action(d), get_(std::move(get)), set_(std::move(set)), end_(std::move(end)) {}
    void startWithTarget(Node* n) override {
        Action::startWithTarget(n);
        if (!n) return;
        from_ = get_(*n);
        to_ = end_(from_);
    }
    void update(float t) override {
        if (target_) set_(*target_, from_ + (to_ - from_) * t);
    }
    ActionPtr clone() const override { return std::make_shared<ValueTween>(duration_, get_, set_, end_); }

private:
    Get get_;
    Set set_;
    End end_;
    V from_{}, to_{};
};

template <class Get, class Set, class End>
ActionPtr tweenTo(float d, Get get, Set set, End end) {
    using V = decltype(get(std::declval<Node&>()));
    return std::make_shared<ValueTween<V>>(d, std::move(get), std::move(set), std::move(end));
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
RGB colorOf(Node& n) { return {float(n.color().r), float(n.color().g), float(n.color().b)}; }
void setColorOf(Node& n, RGB v) { n.setColor({toByte(v.r), toByte(v.g), toByte(v.b)}); }
}  // namespace

ActionPtr ScaleTo(float d, float s) { return ScaleTo(d, s, s); }
ActionPtr ScaleTo(float d, float sx, float sy) {
    return tweenTo(
        d,
        [](Node& n) {
            return XY{n.scaleX(), n.scaleY()};
        },
        [](Node& n, XY v) { n.setScale(v.x, v.y); },
        [=](XY) {
            return XY{sx, sy};
        });
}
ActionPtr ScaleBy(float d, float s) { return ScaleBy(d, s, s); }
ActionPtr ScaleBy(float d, float sx, float sy) {
    return tweenTo(
        d,
        [](Node& n) {
            return XY{n.scaleX(), n.scaleY()};
        },
        [](Node& n, XY v) { n.setScale(v.x, v.y); },
        [=](XY f) {
            return XY{f.x * sx, f.y * sy};
        });
}
ActionPtr RotateTo(float d, float degrees) {
    return tweenTo(
        d, [](Node& n) { return n.rotation(); }, [](Node& n, float v) { n.setRotation(v); },
        [=](float) { return degrees; });
}
ActionPtr RotateBy(float d, float degrees) {
    return tweenTo(
        d, [](Node& n) { return n.rotation(); }, [](Node& n, float v) { n.setRotation(v); },
        [=](float f) { return f + degrees; });
}
ActionPtr FadeTo(float d, int opacity) {
    return tweenTo(
        d, [](Node& n) { return static_cast<float>(n.opacity()); },
        [](Node& n, float v) { n.setOpacity(static_cast<int>(std::lround(v))); },
        [=](float) { return static_cast<float>(opacity); });
}
ActionPtr FadeIn(float d) { return FadeTo(d, 255); }
ActionPtr FadeOut(float d) { return FadeTo(d, 0); }
ActionPtr TintTo(float d, Color3B c) {
    return tweenTo(d, colorOf, setColorOf, [=](RGB) { return RGB{float(c.r), float(c.g), float(c.b)}; });
}
ActionPtr TintBy(float d, int dr, int dg, int db) {
    return tweenTo(d, colorOf, setColorOf, [=](RGB f) { return RGB{f.r + dr, f.g + dg, f.b + db}; });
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
        d,
        [from](Node* n) {
            if (auto* p = dynamic_cast<ProgressTimer*>(n)) p->setPercentage(from);
        },
        [=](Node* n, float t) {
            if (auto* p = dynamic_cast<ProgressTimer*>(n)) p->setPercentage(from + (to - from) * t);
        });
}
ActionPtr ProgressTo(float d, float percent) {
    return tweenTo(
        d,
        [](Node& n) {
            auto* p = dynamic_cast<ProgressTimer*>(&n);
            return p ? p->percentage() : 0.f;
        },
        [](Node& n, float v) {
            if (auto* p = dynamic_cast<ProgressTimer*>(&n)) p->setPercentage(v);
        },
        [=](float) { return percent; });
}

ActionPtr Seq(std::vector<ActionPtr> parts) { return std::make_shared<Sequence>(std::move(parts)); }
ActionPtr Spawn(std::vector<ActionPtr> parts) { return std::make_shared<SpawnAction>(std::move(parts)); }
ActionPtr Repeat(ActionPtr inner, int times) {
    // Repeating what never ends is running it.
    if (inner->isForever()) return inner;
    return std::make_shared<RepeatAction>(std::move(inner), times);
}
ActionPtr RepeatForever(ActionPtr inner) { return std::make_shared<RepeatForeverAction>(std::move(inner)); }

ActionPtr BackIn(ActionPtr inner) { return Eased(std::move(inner), ease::Curve::BackIn); }
ActionPtr BackOut(ActionPtr inner) { return Eased(std::move(inner), ease::Curve::BackOut); }
ActionPtr BackInOut(ActionPtr inner) { return Eased(std::move(inner), ease::Curve::BackInOut); }
ActionPtr ElasticInOut(ActionPtr inner, float period) {
    return Eased(std::move(inner), ease::Curve::ElasticInOut, period);
}

}  // namespace gw
