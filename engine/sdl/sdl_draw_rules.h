// What the SDL renderer and the benchmark's floor share, so both draw exactly alike: GL-style blend
// factors as SDL blend modes, and the tests behind the shortcuts that leave the pixels as they are.
#pragma once
#include <SDL.h>

#include <algorithm>

#include "engine/renderer.h"

namespace gw {

inline SDL_BlendFactor sdlFactor(int f) {
    switch (f) {
        case kZero:
            return SDL_BLENDFACTOR_ZERO;
        case kOne:
            return SDL_BLENDFACTOR_ONE;
        case kSrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case kOneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case kSrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case kOneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case kDstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case kOneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case kDstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case kOneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        default:
            return SDL_BLENDFACTOR_ONE;
    }
}

// Colour uses the factors as given. Alpha takes source factor one where colour weighs by source alpha,
// so drawing into a transparent target leaves the coverage a sprite really has (source-over); the
// erase blend keeps zero and so wipes destination alpha where the source is opaque. One-zero (the
// source replaces what is there) is blending off.
inline SDL_BlendMode sdlBlendMode(BlendFunc b) {
    if (b == BlendFunc::replace()) return SDL_BLENDMODE_NONE;
    SDL_BlendFactor src = sdlFactor(b.src), dst = sdlFactor(b.dst);
    SDL_BlendFactor srcAlpha = b.src == kSrcAlpha ? SDL_BLENDFACTOR_ONE : src;
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, srcAlpha, dst, SDL_BLENDOPERATION_ADD);
}

// The nearest built-in mode, for drivers without custom blending (the software renderer).
inline SDL_BlendMode fallbackBlendMode(BlendFunc b) {
    if (b == BlendFunc::replace()) return SDL_BLENDMODE_NONE;
    return b.dst == kOne ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Whether the first two triangles are one axis-aligned rectangle covering 0..w x 0..h.
inline bool coversOutput(const Vertex* v, int count, int w, int h) {
    if (count < 6) return false;
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < 6; ++i) {
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
    }
    if (x0 > 0 || y0 > 0 || x1 < static_cast<float>(w) || y1 < static_cast<float>(h)) return false;
    // Each triangle must take three corners of the rectangle, and the two leave out opposite corners.
    int left[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int i = 0; i < 3; ++i) {
            const Vertex& p = v[t * 3 + i];
            bool onX = p.x == x0 || p.x == x1, onY = p.y == y0 || p.y == y1;
            if (!onX || !onY) return false;
            seen |= 1 << ((p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0));
        }
        if (__builtin_popcount(static_cast<unsigned>(seen)) != 3) return false;
        left[t] = __builtin_ctz(static_cast<unsigned>(~seen & 0xf));
    }
    return (left[0] ^ left[1]) == 3;
}

inline bool allOpaqueColour(const Vertex* v, int count) {
    for (int i = 0; i < count; ++i)
        if (v[i].a != 255) return false;
    return true;
}

}  // namespace gw
