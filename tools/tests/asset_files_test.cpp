// Checks the generated asset folder against the asset list: every name present, non-empty and of a
// valid format (PNG header and size, MP3 frames with the LAME tag, particle plists with an embedded texture).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "codec.h"
#include "recipes.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

Recipes loadOrFail() {
    Recipes r;
    std::string error;
    EXPECT_TRUE(loadRecipes(GW_RECIPE_DIR, r, error)) << error;
    return r;
}

std::string extensionOf(const std::string& name) { return fs::path(name).extension().string(); }

// PNG signature, then the IHDR chunk with big-endian width and height.
bool pngSize(const Bytes& b, int& w, int& h) {
    static const unsigned char sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (b.size() < 33 || std::memcmp(b.data(), sig, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](std::size_t at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
    w = be32(16);
    h = be32(20);
    return w > 0 && h > 0;
}

// A strict reading of the plist: only the tags a straightforward loader knows, one flat <dict>.
bool readPlist(const std::string& text, std::map<std::string, std::string>& values, std::string& why) {
    static const std::set<std::string> allowed = {"plist", "dict", "key", "real", "integer", "string", "true", "false"};
    std::regex tag("<(/?)([a-zA-Z]+)[^>]*?(/?)>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        if (!allowed.count((*it)[2].str())) {
            why = "unexpected tag <" + (*it)[2].str() + ">";
            return false;
        }
    }
    std::regex pair("<key>([^<]+)</key>\\s*<(real|integer|string)>([^<]*)</(real|integer|string)>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it)
        values[(*it)[1].str()] = (*it)[3].str();
    return true;
}

}  // namespace

TEST(AssetList, CommittedCopyEqualsTheSharedList) {
    const fs::path shared = GW_SHARED_ASSET_LIST;
    if (!fs::exists(shared)) GTEST_SKIP() << "no shared asset list beside the repository";
    // The copy keeps the name and role columns of every row, in the same order.
    std::vector<std::vector<std::string>> expected;
    for (auto row : readTsv(shared)) {
        if (!row.empty()) row.erase(row.begin());
        expected.push_back(row);
    }
    EXPECT_EQ(expected, readTsv(fs::path(GW_RECIPE_DIR) / "assets.tsv"));
}

TEST(GeneratedAssets, EveryListedNameExistsAndIsNonEmpty) {
    const Recipes r = loadOrFail();
    ASSERT_GT(r.assets.size(), 700u);
    for (const auto& a : r.assets) {
        const fs::path p = fs::path(GW_ASSET_OUT) / a.name;
        ASSERT_TRUE(fs::exists(p)) << a.name;
        EXPECT_GT(fs::file_size(p), 0u) << a.name;
    }
}

TEST(GeneratedAssets, ImagesAreValidPngsOfTheirRecipeSize) {
    const Recipes r = loadOrFail();
    std::map<std::string, const ImageRecipe*> images;
    for (const auto& i : r.images) images[i.name] = &i;
    for (const auto& a : r.assets) {
        if (extensionOf(a.name) != ".png") continue;
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(readFile((fs::path(GW_ASSET_OUT) / a.name).string()), w, h)) << a.name;
        ASSERT_TRUE(images.count(a.name)) << a.name;
        EXPECT_EQ(w, images[a.name]->width) << a.name;
        EXPECT_EQ(h, images[a.name]->height) << a.name;
    }
}

TEST(GeneratedAssets, SoundsAreMp3WithTheEncoderTagForGaplessTrimming) {
    const Recipes r = loadOrFail();
    for (const auto& a : r.assets) {
        if (extensionOf(a.name) != ".mp3") continue;
        const Bytes b = readFile((fs::path(GW_ASSET_OUT) / a.name).string());
        ASSERT_GT(b.size(), 400u) << a.name;
        // No ID3 tag: the file starts with an MPEG-1 Layer III frame at 44.1 kHz.
        EXPECT_EQ(b[0], 0xFF) << a.name;
        EXPECT_EQ(b[1] & 0xFE, 0xFA) << a.name;
        EXPECT_EQ((b[2] >> 2) & 3, 0) << a.name;
        const std::string head(b.begin(), b.begin() + 400);
        EXPECT_TRUE(head.find("Info") != std::string::npos || head.find("Xing") != std::string::npos) << a.name;
        EXPECT_NE(head.find("LAME"), std::string::npos) << a.name;
    }
}

TEST(GeneratedAssets, SpokenClipsAreTheCheckedInFilesByteForByte) {
    const Recipes r = loadOrFail();
    std::set<std::string> spoken;
    for (const auto& s : r.sounds) {
        if (s.kind != "voice") continue;
        spoken.insert(s.name);
        const Bytes made = readFile((fs::path(GW_ASSET_OUT) / s.name).string());
        const Bytes kept = readFile((fs::path(GW_RECIPE_DIR) / s.param).string());
        ASSERT_FALSE(kept.empty()) << s.param << " is not checked in";
        EXPECT_TRUE(made == kept) << s.name << " differs from " << s.param;
    }
    const std::set<std::string> expected = {"amzing.mp3",  "GOOD_JOB.mp3",  "owsome.mp3",
                                            "perfect.mp3", "Well_Done.mp3", "TapToEat.mp3"};
    EXPECT_EQ(spoken, expected);
}

TEST(GeneratedAssets, ParticleFilesAreFlatPlistsWithAnEmbeddedTexture) {
    const Recipes r = loadOrFail();
    const char* required[] = {"maxParticles",
                              "angle",
                              "duration",
                              "blendFuncSource",
                              "blendFuncDestination",
                              "startColorRed",
                              "finishColorAlpha",
                              "startParticleSize",
                              "finishParticleSize",
                              "emitterType",
                              "gravityy",
                              "speed",
                              "particleLifespan",
                              "maxRadius",
                              "minRadius",
                              "rotatePerSecond",
                              "sourcePositionVariancex",
                              "textureFileName",
                              "textureImageData"};
    for (const auto& a : r.assets) {
        if (extensionOf(a.name) != ".plist") continue;
        const Bytes raw = readFile((fs::path(GW_ASSET_OUT) / a.name).string());
        const std::string text(raw.begin(), raw.end());
        std::map<std::string, std::string> values;
        std::string why;
        ASSERT_TRUE(readPlist(text, values, why)) << a.name << ": " << why;
        for (const char* key : required) EXPECT_TRUE(values.count(key)) << a.name << " lacks " << key;
        EXPECT_GT(std::stod(values["maxParticles"]), 0) << a.name;
        EXPECT_GT(std::stod(values["particleLifespan"]), 0) << a.name;
        int w = 0, h = 0;
        EXPECT_TRUE(pngSize(gunzipBytes(base64Decode(values["textureImageData"])), w, h)) << a.name;
        EXPECT_TRUE(fs::exists(fs::path(GW_ASSET_OUT) / values["textureFileName"])) << a.name;
    }
}
