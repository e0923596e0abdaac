// Fitting the game into the desktop window, at the start and after every size change.
#include "host/desktop/game_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/sdl/sdl_renderer.h"

GameWindowFit::GameWindowFit(SDL_Window* window, gw::Renderer& renderer) : window_(window), renderer_(renderer) {
    SDL_GetWindowSizeInPixels(window_, &outputWidth_, &outputHeight_);
    viewport_ = gameViewport(outputWidth_, outputHeight_);
    gameWidth_ = viewport_.width;
    gameHeight_ = viewport_.height;
    gw::setSdlViewport(renderer_, viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

void GameWindowFit::refit(uint64_t nowMs) {
    SDL_GetWindowSizeInPixels(window_, &outputWidth_, &outputHeight_);
    viewport_ = fittedViewport(outputWidth_, outputHeight_, gameWidth_, gameHeight_);
    gw::setSdlViewport(renderer_, viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    gw::Director::instance().setWindowSize({static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)});
    unlogged_ = true;
    lastChangeMs_ = nowMs;
}

void GameWindowFit::logWhenSettled(uint64_t nowMs) {
    if (!unlogged_ || nowMs - lastChangeMs_ < kSettleMs) return;
    unlogged_ = false;
    gw::logDebug("host", "window %dx%d pixels, game %dx%d at %d,%d", outputWidth_, outputHeight_, viewport_.width,
                 viewport_.height, viewport_.x, viewport_.y);
}

gw::Vec2 GameWindowFit::toPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return {x * static_cast<float>(outputWidth_) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(outputHeight_) / static_cast<float>(std::max(wh, 1))};
}
