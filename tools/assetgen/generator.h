// Drives a whole generation: matches every listed asset to its recipe and renders them in parallel.
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "recipes.h"

namespace assetgen {

struct GenerateOptions {
    std::filesystem::path recipes;  // the assets/ folder with the recipe tables
    std::filesystem::path output;   // flat output folder
    std::set<std::string> only;     // when not empty: generate just these names
    unsigned threads = 0;           // 0 = defaultThreads()
};

// One worker per processor this process may run on (its affinity: a pinned run gets what it was given,
// not the machine's count); at least one.
unsigned defaultThreads();

// Returns the list of problems (empty on success). Every asset of assets.tsv needs a recipe.
std::vector<std::string> generate(const GenerateOptions& options);

// Writes contact sheets of every image recipe found in `assets` into `sheets`.
std::vector<std::string> writeContactSheets(const Recipes& recipes, const std::filesystem::path& assets,
                                            const std::filesystem::path& sheets);

}  // namespace assetgen
