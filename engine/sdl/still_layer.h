// The still part of the picture: which of a frame's draws have repeated unchanged for a while and lie
// under everything that moves, so the renderer can compose them once into one opaque image and draw
// that instead of each of them every frame (a backdrop with its tables and props, drawn with blending
// every frame, costs a full-screen image's pixels per layer on a software GL driver).
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace gw {

class StillLayer {
public:
    // One draw of the frame as the renderer will make it.
    struct Draw {
        uint64_t key = 0;        // the image, blend, clip and vertices, hashed: equal keys draw equal pixels
        Rect bounds;             // the pixels it can touch, in the frame
        bool composable = true;  // false where composing would change the pixels (a render target's image)
    };

    // What to draw this frame.
    struct Plan {
        bool useImage = false;      // draw the composed image first, then only the draws not in it
        bool composeNow = false;    // make the image anew from the draws marked, before drawing it
        std::vector<char> inImage;  // per draw: already in the image (or going in now)
    };

    // The plan for a frame of these draws, in drawing order, in a frame of this many pixels. A frame not
    // held (already drawn as its draws came) only counts: its plan is empty.
    Plan next(const std::vector<Draw>& frame, float frameArea, bool held = true);

    // Whether the next frame's draws should be held to its end: an image stands, or the draws for one
    // are settling and it may be made then.
    bool wantsHeld() const { return !image_.empty() || pendingFrames_ > 0; }

    // The frame was drawn another way (drawing into a render target in between, a new frame size): the
    // image no longer matches anything and every draw starts its count again.
    void forget();

private:
    // Frames a draw must stay unchanged before it goes into the image.
    static constexpr int kSteady = 30;
    // A place where a draw in the image changed asks twice as long of what is drawn there next, up to
    // this: a slow frame animation (a new picture every second or two) soon stops getting in, while the
    // rest of the picture is still composed after kSteady.
    static constexpr int kMostSteady = 960;
    // The set of draws to compose must stay the same this long before it is composed: intros settle
    // one piece after another, and each composing costs a frame more than usual.
    static constexpr int kSettleFrames = 15;

    struct Restless {
        Rect bounds;
        int steady;
    };
    int steadyAt(const Rect& bounds) const;
    // Of the image's draws, those the frame just counted no longer has.
    void markRestless();
    // Frames in a row the draw with this key has been drawn, up to the frame last counted.
    int framesSeen(uint64_t key) const;

    // Marks the draws that may go into the image; returns the pixels they cover.
    float candidates(const std::vector<Draw>& frame, const std::vector<int>& counts, std::vector<char>& marks) const;
    // Marks the draws the image holds; false if one of them is missing.
    bool matchImage(const std::vector<Draw>& frame, std::vector<char>& marks) const;
    static bool underEverythingElse(const std::vector<Draw>& frame, const std::vector<char>& marks);
    static uint64_t signature(const std::vector<Draw>& frame, const std::vector<char>& marks);

    // (key, frames in a row drawn) for the last frame counted, sorted; and the next frame's, being made.
    std::vector<std::pair<uint64_t, int>> seen_, seenNow_;
    std::vector<Draw> image_;  // the draws in the image, in drawing order; none: no image
    uint64_t pending_ = 0;     // the candidate set's signature, and how long it has stayed so
    int pendingFrames_ = 0;
    std::vector<Restless> restless_;
};

}  // namespace gw
