// The game's input in SDL's events, read alike by the desktop and the Android host: fingers (and, where
// the host wants it, the left mouse button) as touches with ids of their own (PointerIds), and Back.
// What a host does with a touch's point (the desktop's viewport and recorder) stays the host's.
#pragma once
#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/geometry.h"
#include "host/common/pointer_ids.h"

struct GameInput {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, BackPressed, BackReleased };
    Kind kind = Kind::TouchBegan;
    int id = 0;       // touches: the game's touch id
    gw::Vec2 window;  // touches: the point in the window's output pixels
};

class SdlInput {
public:
    struct Window {
        gw::Vec2 size;  // output pixels, which a finger's 0..1 coordinates are scaled to
        // A mouse event's window coordinates as output pixels (they differ on high-density screens).
        std::function<gw::Vec2(float x, float y)> mouseToPixels;
        // Whether a touch may begin there (the desktop's bars beside the game take none).
        std::function<bool(gw::Vec2 window)> takesTouchAt;
    };
    // desktop: the left mouse button is a pointer of its own, and Escape and Backspace are Back too.
    explicit SdlInput(bool desktop) : desktop_(desktop) {}

    // What the event means to the game, if anything.
    std::optional<GameInput> read(const SDL_Event& e, const Window& window);

private:
    bool desktop_;
    bool mouseDown_ = false;
    PointerIds pointers_;
};
