// Reading asset files whole: what arrives, the size limit, missing files, and plain relative names
// with no asset folder (how the Android app opens the files packed in its APK).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/asset_file.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/texture.h"
#include "tests/engine/special_files.h"

namespace fs = std::filesystem;
using namespace gw;
using namespace gw::testing;

namespace {

class AssetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("gw-asset-files-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
        oldSink_ = setLogSink([this](LogLevel level, const std::string&, const std::string& line) {
            if (level == LogLevel::Warning) warnings_.push_back(line);
        });
    }
    void TearDown() override {
        setLogSink(oldSink_);
        fs::remove_all(dir_);
    }
    // A file of n bytes in a pattern that shows a piece read twice or skipped.
    std::vector<uint8_t> write(const std::string& name, size_t n) {
        std::vector<uint8_t> bytes(n);
        for (size_t i = 0; i < n; ++i) bytes[i] = uint8_t(i * 7 + i / 251);
        std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(n));
        return bytes;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    LogSink oldSink_;
    std::vector<std::string> warnings_;
};

// Runs a test from inside a folder, as the Android app runs inside its APK's assets/.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~WorkingFolder() { fs::current_path(old_); }

private:
    fs::path old_;
};

}  // namespace

TEST_F(AssetFileTest, ReadsTheWholeFileWithinTheLimitAndNothingOnFailure) {
    constexpr size_t kLimit = 300 * 1000;
    struct Case {
        const char* name;
        size_t bytes;  // written first; 0 with exists false: no file at all
        bool exists;
        AssetRead expected;
    } cases[] = {
        {"empty file", 0, true, AssetRead::Ok},
        {"one byte", 1, true, AssetRead::Ok},
        {"several read pieces and a part", 200 * 1000 + 17, true, AssetRead::Ok},
        {"exactly the limit", kLimit, true, AssetRead::Ok},
        {"one byte past the limit", kLimit + 1, true, AssetRead::TooLarge},
        {"no file", 0, false, AssetRead::Missing},
    };
    for (const Case& c : cases) {
        std::string name = std::string(c.name) + ".bin";
        std::vector<uint8_t> written = c.exists ? write(name, c.bytes) : std::vector<uint8_t>{};
        std::vector<uint8_t> out = {1, 2, 3};  // what an earlier read left
        EXPECT_EQ(readAssetFile(path(name), out, kLimit), c.expected) << c.name;
        if (c.expected == AssetRead::Ok) {
            EXPECT_EQ(out, written) << c.name;
        } else {
            EXPECT_TRUE(out.empty()) << c.name;
        }
    }
}

// Whatever is not a regular file is refused at once, never waited for (a FIFO's open would wait for a
// writer for ever) nor read (a device gives bytes without end).
TEST_F(AssetFileTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    std::vector<std::string> fifos;
    for (SpecialKind kind : kSpecialKinds) {
        SCOPED_TRACE(nameOf(kind));
        const std::string file = path(std::string("special ") + nameOf(kind));
        std::string why;
        if (!makeSpecial(kind, file, why)) {
            ADD_FAILURE() << "cannot make it here: " << why;
            continue;
        }
        if (kind == SpecialKind::Fifo) fifos.push_back(file);
    }
    FifoReleaser releaser(fifos);
    for (SpecialKind kind : kSpecialKinds) {
        SCOPED_TRACE(nameOf(kind));
        const std::string file = path(std::string("special ") + nameOf(kind));
        std::vector<uint8_t> out = {1};
        EXPECT_EQ(readAssetFile(file, out), AssetRead::NotAFile);
        EXPECT_TRUE(out.empty());
        out = {1};
        EXPECT_EQ(readAssetHead(file, 33, out), AssetRead::NotAFile);
        EXPECT_TRUE(out.empty());
    }
    EXPECT_STREQ(describe(AssetRead::NotAFile), "not a regular file");
}

// The game's own readers name the file once and go on: an image gives the placeholder, a particle
// file an empty system.
TEST_F(AssetFileTest, ImagesAndParticleFilesThatAreNotRegularFilesAreNamedOnceAndReplaced) {
    std::vector<std::string> fifos;
    std::vector<SpecialKind> made;
    for (SpecialKind kind : kSpecialKinds) {
        std::string why;
        const std::string stem = std::string("special ") + nameOf(kind);
        if (!makeSpecial(kind, path(stem + ".png"), why) || !makeSpecial(kind, path(stem + ".plist"), why)) {
            ADD_FAILURE() << "cannot make it here: " << why;
            continue;
        }
        made.push_back(kind);
        if (kind == SpecialKind::Fifo) fifos = {path(stem + ".png"), path(stem + ".plist")};
    }
    FifoReleaser releaser(fifos);
    TextureCache cache;
    cache.setSearchPath(dir_.string());
    TextureCache::instance().setSearchPath(dir_.string());
    for (SpecialKind kind : made) {
        SCOPED_TRACE(nameOf(kind));
        const std::string stem = std::string("special ") + nameOf(kind);
        warnings_.clear();
        TexturePtr image = cache.get(stem + ".png");
        EXPECT_TRUE(image->isPlaceholder());
        cache.get(stem + ".png");
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_EQ(warnings_[0], "unreadable asset (not a regular file): " + stem + ".png");

        warnings_.clear();
        EXPECT_FALSE(ParticleSystem::create(stem + ".plist")->loaded());
        ParticleSystem::create(stem + ".plist");
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_EQ(warnings_[0], "particle file \"" + stem + ".plist\" cannot be read (not a regular file)");
    }
    TextureCache::instance().setSearchPath("assets");
}

