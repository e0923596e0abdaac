// Letterboxing for landscape windows: the game keeps the portrait shape its scenes are laid out for.
#include "host/desktop/game_viewport.h"

#include <algorithm>

GameViewport gameViewport(int windowWidth, int windowHeight) {
    if (windowWidth <= windowHeight) return {0, 0, windowWidth, windowHeight};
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
