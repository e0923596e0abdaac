// Texture cache and PNG loading: decode once, placeholders for missing or damaged files, refused paths,
// colour-type expansion and dropping unused textures.
#include <gtest/gtest.h>
#include <png.h>
#include <sched.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/log.h"
#include "engine/particles.h"
#include "engine/texture.h"
#include "engine/texture_decoder.h"

using namespace gw;
namespace fs = std::filesystem;

namespace {

// Runs the texture cache and the PNG reader against real files in a temporary folder. The fixture
// builds that folder, points a cache at it and collects the warnings logged; each fixture test
// then writes or damages images, asks for them by name and checks pixels, open counts and
// warnings. A bad file still yields a texture, so failures show as a placeholder plus a warning.
// Pixels are decoded on first use or ahead on worker threads, which is why several checks depend
// on when pixels() is called. The last tests hand bytes straight to the PNG functions without a
// cache.
std::vector<uint8_t> solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
    return px;
}

// Writes a PNG of any colour type with libpng's full API, for the expansion cases pngWriteFile cannot make.
struct RawPng {
    int colorType;
    int bitDepth;
    std::vector<uint8_t> row;  // one row, as stored in the file
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;
};

// The image is always one row high, and the row goes to libpng as it stands, so packed bits and
// big-endian 16-bit samples must already be in file form. Returns false if the file cannot be
// opened or libpng reports an error.
bool writeRawPng(const std::string& path, const RawPng& image, int width) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error in the calls below by jumping back here, so this must be set before
    // them. The branch then releases the structs and the file, which the normal path would do at
    // its end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, 1, image.bitDepth, image.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette and its alpha have to be stored before png_write_info, which writes them out
    // ahead of the image data. The alpha list belongs to the palette entries in order, so {128, 0}
    // makes entry 0 half transparent and entry 1 invisible.
    if (!image.palette.empty()) png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
    if (!image.paletteAlpha.empty())
        png_set_tRNS(png, info, image.paletteAlpha.data(), static_cast<int>(image.paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    png_write_row(png, image.row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

// Each test gets a new fixture and so a new cache, with its counters and its list of warnings
// starting empty.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's files; the
        // removal clears what an earlier run with the same id may have left.
        root_ = fs::path(::testing::TempDir()) / ("gw-textures-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // The asset folder sits one level below root_, so a test can put a file outside the search
        // path that is still cleaned up with the rest.
        dir_ = root_ / "assets";
        fs::create_directories(dir_ / "sub");
        // The folder is created first because pointing a cache at a missing one logs a warning of
        // its own.
        cache_.setSearchPath(dir_.string());
        // The sink is shared by the whole program and this one captures the fixture, so the
        // previous sink is kept and must be put back before the fixture goes away.
        oldSink_ = setLogSink([this](LogLevel level, const std::string&, const std::string& line) {
            if (level == LogLevel::Warning) warnings_.push_back(line);
        });
    }
    void TearDown() override {
        setLogSink(oldSink_);
        fs::remove_all(root_);
    }
    void write(const fs::path& p, const std::vector<uint8_t>& rgba, int w, int h) {
        // A failed assertion here returns from this helper only; the test is marked as failed but
        // carries on after the call.
        ASSERT_TRUE(pngWriteFile(p.string(), rgba, w, h)) << p;
    }
    // Warnings are "<what>: <name>".
    int warningsAbout(const std::string& name) const {
        int n = 0;
        // The ": " is part of the match, so a longer name with the same ending is not counted:
        // asking for "Missing.png" does not match "missing asset: Nope Missing.png". Each matching
        // line adds one.
        for (auto& w : warnings_) n += w.size() > name.size() && w.ends_with(": " + name);
        return n;
    }

    fs::path root_, dir_;
    TextureCache cache_;
    LogSink oldSink_;
    std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(TextureCacheTest, OpensAndDecodesEachFileOnceAndKeepsStraightAlpha) {
    // Half-transparent colour must come back exactly: premultiplying would darken it.
    std::vector<uint8_t> px = {200, 100, 50, 128, 0, 0, 0, 0, 10, 20, 30, 255, 255, 255, 255, 1};
    write(dir_ / "Step 1 Bowl.png", px, 2, 2);

    TexturePtr a = cache_.get("Step 1 Bowl.png");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isPlaceholder());
    EXPECT_EQ(a->width(), 2);
    EXPECT_EQ(a->height(), 2);
    EXPECT_FALSE(a->isDecoded()) << "the size comes from the header; pixels wait until drawn";
    EXPECT_EQ(cache_.bytesDecoded(), 0u);

    // The same pointer and an open count still at 1 show that the second request was answered from
    // the cache.
    EXPECT_EQ(cache_.get("Step 1 Bowl.png"), a);
    EXPECT_EQ(cache_.filesOpened(), 1);
    EXPECT_EQ(a->pixels(), px);
    // Equal addresses mean that a second call returns the stored buffer instead of decoding into a
    // new one.
    EXPECT_EQ(&a->pixels(), &a->pixels());
    // Four pixels of four bytes each, counted once however often pixels() was called.
    EXPECT_EQ(cache_.bytesDecoded(), 16u);

    cache_.removeAll();
    EXPECT_EQ(cache_.count(), 0u);
    TexturePtr b = cache_.get("Step 1 Bowl.png");
    // The old texture is still held by a, so its address cannot be reused and the comparison
    // really tells two objects apart.
    EXPECT_NE(b, a);
    EXPECT_EQ(cache_.filesOpened(), 2);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(TextureCacheTest, MissingOrDamagedFilesGiveALoggedOncePlaceholder) {
    { std::ofstream(dir_ / "garbage.png") << "this is not a png at all, just text long enough"; }
    // A good header followed by damaged image data: the size is known, the pixels are not.
    write(dir_ / "truncated.png", solid(40, 30, 1, 2, 3, 255), 40, 30);
    // The signature takes 8 bytes and the IHDR chunk 25, so 50 bytes keep the whole header and
    // only 17 bytes of what follows.
    fs::resize_file(dir_ / "truncated.png", 50);

    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"Nope Missing.png", 64, 64}, {"garbage.png", 64, 64}, {"truncated.png", 40, 30}, {"sub", 64, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TexturePtr t = cache_.get(c.name);
        ASSERT_TRUE(t);
        // Pixels are asked for before isPlaceholder() because the truncated file only turns into a
        // placeholder once decoding fails.
        const auto& px = t->pixels();
        EXPECT_TRUE(t->isPlaceholder());
        EXPECT_EQ(t->width(), c.w);
        EXPECT_EQ(t->height(), c.h);
        ASSERT_EQ(px.size(), size_t(c.w) * c.h * 4);
        // Magenta next to white: the checker is plainly visible.
        EXPECT_EQ((std::vector<uint8_t>(px.begin(), px.begin() + 4)), (std::vector<uint8_t>{255, 0, 255, 255}));
        // Pixel 8 of the top row, bytes 32 to 35, while the check above reads pixel 0.
        EXPECT_EQ((std::vector<uint8_t>(px.begin() + 8 * 4, px.begin() + 9 * 4)),
                  (std::vector<uint8_t>{255, 255, 255, 255}));
        // Asks again with the texture possibly cached, then after a purge with a fresh decode. The
        // counts of 1 below therefore require the record of what was already warned about to
        // outlive removeAll().
        cache_.get(c.name);
        cache_.removeAll();
        cache_.get(c.name)->pixels();
    }
    EXPECT_EQ(warningsAbout("Nope Missing.png"), 1);
    EXPECT_NE(std::find(warnings_.begin(), warnings_.end(), "missing asset: Nope Missing.png"), warnings_.end());
    EXPECT_EQ(warningsAbout("garbage.png"), 1);
    EXPECT_EQ(warningsAbout("sub"), 1);
    // Damaged data is only found when decoding; it is the same file after a purge, so it is told once.
    EXPECT_EQ(warningsAbout("truncated.png"), 1);
    // An empty name gives null, unlike the bad names above, so callers must be ready for it.
    EXPECT_EQ(cache_.get(""), nullptr);
}

// The file's first 33 bytes with the IHDR's width, height or CRC rewritten.
std::vector<uint8_t> withHeader(std::vector<uint8_t> png, uint32_t w, uint32_t h, bool fixCrc) {
    auto put = [&](size_t at, uint32_t v) {
        // PNG stores numbers with the high byte first: 0x4004 becomes 00 00 40 04.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // Width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type, hence
    // offset 16; height is at 20 and the CRC at 29.
    put(16, w);
    put(20, h);
    // The CRC covers the chunk's type and its 13 data bytes, 17 in all from offset 12, but not the
    // length. It has to be computed after the new size is in place.
    if (fixCrc) put(29, static_cast<uint32_t>(crc32(0L, png.data() + 12, 17)));
    return png;
}

TEST_F(TextureCacheTest, HeadersThatClaimTooMuchOrAreDamagedGiveTheSmallPlaceholder) {
    write(dir_ / "good.png", solid(4, 3, 9, 9, 9, 255), 4, 3);
    std::vector<uint8_t> good;
    ASSERT_TRUE(readFileBytes((dir_ / "good.png").string(), good));
    std::vector<uint8_t> flippedCrc = good;
    // Bytes 29 to 32 hold the CRC, so the size stays correct and only the checksum disagrees.
    flippedCrc[30] ^= 0x40;
    std::vector<uint8_t> longIhdr = good;
    // Byte 11 is the low byte of the length, which is 13 in a valid header.
    longIhdr[11] = 14;  // the IHDR's length field
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The first three have a matching CRC, so only the claimed size can get them refused; two of
    // them lie one past the side limit. 0x4004 is the good width of 4 with a single bit flipped,
    // under the old CRC.
    const Case cases[] = {
        {"claims 16384 x 16384.png", withHeader(good, 16384, 16384, true)},
        {"claims one pixel too wide.png", withHeader(good, kMaxImageSide + 1, 3, true)},
        {"claims one pixel too tall.png", withHeader(good, 4, kMaxImageSide + 1, true)},
        {"damaged size bytes.png", withHeader(good, 0x4004, 3, false)},
        {"damaged crc.png", flippedCrc},
        {"wrong ihdr length.png", longIhdr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the cache opens it.
        std::ofstream(dir_ / c.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        TexturePtr t = cache_.get(c.name);
        EXPECT_TRUE(t->isPlaceholder());
        // The placeholder is 64 by 64 and not the claimed size, unlike the one for a file whose
        // header is good but whose data is damaged.
        ASSERT_EQ(t->width(), 64);
        ASSERT_EQ(t->height(), 64);
        EXPECT_EQ(t->pixels().size(), 64u * 64 * 4);
        EXPECT_EQ(warningsAbout(c.name), 1);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        EXPECT_FALSE(pngDecode(c.bytes, rgba, w, h)) << "embedded images go through the same check";
    }
    // The file all the cases were made from still loads, so the refusals come from the edited
    // headers.
    EXPECT_FALSE(cache_.get("good.png")->isPlaceholder());
}

// The limit is set by a free function and not on the cache, so it outlasts this test; the calls at
// the end leave it at kMaxImageSide for the tests that follow.
TEST_F(TextureCacheTest, TheRenderersTextureLimitLowersTheSideLimit) {
    write(dir_ / "wide.png", solid(300, 1, 1, 2, 3, 255), 300, 1);
    limitImageSide(256);
    EXPECT_EQ(maxImageSide(), 256);
    EXPECT_TRUE(cache_.get("wide.png")->isPlaceholder());
    // Purged so that the next request judges the file afresh under the new limit instead of
    // finding the earlier texture.
    cache_.removeAll();
    limitImageSide(1 << 20);  // a renderer holding more than we ever accept
    EXPECT_EQ(maxImageSide(), kMaxImageSide);
    EXPECT_FALSE(cache_.get("wide.png")->isPlaceholder());
    // Zero does not lower the limit to nothing; the full side limit stays.
    limitImageSide(0);
    EXPECT_EQ(maxImageSide(), kMaxImageSide);
}

TEST_F(TextureCacheTest, AMissingAssetFolderIsToldOnceWithWhereItLooked) {
    // A separate cache is used, but its warnings still reach the fixture's list because the log
    // sink is shared.
    TextureCache cache;
    cache.setSearchPath((root_ / "nowhere").string());
    EXPECT_TRUE(cache.searchPathMissing());
    // Four requests, one name twice, must add no warnings of their own: the missing folder
    // accounts for them all.
    for (const char* name : {"a.png", "b.png", "c.png", "a.png"}) EXPECT_TRUE(cache.get(name)->isPlaceholder());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("asset folder is missing"), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find((root_ / "nowhere").string()), std::string::npos) << warnings_[0];

    // A relative folder is named as the absolute path it stands for.
    warnings_.clear();
    // The warning comes from setting the path itself, before any texture is asked for.
    cache.setSearchPath("gw-no-such-relative-folder");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find((fs::current_path() / "gw-no-such-relative-folder").string()), std::string::npos)
        << warnings_[0];
}

TEST_F(TextureCacheTest, RefusesNamesThatLeaveTheAssetFolder) {
    // A real image lies at the refused place, so a placeholder here cannot be explained by a
    // missing file. The widths 3, 5 and 6 tell which file was loaded.
    write(root_ / "secret.png", solid(3, 3, 9, 9, 9, 255), 3, 3);
    write(dir_ / "sub" / "inner.png", solid(5, 4, 9, 9, 9, 255), 5, 4);
    write(dir_ / "two..dots.png", solid(6, 2, 9, 9, 9, 255), 6, 2);
    const std::string absolute = (root_ / "secret.png").string();

    // The second name enters an existing folder before climbing out, so checking only how a name
    // begins would let it through.
    for (const std::string& name :
         {std::string("../secret.png"), std::string("sub/../../secret.png"), std::string(".."), absolute}) {
        SCOPED_TRACE(name);
        TexturePtr t = cache_.get(name);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isPlaceholder());
        EXPECT_EQ(warningsAbout(name), 1);
    }
    EXPECT_EQ(cache_.filesOpened(), 0) << "a refused name must not even be opened";

    // Dots inside a name and plain sub-folders are ordinary names.
    EXPECT_EQ(cache_.get("sub/inner.png")->width(), 5);
    EXPECT_EQ(cache_.get("two..dots.png")->width(), 6);
    EXPECT_FALSE(cache_.get("two..dots.png")->isPlaceholder());
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds) {
    write(dir_ / "held.png", solid(2, 2, 1, 1, 1, 255), 2, 2);
    write(dir_ / "dropped.png", solid(2, 2, 2, 2, 2, 255), 2, 2);
    TexturePtr held = cache_.get("held.png");
    // The returned pointer is discarded, which leaves the cache as the only holder.
    cache_.get("dropped.png");
    EXPECT_EQ(cache_.count(), 2u);

    // The cache's own reference must not count as use, otherwise nothing would ever be dropped.
    cache_.removeUnused();
    EXPECT_EQ(cache_.count(), 1u);
    EXPECT_EQ(cache_.get("held.png"), held);
    EXPECT_EQ(cache_.filesOpened(), 2);
    cache_.get("dropped.png");
    EXPECT_EQ(cache_.filesOpened(), 3) << "the dropped texture is loaded again";
}

TEST_F(TextureCacheTest, EmbeddedPngBytesAreCachedByKey) {
    write(dir_ / "dot.png", solid(3, 2, 10, 20, 30, 40), 3, 2);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readFileBytes((dir_ / "dot.png").string(), bytes));

    TexturePtr t = cache_.fromPngBytes("fx.plist#texture", bytes);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->pixels(), solid(3, 2, 10, 20, 30, 40));
    // Empty bytes still give the first texture: a known key is answered without looking at the
    // data.
    EXPECT_EQ(cache_.fromPngBytes("fx.plist#texture", {}), t);

    TexturePtr bad = cache_.fromPngBytes("broken.plist#texture", {1, 2, 3});
    EXPECT_TRUE(bad->isPlaceholder());
    EXPECT_EQ(warningsAbout("broken.plist#texture"), 1);
}

