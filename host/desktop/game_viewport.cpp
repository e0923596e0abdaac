// Letterboxing for windows wider than the scenes are laid out for: the game keeps a portrait shape.
#include "host/desktop/game_viewport.h"

#include <algorithm>
#include <cmath>

GameViewport gameViewport(int windowWidth, int windowHeight) {
    // The widest portrait shape the scenes are laid out for is 3:4 (a tablet).
    if (static_cast<long long>(windowWidth) * 4 <= static_cast<long long>(windowHeight) * 3)
        return {0, 0, windowWidth, windowHeight};
    // 9:16 of the full height, rounded to the nearest pixel.
    int width = std::max(1, (windowHeight * 9 + 8) / 16);
    return {(windowWidth - width) / 2, 0, width, windowHeight};
}

std::optional<gw::Vec2> GameViewport::toViewport(gw::Vec2 windowPx) const {
    gw::Vec2 p{windowPx.x - static_cast<float>(x), windowPx.y - static_cast<float>(y)};
    bool inside = p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(width) && p.y < static_cast<float>(height);
    if (!inside) return std::nullopt;
    return p;
}

gw::Vec2 GameViewport::clampedToViewport(gw::Vec2 windowPx) const {
    return {std::clamp(windowPx.x - static_cast<float>(x), 0.f, static_cast<float>(width)),
            std::clamp(windowPx.y - static_cast<float>(y), 0.f, static_cast<float>(height))};
}

GameViewport fittedViewport(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    if (gameWidth <= 0 || gameHeight <= 0) return gameViewport(windowWidth, windowHeight);
    double scale =
        std::min(static_cast<double>(windowWidth) / gameWidth, static_cast<double>(windowHeight) / gameHeight);
    int width = std::clamp(static_cast<int>(std::lround(gameWidth * scale)), 1, std::max(windowWidth, 1));
    int height = std::clamp(static_cast<int>(std::lround(gameHeight * scale)), 1, std::max(windowHeight, 1));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}
