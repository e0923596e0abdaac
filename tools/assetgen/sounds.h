// Sound file production: render (or speak), even out loudness, encode to MP3 with lame.
#pragma once
#include <string>

#include "recipes.h"

namespace assetgen {

// Writes `outPath` (an .mp3). `workDir` holds this job's intermediate WAV files.
bool makeSound(const SoundRecipe& recipe, const std::string& outPath, const std::string& workDir, std::string& error);

}  // namespace assetgen
