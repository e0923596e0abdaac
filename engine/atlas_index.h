// The asset generator's atlas index: which images it packed into which page, and where.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace gw {

// Where the index lies in the asset folder. Text, tab-separated, one record a line:
//   glitter-atlas  2                                          (first line: format and version)
//   page   <page file>  <width>  <height>  <page file CRC-32>
//   image  <name>  <page file>  <x>  <y>  <width>  <height>  <loose file bytes>  <loose file CRC-32>  <opaque 0|1>
//   end    <CRC-32 of every byte before this line>            (last line)
// A page comes before its images; x, y are the image's top-left pixel in the page. A CRC-32 (zlib's) is
// 8 lowercase hex digits. Lines starting with '#' are comments.
inline constexpr const char* kAtlasIndexFile = "atlas/pages.tsv";

struct AtlasPage {
    int width = 0, height = 0;  // pixels
    uint32_t fileCrc = 0;       // CRC-32 of the page file's bytes: tells another page of the same size
};

struct AtlasImage {
    std::string page;                         // the page's file name in the asset folder
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page
    int64_t fileBytes = 0;  // the loose file's size when it was packed: a changed file no longer matches
    uint32_t fileCrc = 0;   // and its CRC-32, for a change that keeps the size
    bool opaque = false;    // every pixel fully opaque
};

class AtlasIndex {
public:
    // Reads the index text. Anything damaged (unknown version, a malformed line, an image outside its
    // page or on an undeclared page, a name twice, text that no longer matches its end line's CRC, as an
    // edit or a cut leaves it) leaves the index empty and says why: the game then draws every image from
    // its own file, as without an atlas.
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