TEST_F(AssetFileTest, TheLimitHoldsForAStreamThatDoesNotTellItsSize) {
    // Linux's /proc files report no size: the limit must count what arrives, not what was announced.
    const std::string stream = "/proc/self/maps";
    std::vector<uint8_t> out;
    ASSERT_EQ(readAssetFile(stream, out), AssetRead::Ok);
    ASSERT_GT(out.size(), 64u);
    EXPECT_EQ(readAssetFile(stream, out, 64), AssetRead::TooLarge);
    EXPECT_TRUE(out.empty());
}

TEST_F(AssetFileTest, TheHeadIsTheStartOfTheFileOrAllOfAShortOne) {
    std::vector<uint8_t> whole = write("file.bin", 100);
    struct Case {
        const char* name;
        const char* file;
        size_t n;
        bool opened;
        size_t expectedBytes;
    } cases[] = {
        {"shorter than the file", "file.bin", 33, true, 33},
        {"as long as the file", "file.bin", 100, true, 100},
        {"longer than the file", "file.bin", 1000, true, 100},
        {"no file", "none.bin", 33, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out = {9};
        EXPECT_EQ(readAssetHead(path(c.file), c.n, out), c.opened ? AssetRead::Ok : AssetRead::Missing) << c.name;
        EXPECT_EQ(out, std::vector<uint8_t>(whole.begin(), whole.begin() + long(c.expectedBytes))) << c.name;
    }
}

TEST_F(AssetFileTest, PlainNamesWithNoAssetFolderAreFoundBesideTheGame) {
    fs::copy_file(fs::path(GW_TEST_DATA) / "particle_dot.png", dir_ / "particle_dot.png");
    fs::copy_file(fs::path(GW_TEST_DATA) / "particle_dot.png", dir_ / "sub" / "dot copy.png");
    fs::copy_file(fs::path(GW_TEST_DATA) / "particle_file_texture.plist", dir_ / "relative sparkle.plist");
    WorkingFolder inside(dir_);
    TextureCache& cache = TextureCache::instance();
    const std::string oldPath = cache.searchPath();
    cache.removeAll();
    cache.setSearchPath("");
    EXPECT_FALSE(cache.searchPathMissing());

    for (const char* name : {"particle_dot.png", "sub/dot copy.png"}) {
        TexturePtr tex = cache.get(name);
        ASSERT_NE(tex, nullptr) << name;
        EXPECT_FALSE(tex->isPlaceholder()) << name;
        tex->pixels();
        EXPECT_FALSE(tex->isPlaceholder()) << name << " decoded";
        EXPECT_EQ(tex->width(), 4) << name;
    }
    auto sparkle = ParticleSystem::create("relative sparkle.plist");
    EXPECT_TRUE(sparkle->loaded());
    // A name missing here is reported as missing, one line per name.
    cache.get("nowhere.png");
    cache.get("nowhere.png");
    EXPECT_EQ(warnings_, std::vector<std::string>{"missing asset: nowhere.png"});

    cache.removeAll();
    cache.setSearchPath(oldPath);
}

TEST_F(AssetFileTest, AnImageLargerThanTheLimitIsShownAsThePlaceholderAtItsSize) {
    // An intact header in front of more bytes than any asset has: the size is believed, the rest is
    // never read in.
    std::vector<uint8_t> rgba(5 * 3 * 4, 200);
    ASSERT_TRUE(pngWriteFile(path("huge.png"), rgba, 5, 3));
    fs::resize_file(dir_ / "huge.png", kMaxAssetBytes + 1);  // sparse: costs no disk
    TextureCache cache;
    cache.setSearchPath(dir_.string());
    TexturePtr tex = cache.get("huge.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 5);
    EXPECT_EQ(tex->pixels().size(), size_t(5 * 3 * 4));
    EXPECT_TRUE(tex->isPlaceholder());
    EXPECT_EQ(warnings_, std::vector<std::string>{"unreadable asset: huge.png"});
}

TEST(GeneratedAssets, EveryFileIsWithinTheReadLimit) {
    if (!fs::is_directory(GW_ASSET_DIR)) GTEST_SKIP() << "no generated assets in " << GW_ASSET_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(GW_ASSET_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::vector<uint8_t> bytes;
        EXPECT_EQ(readAssetFile(entry.path().string(), bytes), AssetRead::Ok) << entry.path();
        EXPECT_EQ(bytes.size(), entry.file_size()) << entry.path();
    }
}
