// Atlas packing (skyline, bottom-left, tallest first), page composition with extruded edges, PNG
// coding through libpng, and the index lines. Everything is in a fixed order so pages are repeatable.
#include "atlas.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

namespace assetgen {
namespace fs = std::filesystem;

// ---- the group table ----

namespace {

bool fitsFileName(const std::string& group) {
    if (group.empty()) return false;
    for (char c : group)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

}  // namespace

std::vector<AtlasGroup> atlasGroups(const Recipes& recipes, std::vector<std::string>& problems) {
    std::set<std::string> listed;
    for (const auto& a : recipes.assets) listed.insert(a.name);
    std::map<std::string, const ImageRecipe*> images;
    for (const auto& r : recipes.images) images[r.name] = &r;

    std::vector<AtlasGroup> groups;
    std::map<std::string, std::size_t> groupIndex;
    std::set<std::string> seen;
    constexpr int largest = kAtlasPageMaxSide - 2 * kAtlasPadding;
    for (const auto& row : recipes.atlas) {
        const auto image = images.find(row.name);
        const bool png = row.name.size() > 4 && row.name.compare(row.name.size() - 4, 4, ".png") == 0;
        if (!png || !listed.count(row.name) || image == images.end()) {
            problems.push_back("atlas.tsv: " + row.name + " is not a listed image");
            continue;
        }
        if (!seen.insert(row.name).second) {
            problems.push_back("atlas.tsv: " + row.name + " is in more than one row");
            continue;
        }
        if (!fitsFileName(row.group)) {
            problems.push_back("atlas.tsv: group name '" + row.group + "' of " + row.name +
                               " is not a plain file name (letters, digits, '-', '_')");
            continue;
        }
        if (image->second->width > largest || image->second->height > largest) {
            problems.push_back("atlas.tsv: " + row.name + " is too large for an atlas page");
            continue;
        }
        const auto [it, added] = groupIndex.emplace(row.group, groups.size());
        if (added) groups.push_back({row.group, {}});
        groups[it->second].images.push_back(row.name);
    }
    return groups;
}

// ---- packing ----

namespace {

// The lowest free height along the page, as segments from left to right; a box lands where the
// skyline under it is lowest (leftmost among equals), which fills a row before starting the next.
class Skyline {
public:
    Skyline(int width, int height) : width_(width), height_(height), segments_{{0, 0, width}} {}

    bool place(int w, int h, int& outX, int& outY) {
        int bestY = INT_MAX;
        std::size_t best = 0;
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + w > width_) break;
            int y = 0;
            for (std::size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j)
                y = std::max(y, segments_[j].y);
            if (y + h <= height_ && y < bestY) {
                bestY = y;
                best = i;
            }
        }
        if (bestY == INT_MAX) return false;
        outX = segments_[best].x;
        outY = bestY;
        raise(best, outX, w, bestY + h);
        usedWidth_ = std::max(usedWidth_, outX + w);
        usedHeight_ = std::max(usedHeight_, bestY + h);
        return true;
    }

    int usedWidth() const { return usedWidth_; }
    int usedHeight() const { return usedHeight_; }

private:
    struct Segment {
        int x, y, w;
    };

    // The span [x, x + w) now stands at height `top`; segments under it shrink or go.
    void raise(std::size_t at, int x, int w, int top) {
        segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(at), Segment{x, top, w});
        const int right = x + w;
        std::size_t j = at + 1;
        while (j < segments_.size() && segments_[j].x < right) {
            Segment& s = segments_[j];
            if (s.x + s.w <= right) {
                segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                s.w -= right - s.x;
                s.x = right;
                break;
            }
        }
        for (std::size_t i = 0; i + 1 < segments_.size();) {
            if (segments_[i].y == segments_[i + 1].y) {
                segments_[i].w += segments_[i + 1].w;
                segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i + 1));
            } else {
                ++i;
            }
        }
    }

    int width_, height_;
    std::vector<Segment> segments_;
    int usedWidth_ = 0, usedHeight_ = 0;
};

int padded(int side) { return side + 2 * kAtlasPadding; }

// Packs `order` into a page `width` wide and at most a full page high; spots only when all fit.
bool packInto(const std::vector<PackItem>& items, const std::vector<std::size_t>& order, int width, PackedPage& page) {
    Skyline sky(width, kAtlasPageMaxSide);
    page.spots.clear();
    for (std::size_t i : order) {
        int x = 0, y = 0;
        if (!sky.place(padded(items[i].width), padded(items[i].height), x, y)) return false;
        page.spots.push_back({i, x + kAtlasPadding, y + kAtlasPadding});
    }
    page.width = sky.usedWidth();
    page.height = sky.usedHeight();
    return true;
}

