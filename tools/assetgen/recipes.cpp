// Recipe table parsing.
#include "recipes.h"

#include <fstream>
#include <sstream>

namespace assetgen {

// Turns the tab-separated tables of a recipe folder into the vectors of a Recipes. readTsv yields
// raw text cells without the header row, and loadRecipes converts them table by table after
// checking that the five required tables exist. Rows keep their file order and are appended to the
// output, which is not cleared first, so a load that stops on a bad row leaves the earlier rows in
// it.
std::vector<std::vector<std::string>> readTsv(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (first) {  // the column names
            first = false;
            continue;
        }
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream ss(line);
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        // getline reports no cell after a final tab, so "a", tab, "b", tab would give two cells;
        // this adds the empty third one.
        if (!line.empty() && line.back() == '\t') cells.emplace_back();
        rows.push_back(std::move(cells));
    }
    return rows;
}

namespace {

bool need(const std::filesystem::path& f, std::string& error) {
    if (std::filesystem::exists(f)) return true;
    error = "missing recipe file " + f.string();
    return false;
}

std::string cellAt(const std::vector<std::string>& row, std::size_t i) {
    return i < row.size() ? row[i] : std::string();
}

}  // namespace

bool loadRecipes(const std::filesystem::path& folder, Recipes& out, std::string& error) {
    const auto list = folder / "assets.tsv";
    const auto images = folder / "images.tsv";
    const auto sounds = folder / "sounds.tsv";
    const auto particles = folder / "particles.tsv";
    const auto atlas = folder / "atlas.tsv";
    // The checks stop at the first missing file, so the error names that one and nothing has been
    // read yet.
    if (!need(list, error) || !need(images, error) || !need(sounds, error) || !need(particles, error) ||
        !need(atlas, error))
        return false;

    for (const auto& row : readTsv(list)) {
        if (row.empty() || row[0].empty()) continue;
        out.assets.push_back({row[0], cellAt(row, 1)});
    }
    // The in-game dialogs' pictures come from their own table: images that are listed there too.
    const auto dialogs = folder / "dialogs.tsv";
    std::vector<std::vector<std::string>> imageRows = readTsv(images);
    if (std::filesystem::exists(dialogs)) {
        for (const auto& row : readTsv(dialogs)) {
            if (row.empty() || row[0].empty()) continue;
            out.assets.push_back({row[0], "in-game dialog"});
            // Dialog rows share the column layout of images.tsv and go through the same checks
            // below, after the plain images.
            imageRows.push_back(row);
        }
    }
    for (const auto& row : imageRows) {
        // Name, width, height and kind are required, and a shorter row ends the load. Colour and
        // variant may be absent, in which case cellAt supplies an empty string.
        if (row.size() < 4) {
            error = "images.tsv or dialogs.tsv: short row for " + cellAt(row, 0);
            return false;
        }
        ImageRecipe r;
        r.name = row[0];
        r.width = std::atoi(row[1].c_str());
        r.height = std::atoi(row[2].c_str());
        r.kind = row[3];
        r.colour = parseHex(cellAt(row, 4));
        r.variant = cellAt(row, 5);
        // atoi gives 0 for text that does not start with a number, so a size of "abc" is rejected
        // here along with zero and negative ones.
        if (r.width <= 0 || r.height <= 0) {
            error = "images.tsv: bad size for " + r.name;
            return false;
        }
        out.images.push_back(std::move(r));
    }
    for (const auto& row : readTsv(sounds)) {
        if (row.size() < 2) continue;
        out.sounds.push_back({row[0], row[1], cellAt(row, 2)});
    }
    for (const auto& row : readTsv(particles)) {
        if (row.size() < 3) continue;
        out.particles.push_back(
            {row[0], row[1], row[2], parseHex(cellAt(row, 3)), parseHex(cellAt(row, 4)), cellAt(row, 5)});
    }
    for (const auto& row : readTsv(atlas)) {
        if (row.empty() || row[0].empty()) continue;
        out.atlas.push_back({row[0], cellAt(row, 1)});
    }
    return true;
}

}  // namespace assetgen