// Decoding ahead on worker threads gives exactly what decoding on first use gives, damaged files
// included; the renderer takes the finished ones to upload.
TEST_F(TextureCacheTest, DecodingAheadGivesTheSamePixelsAndPlaceholders) {
    write(dir_ / "a.png", solid(30, 20, 1, 2, 3, 255), 30, 20);
    write(dir_ / "b.png", solid(7, 9, 200, 100, 50, 128), 7, 9);
    write(dir_ / "damaged.png", solid(40, 30, 1, 2, 3, 255), 40, 30);
    fs::resize_file(dir_ / "damaged.png", 50);
    std::vector<uint8_t> embedded;
    ASSERT_TRUE(readFileBytes((dir_ / "b.png").string(), embedded));

    // Switched on before the requests, so that all four textures below are decoded by the workers.
    cache_.setDecodeAhead(true);
    TexturePtr a = cache_.get("a.png"), b = cache_.get("b.png"), bad = cache_.get("damaged.png");
    TexturePtr fx = cache_.fromPngBytes("fx.plist#texture", embedded);
    std::vector<TexturePtr> taken;
    // Bounds a hang: the workers finish in well under a second.
    for (int i = 0; i < 2000 && taken.size() < 4; ++i) {
        // Takes what is finished without waiting for the rest; the short sleep below gives the
        // workers time between rounds.
        for (auto& t : cache_.takeDecodedAhead(10)) taken.push_back(t);
        if (taken.size() < 4) usleep(1000);
    }
    EXPECT_EQ(taken.size(), 4u);
    // A failed decode counts as finished too, so the damaged image is handed out like the others.
    for (const auto& t : taken) EXPECT_TRUE(t->decodeFinished()) << t->name();
    EXPECT_TRUE(cache_.takeDecodedAhead(10).empty()) << "each texture is handed out once";

    EXPECT_EQ(a->pixels(), solid(30, 20, 1, 2, 3, 255));
    EXPECT_TRUE(a->isOpaque());
    EXPECT_EQ(b->pixels(), solid(7, 9, 200, 100, 50, 128));
    EXPECT_FALSE(b->isOpaque());
    EXPECT_EQ(fx->pixels(), b->pixels());
    EXPECT_TRUE(warnings_.empty()) << "damaged data is reported when its pixels are taken";
    // Taking the pixels is what brings out the placeholder and the warning, so this must come
    // before the two checks below. It keeps the header's size, 40 x 30 x 4 = 4800 bytes.
    EXPECT_EQ(bad->pixels().size(), size_t(40) * 30 * 4);
    EXPECT_TRUE(bad->isPlaceholder());
    EXPECT_EQ(warningsAbout("damaged.png"), 1);
}