// Tries every page width (in steps of 4 px) and keeps the smallest page: least area, then the squarer.
PackedPage tightest(const std::vector<PackItem>& items, const std::vector<std::size_t>& order) {
    int widest = 0;
    for (std::size_t i : order) widest = std::max(widest, padded(items[i].width));
    PackedPage best, trial;
    long long bestArea = LLONG_MAX;
    for (int width = widest;; width = std::min(width + 4, kAtlasPageMaxSide)) {
        if (packInto(items, order, width, trial)) {
            const long long area = static_cast<long long>(trial.width) * trial.height;
            const int side = std::max(trial.width, trial.height);
            if (area < bestArea || (area == bestArea && side < std::max(best.width, best.height))) {
                bestArea = area;
                best = trial;
            }
        }
        if (width == kAtlasPageMaxSide) break;
    }
    return best;
}

}  // namespace

std::vector<PackedPage> packAtlas(const std::vector<PackItem>& items) {
    std::vector<std::size_t> remaining(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) remaining[i] = i;
    std::sort(remaining.begin(), remaining.end(), [&](std::size_t a, std::size_t b) {
        if (items[a].height != items[b].height) return items[a].height > items[b].height;
        if (items[a].width != items[b].width) return items[a].width > items[b].width;
        return items[a].name < items[b].name;
    });
    std::vector<PackedPage> pages;
    while (!remaining.empty()) {
        // A full page takes what it can in order; whatever does not fit starts the next page.
        Skyline full(kAtlasPageMaxSide, kAtlasPageMaxSide);
        std::vector<std::size_t> taken, left;
        for (std::size_t i : remaining) {
            int x = 0, y = 0;
            (full.place(padded(items[i].width), padded(items[i].height), x, y) ? taken : left).push_back(i);
        }
        if (taken.empty()) return {};
        pages.push_back(tightest(items, taken));
        remaining = std::move(left);
    }
    return pages;
}

// ---- PNG coding ----

namespace {

bool readHeader(const Bytes& png, png_image& image) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    // The engine's reading: palette, grey and 16-bit files all become 8-bit RGBA with straight alpha.
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    return true;
}

