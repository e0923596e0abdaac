// Particle emitters in the Particle Designer plist format, with their white textures embedded.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "codec.h"
#include "recipes.h"

namespace assetgen {

// The white textures the emitters tint: "dot", "star", "sparkle", "heart", "bubble".
const std::vector<std::string>& particleTextureKeys();
std::string particleTextureFile(const std::string& key);  // e.g. "particle_dot.png"
Bytes particleTexturePng(const std::string& key);

// Emitter values as (key, value) in file order; integer-typed keys are written as <integer>.
using EmitterValues = std::vector<std::pair<std::string, double>>;
// Preset values with the recipe's colours and overrides applied; false for an unknown preset.
bool emitterValues(const ParticleRecipe& recipe, EmitterValues& out, std::string& error);

// The whole plist text.
std::string particlePlist(const ParticleRecipe& recipe, const EmitterValues& values);

}  // namespace assetgen
