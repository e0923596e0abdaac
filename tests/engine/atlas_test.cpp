// Atlas pages: the index the asset generator writes, and the texture cache drawing packed images from
// their page only while the loose file is still the one packed.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/atlas_index.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "tests/engine/special_files.h"

using namespace gw;
using namespace gw::testing;
namespace fs = std::filesystem;

namespace {

// The end line the asset generator writes: the CRC-32 of everything before it.
std::string sealed(const std::string& body) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08lx", crc32(0L, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    return body + "end\t" + crc + "\n";
}

const std::string kGoodIndex = sealed(
    "glitter-atlas\t2\n"
    "# a comment\n"
    "page\tatlas/kit-1.png\t64\t32\t0badf00d\n"
    "image\tStep 1 Bowl.png\tatlas/kit-1.png\t2\t2\t10\t8\t120\t00c0ffee\t1\n"
    "image\tspoon.png\tatlas/kit-1.png\t16\t2\t48\t30\t99\tdeadbeef\t0\n");

TEST(AtlasIndex, ReadsPagesAndImages) {
    AtlasIndex index;
    std::string why;
    ASSERT_TRUE(index.parse(kGoodIndex, why)) << why;
    const AtlasImage* bowl = index.find("Step 1 Bowl.png");
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->page, "atlas/kit-1.png");
    EXPECT_EQ(bowl->x, 2);
    EXPECT_EQ(bowl->width, 10);
    EXPECT_EQ(bowl->height, 8);
    EXPECT_EQ(bowl->fileBytes, 120);
    EXPECT_EQ(bowl->fileCrc, 0x00c0ffeeu);
    EXPECT_TRUE(bowl->opaque);
    EXPECT_FALSE(index.find("spoon.png")->opaque);
    ASSERT_NE(index.page("atlas/kit-1.png"), nullptr);
    EXPECT_EQ(index.page("atlas/kit-1.png")->width, 64);
    EXPECT_EQ(index.page("atlas/kit-1.png")->fileCrc, 0x0badf00du);
    EXPECT_EQ(index.find("atlas/kit-1.png"), nullptr);
    EXPECT_EQ(index.find("missing.png"), nullptr);

    EXPECT_EQ(index.pagesOf("kit"), std::vector<std::string>{"atlas/kit-1.png"});
    EXPECT_EQ(index.imagesOf("kit"), (std::vector<std::string>{"Step 1 Bowl.png", "spoon.png"}));
    EXPECT_TRUE(index.pagesOf("ki").empty()) << "a group is a whole name";
    EXPECT_TRUE(index.imagesOf("kit-1").empty());

    std::string crlf = kGoodIndex;
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
    EXPECT_TRUE(index.parse(crlf, why)) << "Windows line ends: " << why;
    EXPECT_NE(index.find("spoon.png"), nullptr);
}

// Anything damaged throws the whole index away: a half-read atlas would draw wrong pixels. So does an
// index changed after it was written (moved rectangles draw crops of the wrong art) or cut short.
TEST(AtlasIndex, DamagedIndexesAreRefusedWhole) {
    const std::string page = "glitter-atlas\t2\npage\tp.png\t64\t32\t0123abcd\n";
    const std::string a = "image\ta.png\tp.png\t";
    std::string moved = kGoodIndex;
    moved.replace(moved.find("\t2\t2\t10\t"), 8, "\t4\t3\t10\t");  // the bowl, still inside its page
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"version 1", sealed("glitter-atlas\t1\npage\tp.png\t64\t32\n")},
        {"another version", sealed("glitter-atlas\t3\npage\tp.png\t64\t32\t0123abcd\n")},
        {"no version line", sealed("page\tp.png\t64\t32\t0123abcd\n")},
        {"image before its page", sealed("glitter-atlas\t2\n" + a + "0\t0\t4\t4\t10\t89abcdef\t0\n" + page.substr(16))},
        {"past the right edge", sealed(page + a + "60\t0\t5\t4\t10\t89abcdef\t0\n")},
        {"past the bottom", sealed(page + a + "0\t30\t4\t3\t10\t89abcdef\t0\n")},
        {"negative corner", sealed(page + a + "-1\t0\t4\t4\t10\t89abcdef\t0\n")},
        {"zero size", sealed(page + a + "0\t0\t0\t4\t10\t89abcdef\t0\n")},
        {"not a number", sealed(page + a + "0\t0\t4x\t4\t10\t89abcdef\t0\n")},
        {"missing field", sealed(page + a + "0\t0\t4\t4\t10\t0\n")},
        {"opaque neither 0 nor 1", sealed(page + a + "0\t0\t4\t4\t10\t89abcdef\t2\n")},
        {"no file size", sealed(page + a + "0\t0\t4\t4\t0\t89abcdef\t0\n")},
        {"file CRC not 8 hex digits", sealed(page + a + "0\t0\t4\t4\t10\t89abcdeg\t0\n")},
        {"file CRC in capitals", sealed(page + a + "0\t0\t4\t4\t10\t89ABCDEF\t0\n")},
        {"image twice", sealed(page + a + "0\t0\t4\t4\t10\t89abcdef\t0\n" + a + "8\t0\t4\t4\t10\t89abcdef\t0\n")},
        {"page twice", sealed(page + "page\tp.png\t64\t32\t0123abcd\n")},
        {"page without size", sealed("glitter-atlas\t2\npage\tp.png\t64\t0123abcd\n")},
        {"page without CRC", sealed("glitter-atlas\t2\npage\tp.png\t64\t32\n")},
        {"unknown record", sealed(page + "sprite\ta.png\n")},
        {"no end line: cut short", page + a + "0\t0\t4\t4\t10\t89abcdef\t0\n"},
        {"a rectangle moved after writing", moved},
        {"a record after the end line",
         kGoodIndex + a.substr(0, a.size() - 6) + "atlas/kit-1.png\t0\t0\t4\t4\t10\t89abcdef\t0\n"},
        {"malformed end line", page + "end\t0123\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtlasIndex index;
        std::string why;
        ASSERT_TRUE(index.parse(kGoodIndex, why));
        EXPECT_FALSE(index.parse(c.text, why));
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(index.empty());
        EXPECT_EQ(index.find("Step 1 Bowl.png"), nullptr) << "nothing of an earlier parse stays";
        EXPECT_EQ(index.find("a.png"), nullptr);
    }
}

