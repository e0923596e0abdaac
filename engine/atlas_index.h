// The asset generator's atlas index: which images it packed into which page, and where.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace gw {

// Where the index lies in the asset folder. Text, tab-separated, one record a line:
//   glitter-atlas  1                                          (first line: format and version)
//   page   <page file>  <width>  <height>
//   image  <name>  <page file>  <x>  <y>  <width>  <height>  <loose file bytes>  <opaque 0|1>
// A page comes before its images; x, y are the image's top-left pixel in the page. Lines starting with
// '#' are comments.
inline constexpr const char* kAtlasIndexFile = "atlas/pages.tsv";

struct AtlasPage {
    int width = 0, height = 0;  // pixels
};

struct AtlasImage {
    std::string page;                         // the page's file name in the asset folder
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page
    int64_t fileBytes = 0;  // the loose file's size when it was packed: a changed file no longer matches
    bool opaque = false;    // every pixel fully opaque
};

class AtlasIndex {
public:
    // Reads the index text. Anything damaged (unknown version, a malformed line, an image outside its
    // page or on an undeclared page, a name twice) leaves the index empty and says why: the game then
    // draws every image from its own file, as without an atlas.
    bool parse(const std::string& text, std::string& why);
    void clear();
    bool empty() const { return images_.empty(); }
    const AtlasImage* find(const std::string& name) const;
    const AtlasPage* page(const std::string& file) const;
    // The pages the asset generator made for a group of images ("atlas/<group>-<n>.png"), by n.
    std::vector<std::string> pagesOf(const std::string& group) const;
    // The images on those pages, by name.
    std::vector<std::string> imagesOf(const std::string& group) const;

private:
    std::unordered_map<std::string, AtlasImage> images_;
    std::unordered_map<std::string, AtlasPage> pages_;
};

}  // namespace gw
