// The desktop window's game area: where the game draws and how window points reach it, kept up to date
// whenever the window changes size (by the player, a tiling window manager or a tool).
#pragma once
#include <cstdint>

#include "engine/geometry.h"
#include "engine/renderer.h"
#include "host/desktop/game_viewport.h"

struct SDL_Window;

class GameWindowFit {
public:
    // Takes the game's shape from the window's size now (see gameViewport) and points the renderer at it.
    GameWindowFit(SDL_Window* window, gw::Renderer& renderer);

    // After a size change: the viewport of the same shape fitted to the new size, handed to the
    // renderer and, as the game's window size, to the director. nowMs: the host's clock in ms.
    void refit(uint64_t nowMs);
    // Called every frame: logs the fitted size once the window has kept its size for kSettleMs, so that
    // dragging a window's edge (a size change every few milliseconds) writes one line, not dozens.
    void logWhenSettled(uint64_t nowMs);
    static constexpr uint64_t kSettleMs = 300;

    const GameViewport& viewport() const { return viewport_; }
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    // Window coordinates (as mouse events give them) -> the window's output pixels, which differ on
    // high-density screens.
    gw::Vec2 toPixels(float x, float y) const;

private:
    SDL_Window* window_;
    gw::Renderer& renderer_;
    GameViewport viewport_;
    int gameWidth_ = 0, gameHeight_ = 0;  // the shape the game started with
    int outputWidth_ = 0, outputHeight_ = 0;
    bool unlogged_ = false;      // a size change whose line is not written yet
    uint64_t lastChangeMs_ = 0;  // when the latest size change came
};
