// The part of a window the game draws into. The scenes are laid out for portrait screens up to 3:4, so a
// window of any wider shape (square and landscape ones too) gets a centred 9:16 column of its full
// height with black bars left and right; portrait windows up to 3:4 are all game.
#pragma once
#include <optional>

#include "engine/geometry.h"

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

// The viewport of a window of windowWidth x windowHeight pixels, when the game starts in it.
GameViewport gameViewport(int windowWidth, int windowHeight);
// After the window changed size: the game keeps the shape of gameWidth x gameHeight it started with
// (its scenes are laid out for it), as large as the window allows and centred, bars on the other sides.
GameViewport fittedViewport(int windowWidth, int windowHeight, int gameWidth, int gameHeight);
