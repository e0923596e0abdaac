// Sound-effect recipes: each kind renders a short mono track from our own synthesiser.
#pragma once
#include <string>

#include "synth.h"

namespace assetgen {

// True when `kind` is a known effect; `out` then holds the rendered (not yet normalised) effect.
bool renderEffect(const std::string& kind, const std::string& param, Track& out);
// True for effects the game plays as loops: they are rendered circularly and never faded.
bool isLoopEffect(const std::string& kind);

}  // namespace assetgen
