// A tool the player carries: its sprite, the home it works from, where it waits off screen, and the
// state of its job. Levels say what a tool does; the tool says where it is in its job.
#pragma once
#include "engine/action.h"
#include "engine/node.h"

class Probe;
struct Idle;

// Where a tool works and how far off it waits: a level's layout table holds one per tool.
struct ToolSpot {
    gw::Vec2 home;   // where it works and comes back to when dropped (design units)
    gw::Vec2 entry;  // from home to its parked place: it enters from there and leaves to there
    constexpr gw::Vec2 Parked() const { return {home.x + entry.x, home.y + entry.y}; }
};

class Tool {
public:
    // Parked: off screen, waiting for its step. Entering: on its way home. Live: at home, takes a touch.
    // Held: in the finger. Spent: its job is accepted (or it has left), it takes no touch.
    enum class State { Parked, Entering, Live, Held, Spent };

    // The probe is the level's hit box for dragged tips: a dragged tool carries it as its tip.
    explicit Tool(Probe& probe) : probe_(&probe) {}

    // Where a tool's state shows for the runner: in its tag and opacity, or, for a tool that is shown
    // only while it is to be used, in its tag alone (its opacity then is only its look).
    enum class Shows { TagAndOpacity, TagOnly };
    // Takes the sprite a layout made at spot.Parked(); it waits there.
    void Attach(gw::Sprite* sprite, const ToolSpot& spot, Shows shows = Shows::TagAndOpacity);
    // A later step has the tool work from another spot.
    void WorkFrom(const ToolSpot& spot) { spot_ = spot; }

    gw::Sprite* node() const { return node_; }
    State state() const { return state_; }
    bool IsHeld() const { return state_ == State::Held; }
    bool IsSpent() const { return state_ == State::Spent; }
    // A touch at p takes the tool. A held tool takes one too: a finger lifted during an input lock never
    // dropped it, and the next finger picks it up again.
    bool Takes(gw::Vec2 p) const;

    // ---- moves, for the level's chains ----
    // From the parked place home (by the entry offset, so it follows other moves of the same node).
    gw::ActionPtr InFromPark(float seconds) const { return gw::MoveBy(seconds, {-spot_.entry.x, -spot_.entry.y}); }
    gw::ActionPtr ToHome(float seconds) const { return gw::MoveTo(seconds, spot_.home); }
    gw::ActionPtr ToPark(float seconds) const { return gw::MoveTo(seconds, spot_.Parked()); }

    // ---- verbs ----
    // Runs `move`, which brings the tool home, and turns it live when it has arrived.
    void Enter(gw::ActionPtr move);
    // The same for a tool that settles in after it has turned live: `settle` runs on after, while the
    // tool already takes touches.
    void Enter(gw::ActionPtr move, gw::ActionPtr settle);
    // Tap sound, held, its actions stopped, regrowing from scale 0 in growSeconds.
    void Pick(float growSeconds);
    // Tap sound and held, as it is: its size and its actions left alone.
    void Take();
    // Placed at `at`, following the finger; tested with its own box.
    void Follow(gw::Vec2 at) { node_->setPosition(at); }
    // Placed at `at` with the probe as its tip: true when the probe meets target.
    bool Drag(gw::Vec2 at, const gw::Rect& target);
    // What a drop-back does with a looping sound the tool started.
    enum class Loop { Keep, Stop };
    // Released before its job is done: live again, its actions stopped, home at scale 0, regrowing into idle.
    void DropHome(const Idle& idle, Loop loop = Loop::Keep);
    // The same, regrowing by `regrow` instead of an idle.
    void DropHome(gw::ActionPtr regrow, Loop loop = Loop::Keep);
    // Released before its job is done and put back home as it is: live again, its size and actions left alone.
    void PutHome();
    // Back at home after a job that leaves more to do: live again.
    void Ready() { Set(State::Live); }
    // Its job is accepted: not held, no more touches while its chain runs.
    void Spend();

private:
    // The runner's dumps and play scripts read a tool's state in its tag (1 held) and opacity (255 live or
    // held, 254 otherwise, for a tool that shows its state in both), so every change of state shows there too.
    void Show();
    void Set(State s) {
        state_ = s;
        Show();
    }

    Probe* probe_;
    gw::Sprite* node_ = nullptr;
    ToolSpot spot_;
    Shows shows_ = Shows::TagAndOpacity;
    State state_ = State::Parked;
};