// A scene about to be built can name its images ahead: they are opened and decoded then, and the
// scene's own get() finds them. Without decoding ahead (logic-only runs) nothing is opened early.
TEST_F(TextureCacheTest, PrefetchOpensAndDecodesAheadOnlyWhileDecodingAhead) {
    write(dir_ / "a.png", solid(5, 4, 1, 2, 3, 255), 5, 4);
    write(dir_ / "b.png", solid(6, 3, 9, 8, 7, 255), 6, 3);
    const std::vector<std::string> names{"a.png", "b.png"};

    cache_.prefetch(names);
    EXPECT_EQ(cache_.filesOpened(), 0);
    EXPECT_EQ(cache_.count(), 0u);

    cache_.setDecodeAhead(true);
    cache_.prefetch(names);
    EXPECT_EQ(cache_.filesOpened(), 2);
    std::vector<TexturePtr> taken;
    // Bounds a hang: the workers finish in well under a second.
    for (int i = 0; i < 2000 && taken.size() < 2; ++i) {
        for (auto& t : cache_.takeDecodedAhead(10)) taken.push_back(t);
        if (taken.size() < 2) usleep(1000);
    }
    ASSERT_EQ(taken.size(), 2u) << "prefetched images are decoded ahead and handed to the renderer";
    // Handed over as each finishes: the workers may finish them in either order.
    std::sort(taken.begin(), taken.end(),
              [](const TexturePtr& x, const TexturePtr& y) { return x->name() < y->name(); });
    EXPECT_EQ(cache_.get("a.png"), taken[0]);
    EXPECT_EQ(cache_.get("b.png"), taken[1]);
    EXPECT_EQ(cache_.filesOpened(), 2) << "the scene's own get() opens nothing again";
    EXPECT_EQ(taken[1]->pixels(), solid(6, 3, 9, 8, 7, 255));
}