std::vector<uint8_t> pattern(int w, int h, uint8_t seed, bool opaque) {
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(), {uint8_t(seed + x * 20), uint8_t(seed + y * 30), uint8_t(seed ^ (x * y)),
                                 uint8_t(opaque ? 255 : 40 + x + y)});
    return px;
}

// A file's CRC-32 as the index gives it.
std::string fileCrc(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08lx",
                  crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
    return crc;
}

struct Packed {
    std::string name;
    int x, y, w, h;
    bool opaque;
    uint8_t seed;
};

// A folder with loose images, one page holding them and its index, as the asset generator writes it.
class AtlasCacheTest : public ::testing::Test {
public:
    static constexpr int kPageW = 40, kPageH = 24;
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("gw-atlas-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "atlas");
        std::vector<uint8_t> page(size_t(kPageW) * kPageH * 4, 0);
        std::string images;
        for (const Packed& p : images_) {
            std::vector<uint8_t> px = pattern(p.w, p.h, p.seed, p.opaque);
            ASSERT_TRUE(pngWriteFile((dir_ / p.name).string(), px, p.w, p.h));
            for (int y = 0; y < p.h; ++y)
                std::copy_n(&px[size_t(y) * p.w * 4], p.w * 4, &page[(size_t(p.y + y) * kPageW + p.x) * 4]);
            images += "image\t" + p.name + "\tatlas/kit-1.png\t" + std::to_string(p.x) + "\t" + std::to_string(p.y) +
                      "\t" + std::to_string(p.w) + "\t" + std::to_string(p.h) + "\t" +
                      std::to_string(fs::file_size(dir_ / p.name)) + "\t" + fileCrc(dir_ / p.name) + "\t" +
                      (p.opaque ? "1" : "0") + "\n";
        }
        ASSERT_TRUE(pngWriteFile((dir_ / "atlas/kit-1.png").string(), page, kPageW, kPageH));
        writeIndex(sealed("glitter-atlas\t2\npage\tatlas/kit-1.png\t" + std::to_string(kPageW) + "\t" +
                          std::to_string(kPageH) + "\t" + fileCrc(dir_ / "atlas/kit-1.png") + "\n" + images));
        oldSink_ = setLogSink([this](LogLevel level, const std::string&, const std::string& line) {
            if (level == LogLevel::Warning) warnings_.push_back(line);
        });
    }
    void TearDown() override {
        setLogSink(oldSink_);
        fs::remove_all(dir_);
    }
    void writeIndex(const std::string& text) { std::ofstream(dir_ / "atlas/pages.tsv", std::ios::binary) << text; }
    void useFolder() { cache_.setSearchPath(dir_.string()); }

