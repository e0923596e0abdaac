// The drawing backend over SDL2's renderer (GL through SDL_RenderGeometry), for the window and headless runs.
#pragma once
#include <memory>
#include <string>

#include "engine/renderer.h"

struct SDL_Window;

namespace gw {

// Creates a renderer for the window, trying "opengles2", then "opengl", then (with a warning: the erase
// blend does not work there) "software". vsync waits for the display on present. Null if all fail.
// whichDriver, when given, receives the name of the SDL driver in use.
std::unique_ptr<Renderer> createSdlRenderer(SDL_Window* window, bool vsync, std::string* whichDriver = nullptr);

// Starts SDL's video subsystem on the offscreen driver (no display needed). GL renderers still work
// there through Mesa's EGL, so headless runs draw exactly like the window; create the window hidden.
bool sdlInitVideoOffscreen();

}  // namespace gw
