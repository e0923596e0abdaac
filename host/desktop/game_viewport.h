// The part of a window the game draws into. The scenes are laid out for a portrait screen, so a window
// wider than tall gets a centred 9:16 column of its full height with black bars left and right;
// portrait (and square) windows are all game.
#pragma once
#include <optional>

#include "engine/math.h"

struct GameViewport {
    // Window pixels, origin top-left.
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const GameViewport& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    // A window pixel -> the same point in viewport pixels; none outside the viewport.
    std::optional<gw::Vec2> toViewport(gw::Vec2 windowPx) const;
    // A window pixel -> viewport pixels, pulled onto the viewport's edge when outside it.
    gw::Vec2 clampedToViewport(gw::Vec2 windowPx) const;
};

// The viewport of a window of windowWidth x windowHeight pixels.
GameViewport gameViewport(int windowWidth, int windowHeight);
