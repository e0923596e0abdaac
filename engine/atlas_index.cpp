// Parsing the atlas index the asset generator writes next to its pages.
#include "engine/atlas_index.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace gw {

namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

template <typename Int>
bool number(std::string_view s, Int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Exactly 8 lowercase hex digits, as the asset generator writes a CRC-32.
bool crcField(std::string_view s, uint32_t& out) {
    if (s.size() != 8 || s.find_first_not_of("0123456789abcdef") != std::string_view::npos) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && end == s.data() + s.size();
}

uint32_t crcAfter(uint32_t crc, std::string_view bytes) {
    return uint32_t(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

}  // namespace

void AtlasIndex::clear() {
    images_.clear();
    pages_.clear();
}

bool AtlasIndex::parse(const std::string& text, std::string& why) {
    clear();
    auto fail = [&](int lineNumber, const char* what) {
        why = "line " + std::to_string(lineNumber) + ": " + what;
        clear();
        return false;
    };
    std::string_view rest(text);
    int lineNumber = 0;
    bool versioned = false, ended = false;
    // CRC-32 of the lines so far with '\n' ends, as written (a copy given '\r\n' ends still matches).
    uint32_t linesCrc = crcAfter(0, {});
    auto count = [&linesCrc](std::string_view line) { linesCrc = crcAfter(crcAfter(linesCrc, line), "\n"); };
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!versioned) {
            if (line != "glitter-atlas\t2") return fail(lineNumber, "not a version 2 atlas index");
            versioned = true;
            count(line);
            continue;
        }
        if (line.empty() || line.front() == '#') {
            count(line);
            continue;
        }
        if (ended) return fail(lineNumber, "a record after the end line");
        std::vector<std::string_view> f = splitTabs(line);
        if (f[0] == "end") {
            uint32_t crc = 0;
            if (f.size() != 2 || !crcField(f[1], crc)) return fail(lineNumber, "malformed end line");
            if (crc != linesCrc) return fail(lineNumber, "changed since it was written");
            ended = true;
        } else if (f[0] == "page") {
            AtlasPage page;
            if (f.size() != 5 || f[1].empty() || !number(f[2], page.width) || !number(f[3], page.height) ||
                page.width <= 0 || page.height <= 0 || !crcField(f[4], page.fileCrc))
                return fail(lineNumber, "malformed page");
            if (!pages_.emplace(std::string(f[1]), page).second) return fail(lineNumber, "page listed twice");
        } else if (f[0] == "image") {
            AtlasImage image;
            int opaque = 0;
            if (f.size() != 10 || f[1].empty() || !number(f[3], image.x) || !number(f[4], image.y) ||
                !number(f[5], image.width) || !number(f[6], image.height) || !number(f[7], image.fileBytes) ||
                !crcField(f[8], image.fileCrc) || !number(f[9], opaque) || (opaque != 0 && opaque != 1))
                return fail(lineNumber, "malformed image");
            image.page = std::string(f[2]);
            image.opaque = opaque == 1;
            auto page = pages_.find(image.page);
            if (page == pages_.end()) return fail(lineNumber, "image on a page not listed before it");
            const AtlasPage& p = page->second;
            if (image.x < 0 || image.y < 0 || image.width <= 0 || image.height <= 0 ||
                image.width > p.width - image.x || image.height > p.height - image.y || image.fileBytes <= 0)
                return fail(lineNumber, "image outside its page");
            if (!images_.emplace(std::string(f[1]), std::move(image)).second)
                return fail(lineNumber, "image listed twice");
        } else {
            return fail(lineNumber, "unknown record");
        }
        count(line);
    }
    if (!versioned) return fail(1, "empty index");
    if (!ended) return fail(lineNumber, "no end line: cut short");
    return true;
}

const AtlasImage* AtlasIndex::find(const std::string& name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second;
}

const AtlasPage* AtlasIndex::page(const std::string& file) const {
    auto it = pages_.find(file);
    return it == pages_.end() ? nullptr : &it->second;
}

std::vector<std::string> AtlasIndex::pagesOf(const std::string& group) const {
    const std::string prefix = "atlas/" + group + "-", suffix = ".png";
    std::vector<std::pair<int, std::string>> found;
    for (const auto& [file, size] : pages_) {
        if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) || !file.ends_with(suffix))
            continue;
        int n = 0;
        if (number(std::string_view(file).substr(prefix.size(), file.size() - prefix.size() - suffix.size()), n))
            found.emplace_back(n, file);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& [n, file] : found) files.push_back(std::move(file));
    return files;
}

std::vector<std::string> AtlasIndex::imagesOf(const std::string& group) const {
    const std::vector<std::string> pages = pagesOf(group);
    std::vector<std::string> names;
    for (const auto& [name, image] : images_)
        if (std::find(pages.begin(), pages.end(), image.page) != pages.end()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace gw
