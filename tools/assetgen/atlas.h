// Atlas pages: the small images of each scene group packed into a few large PNGs, plus the index the
// engine reads to draw a scene's sprites from one or two textures (format in assets/README.md).
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "codec.h"
#include "recipes.h"

namespace assetgen {

constexpr int kAtlasPageMaxSide = 1024;  // px, either side of a page
constexpr int kAtlasPadding = 2;         // px of each image's edge repeated outwards, against bleeding
constexpr const char* kAtlasFolder = "atlas";
constexpr const char* kAtlasIndexFile = "pages.tsv";
constexpr const char* kAtlasIndexHeader = "glitter-atlas\t2\n";

// One group of atlas.tsv with its images in table order.
struct AtlasGroup {
    std::string name;
    std::vector<std::string> images;
};

// The groups in order of first appearance in the table. Adds a problem for a name that is not a listed
// .png with a recipe, a name in two rows, a group name unfit for a file name, or an image too large
// for a page.
std::vector<AtlasGroup> atlasGroups(const Recipes& recipes, std::vector<std::string>& problems);

struct PackItem {
    std::string name;
    int width = 0;  // the image's own size, without its padding
    int height = 0;
};

struct PackSpot {
    std::size_t item = 0;  // index into the packed items
    int x = 0;             // top-left corner of the image's own pixels in the page
    int y = 0;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<PackSpot> spots;  // in packing order
};

// Packs every item with its padding ring into as few pages as the packing manages, each as small as
// it finds; the same items always give the same pages. Returns no pages when an item cannot fit one.
std::vector<PackedPage> packAtlas(const std::vector<PackItem>& items);

// Straight-alpha 8-bit RGBA, rows top to bottom, exactly as the engine decodes a PNG.
struct RgbaImage {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

bool decodePng(const Bytes& png, RgbaImage& out);
Bytes encodePng(const RgbaImage& image);  // empty on failure

// The file of page n (from 1) of a group, relative to the output folder: "atlas/<group>-<n>.png".
std::string atlasPagePath(const std::string& group, std::size_t n);

// Writes the pages of one group from its loose images in `folder` (removing the group's older pages
// first) and returns the group's index lines; on failure, the problem, and the group has no pages.
struct GroupPages {
    std::string indexLines;
    std::string problem;
};
GroupPages writeGroupPages(const AtlasGroup& group, const std::filesystem::path& folder);

// The index lines of an existing index by group (empty when there is none or it is of another format).
std::map<std::string, std::string> readIndexBlocks(const std::filesystem::path& indexFile);

// The whole index: the header, the groups' lines as given and the end line with their CRC-32.
std::string finishIndex(const std::string& groupLines);

// CRC-32 (zlib's) as the index writes it: 8 lowercase hex digits.
std::string crcText(const Bytes& bytes);

}  // namespace assetgen