// Once the backend holds its copy the decoded pixels may go; asked again, they come back the same.
// Pixels nothing could decode again (set in code, placeholders) stay.
TEST_F(TextureCacheTest, DroppedPixelsComeBackTheSameAndUndecodableOnesStay) {
    const std::vector<uint8_t> px = solid(3, 2, 10, 20, 30, 40);
    write(dir_ / "file.png", px, 3, 2);
    std::vector<uint8_t> embedded;
    ASSERT_TRUE(readFileBytes((dir_ / "file.png").string(), embedded));
    auto inCode = std::make_shared<Texture>("in code", 3, 2);
    inCode->setPixels(px);

    struct Case {
        const char* what;
        TexturePtr texture;
        // Whether dropPixels() is expected to release the pixels, which needs a source they can be
        // decoded from again.
        bool letsGo;
    };
    const Case cases[] = {
        {"file", cache_.get("file.png"), true},
        {"embedded", cache_.fromPngBytes("fx.plist#texture", embedded), true},
        {"set in code", inCode, false},
        {"placeholder", cache_.get("Nope Missing.png"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy and not a reference, because dropPixels() may release the buffer it would refer
        // to.
        const std::vector<uint8_t> before = c.texture->pixels();
        c.texture->dropPixels();
        EXPECT_EQ(c.texture->isDecoded(), !c.letsGo);
        // For the dropped ones this call decodes again; for the others it returns what was kept.
        EXPECT_EQ(c.texture->pixels(), before);
    }
}

TEST_F(TextureCacheTest, AThreadWaitingOnABusyWorkerDecodesQueuedImagesMeanwhile) {
    // Noise hardly compresses: each large decode takes tens of milliseconds, a small one microseconds.
    constexpr int kSide = 1400;
    std::vector<uint8_t> noise(static_cast<size_t>(kSide) * kSide * 4);
    uint32_t seed = 12345;
    for (uint8_t& b : noise) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    write(dir_ / "noise.png", noise, kSide, kSide);
    write(dir_ / "small.png", solid(4, 4, 9, 8, 7, 255), 4, 4);
    std::vector<uint8_t> large, small;
    ASSERT_TRUE(readFileBytes((dir_ / "noise.png").string(), large));
    ASSERT_TRUE(readFileBytes((dir_ / "small.png").string(), small));

    TextureDecoder& decoder = TextureDecoder::instance();
    // Pinned to two processors the decoder starts one worker (it follows this thread's affinity), so
    // no other worker can empty the queue while the one that is busy decodes.
    cpu_set_t before, two;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    CPU_ZERO(&two);
    for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < 2; ++cpu)
        if (CPU_ISSET(cpu, &before)) CPU_SET(cpu, &two), ++n;
    if (decoder.workerCount() == 0) sched_setaffinity(0, sizeof two, &two);
    std::vector<std::shared_ptr<DecodeJob>> busy{decoder.submit({}, large)};
    sched_setaffinity(0, sizeof before, &before);
    while (busy.size() < decoder.workerCount()) busy.push_back(decoder.submit({}, large));
    // Every worker has started on a large one: none is free for what comes next.
    for (int i = 0; i < 5000 && decoder.queuedCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(decoder.queuedCount(), 0u);
    // A few milliseconds of small ones, far less than a large one.
    std::vector<std::shared_ptr<DecodeJob>> queued;
    for (int i = 0; i < 200; ++i) queued.push_back(decoder.submit({}, small));

    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool opaque = false;
    EXPECT_TRUE(busy[0]->take(rgba, w, h, opaque));
    EXPECT_EQ(w, kSide);
    int done = 0;
    for (auto& job : queued) done += job->done();
    EXPECT_EQ(done, 200) << "the waiting thread sat idle while images were queued";
    for (auto& job : busy) EXPECT_TRUE(job->take(rgba, w, h, opaque));
    for (auto& job : queued) EXPECT_TRUE(job->take(rgba, w, h, opaque));
}

TEST(Png, ReadsTheSizeFromTheHeaderAlone) {
    auto path = fs::path(::testing::TempDir()) / ("gw-size-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(pngWriteFile(path.string(), solid(300, 7, 0, 0, 0, 0), 300, 7));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readFileBytes(path.string(), bytes));
    fs::remove(path);

    int w = 0, h = 0;
    // 33 bytes are the signature and the complete IHDR chunk with its CRC, and no image data at
    // all.
    std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 33);
    ASSERT_TRUE(pngReadSize(head, w, h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 7);
    // Byte 1 belongs to the fixed PNG signature, so the file is no longer recognised although its
    // size fields are untouched.
    head[1] = 'X';
    EXPECT_FALSE(pngReadSize(head, w, h));
    EXPECT_FALSE(pngReadSize({head.begin(), head.begin() + 20}, w, h));
}

TEST(Png, ExpandsEveryColourTypeToStraightRgba8) {
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 0, 255}};
    struct Case {
        const char* what;
        RawPng png;
        int width;
        std::vector<uint8_t> expected;
    };
    // Rows are given as stored in the file. In the 1-bit case 0x40 is 01000000, read from the high
    // bit: pixel 0 is entry 0, red, and pixel 1 is entry 1, blue. Where no alpha is given, 255 is
    // expected.
    const Case cases[] = {
        {"palette", {PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, palette, {}}, 2, {255, 0, 0, 255, 0, 0, 255, 255}},
        {"palette with alpha",
         {PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, palette, {128, 0}},
         2,
         {255, 0, 0, 128, 0, 0, 255, 0}},
        {"1-bit palette", {PNG_COLOR_TYPE_PALETTE, 1, {0x40}, palette, {}}, 2, {255, 0, 0, 255, 0, 0, 255, 255}},
        {"grey", {PNG_COLOR_TYPE_GRAY, 8, {0, 77}, {}, {}}, 2, {0, 0, 0, 255, 77, 77, 77, 255}},
        {"grey and alpha", {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 50}, {}, {}}, 1, {200, 200, 200, 50}},
        // 16-bit art is sRGB like 8-bit art: 0x8080 is 128, not a linear value brightened to ~188.
        {"16-bit rgb", {PNG_COLOR_TYPE_RGB, 16, {0xff, 0xff, 0x80, 0x80, 0x00, 0x00}, {}, {}}, 1, {255, 128, 0, 255}},
        {"16-bit rgba",
         {PNG_COLOR_TYPE_RGB_ALPHA, 16, {0x80, 0x80, 0x40, 0x40, 0, 0, 0xff, 0xff}, {}, {}},
         1,
         {128, 64, 0, 255}},
    };
    // One path serves all cases, since each write replaces the previous file.
    auto path = fs::path(::testing::TempDir()) / ("gw-expand-" + std::to_string(::getpid()) + ".png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeRawPng(path.string(), c.png, c.width));
        std::vector<uint8_t> bytes, rgba;
        ASSERT_TRUE(readFileBytes(path.string(), bytes));
        int w = 0, h = 0;
        ASSERT_TRUE(pngDecode(bytes, rgba, w, h));
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, 1);
        EXPECT_EQ(rgba, c.expected);
    }
    fs::remove(path);
}

