// A hidden window with a GL renderer for headless drawing: screenshots, --render and the benchmark.
#pragma once
#include <memory>
#include <string>

#include "engine/renderer.h"

struct SDL_Window;

class OffscreenView {
public:
    OffscreenView() = default;
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // The renderer, created on first use at the director's window size; null (with error) if none can be.
    gw::Renderer* renderer(std::string* error = nullptr);
    SDL_Window* window() const { return window_; }
    const std::string& driver() const { return driver_; }
    // Draws the running scene once and writes the frame as a PNG.
    bool screenshot(const std::string& path, std::string& error);

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<gw::Renderer> renderer_;
    std::string driver_;
    bool failed_ = false;
    std::string failure_;
};
