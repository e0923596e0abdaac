// One step of a multi-step level: the nodes it builds, its entry, and what touches and Next do while it
// is the level's current step. The level adds its steps in play order and each hands on to the next.
#pragma once
#include "engine/event.h"
#include "engine/geometry.h"

class LevelStep {
public:
    virtual ~LevelStep() = default;
    // The step's own nodes, created while the level builds its scene.
    virtual void Build() {}
    // The step becomes the current one.
    virtual void Enter() {}
    // Touches after the level's lock test and Next test; p in content-layer space.
    virtual void Began(gw::Vec2 p) {}
    virtual void Moved(gw::Vec2 p) {}
    virtual void Ended(gw::Touch* touch, gw::Vec2 p) {}
    // The Next button was accepted while this step is current.
    virtual void NextPressed() {}
};

// A step of Level. Steps are nested classes of their level, so through `v` they reach what the level
// reaches: the skeleton's helpers and the nodes and tools the level's steps share.
template <class Level>
class StepOf : public LevelStep {
public:
    explicit StepOf(Level& level) : v(level) {}

protected:
    Level& v;
};
