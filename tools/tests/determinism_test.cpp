// Two generations into two fresh folders give the same bytes (fixed seeds, no time stamps anywhere),
// the atlas pages of the sample's groups included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "codec.h"
#include "process.h"
#include "recipes.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// A sample that covers every producer: drawn images of several kinds, plists, synthesised effects,
// a loop, a copied voice clip and the background tune.
const char* const kSample[] = {
    "MS_BG.png",
    "MS_Play.png",
    "SettingItem4.png",
    "ELMake_Step1_UseItm_3.png",
    "Blush_Step3_Bowl_2.png",
    "Step7_Shap_Color_2_5.png",
    "BagView_UseItems_1_2.png",
    "fallingstar.plist",
    "TapWater.plist",
    "Tap Button.mp3",
    "GrassCut.mp3",
    "amzing.mp3",
    "BGMusic.mp3",
};

fs::path freshFolder(const std::string& tag) {
    const fs::path p = fs::temp_directory_path() / ("assetgen-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

// The atlas groups of the sample are packed from their other images too: those come from the
// build's folder, so that only the packing itself is repeated.
void seedOtherImagesOfTheSamplesGroups(const fs::path& folder) {
    Recipes recipes;
    std::string error;
    ASSERT_TRUE(loadRecipes(GW_RECIPE_DIR, recipes, error)) << error;
    const std::set<std::string> sample(std::begin(kSample), std::end(kSample));
    std::set<std::string> groups;
    for (const auto& row : recipes.atlas)
        if (sample.count(row.name)) groups.insert(row.group);
    fs::create_directories(folder);
    for (const auto& row : recipes.atlas)
        if (groups.count(row.group) && !sample.count(row.name))
            fs::copy_file(fs::path(GW_ASSET_OUT) / row.name, folder / row.name);
}

// HOME set to a new empty folder (and no per-user runtime folder) while alive.
class FreshHome {
public:
    explicit FreshHome(const fs::path& home) {
        fs::create_directories(home);
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    ~FreshHome() {
        unsetenv("HOME");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

std::map<std::string, Bytes> atlasFiles(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::directory_iterator(folder / "atlas"))
        files[e.path().filename().string()] = readFile(e.path().string());
    return files;
}

}  // namespace

TEST(Generation, TwoRunsGiveIdenticalBytes) {
    std::string only;
    for (const char* n : kSample) only += (only.empty() ? "" : ",") + std::string(n);
    const fs::path a = freshFolder("a"), b = freshFolder("b");
    seedOtherImagesOfTheSamplesGroups(a);
    seedOtherImagesOfTheSamplesGroups(b);
    // Each run with a home folder of its own, fresh as a new user's or a CI runner's: nothing the
    // tools keep there (or make there on first use) may change a byte.
    {
        FreshHome home(a / ".home");
        ASSERT_EQ(runProgram({GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", a.string(), "--only", only}), 0);
    }
    {
        FreshHome home(b / ".home");
        ASSERT_EQ(runProgram(
                      {GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", b.string(), "--only", only, "--threads", "1"}),
                  0);
    }
    for (const char* n : kSample) {
        const Bytes x = readFile((a / n).string()), y = readFile((b / n).string());
        ASSERT_FALSE(x.empty()) << n;
        EXPECT_EQ(x, y) << n;
    }
    const auto pagesA = atlasFiles(a), pagesB = atlasFiles(b);
    EXPECT_GT(pagesA.size(), 1u);
    EXPECT_TRUE(pagesA == pagesB) << "the atlas pages or their index differ";
    fs::remove_all(a);
    fs::remove_all(b);
}

TEST(Generation, AnUnknownRecipeFolderFailsWithoutWritingAssets) {
    const fs::path out = freshFolder("none");
    EXPECT_NE(runProgram({GW_ASSETGEN, "--recipes", (out / "missing").string(), "--out", out.string()}), 0);
    EXPECT_FALSE(fs::exists(out / "MS_BG.png"));
    fs::remove_all(out);
}

TEST(Generation, AMissingVoiceClipFailsTheRunAndNamesIt) {
    // The recipe tables without the voices/ folder beside them.
    const fs::path recipes = freshFolder("no-voices"), out = freshFolder("no-voices-out");
    fs::create_directories(recipes);
    for (const auto& e : fs::directory_iterator(GW_RECIPE_DIR))
        if (e.is_regular_file() && e.path().extension() == ".tsv")
            fs::copy_file(e.path(), recipes / e.path().filename());
    ASSERT_TRUE(fs::exists(fs::path(GW_RECIPE_DIR) / "voices" / "amzing.mp3"));
    const fs::path log = out.string() + ".log";
    const std::string command = std::string("'") + GW_ASSETGEN + "' --recipes '" + recipes.string() + "' --out '" +
                                out.string() + "' --only amzing.mp3 2> '" + log.string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(fs::exists(out / "amzing.mp3"));
    const Bytes said = readFile(log.string());
    EXPECT_NE(std::string(said.begin(), said.end()).find("voices/amzing.mp3"), std::string::npos);
    fs::remove_all(recipes);
    fs::remove_all(out);
    fs::remove(log);
}