namespace {

uint32_t bigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void appendChunk(std::vector<uint8_t>& png, const char* type, const std::string& data, uint32_t claimedLength) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(claimedLength >> shift));
    std::string typed = std::string(type, 4) + data;
    png.insert(png.end(), typed.begin(), typed.end());
    const auto crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size())));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(crc >> shift));
}

// The signature and a valid IHDR of a 1 x 1 RGBA image.
std::vector<uint8_t> pngStart() {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    appendChunk(png, "IHDR", std::string("\0\0\0\1\0\0\0\1\x08\x06\0\0\0", 13), 13);
    return png;
}

}  // namespace

// A chunk whose length field claims 2^30 - 1 bytes in a file of a few dozen: libpng must not allocate
// what it claims. Each is refused or drawn while libpng holds a few MiB at most (counted by the
// decoder's own allocator, which every libpng allocation goes through, zlib's included).
TEST(Png, ChunksClaimingAGigabyteTakeAFewMiBAtMost) {
    constexpr size_t kFewMiB = size_t(4) << 20;
    for (const char* kind : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "iCCP"}) {
        SCOPED_TRACE(kind);
        std::vector<uint8_t> png = pngStart();
        appendChunk(png, kind, "key\0abc", (uint32_t(1) << 30) - 1);
        appendChunk(png, "IEND", "", 0);
        ASSERT_LT(png.size(), 80u);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        size_t peak = 0;
        if (pngDecode(png, rgba, w, h, &peak)) {
            EXPECT_EQ(rgba.size(), 4u);
        }
        EXPECT_GT(peak, 0u) << "the decoder's allocator counted libpng's own memory";
        EXPECT_LT(peak, kFewMiB);
    }
}

