// Actions: timed changes of a node (move, scale, fade, ...), their combinations and easings.
//
// Every action runs on normalised time: update(t) with t in [0, 1] (easings may overshoot). The node's
// tick is the one clock: step(dt) turns seconds into t. Composites (Seq, Spawn, Repeat) split t among
// their parts, so a ticked composite and an eased one take the same path. Only an action that runs
// until stopped (RepeatForever, or a composite ending in one) takes its time from step(dt) itself.
//
// An action runs on one node at a time; run it again once it is done or stopped, or clone it.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace gw {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

class Action {
public:
    explicit Action(float duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual ~Action() = default;
    float duration() const { return duration_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    virtual void startWithTarget(Node* target);
    // Advances by dt seconds (the node's tick calls it).
    virtual void step(float dt);
    virtual void update(float t) = 0;
    virtual bool isDone() const;
    // Runs until stopped: has no length to split or ease.
    virtual bool isForever() const { return false; }
    virtual void stop();
    bool isStopped() const { return stopped_; }
    // Started on a node and not stopped since (a node stops each of its actions when it ends).
    bool isRunning() const { return target_ && !stopped_; }
    float elapsed() const { return elapsed_; }
    // A fresh copy, not started (repeats and sequences restart their parts from copies).
    virtual ActionPtr clone() const = 0;

protected:
    Node* target_ = nullptr;
    float duration_;
    float elapsed_ = 0;
    bool firstTick_ = true;
    bool stopped_ = false;
    int tag_ = -1;
};

// Tolerance for comparing accumulated frame times against design durations (seconds).
constexpr float kTimeEpsilon = 1e-4f;

// ---- instant actions ----
ActionPtr Call(std::function<void()> fn);
ActionPtr Show();
ActionPtr Hide();
ActionPtr RemoveSelf();
ActionPtr Place(Vec2 p);
// Plays a sound effect once (the engine's audio engine).
ActionPtr Sound(const std::string& file);

// ---- interval actions (durations in seconds) ----
ActionPtr Delay(float d);
ActionPtr MoveTo(float d, Vec2 p);
ActionPtr MoveBy(float d, Vec2 delta);
ActionPtr ScaleTo(float d, float s);
ActionPtr ScaleTo(float d, float sx, float sy);
ActionPtr ScaleBy(float d, float s);
ActionPtr ScaleBy(float d, float sx, float sy);
ActionPtr RotateTo(float d, float degrees);
ActionPtr RotateBy(float d, float degrees);
ActionPtr FadeTo(float d, int opacity);
ActionPtr FadeIn(float d);
ActionPtr FadeOut(float d);
ActionPtr TintTo(float d, Color3B c);
ActionPtr TintBy(float d, int dr, int dg, int db);
ActionPtr JumpBy(float d, Vec2 delta, float height, int jumps);
ActionPtr JumpTo(float d, Vec2 p, float height, int jumps);
// Frame animation: the sprite shows each file for frameTime seconds; keeps the last frame.
ActionPtr Animate(std::vector<std::string> frames, float frameTime);
// Progress timers: percentage 0..100.
ActionPtr ProgressTo(float d, float percent);
ActionPtr ProgressFromTo(float d, float from, float to);

// ---- composition ----
ActionPtr Seq(std::vector<ActionPtr> parts);
template <class... A>
ActionPtr Seq(ActionPtr first, A... rest) {
    return Seq(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}
ActionPtr Spawn(std::vector<ActionPtr> parts);
template <class... A>
ActionPtr Spawn(ActionPtr first, A... rest) {
    return Spawn(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}
// Runs inner `times` times in a row (none for times <= 0); an inner action that never ends is left as it is.
ActionPtr Repeat(ActionPtr inner, int times);
ActionPtr RepeatForever(ActionPtr inner);

// ---- easing wrappers (the curves: engine/easing.h) ----
ActionPtr BackIn(ActionPtr inner);
ActionPtr BackOut(ActionPtr inner);
ActionPtr BackInOut(ActionPtr inner);
ActionPtr ElasticInOut(ActionPtr inner, float period = 0.3f);

// An action built from a per-frame function of normalised time (used by scroll views and progress timers).
ActionPtr Tween(float d, std::function<void(Node*)> start, std::function<void(Node*, float t)> apply);

}  // namespace gw
