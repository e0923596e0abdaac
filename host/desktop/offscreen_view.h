// A hidden window with a GL renderer for headless drawing: screenshots, --render and the benchmark.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "host/desktop/game_viewport.h"

struct SDL_Window;

class OffscreenView {
public:
    // A window of windowWidth x windowHeight pixels; the game draws into its viewport().
    OffscreenView(int windowWidth, int windowHeight);
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // The part of the window the game gets: the director's window size is this one's.
    const GameViewport& viewport() const { return viewport_; }
    // The renderer, created on first use, drawing into the viewport; null (with error) if none can be.
    gw::Renderer* renderer(std::string* error = nullptr);
    SDL_Window* window() const { return window_; }
    const std::string& driver() const { return driver_; }
    // Waits until the GPU has drawn everything submitted so far (for timing frames).
    void finishDrawing();
    // Draws the running scene once and reads the whole window back (letterbox bars included) as RGBA8, rows
    // from the top; false (with error) when nothing can be drawn or read.
    bool drawAndRead(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);
    // Draws the running scene once and writes the whole window (letterbox bars included) as a PNG.
    bool screenshot(const std::string& path, std::string& error);

private:
    int windowWidth_, windowHeight_;
    GameViewport viewport_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<gw::Renderer> renderer_;
    std::string driver_;
    bool failed_ = false;
    std::string failure_;
};
