// Stirring with a spoon in the finger: the spoon rides beside the finger with its tip (the level's probe)
// and the star trail; a churning mix runs while the tip is in the bowl and pauses when it leaves, and the
// stirring is done after a set number of moves at full mix. What the stirring does to the mix's layers
// (thickening, fading) stays with the level, and so may the count, for a level whose churn keeps its own
// beat: it then uses Follow alone.
#pragma once
#include "engine/node.h"
#include "levels/Probe.h"

struct StirRule {
    gw::Rect bowl;    // where the tip stirs (content-layer units)
    int strokes = 0;  // moves at full mix until the stirring is done
};

class Stirring {
public:
    // The spoon's tip is the level's probe.
    Stirring(Probe& probe, const StirRule& rule) : probe_(&probe), rule_(rule) {}

    // The spoon, its tip and the star follow the finger at p; true while the tip is in the bowl, else the
    // churn pauses.
    bool Follow(gw::Vec2 p, gw::Node* spoon, gw::Node* star, gw::Node* churn);
    // One move at full mix: the churn runs on; true on the move that completes the stirring.
    bool Stroke(gw::Node* churn);

private:
    Probe* probe_;
    StirRule rule_;
    int strokes_ = 0;
};
