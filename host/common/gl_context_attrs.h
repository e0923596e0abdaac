// Hands the rendering-context attributes the application asked for to SDL, before a host creates its
// GL window.
#pragma once

// Applies requestedContextAttrs() with SDL_GL_SetAttribute (colour, depth and stencil bits, multisampling).
void applyRequestedContextAttrs();
