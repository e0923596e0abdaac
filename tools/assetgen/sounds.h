// Sound file production: render, even out loudness, encode to MP3 with lame; or copy a spoken clip.
#pragma once
#include <filesystem>
#include <string>

#include "recipes.h"

namespace assetgen {

// Writes `outPath` (an .mp3). A "voice" recipe's file is `recipeFolder` / its param, copied byte for byte;
// `workDir` holds the other recipes' intermediate WAV files.
bool makeSound(const SoundRecipe& recipe, const std::filesystem::path& recipeFolder, const std::string& outPath,
               const std::string& workDir, std::string& error);

}  // namespace assetgen
