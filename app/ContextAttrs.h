// The rendering-context attributes the game asks the host for (bits per channel, depth, stencil).
#pragma once

struct GLContextAttrs {
    int red = 0, green = 0, blue = 0, alpha = 0;
    int depth = 0, stencil = 0;
    int multisamplingCount = 0;
};

// What the application object requested in initGLContextAttrs(); the host applies it to the context
// it creates for the window.
GLContextAttrs& requestedContextAttrs();
