// A node the player taps to choose it, and whether it takes that tap now; and a row of such nodes.
// Levels say what a choice does; the choice says whether it may be made.
#pragma once
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

class Choice {
public:
    // Waiting: shown or on its way, not open yet. Live: takes a tap. Spent: its tap was taken, or it was
    // closed; the level may open it again. Done: chosen for good, and what comes after goes on from it.
    enum class State { Waiting, Live, Spent, Done };

    // Takes a sprite a layout or a strip made, in its first state. The chains below keep the choice's
    // address, so a choice stays where it was attached (a member of its level or step).
    void Attach(gw::Sprite* sprite, State state);

    gw::Sprite* node() const { return node_; }
    State state() const { return state_; }
    bool IsLive() const { return state_ == State::Live; }
    bool IsDone() const { return state_ == State::Done; }
    // A tap at p chooses it: live, and p inside its box.
    bool Takes(gw::Vec2 p) const;

    void Open() { Set(State::Live); }
    void Spend() { Set(State::Spent); }
    void Finish() { Set(State::Done); }

    // ---- for the level's chains ----
    // Opens it where the chain has got to.
    gw::ActionPtr OpenHere();
    // A settle of `seconds` at the end of its entry: waiting in its first half, live from half way through
    // on. The state is set again every frame of the settle, so a spend meanwhile lasts one frame only.
    gw::ActionPtr OpenHalfway(float seconds);

private:
    // The runner's dumps and play scripts read a choice's state in its opacity (255 live, 254 waiting or
    // spent, 253 done), so every change of state shows there too.
    void Show();
    void Set(State s) {
        state_ = s;
        Show();
    }

    gw::Sprite* node_ = nullptr;
    State state_ = State::Waiting;
};

// Choices side by side, numbered from 1: a panel's options, a strip's items, a set of pieces.
class ChoiceRow {
public:
    void Attach(const std::vector<gw::Sprite*>& sprites, Choice::State state);

    int size() const { return static_cast<int>(row_.size()); }
    Choice& at(int k) { return row_[k - 1]; }
    const Choice& at(int k) const { return row_[k - 1]; }
    gw::Sprite* node(int k) const { return row_[k - 1].node(); }
    auto begin() { return row_.begin(); }
    auto end() { return row_.end(); }
    auto begin() const { return row_.begin(); }
    auto end() const { return row_.end(); }

    // Number of the first of choices 1..upTo (all by default) that a tap at p chooses; 0 for none.
    int TakenAt(gw::Vec2 p, int upTo = 0) const;
    void OpenAll();
    void SpendAll();

private:
    std::vector<Choice> row_;
};