// Decodes into `dest`, whose rows are `stride` bytes apart.
bool decodeTo(const Bytes& png, unsigned char* dest, int stride, int& width, int& height) {
    png_image image;
    if (!readHeader(png, image)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    const bool ok = png_image_finish_read(&image, nullptr, dest, stride, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool pngSize(const Bytes& png, int& width, int& height) {
    png_image image;
    if (!readHeader(png, image)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return true;
}

void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

bool decodePng(const Bytes& png, RgbaImage& out) {
    int w = 0, h = 0;
    if (!pngSize(png, w, h)) return false;
    out.pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return decodeTo(png, out.pixels.data(), w * 4, out.width, out.height);
}

Bytes encodePng(const RgbaImage& image) {
    Bytes out;
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(image.pixels.data()) + static_cast<std::size_t>(y) * image.width * 4;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendToBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Paeth rows with run-length deflate: about a sixth larger than libpng's default (every filter
    // tried, full deflate) and several times faster, which keeps the atlas a small part of a generation.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// ---- pages and index ----

std::string atlasPagePath(const std::string& group, std::size_t n) {
    return std::string(kAtlasFolder) + "/" + group + "-" + std::to_string(n) + ".png";
}

namespace {

// The group of a page path "atlas/<group>-<n>.png", or "" when the path is not one.
std::string groupOfPage(const std::string& path) {
    const std::string prefix = std::string(kAtlasFolder) + "/";
    if (path.size() < prefix.size() + 7 || path.compare(0, prefix.size(), prefix) != 0) return {};
    if (path.compare(path.size() - 4, 4, ".png") != 0) return {};
    const std::string stem = path.substr(prefix.size(), path.size() - prefix.size() - 4);
    const auto dash = stem.rfind('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == stem.size()) return {};
    for (std::size_t i = dash + 1; i < stem.size(); ++i)
        if (stem[i] < '0' || stem[i] > '9') return {};
    return stem.substr(0, dash);
}

void removePagesOf(const std::string& group, const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / kAtlasFolder, ec)) {
        const std::string file = entry.path().filename().string();
        if (groupOfPage(std::string(kAtlasFolder) + "/" + file) == group) fs::remove(entry.path(), ec);
    }
}

// Repeats the image's outermost pixels kAtlasPadding px outwards, corners included.
void extrude(RgbaImage& page, int x, int y, int w, int h) {
    const std::size_t stride = static_cast<std::size_t>(page.width) * 4;
    unsigned char* p = page.pixels.data();
    auto at = [&](int px, int py) {
        return p + static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px) * 4;
    };
    for (int row = y; row < y + h; ++row) {
        for (int d = 1; d <= kAtlasPadding; ++d) {
            std::memcpy(at(x - d, row), at(x, row), 4);
            std::memcpy(at(x + w - 1 + d, row), at(x + w - 1, row), 4);
        }
    }
    const std::size_t span = static_cast<std::size_t>(w + 2 * kAtlasPadding) * 4;
    for (int d = 1; d <= kAtlasPadding; ++d) {
        std::memcpy(at(x - kAtlasPadding, y - d), at(x - kAtlasPadding, y), span);
        std::memcpy(at(x - kAtlasPadding, y + h - 1 + d), at(x - kAtlasPadding, y + h - 1), span);
    }
}

bool everyPixelOpaque(const RgbaImage& page, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        const unsigned char* p = page.pixels.data() + (static_cast<std::size_t>(row) * page.width + x) * 4;
        for (int i = 0; i < w; ++i)
            if (p[i * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace

GroupPages writeGroupPages(const AtlasGroup& group, const fs::path& folder) {
    GroupPages result;
    removePagesOf(group.name, folder);
    std::vector<Bytes> files;
    std::vector<PackItem> items;
    for (const auto& name : group.images) {
        files.push_back(readFile((folder / name).string()));
        PackItem item{name, 0, 0};
        if (!pngSize(files.back(), item.width, item.height)) {
            result.problem = "atlas group " + group.name + ": cannot read " + name;
            return result;
        }
        items.push_back(item);
    }
    const std::vector<PackedPage> pages = packAtlas(items);
    if (pages.empty() && !items.empty()) {
        result.problem = "atlas group " + group.name + ": an image does not fit a page";
        return result;
    }
    std::string lines;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const PackedPage& packed = pages[n];
        const std::string path = atlasPagePath(group.name, n + 1);
        RgbaImage page{packed.width, packed.height,
                       Bytes(static_cast<std::size_t>(packed.width) * packed.height * 4, 0)};
        std::string imageLines;
        for (const PackSpot& spot : packed.spots) {
            const PackItem& item = items[spot.item];
            unsigned char* corner = page.pixels.data() + (static_cast<std::size_t>(spot.y) * page.width + spot.x) * 4;
            int w = 0, h = 0;
            if (!decodeTo(files[spot.item], corner, page.width * 4, w, h) || w != item.width || h != item.height) {
                result.problem = "atlas group " + group.name + ": cannot decode " + item.name;
                removePagesOf(group.name, folder);
                return result;
            }
            extrude(page, spot.x, spot.y, w, h);
            imageLines += "image\t" + item.name + "\t" + path + "\t" + std::to_string(spot.x) + "\t" +
                          std::to_string(spot.y) + "\t" + std::to_string(w) + "\t" + std::to_string(h) + "\t" +
                          std::to_string(files[spot.item].size()) + "\t" + crcText(files[spot.item]) + "\t" +
                          (everyPixelOpaque(page, spot.x, spot.y, w, h) ? "1" : "0") + "\n";
        }
        const Bytes png = encodePng(page);
        if (png.empty() || !writeFile((folder / path).string(), png)) {
            result.problem = "could not write " + (folder / path).string();
            removePagesOf(group.name, folder);
            return result;
        }
        lines += "page\t" + path + "\t" + std::to_string(page.width) + "\t" + std::to_string(page.height) + "\t" +
                 crcText(png) + "\n" + imageLines;
    }
    result.indexLines = std::move(lines);
    return result;
}

std::map<std::string, std::string> readIndexBlocks(const fs::path& indexFile) {
    std::map<std::string, std::string> blocks;
    std::ifstream in(indexFile, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line + "\n" != kAtlasIndexHeader) return blocks;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        std::string page;
        if (fields[0] == "page" && fields.size() >= 2) page = fields[1];
        if (fields[0] == "image" && fields.size() >= 3) page = fields[2];
        const std::string group = groupOfPage(page);
        if (!group.empty()) blocks[group] += line + "\n";
    }
    return blocks;
}

std::string crcText(const Bytes& bytes) {
    const auto crc = static_cast<unsigned long>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
    char text[9];
    std::snprintf(text, sizeof text, "%08lx", crc);
    return text;
}

std::string finishIndex(const std::string& groupLines) {
    const std::string body = kAtlasIndexHeader + groupLines;
    return body + "end\t" + crcText(Bytes(body.begin(), body.end())) + "\n";
}

}  // namespace assetgen
