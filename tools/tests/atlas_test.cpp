// The atlas pages and their index: the generated folder read as the engine reads it, the packer on
// small fixtures, the group table's checks, and partial runs with --only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "atlas.h"
#include "codec.h"
#include "generator.h"
#include "process.h"
#include "recipes.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

const fs::path kOut = GW_ASSET_OUT;

struct IndexPage {
    std::string path;
    int width = 0, height = 0;
    std::string crc;
};

struct IndexImage {
    std::string name, page;
    int x = 0, y = 0, width = 0, height = 0;
    long long bytes = 0;
    std::string crc;
    int opaque = -1;
};

struct Index {
    std::vector<IndexPage> pages;
    std::vector<IndexImage> images;
};

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

bool isCrcText(const std::string& s) {
    return s.size() == 8 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Reads the index strictly: every fault found goes to `faults`.
Index readIndex(const std::string& text, std::vector<std::string>& faults) {
    Index index;
    if (text.rfind("glitter-atlas\t2\n", 0) != 0) faults.push_back("first line is not the version line");
    if (text.find('\r') != std::string::npos) faults.push_back("carriage return in the index");
    if (text.empty() || text.back() != '\n') faults.push_back("last line does not end with a line feed");
    const std::size_t endLine = text.rfind("\nend\t");
    if (endLine == std::string::npos || text.find('\n', endLine + 1) != text.size() - 1)
        faults.push_back("the last line is not the end line");
    else if (text.substr(endLine + 5, 8) != crcText(Bytes(text.begin(), text.begin() + long(endLine) + 1)))
        faults.push_back("the end line's CRC-32 is not the one of the lines before it");
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    std::set<std::string> declared;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#') continue;
        const auto f = splitTabs(line);
        if (f[0] == "page" && f.size() == 5 && isCrcText(f[4])) {
            if (!declared.insert(f[1]).second) faults.push_back("page declared twice: " + f[1]);
            index.pages.push_back({f[1], std::stoi(f[2]), std::stoi(f[3]), f[4]});
        } else if (f[0] == "image" && f.size() == 10 && isCrcText(f[8])) {
            if (!declared.count(f[2])) faults.push_back(f[1] + " is on a page not declared before it");
            index.images.push_back({f[1], f[2], std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6]),
                                    std::stoll(f[7]), f[8], std::stoi(f[9])});
        } else if (f[0] != "end" || f.size() != 2) {
            faults.push_back("malformed line: " + line);
        }
    }
    return index;
}

std::string readText(const fs::path& p) {
    const Bytes b = readFile(p.string());
    return std::string(b.begin(), b.end());
}

Recipes loadOrFail(const fs::path& folder = GW_RECIPE_DIR) {
    Recipes r;
    std::string error;
    EXPECT_TRUE(loadRecipes(folder, r, error)) << error;
    return r;
}

Index generatedIndex() {
    std::vector<std::string> faults;
    Index index = readIndex(readText(kOut / "atlas" / "pages.tsv"), faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    return index;
}

struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
};