    const std::vector<Packed> images_ = {{"Step 1 Bowl.png", 2, 2, 10, 8, true, 10},
                                         {"spoon.png", 16, 2, 20, 20, false, 90}};
    fs::path dir_;
    TextureCache cache_;
    LogSink oldSink_;
    std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(AtlasCacheTest, PackedImagesAreRectanglesOfOnePageWithTheLooseFilesPixels) {
    useFolder();
    TexturePtr bowl = cache_.get("Step 1 Bowl.png"), spoon = cache_.get("spoon.png");
    ASSERT_NE(bowl->page(), nullptr);
    EXPECT_EQ(bowl->page(), spoon->page()) << "one page, so one texture on the GPU";
    EXPECT_EQ(bowl->page()->name(), "atlas/kit-1.png");
    EXPECT_EQ(bowl->width(), 10) << "the image's own size: it is the sprite's hit box";
    EXPECT_EQ(bowl->height(), 8);
    EXPECT_EQ(spoon->pageX(), 16);
    EXPECT_EQ(spoon->pageY(), 2);
    EXPECT_TRUE(bowl->isOpaque()) << "known from the index, before anything is decoded";
    EXPECT_FALSE(spoon->isOpaque());
    EXPECT_EQ(cache_.bytesDecoded(), 0u);
    EXPECT_EQ(bowl->pixels(), pattern(10, 8, 10, true));
    EXPECT_EQ(spoon->pixels(), pattern(20, 20, 90, false));
    EXPECT_FALSE(bowl->isPlaceholder());
    EXPECT_TRUE(warnings_.empty());

    // Held only by its images, the page goes with the last of them.
    spoon.reset();
    cache_.removeUnused();
    EXPECT_EQ(cache_.count(), 2u) << "the bowl and its page stay";
    bowl.reset();
    cache_.removeUnused();
    EXPECT_EQ(cache_.count(), 0u);
}

// The loose file is what counts: the page is only a faster way to draw the same pixels.
TEST_F(AtlasCacheTest, AChangedMissingOrDamagedLooseFileIsTreatedAsWithoutAnAtlas) {
    const std::vector<uint8_t> other = pattern(10, 8, 200, true);
    ASSERT_TRUE(pngWriteFile((dir_ / "spoon.png").string(), pattern(20, 20, 7, false), 20, 20));
    fs::remove(dir_ / "Step 1 Bowl.png");
    useFolder();

    TexturePtr bowl = cache_.get("Step 1 Bowl.png");
    EXPECT_TRUE(bowl->isPlaceholder()) << "a missing file shows the placeholder, packed or not";
    EXPECT_EQ(bowl->page(), nullptr);
    EXPECT_EQ(warnings_.size(), 1u);

    TexturePtr spoon = cache_.get("spoon.png");
    EXPECT_EQ(spoon->page(), nullptr) << "changed since it was packed (another size on disk)";
    EXPECT_EQ(spoon->pixels(), pattern(20, 20, 7, false));
}

// Only the CRC-32 tells a loose file redrawn to the same size in bytes.
TEST_F(AtlasCacheTest, ALooseFileChangedToTheSameSizeIsDrawnFromItself) {
    const fs::path bowl = dir_ / "Step 1 Bowl.png", other = dir_ / "other.png";
    const auto packedBytes = fs::file_size(bowl);
    uint8_t seed = 11;
    for (;; ++seed) {
        ASSERT_NE(seed, 10) << "no other image of the same size in bytes";
        ASSERT_TRUE(pngWriteFile(other.string(), pattern(10, 8, seed, true), 10, 8));
        if (fs::file_size(other) == packedBytes) break;
    }
    fs::rename(other, bowl);
    useFolder();
    TexturePtr tex = cache_.get("Step 1 Bowl.png");
    EXPECT_EQ(tex->page(), nullptr);
    EXPECT_EQ(tex->pixels(), pattern(10, 8, seed, true));
    EXPECT_NE(cache_.get("spoon.png")->page(), nullptr) << "the page still serves the unchanged images";
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(AtlasCacheTest, WithoutAUsablePageOrIndexEveryImageComesFromItsFile) {
    struct Case {
        const char* what;
        std::function<void(AtlasCacheTest&)> spoil;
        int warnings;  // the page's or the index's, once
    };
    const Case cases[] = {
        {"no index", [](AtlasCacheTest& t) { fs::remove(t.dir_ / "atlas/pages.tsv"); }, 0},
        {"damaged index", [](AtlasCacheTest& t) { t.writeIndex(sealed("glitter-atlas\t2\nimage\tspoon.png\n")); }, 1},
        {"page missing", [](AtlasCacheTest& t) { fs::remove(t.dir_ / "atlas/kit-1.png"); }, 1},
        {"page of another size",
         [](AtlasCacheTest& t) {
             ASSERT_TRUE(pngWriteFile((t.dir_ / "atlas/kit-1.png").string(), pattern(8, 8, 1, true), 8, 8));
         },
         1},
        // Another page of the same size (two pages swapped, or one from another generation): only the
        // CRC-32 tells; drawn, it would show crops of other art.
        {"another page of the same size",
         [](AtlasCacheTest& t) {
             ASSERT_TRUE(
                 pngWriteFile((t.dir_ / "atlas/kit-1.png").string(), pattern(kPageW, kPageH, 1, true), kPageW, kPageH));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        warnings_.clear();
        c.spoil(*this);
        TextureCache cache;
        cache.setSearchPath(dir_.string());
        TexturePtr bowl = cache.get("Step 1 Bowl.png"), spoon = cache.get("spoon.png");
        EXPECT_EQ(bowl->page(), nullptr);
        EXPECT_EQ(spoon->page(), nullptr);
        EXPECT_EQ(bowl->pixels(), pattern(10, 8, 10, true));
        EXPECT_EQ(spoon->pixels(), pattern(20, 20, 90, false));
        EXPECT_FALSE(spoon->isPlaceholder());
        EXPECT_EQ(static_cast<int>(warnings_.size()), c.warnings);
    }
}

// An index or a page that is not a regular file is named once and never waited for; the images come
// from their own files.
TEST_F(AtlasCacheTest, AnIndexOrPageThatIsNotARegularFileIsNamedOnceAndNotWaitedFor) {
    for (const char* file : {"atlas/pages.tsv", "atlas/kit-1.png"}) {
        for (SpecialKind kind : kSpecialKinds) {
            SCOPED_TRACE(std::string(file) + " is a " + nameOf(kind));
            TearDown();
            SetUp();
            warnings_.clear();
            fs::remove(dir_ / file);
            std::string why;
            ASSERT_TRUE(makeSpecial(kind, (dir_ / file).string(), why)) << why;
            FifoReleaser releaser(kind == SpecialKind::Fifo ? std::vector<std::string>{(dir_ / file).string()}
                                                            : std::vector<std::string>{});
            TextureCache cache;
            cache.setSearchPath(dir_.string());
            TexturePtr bowl = cache.get("Step 1 Bowl.png"), spoon = cache.get("spoon.png");
            EXPECT_EQ(bowl->page(), nullptr);
            EXPECT_EQ(spoon->page(), nullptr);
            EXPECT_EQ(spoon->pixels(), pattern(20, 20, 90, false));
            ASSERT_EQ(warnings_.size(), 1u);
            EXPECT_NE(warnings_[0].find("not a regular file"), std::string::npos) << warnings_[0];
            EXPECT_NE(warnings_[0].find(file), std::string::npos) << warnings_[0];
        }
    }
}

TEST_F(AtlasCacheTest, DecodingAheadDecodesThePageOnceForAllItsImages) {
    useFolder();
    cache_.setDecodeAhead(true);
    TexturePtr bowl = cache_.get("Step 1 Bowl.png"), spoon = cache_.get("spoon.png");
    std::vector<TexturePtr> taken;
    // Bounds a hang: the workers finish in well under a second.
    for (int i = 0; i < 2000 && taken.empty(); ++i) {
        taken = cache_.takeDecodedAhead(10);
        if (taken.empty()) usleep(1000);
    }
    ASSERT_EQ(taken.size(), 1u) << "the page is what goes to the GPU";
    EXPECT_EQ(taken[0].get(), bowl->page());
    EXPECT_TRUE(spoon->decodeFinished());
    EXPECT_EQ(spoon->pixels(), pattern(20, 20, 90, false));
    EXPECT_TRUE(bowl->page()->isDecoded()) << "the page's decode is kept for the renderer";
    EXPECT_EQ(cache_.bytesDecoded(), size_t(kPageW) * kPageH * 4) << "counted once, as the page";
}

// A scene about to start names its atlas groups: every image on their pages is then in the cache (its
// file's header read, its page decoding), so the scene's build opens nothing. Logic-only runs, which
// never decode ahead, open nothing early.
TEST_F(AtlasCacheTest, PrefetchingAGroupReadsItsImagesAndPageOnlyWhileDecodingAhead) {
    useFolder();
    cache_.prefetchGroups({"kit"});
    EXPECT_EQ(cache_.filesOpened(), 0);
    cache_.setDecodeAhead(true);
    cache_.prefetchGroups({"kit", "no such group"});
    EXPECT_EQ(cache_.filesOpened(), 3) << "two images and their page";
    TexturePtr bowl = cache_.get("Step 1 Bowl.png"), spoon = cache_.get("spoon.png");
    EXPECT_EQ(cache_.filesOpened(), 3);
    EXPECT_EQ(bowl->page(), spoon->page());
    EXPECT_NE(bowl->page(), nullptr);
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(spoon->pixels(), pattern(20, 20, 90, false));
}
