// A carried tool's states and verbs.
#include "levels/Tool.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/LevelBase.h"
#include "levels/Probe.h"

using namespace gw;

void Tool::Attach(Sprite* sprite, const ToolSpot& spot, Shows shows) {
    node_ = sprite;
    spot_ = spot;
    shows_ = shows;
    Set(State::Parked);
}

bool Tool::Takes(Vec2 p) const {
    return (state_ == State::Live || state_ == State::Held) && node_->boundingBox().containsPoint(p);
}

void Tool::Enter(ActionPtr move) {
    Set(State::Entering);
    node_->run(Seq(std::move(move), Call([this] { Set(State::Live); })));
}

void Tool::Enter(ActionPtr move, ActionPtr settle) {
    Set(State::Entering);
    node_->run(Seq(std::move(move), Call([this] { Set(State::Live); }), std::move(settle)));
}

void Tool::Pick(float growSeconds) {
    TapSound();
    Set(State::Held);
    node_->stopAllActions();
    node_->setScale(0);
    node_->run(ScaleTo(growSeconds, 1));
}

bool Tool::Drag(Vec2 at, const Rect& target) { return probe_->Drag(node_, at, target); }

void Tool::Take() {
    TapSound();
    Set(State::Held);
}

void Tool::DropHome(const Idle& idle, Loop loop) { DropHome(LevelBase::IdleAction(idle), loop); }

void Tool::DropHome(ActionPtr regrow, Loop loop) {
    if (loop == Loop::Stop) audio().stopAllEffects();
    Set(State::Live);
    node_->stopAllActions();
    node_->setPosition(spot_.home);
    node_->setScale(0);
    node_->run(std::move(regrow));
}

void Tool::PutHome() {
    Set(State::Live);
    node_->setPosition(spot_.home);
}

void Tool::Spend() { Set(State::Spent); }

void Tool::Show() {
    node_->setTag(state_ == State::Held ? 1 : 0);
    if (shows_ == Shows::TagAndOpacity)
        node_->setOpacity(state_ == State::Live || state_ == State::Held ? 255 : kSpent);
}