Box paddedBox(const IndexImage& i) {
    return {i.x - kAtlasPadding, i.y - kAtlasPadding, i.x + i.width + kAtlasPadding, i.y + i.height + kAtlasPadding};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RgbaImage decodeFile(const fs::path& p) {
    RgbaImage image;
    EXPECT_TRUE(decodePng(readFile(p.string()), image)) << p;
    return image;
}

const unsigned char* pixel(const RgbaImage& image, int x, int y) {
    return image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
}

bool samePixel(const unsigned char* a, const unsigned char* b) { return std::equal(a, a + 4, b); }

fs::path freshFolder(const std::string& tag) {
    const fs::path p = fs::temp_directory_path() / ("assetgen-atlas-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

}  // namespace

// ---- the generated index ----

TEST(AtlasIndex, IsWellFormedWithEveryImageInsideItsPageAndPaddedBoxesApart) {
    std::vector<std::string> faults;
    const Index index = readIndex(readText(kOut / "atlas" / "pages.tsv"), faults);
    for (const auto& f : faults) ADD_FAILURE() << f;
    ASSERT_FALSE(index.pages.empty());

    std::map<std::string, IndexPage> pages;
    for (const auto& p : index.pages) {
        EXPECT_EQ(p.path.rfind("atlas/", 0), 0u) << p.path;
        EXPECT_GT(p.width, 0) << p.path;
        EXPECT_GT(p.height, 0) << p.path;
        EXPECT_LE(p.width, kAtlasPageMaxSide) << p.path;
        EXPECT_LE(p.height, kAtlasPageMaxSide) << p.path;
        pages[p.path] = p;
    }
    std::map<std::string, std::vector<Box>> boxes;
    for (const auto& i : index.images) {
        const IndexPage& page = pages[i.page];
        const Box box = paddedBox(i);
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= page.width && box.bottom <= page.height)
            << i.name << " with its padding leaves " << i.page;
        for (const Box& other : boxes[i.page]) EXPECT_FALSE(overlap(box, other)) << i.name << " overlaps on " << i.page;
        boxes[i.page].push_back(box);
        EXPECT_TRUE(i.opaque == 0 || i.opaque == 1) << i.name;
    }
}

TEST(AtlasIndex, ListsEveryTableImageOnceWithItsLooseFilesSizeAndBytes) {
    const Recipes recipes = loadOrFail();
    std::multiset<std::string> listed;
    const Index index = generatedIndex();
    for (const auto& p : index.pages) EXPECT_EQ(p.crc, crcText(readFile((kOut / p.path).string()))) << p.path;
    for (const auto& i : index.images) {
        listed.insert(i.name);
        const fs::path loose = kOut / i.name;
        ASSERT_TRUE(fs::exists(loose)) << i.name;
        EXPECT_EQ(i.bytes, static_cast<long long>(fs::file_size(loose))) << i.name;
        EXPECT_EQ(i.crc, crcText(readFile(loose.string()))) << i.name;
        const RgbaImage image = decodeFile(loose);
        EXPECT_EQ(i.width, image.width) << i.name;
        EXPECT_EQ(i.height, image.height) << i.name;
    }
    std::multiset<std::string> table;
    for (const auto& row : recipes.atlas) table.insert(row.name);
    EXPECT_EQ(listed, table);
}

TEST(AtlasIndex, TheFolderHoldsTheIndexAndTheDeclaredPagesOnly) {
    std::set<std::string> expected = {"atlas/pages.tsv"};
    for (const auto& p : generatedIndex().pages) expected.insert(p.path);
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(kOut / "atlas")) found.insert("atlas/" + e.path().filename().string());
    EXPECT_EQ(found, expected);
}

TEST(AtlasIndex, EachGroupHasItsOwnNumberedPages) {
    // A group's images share its pages and no page mixes groups; pages count 1, 2, ...
    const Recipes recipes = loadOrFail();
    std::map<std::string, std::string> groupOf;
    for (const auto& row : recipes.atlas) groupOf[row.name] = row.group;
    std::map<std::string, std::set<std::string>> pagesOfGroup;
    for (const auto& i : generatedIndex().images) pagesOfGroup[groupOf[i.name]].insert(i.page);
    for (const auto& [group, pages] : pagesOfGroup) {
        std::set<std::string> numbered;
        for (std::size_t n = 1; n <= pages.size(); ++n) numbered.insert(atlasPagePath(group, n));
        EXPECT_EQ(pages, numbered) << group;
    }
}

TEST(AtlasTable, HoldsOnlyListedImagesThatFitAPage) {
    // Packed are images of the asset list that fit a page with their padding; the backdrops and the
    // dialogs' pictures (which the host draws) never are.
    Recipes recipes = loadOrFail();
    std::map<std::string, const ImageRecipe*> images;
    for (const auto& r : recipes.images) images[r.name] = &r;
    std::set<std::string> fitting, tooLarge;
    for (const auto& row : readTsv(fs::path(GW_RECIPE_DIR) / "assets.tsv")) {
        const ImageRecipe* r = images.count(row[0]) ? images[row[0]] : nullptr;
        const int side = kAtlasPageMaxSide - 2 * kAtlasPadding;
        if (r) (r->width <= side && r->height <= side ? fitting : tooLarge).insert(row[0]);
    }
    ASSERT_FALSE(tooLarge.empty());
    ASSERT_FALSE(recipes.atlas.empty());
    for (const auto& row : recipes.atlas) EXPECT_TRUE(fitting.count(row.name)) << row.name;
}

// ---- the pages' pixels ----

