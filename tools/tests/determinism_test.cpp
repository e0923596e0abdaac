// Two generations into two fresh folders give the same bytes (fixed seeds, no time stamps anywhere).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "codec.h"
#include "process.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// A sample that covers every producer: drawn images of several kinds, plists, synthesised effects,
// a loop, a spoken word and the background tune.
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

}  // namespace

TEST(Generation, TwoRunsGiveIdenticalBytes) {
    std::string only;
    for (const char* n : kSample) only += (only.empty() ? "" : ",") + std::string(n);
    const fs::path a = freshFolder("a"), b = freshFolder("b");
    ASSERT_EQ(runProgram({GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", a.string(), "--only", only}), 0);
    ASSERT_EQ(
        runProgram({GW_ASSETGEN, "--recipes", GW_RECIPE_DIR, "--out", b.string(), "--only", only, "--threads", "1"}),
        0);
    for (const char* n : kSample) {
        const Bytes x = readFile((a / n).string()), y = readFile((b / n).string());
        ASSERT_FALSE(x.empty()) << n;
        EXPECT_EQ(x, y) << n;
    }
    fs::remove_all(a);
    fs::remove_all(b);
}

TEST(Generation, AnUnknownRecipeFolderFailsWithoutWritingAssets) {
    const fs::path out = freshFolder("none");
    EXPECT_NE(runProgram({GW_ASSETGEN, "--recipes", (out / "missing").string(), "--out", out.string()}), 0);
    EXPECT_FALSE(fs::exists(out / "MS_BG.png"));
    fs::remove_all(out);
}
