// assetgen: writes every asset of the game (images, particle files, sounds) from the recipes in assets/.
//   assetgen --recipes <assets dir> --out <output dir> [--only name1,name2,...] [--threads N]
//   assetgen --recipes <assets dir> --sheets <assets output dir> <sheet dir>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "generator.h"

int main(int argc, char** argv) {
    assetgen::GenerateOptions options;
    std::string sheetsFrom, sheetsTo;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--recipes")
            options.recipes = value();
        else if (a == "--out")
            options.output = value();
        else if (a == "--threads")
            options.threads = static_cast<unsigned>(std::atoi(value().c_str()));
        else if (a == "--only") {
            std::istringstream ss(value());
            std::string name;
            while (std::getline(ss, name, ',')) options.only.insert(name);
        } else if (a == "--sheets") {
            sheetsFrom = value();
            sheetsTo = value();
        } else {
            std::fprintf(stderr, "assetgen: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (options.recipes.empty() || (options.output.empty() && sheetsTo.empty())) {
        std::fprintf(stderr, "usage: assetgen --recipes DIR (--out DIR | --sheets ASSETS SHEETS)\n");
        return 2;
    }
    std::vector<std::string> problems;
    if (!sheetsTo.empty()) {
        assetgen::Recipes recipes;
        std::string error;
        if (!assetgen::loadRecipes(options.recipes, recipes, error))
            problems.push_back(error);
        else
            problems = assetgen::writeContactSheets(recipes, sheetsFrom, sheetsTo);
    } else {
        problems = assetgen::generate(options);
    }
    for (const auto& p : problems) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}