TEST(AtlasPages, HoldEachLooseImageExactlyInsideARingOfItsEdgeAndNothingElse) {
    const Index index = generatedIndex();
    for (const auto& p : index.pages) {
        const RgbaImage page = decodeFile(kOut / p.path);
        ASSERT_EQ(page.width, p.width) << p.path;
        ASSERT_EQ(page.height, p.height) << p.path;
        std::vector<bool> covered(static_cast<std::size_t>(page.width) * page.height, false);
        for (const auto& i : index.images) {
            if (i.page != p.path) continue;
            const RgbaImage loose = decodeFile(kOut / i.name);
            ASSERT_EQ(loose.width, i.width) << i.name;
            ASSERT_EQ(loose.height, i.height) << i.name;
            bool opaque = true;
            int wrong = 0, wrongRing = 0;
            const Box box = paddedBox(i);
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    covered[static_cast<std::size_t>(y) * page.width + x] = true;
                    // Inside: the image's own pixel; in the ring: the nearest edge pixel.
                    const int lx = std::clamp(x - i.x, 0, i.width - 1), ly = std::clamp(y - i.y, 0, i.height - 1);
                    const bool inside = lx == x - i.x && ly == y - i.y;
                    const bool same = samePixel(pixel(page, x, y), pixel(loose, lx, ly));
                    if (inside && !same) ++wrong;
                    if (!inside && !same) ++wrongRing;
                    if (inside && pixel(loose, lx, ly)[3] != 255) opaque = false;
                }
            }
            EXPECT_EQ(wrong, 0) << i.name << ": pixels differ from the loose file";
            EXPECT_EQ(wrongRing, 0) << i.name << ": padding is not its extruded edge";
            EXPECT_EQ(i.opaque, opaque ? 1 : 0) << i.name;
        }
        int stray = 0;
        static const unsigned char clear[4] = {0, 0, 0, 0};
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                if (!covered[static_cast<std::size_t>(y) * page.width + x] && !samePixel(pixel(page, x, y), clear))
                    ++stray;
        EXPECT_EQ(stray, 0) << p.path << ": pixels outside every padded box are not transparent";
    }
}

// ---- the packer ----

namespace {

struct PackCase {
    const char* what;
    std::vector<PackItem> items;
    std::vector<std::pair<int, int>> pageSizes;  // expected width and height of each page
};

std::vector<PackItem> squares(int count, int side) {
    std::vector<PackItem> items;
    for (int i = 0; i < count; ++i) items.push_back({"sq" + std::to_string(100 + i), side, side});
    return items;
}

}  // namespace

TEST(AtlasPacking, PagesAreAsSmallAsThePackingAllowsAndSplitWhenFull) {
    const int full = kAtlasPageMaxSide - 2 * kAtlasPadding;
    const PackCase cases[] = {
        {"one image: its padded box", {{"a", 30, 20}}, {{34, 24}}},
        {"two of a size: the first width of the least area", {{"a", 50, 50}, {"b", 50, 50}}, {{54, 108}}},
        {"four squares: the squarer of two equal areas", squares(4, 100), {{208, 208}}},
        {"tall and short side by side", {{"tall", 10, 200}, {"s1", 96, 96}, {"s2", 96, 96}}, {{114, 204}}},
        {"an image of a full page's size", {{"big", full, full}}, {{kAtlasPageMaxSide, kAtlasPageMaxSide}}},
        {"two full-page images: two pages",
         {{"a", full, full}, {"b", full, 100}},
         {{kAtlasPageMaxSide, kAtlasPageMaxSide}, {kAtlasPageMaxSide, 104}}},
        {"five quarters: a full page and one more",
         squares(5, kAtlasPageMaxSide / 2 - 2 * kAtlasPadding),
         {{kAtlasPageMaxSide, kAtlasPageMaxSide}, {kAtlasPageMaxSide / 2, kAtlasPageMaxSide / 2}}},
    };
    for (const auto& c : cases) {
        const std::vector<PackedPage> pages = packAtlas(c.items);
        std::vector<std::pair<int, int>> sizes;
        std::size_t placed = 0;
        for (const auto& p : pages) {
            sizes.emplace_back(p.width, p.height);
            placed += p.spots.size();
        }
        EXPECT_EQ(sizes, c.pageSizes) << c.what;
        EXPECT_EQ(placed, c.items.size()) << c.what;
    }
}

