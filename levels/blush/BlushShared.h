// What the blush level's step scenes share: design points, the entry and exit moves, sound loops,
// the cross-step choices (cutter shape, piece colours) and the spots of the layout.
#pragma once
#include <cmath>
#include <string>

#include "app/Globals.h"
#include "app/Sound.h"
#include "bridge/BannerSqueeze.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "levels/LevelBase.h"

namespace blush {
// The hand shows the wafer sheet the way to the cake, resting a moment at the cake.
inline constexpr HandPass kSheetHand{.seconds = 1, .rest = 0.5f};
// A design-canvas point as this level places it (see DesignX/DesignY).
inline gw::Vec2 D(float x, float y) { return {DesignX(x), DesignY(y)}; }

inline gw::ActionPtr BackInMove(gw::Vec2 to) { return gw::BackIn(gw::MoveTo(0.5f, to)); }
inline gw::ActionPtr BackInShift(gw::Vec2 by) { return gw::BackIn(gw::MoveBy(0.5f, by)); }
inline gw::ActionPtr Press() { return gw::Seq(gw::ScaleTo(0.3f, 0.85f), gw::ScaleTo(0.3f, 1)); }
// The dough's roll wobble (steps 6 and 8), three seconds.
inline gw::ActionPtr RollWobble() {
    return gw::Seq(gw::ScaleTo(1.0f, 1.15f, 0.79f), gw::ScaleTo(1.0f, 0.89f, 1.15f), gw::ScaleTo(1.0f, 1, 1));
}
inline void Loop(const char* file) { gw::audio().playEffect(file, true); }
inline void StopEffects() { gw::audio().stopAllEffects(); }

// Tags of actions the level stops on their own.
inline constexpr int kKnifeFrames = 71;
inline constexpr int kMixFrames = 72;

// Cut-shape spots of step 8 and decoration spots of step 9 (design units).
inline constexpr gw::Vec2 kShapeSpots[6] = {{216, 735}, {395, 736}, {214, 590}, {403, 590}, {219, 443}, {406, 446}};
inline constexpr gw::Vec2 kDecorationSpots[4] = {{307, 784}, {116, 348}, {546, 360}, {337, 334}};
// Step 7's panel slots.
inline constexpr gw::Vec2 kSlots[4] = {{184, 154}, {455, 158}, {174, 147}, {455, 159}};
// Step 10's box parts and the blush pieces inside the compact, per cutter shape.
inline constexpr gw::Vec2 kBoxParts[4] = {{324, 910}, {320, 461}, {320, 659}, {320, 882}};
inline constexpr gw::Vec2 kPieceSpots[4][6] = {
    {{60, 107}, {55, 42}, {135, 110}, {135, 41}, {211, 109}, {212, 43}},
    {{63, 110}, {62, 45}, {137, 111}, {138, 41}, {214, 109}, {216, 44}},
    {{54, 101}, {54, 39}, {134, 100}, {134, 41}, {213, 103}, {214, 39}},
    {{57, 111}, {58, 39}, {132, 110}, {134, 39}, {205, 111}, {205, 37}},
};
// The strips of steps 8 and 10: 1050 wide, showing 609, starting at their right end.
inline constexpr float kStripContent = 1050;
inline constexpr float kStripView = 609;
inline const gw::Vec2 kStripRightEnd{-(kStripContent - kStripView), 0};

// The cutter shape of step 8 as step 10 reads it: an unset or odd value draws shape 1.
inline int ShapeNumber() { return WhichShapSelect >= 1 && WhichShapSelect <= 4 ? WhichShapSelect : 1; }
inline int PieceColour(int i) {
    unsigned c = BlushColorMaintain[i];
    return c >= 1 && c <= 7 ? static_cast<int>(c) : 1;
}

// A child sprite placed in its parent's space, for what the layout tables cannot hold: sprites whose image
// is chosen at run time, sprites made during play, and the four sprites of each of the six shape spots.
inline gw::Sprite* AddChildSprite(gw::Node* parent, const std::string& name, const std::string& asset, gw::Vec2 pos,
                                  int z = 0) {
    auto s = gw::Sprite::create(asset);
    s->setName(name);
    s->setPosition(pos);
    s->setTag(0);
    parent->addChild(s, z);
    return s.get();
}
}  // namespace blush
