// The data that drives generation: the asset list and the recipe tables kept in assets/.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "colour.h"

namespace assetgen {

struct AssetEntry {
    std::string name;
    std::string role;
};

// One image: its pixel size is the sprite's hit box in design units.
struct ImageRecipe {
    std::string name;
    int width = 0;
    int height = 0;
    std::string kind;     // which drawer paints it
    Rgb colour;           // base colour of the main body
    std::string variant;  // drawer-specific: a frame number, a shape, an icon name...
};

struct SoundRecipe {
    std::string name;
    std::string kind;   // which synthesiser recipe makes it
    std::string param;  // recipe-specific (spoken text, pitch, length)
};

struct ParticleRecipe {
    std::string name;
    std::string preset;     // emitter family (burst, ambient, stream...)
    std::string texture;    // particle texture key: dot, star, sparkle, heart, bubble
    Rgb colour;             // start colour
    Rgb colour2;            // finish colour
    std::string overrides;  // "key=value;key=value" on top of the preset
};

// One row of atlas.tsv: an image and the group whose atlas pages hold it.
struct AtlasEntry {
    std::string name;
    std::string group;
};

struct Recipes {
    std::vector<AssetEntry> assets;
    std::vector<ImageRecipe> images;
    std::vector<SoundRecipe> sounds;
    std::vector<ParticleRecipe> particles;
    std::vector<AtlasEntry> atlas;
};

// Tab-separated rows; blank lines, '#' comments and the first other row (the column names) are skipped.
std::vector<std::vector<std::string>> readTsv(const std::filesystem::path& file);

// Reads assets.tsv, images.tsv, sounds.tsv, particles.tsv and atlas.tsv from the recipe folder, and dialogs.tsv
// when present (image rows of the in-game dialogs, added to both the asset list and the images).
// Returns false and fills `error` when a file is missing or a row is malformed.
bool loadRecipes(const std::filesystem::path& folder, Recipes& out, std::string& error);

}  // namespace assetgen