TEST(AtlasPacking, PlacesEveryItemOnceWithPaddedBoxesApartInsideThePage) {
    // Mixed sizes, enough for two pages.
    std::vector<PackItem> items;
    for (int i = 0; i < 150; ++i) items.push_back({"i" + std::to_string(i), 40 + (i * 37) % 300, 30 + (i * 53) % 260});
    const std::vector<PackedPage> pages = packAtlas(items);
    ASSERT_GE(pages.size(), 2u);
    std::multiset<std::size_t> seen;
    for (const auto& page : pages) {
        EXPECT_LE(page.width, kAtlasPageMaxSide);
        EXPECT_LE(page.height, kAtlasPageMaxSide);
        std::vector<Box> boxes;
        for (const auto& s : page.spots) {
            seen.insert(s.item);
            const PackItem& it = items[s.item];
            const Box box{s.x - kAtlasPadding, s.y - kAtlasPadding, s.x + it.width + kAtlasPadding,
                          s.y + it.height + kAtlasPadding};
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= page.width && box.bottom <= page.height)
                << it.name;
            for (const Box& other : boxes) EXPECT_FALSE(overlap(box, other)) << it.name;
            boxes.push_back(box);
        }
    }
    std::multiset<std::size_t> all;
    for (std::size_t i = 0; i < items.size(); ++i) all.insert(i);
    EXPECT_EQ(seen, all);
}

TEST(AtlasPacking, TheLayoutDoesNotDependOnTheItemsOrder) {
    std::vector<PackItem> items;
    for (int i = 0; i < 30; ++i) items.push_back({"i" + std::to_string(i), 20 + (i % 4) * 10, 20 + (i % 3) * 10});
    std::vector<PackItem> reversed(items.rbegin(), items.rend());
    auto where = [](const std::vector<PackItem>& list) {
        std::map<std::string, std::tuple<std::size_t, int, int>> spots;
        const auto pages = packAtlas(list);
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const auto& s : pages[p].spots) spots[list[s.item].name] = {p, s.x, s.y};
        return spots;
    };
    EXPECT_EQ(where(items), where(reversed));
}

TEST(AtlasPacking, AnItemLargerThanAPageGivesNoPages) {
    const int tooLarge = kAtlasPageMaxSide - 2 * kAtlasPadding + 1;
    EXPECT_TRUE(packAtlas({{"wide", tooLarge, 10}}).empty());
    EXPECT_TRUE(packAtlas({{"ok", 10, 10}, {"tall", 10, tooLarge}}).empty());
}

// ---- the group table ----

namespace {

// A copy of the recipe folder whose atlas.tsv is the header plus `rows`.
fs::path recipesWithTable(const std::string& tag, const std::string& rows) {
    const fs::path folder = freshFolder(tag);
    for (const auto& e : fs::directory_iterator(GW_RECIPE_DIR))
        if (e.path().extension() == ".tsv") fs::copy_file(e.path(), folder / e.path().filename());
    fs::remove(folder / "atlas.tsv");
    writeFile((folder / "atlas.tsv").string(), "# test table\nname\tgroup\n" + rows);
    return folder;
}

}  // namespace

TEST(AtlasTable, RowsThatCannotBePackedFailTheRunBeforeAnythingIsWritten) {
    struct Case {
        const char* rows;
        const char* problem;
    };
    const Case cases[] = {
        {"NoSuchImage.png\ttitle\n", "NoSuchImage.png is not a listed image"},
        {"Tap Button.mp3\ttitle\n", "Tap Button.mp3 is not a listed image"},
        {"MS_Play.png\ttitle\nMS_Play.png\thud\n", "MS_Play.png is in more than one row"},
        {"MS_Play.png\t../title\n", "group name '../title'"},
        {"MS_Play.png\t\n", "group name ''"},
    };
    for (const auto& c : cases) {
        const fs::path recipes = recipesWithTable("table", c.rows);
        const fs::path out = recipes / "out";
        GenerateOptions options;
        options.recipes = recipes;
        options.output = out;
        const std::vector<std::string> problems = generate(options);
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.problem), std::string::npos) << c.rows << " gave: " << all;
        EXPECT_FALSE(fs::exists(out / "MS_Play.png")) << c.rows;
        fs::remove_all(recipes);
    }
}