// The chunks the game never reads are skipped: a valid image that carries them draws as without them.
TEST(Png, AnImageWithTextAndProfileChunksDrawsAsWithout) {
    auto path = fs::path(::testing::TempDir()) / ("gw-chunks-" + std::to_string(::getpid()) + ".png");
    const std::vector<uint8_t> px = solid(3, 2, 10, 20, 30, 40);
    ASSERT_TRUE(pngWriteFile(path.string(), px, 3, 2));
    std::vector<uint8_t> plain;
    ASSERT_TRUE(readFileBytes(path.string(), plain));
    fs::remove(path);
    std::vector<uint8_t> png(plain.begin(), plain.begin() + 33), rgba;  // signature and IHDR
    appendChunk(png, "tEXt", std::string("Title\0Bowl", 10), 10);
    appendChunk(png, "zTXt", std::string("Note\0\0\x78\x9c\x03\0\0\0\0\1", 14), 14);  // deflate of nothing
    appendChunk(png, "pHYs", std::string("\0\0\x0b\x13\0\0\x0b\x13\1", 9), 9);
    png.insert(png.end(), plain.begin() + 33, plain.end());
    int w = 0, h = 0;
    ASSERT_TRUE(pngDecode(png, rgba, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(rgba, px);
}

// Every image the asset generator made, loose, packed into a page or embedded in a particle file,
// decodes to the pixels libpng's own simplified reader gives (the decoder the game used before its
// limits), and holds no chunk above the decoder's chunk limit.
TEST(GeneratedImages, DecodeToTheSamePixelsAsLibpngsSimplifiedReader) {
    if (!fs::is_directory(GW_ASSET_DIR)) GTEST_SKIP() << "no generated assets in " << GW_ASSET_DIR;
    int images = 0, embedded = 0;
    uint32_t largestChunk = 0;
    auto compare = [&](const std::vector<uint8_t>& bytes) {
        for (size_t at = 8; at + 8 <= bytes.size(); at += 12 + size_t(bigEndian(&bytes[at])))
            largestChunk = std::max(largestChunk, bigEndian(&bytes[at]));
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
        image.format = PNG_FORMAT_RGBA;
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        std::vector<uint8_t> reference(PNG_IMAGE_SIZE(image)), rgba;
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, reference.data(), 0, nullptr));
        int w = 0, h = 0;
        ASSERT_TRUE(pngDecode(bytes, rgba, w, h));
        EXPECT_EQ(w, int(image.width));
        EXPECT_EQ(h, int(image.height));
        EXPECT_TRUE(rgba == reference) << "other pixels";
        ++images;
    };
    for (const auto& entry : fs::recursive_directory_iterator(GW_ASSET_DIR)) {
        SCOPED_TRACE(entry.path().string());
        std::vector<uint8_t> bytes;
        if (entry.path().extension() == ".png") {
            ASSERT_TRUE(readFileBytes(entry.path().string(), bytes));
            compare(bytes);
        } else if (entry.path().extension() == ".plist") {
            ASSERT_TRUE(readFileBytes(entry.path().string(), bytes));
            ParticleConfig config;
            ASSERT_TRUE(parseParticlePlist(std::string(bytes.begin(), bytes.end()), config));
            if (config.texturePng.empty()) continue;
            compare(config.texturePng);
            ++embedded;
        }
    }
    EXPECT_GT(images, 700);
    EXPECT_GT(embedded, 0);
    EXPECT_LT(largestChunk, kMaxPngChunkBytes / 16) << "the limit leaves room above our largest chunk";
}
