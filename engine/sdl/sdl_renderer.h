// The drawing backend over SDL2's renderer (GL through SDL_RenderGeometry), for the window and headless runs.
#pragma once
#include <memory>
#include <string>

#include "engine/renderer.h"

struct SDL_Window;
struct SDL_Texture;

namespace gw {

// Creates a renderer for the window, trying "opengles2", then "opengl", then (with a warning: the erase
// blend does not work there) "software". vsync waits for the display on present. Null if all fail.
// whichDriver, when given, receives the name of the SDL driver in use.
std::unique_ptr<Renderer> createSdlRenderer(SDL_Window* window, bool vsync, std::string* whichDriver = nullptr);

// Confines the frames of a renderer made by createSdlRenderer to a rectangle of its window (output
// pixels, origin top-left); the rest of the window shows black. The renderer's output size is then the
// rectangle's, drawing and clip rectangles are in its pixels (the frame is drawn through a viewport,
// the bars cleared black), and readPixels still returns the whole window, bars included. An empty rectangle gives the
// whole window again; other renderers ignore it.
void setSdlViewport(Renderer& renderer, int x, int y, int width, int height);

// The SDL texture a renderer made by createSdlRenderer draws texture with (an image, uploaded now if it
// was not yet, or a render target's buffer); null for other renderers or what cannot be uploaded.
SDL_Texture* sdlTextureOf(Renderer& renderer, Texture* texture);

// Starts SDL's video subsystem on the offscreen driver (no display needed). GL renderers still work
// there through Mesa's EGL, so headless runs draw exactly like the window; create the window hidden.
bool sdlInitVideoOffscreen();

}  // namespace gw