TEST(AtlasTable, AnImageTooLargeForAPageIsRefused) {
    Recipes recipes = loadOrFail();
    recipes.atlas = {{"MS_Play.png", "title"}, {"MS_BG.png", "title"}};
    for (auto& r : recipes.images)
        if (r.name == "MS_BG.png") r.width = kAtlasPageMaxSide;
    std::vector<std::string> problems;
    const auto groups = atlasGroups(recipes, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("MS_BG.png is too large"), std::string::npos) << problems[0];
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].images, std::vector<std::string>{"MS_Play.png"});
}

// ---- partial runs ----

namespace {

std::map<std::string, Bytes> folderBytes(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = readFile(e.path().string());
    return files;
}

std::vector<std::string> imagesOfGroup(const std::string& group) {
    std::vector<std::string> names;
    for (const auto& row : loadOrFail().atlas)
        if (row.group == group) names.push_back(row.name);
    return names;
}

}  // namespace

TEST(AtlasOnly, RebuildsTheNamedImagesGroupAsAFullRunDoes) {
    // The group with the most pages: one redrawn image repacks them all, drops a stale extra page,
    // repairs a spoilt page, and keeps the other groups' pages and index lines as they are.
    const Recipes recipes = loadOrFail();
    std::map<std::string, std::string> groupOf;
    for (const auto& row : recipes.atlas) groupOf[row.name] = row.group;
    std::map<std::string, std::set<std::string>> pagesOfGroup;
    for (const auto& i : generatedIndex().images) pagesOfGroup[groupOf[i.name]].insert(i.page);
    std::string group;
    for (const auto& [g, pages] : pagesOfGroup)
        if (group.empty() || pages.size() > pagesOfGroup[group].size()) group = g;
    const std::size_t pageCount = pagesOfGroup[group].size();
    const auto names = imagesOfGroup(group);
    ASSERT_GT(names.size(), 1u);
    const fs::path out = freshFolder("only");
    fs::copy(kOut / "atlas", out / "atlas");
    for (const auto& n : names) fs::copy_file(kOut / n, out / n);
    writeFile((out / atlasPagePath(group, 1)).string(), std::string("spoilt"));
    writeFile((out / atlasPagePath(group, pageCount + 1)).string(), std::string("stale"));
    fs::remove(out / names[0]);

    ASSERT_EQ(runProgram({GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", out.string(), "--only", names[0]}), 0);
    const auto rebuilt = folderBytes(out / "atlas"), full = folderBytes(kOut / "atlas");
    EXPECT_EQ(rebuilt.size(), full.size());
    for (const auto& [file, bytes] : full) {
        ASSERT_TRUE(rebuilt.count(file)) << file;
        EXPECT_TRUE(rebuilt.at(file) == bytes) << file << " differs from the full run's";
    }
    fs::remove_all(out);
}

TEST(AtlasOnly, WithoutAPackedImageTheAtlasIsLeftAlone) {
    const fs::path out = freshFolder("unpacked");
    fs::create_directories(out / "atlas");
    writeFile((out / "atlas" / "pages.tsv").string(), std::string("an older index\n"));
    ASSERT_EQ(runProgram({GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", out.string(), "--only", "MS_BG.png"}), 0);
    EXPECT_EQ(readText(out / "atlas" / "pages.tsv"), "an older index\n");
    EXPECT_EQ(folderBytes(out / "atlas").size(), 1u);

    const fs::path bare = freshFolder("bare");
    ASSERT_EQ(runProgram({GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", bare.string(), "--only", "MS_BG.png"}), 0);
    EXPECT_FALSE(fs::exists(bare / "atlas"));
    fs::remove_all(out);
    fs::remove_all(bare);
}

TEST(AtlasOnly, AGroupWithImagesMissingFromTheFolderFailsAndGetsNoPages) {
    const auto names = imagesOfGroup("splash");
    ASSERT_EQ(names.size(), 2u);
    const fs::path out = freshFolder("missing");
    EXPECT_NE(runProgram({GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", out.string(), "--only", names[0]}), 0);
    EXPECT_TRUE(fs::exists(out / names[0]));
    EXPECT_FALSE(fs::exists(out / atlasPagePath("splash", 1)));
    std::vector<std::string> faults;
    const Index index = readIndex(readText(out / "atlas" / "pages.tsv"), faults);
    EXPECT_TRUE(faults.empty());
    EXPECT_TRUE(index.pages.empty());
    fs::remove_all(out);
}
