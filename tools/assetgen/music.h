// The background tune: written note by note and rendered by our synthesiser as a seamless stereo loop.
#pragma once
#include "synth.h"

namespace assetgen {

struct StereoTrack {
    Track left;
    Track right;
};

// 16 bars at 120 beats per minute (32 s). Rendered on circular tracks, so the release tails of the last
// bar ring on into the first and the loop point has no gap or click.
StereoTrack renderBackgroundMusic();

}  // namespace assetgen
