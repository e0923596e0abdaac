// What the store and the Families policy ask of the Android app, read from its manifest, Gradle files
// and ad wrapper: only the two network permissions, no advertising ID, a portrait game for the current
// target SDK, child-directed ad requests, and test ad accounts unless a build is given real ones.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& relative) {
    std::ifstream in(std::string(GW_SOURCE_DIR) + "/" + relative);
    EXPECT_TRUE(in.good()) << relative;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* const kManifest = "host/android/app/src/main/AndroidManifest.xml";
const char* const kAppGradle = "host/android/app/build.gradle";
const char* const kProperties = "host/android/gradle.properties";
const char* const kAdWrapper = "host/android/app/src/main/java/org/glitterworkshop/game/GameAds.java";

// Every <uses-permission .../> element of the manifest, XML comments left out.
std::vector<std::string> permissionElements() {
    std::string manifest = std::regex_replace(readFile(kManifest), std::regex("<!--[\\s\\S]*?-->"), "");
    std::vector<std::string> out;
    std::regex element("<uses-permission[^>]*>");
    for (auto it = std::sregex_iterator(manifest.begin(), manifest.end(), element); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

std::string attribute(const std::string& element, const std::string& name) {
    std::smatch m;
    if (std::regex_search(element, m, std::regex(name + "=\"([^\"]*)\""))) return m[1];
    return {};
}

std::string property(const std::string& key) {
    std::istringstream in(readFile(kProperties));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    ADD_FAILURE() << "no " << key << " in gradle.properties";
    return {};
}

TEST(AndroidPolicy, OnlyTheTwoNetworkPermissionsAndNoAdvertisingId) {
    std::set<std::string> asked, removed;
    for (const std::string& e : permissionElements()) {
        (attribute(e, "tools:node") == "remove" ? removed : asked).insert(attribute(e, "android:name"));
    }
    EXPECT_EQ(asked, (std::set<std::string>{"android.permission.INTERNET", "android.permission.ACCESS_NETWORK_STATE"}));
    EXPECT_EQ(removed.count("com.google.android.gms.permission.AD_ID"), 1u);
    EXPECT_NE(readFile(kManifest).find("xmlns:tools=\"http://schemas.android.com/tools\""), std::string::npos);
}

TEST(AndroidPolicy, APortraitGameForTheCurrentTargetSdk) {
    const std::string manifest = readFile(kManifest);
    EXPECT_TRUE(std::regex_search(manifest, std::regex("<application[^>]*android:appCategory=\"game\"")));
    EXPECT_TRUE(std::regex_search(manifest, std::regex("<activity[^>]*android:screenOrientation=\"sensorPortrait\"")));
    // Back reaches the game through the registered callback on Android 13 and later.
    EXPECT_TRUE(std::regex_search(manifest, std::regex("android:enableOnBackInvokedCallback=\"true\"")));

    const std::string gradle = readFile(kAppGradle);
    EXPECT_TRUE(std::regex_search(gradle, std::regex("\\btargetSdk 36\\b")));
    EXPECT_TRUE(std::regex_search(gradle, std::regex("\\bcompileSdk 36\\b")));
    EXPECT_TRUE(std::regex_search(gradle, std::regex("\\bminSdk 21\\b")));
    for (const char* abi : {"\"arm64-v8a\"", "\"armeabi-v7a\"", "\"x86_64\""})
        EXPECT_NE(gradle.find(abi), std::string::npos) << abi;
}

TEST(AndroidPolicy, AdRequestsAreChildDirected) {
    const std::string ads = readFile(kAdWrapper);
    const char* const required[] = {
        "setTagForChildDirectedTreatment",
        "TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE",
        "setTagForUnderAgeOfConsent",
        "TAG_FOR_UNDER_AGE_OF_CONSENT_TRUE",
        "setMaxAdContentRating",
        "MAX_AD_CONTENT_RATING_G",
        "MobileAds.setRequestConfiguration",
        "putString(\"npa\", \"1\")",
        "\"user.nonbehavioral\"",
        "\"privacy.useroveragelimit\"",
    };
    for (const char* call : required) EXPECT_NE(ads.find(call), std::string::npos) << call;
    // The configuration is in place before the SDK starts; Unity's metadata before its initialisation.
    EXPECT_LT(ads.find("MobileAds.setRequestConfiguration"), ads.find("MobileAds.initialize"));
    EXPECT_LT(ads.find(".commit()"), ads.find("UnityAds.initialize"));
}

TEST(AndroidPolicy, AdAccountsDefaultToThePublishersTestIds) {
    // Google's published sample ad units all belong to this one test publisher.
    const std::string testPublisher = "ca-app-pub-3940256099942544";
    for (const char* key : {"admob.appId", "admob.bannerId", "admob.interstitialId", "admob.rewardedId"})
        EXPECT_EQ(property(key).rfind(testPublisher, 0), 0u) << key;
    EXPECT_EQ(property("unity.testMode"), "true");
    // No other publisher id anywhere in the app's files.
    std::regex publisher("ca-app-pub-(\\d{16})");
    for (const char* file : {kManifest, kAppGradle, kProperties, kAdWrapper}) {
        std::string text = readFile(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), publisher); it != std::sregex_iterator(); ++it)
            EXPECT_EQ(it->str(), testPublisher) << file;
    }
}

TEST(AndroidPolicy, TheActivityClassPathIsTheGamesBuildSetting) {
    EXPECT_EQ(property("gw.hostActivity"), GW_HOST_ACTIVITY);
    EXPECT_EQ(property("gw.adsClass"), GW_ADS_CLASS);
    EXPECT_NE(readFile(kManifest).find("android:name=\"${hostActivityName}\""), std::string::npos);
}

}  // namespace
