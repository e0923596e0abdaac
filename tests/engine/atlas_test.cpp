// Atlas pages: the index the asset generator writes, and the texture cache drawing packed images from
// their page only while the loose file is still the one packed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/atlas_index.h"
#include "engine/log.h"
#include "engine/texture.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {

const char* kGoodIndex =
    "glitter-atlas\t1\n"
    "# a comment\n"
    "page\tatlas/kit-1.png\t64\t32\n"
    "image\tStep 1 Bowl.png\tatlas/kit-1.png\t2\t2\t10\t8\t120\t1\n"
    "image\tspoon.png\tatlas/kit-1.png\t16\t2\t48\t30\t99\t0\n";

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
    EXPECT_TRUE(bowl->opaque);
    EXPECT_FALSE(index.find("spoon.png")->opaque);
    ASSERT_NE(index.page("atlas/kit-1.png"), nullptr);
    EXPECT_EQ(index.page("atlas/kit-1.png")->width, 64);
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

// Anything damaged throws the whole index away: a half-read atlas would draw wrong pixels.
TEST(AtlasIndex, DamagedIndexesAreRefusedWhole) {
    const std::string page = "glitter-atlas\t1\npage\tp.png\t64\t32\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another version", "glitter-atlas\t2\npage\tp.png\t64\t32\n"},
        {"no version line", "page\tp.png\t64\t32\n"},
        {"image before its page", "glitter-atlas\t1\nimage\ta.png\tp.png\t0\t0\t4\t4\t10\t0\npage\tp.png\t64\t32\n"},
        {"past the right edge", page + "image\ta.png\tp.png\t60\t0\t5\t4\t10\t0\n"},
        {"past the bottom", page + "image\ta.png\tp.png\t0\t30\t4\t3\t10\t0\n"},
        {"negative corner", page + "image\ta.png\tp.png\t-1\t0\t4\t4\t10\t0\n"},
        {"zero size", page + "image\ta.png\tp.png\t0\t0\t0\t4\t10\t0\n"},
        {"not a number", page + "image\ta.png\tp.png\t0\t0\t4x\t4\t10\t0\n"},
        {"missing field", page + "image\ta.png\tp.png\t0\t0\t4\t4\t10\n"},
        {"opaque neither 0 nor 1", page + "image\ta.png\tp.png\t0\t0\t4\t4\t10\t2\n"},
        {"no file size", page + "image\ta.png\tp.png\t0\t0\t4\t4\t0\t0\n"},
        {"image twice", page + "image\ta.png\tp.png\t0\t0\t4\t4\t10\t0\nimage\ta.png\tp.png\t8\t0\t4\t4\t10\t0\n"},
        {"page twice", page + "page\tp.png\t64\t32\n"},
        {"page without size", "glitter-atlas\t1\npage\tp.png\t64\n"},
        {"unknown record", page + "sprite\ta.png\n"},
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
        std::string index =
            "glitter-atlas\t1\npage\tatlas/kit-1.png\t" + std::to_string(kPageW) + "\t" + std::to_string(kPageH) + "\n";
        for (const Packed& p : images_) {
            std::vector<uint8_t> px = pattern(p.w, p.h, p.seed, p.opaque);
            ASSERT_TRUE(pngWriteFile((dir_ / p.name).string(), px, p.w, p.h));
            for (int y = 0; y < p.h; ++y)
                std::copy_n(&px[size_t(y) * p.w * 4], p.w * 4, &page[(size_t(p.y + y) * kPageW + p.x) * 4]);
            index += "image\t" + p.name + "\tatlas/kit-1.png\t" + std::to_string(p.x) + "\t" + std::to_string(p.y) +
                     "\t" + std::to_string(p.w) + "\t" + std::to_string(p.h) + "\t" +
                     std::to_string(fs::file_size(dir_ / p.name)) + "\t" + (p.opaque ? "1" : "0") + "\n";
        }
        ASSERT_TRUE(pngWriteFile((dir_ / "atlas/kit-1.png").string(), page, kPageW, kPageH));
        writeIndex(index);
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

TEST_F(AtlasCacheTest, WithoutAUsablePageOrIndexEveryImageComesFromItsFile) {
    struct Case {
        const char* what;
        std::function<void(AtlasCacheTest&)> spoil;
        int warnings;  // the page's or the index's, once
    };
    const Case cases[] = {
        {"no index", [](AtlasCacheTest& t) { fs::remove(t.dir_ / "atlas/pages.tsv"); }, 0},
        {"damaged index", [](AtlasCacheTest& t) { t.writeIndex("glitter-atlas\t1\nimage\tspoon.png\n"); }, 1},
        {"page missing", [](AtlasCacheTest& t) { fs::remove(t.dir_ / "atlas/kit-1.png"); }, 1},
        {"page of another size",
         [](AtlasCacheTest& t) {
             ASSERT_TRUE(pngWriteFile((t.dir_ / "atlas/kit-1.png").string(), pattern(8, 8, 1, true), 8, 8));
         },
         0},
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
