// What the store and the Families policy ask of the Android app, read from its manifest, Gradle files,
// keep rules and ad wrapper: only the two network permissions, no advertising ID nor Privacy Sandbox
// access, a portrait game for the current target SDK built for 16 KB pages, child-directed ad requests,
// test ad accounts unless a build is given real ones, and a release build that is signed from outside
// the repository, keeps what the native side calls by name and refuses the example privacy page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
const char* const kKeepRules = "host/android/app/proguard-rules.pro";
const char* const kNativeCMake = "host/android/jni/CMakeLists.txt";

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

// The permissions the pinned ad SDKs are documented to add to an app's manifest (Google Mobile Ads 24: its
// quick start, advertising-ID and Privacy Sandbox pages), with the Privacy Sandbox's fourth access
// permission (custom audiences) that an ad SDK may declare as well, and what the game does with each.
enum class Merged { Asked, Removed };
const std::map<std::string, Merged> kSdkPermissions = {
    {"android.permission.INTERNET", Merged::Asked},
    {"android.permission.ACCESS_NETWORK_STATE", Merged::Asked},
    {"com.google.android.gms.permission.AD_ID", Merged::Removed},
    {"android.permission.ACCESS_ADSERVICES_AD_ID", Merged::Removed},
    {"android.permission.ACCESS_ADSERVICES_ATTRIBUTION", Merged::Removed},
    {"android.permission.ACCESS_ADSERVICES_TOPICS", Merged::Removed},
    {"android.permission.ACCESS_ADSERVICES_CUSTOM_AUDIENCE", Merged::Removed},
};

TEST(AndroidPolicy, OnlyTheTwoNetworkPermissionsNoAdvertisingIdNorPrivacySandbox) {
    std::set<std::string> asked, removed;
    for (const std::string& e : permissionElements()) {
        (attribute(e, "tools:node") == "remove" ? removed : asked).insert(attribute(e, "android:name"));
    }
    EXPECT_EQ(asked, (std::set<std::string>{"android.permission.INTERNET", "android.permission.ACCESS_NETWORK_STATE"}));
    for (const auto& [permission, merged] : kSdkPermissions) {
        if (merged == Merged::Asked)
            EXPECT_EQ(asked.count(permission), 1u) << permission << " is asked for";
        else
            EXPECT_EQ(removed.count(permission), 1u) << permission << " is removed from what the SDKs add";
    }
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
    EXPECT_EQ(property("gw.compileSdk"), "36");
    // Google Mobile Ads 24 needs Android 6 (API 23).
    EXPECT_EQ(property("gw.minSdk"), "23");
    for (const char* use :
         {"compileSdk setting(\"gw.compileSdk\").toInteger()", "minSdk setting(\"gw.minSdk\").toInteger()"})
        EXPECT_NE(gradle.find(use), std::string::npos) << use;
    for (const char* abi : {"\"arm64-v8a\"", "\"armeabi-v7a\"", "\"x86_64\""})
        EXPECT_NE(gradle.find(abi), std::string::npos) << abi;
}

// The leading number of a dotted version ("28.2.13676358" -> 28), -1 when there is none.
int major(const std::string& version) {
    std::smatch m;
    return std::regex_match(version, m, std::regex("(\\d+)(\\.\\d+)+")) ? std::stoi(m[1]) : -1;
}

TEST(AndroidPolicy, VersionsArePinnedInGradlePropertiesOnly) {
    const std::map<std::string, int> pins = {
        {"gw.sdl2.version", 2},    {"gw.sdl2mixer.version", 2}, {"gw.libpng.version", 1},
        {"gw.gmsAds.version", 24}, {"gw.unityAds.version", 4},  {"gw.ndkVersion", 28},
    };
    for (const auto& [key, lowest] : pins) EXPECT_GE(major(property(key)), lowest) << key;
    EXPECT_EQ(property("gw.sdl2.version").rfind("2.32.", 0), 0u);
    EXPECT_EQ(property("gw.sdl2mixer.version").rfind("2.8.", 0), 0u);
    EXPECT_EQ(property("gw.libpng.version").rfind("1.6.", 0), 0u);
    EXPECT_EQ(property("gw.unityAds.version").rfind("4.16.", 0), 0u);

    const std::string gradle = readFile(kAppGradle);
    for (const char* use :
         {"ndkVersion setting(\"gw.ndkVersion\")", "play-services-ads:${setting('gw.gmsAds.version')}",
          "unity-ads:${setting('gw.unityAds.version')}"})
        EXPECT_NE(gradle.find(use), std::string::npos) << use;
    // No version of a dependency written into the build file itself.
    EXPECT_FALSE(std::regex_search(gradle, std::regex("implementation \"[^\"$]+:\\d")));
}

TEST(AndroidPolicy, EveryNativeLibraryIsBuiltFor16KbPages) {
    // The NDK's own switch for the libraries it links...
    EXPECT_NE(readFile(kAppGradle).find("\"-DANDROID_SUPPORT_FLEXIBLE_PAGE_SIZES=ON\""), std::string::npos);
    // ...and the linker flag itself, set before SDL, the mixer and libpng are added, so that it reaches theirs.
    const std::string cmake = readFile(kNativeCMake);
    const size_t flag = cmake.find("add_link_options(-Wl,-z,max-page-size=16384)");
    ASSERT_NE(flag, std::string::npos);
    EXPECT_LT(flag, cmake.find("add_subdirectory("));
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

// The Java members a C++ source of the JNI layer reaches by name: the method names of its static calls
// and of the native methods it registers (string literals right before a JNI signature literal or a
// call through the ad wrapper's caller).
std::set<std::string> jniNames(const std::string& source) {
    const std::string text = readFile(source);
    std::set<std::string> names;
    const std::regex patterns[] = {
        std::regex("\"(\\w+)\",\\s*\"\\([^\"]*\\)[^\"]*\""),  // "name", "(sig)ret"
        std::regex("const_cast<char\\*>\\(\"(\\w+)\"\\)"),    // JNINativeMethod's name
        std::regex("call_\\.\\w+\\(\"(\\w+)\""),              // the ad wrapper's caller
        std::regex("\\.none\\(\"(\\w+)\"\\)"),
    };
    for (const std::regex& pattern : patterns)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1]);
    return names;
}

// The members of one class's -keep block, by name: "static boolean name(int, java.lang.String)".
std::map<std::string, std::string> keptMembers(const std::string& className) {
    const std::string rules = readFile(kKeepRules);
    std::map<std::string, std::string> members;
    std::smatch block;
    const std::string escaped = std::regex_replace(className, std::regex("\\."), "\\.");
    if (!std::regex_search(rules, block, std::regex("-keep class " + escaped + " \\{([^}]*)\\}"))) return members;
    const std::string body = block[1];
    const std::regex member("(?:public )?(static (?:native )?[\\w.]+) (\\w+)\\(([^)]*)\\);");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), member); it != std::sregex_iterator(); ++it)
        members[(*it)[2]] = (*it)[1].str() + " " + (*it)[2].str() + "(" + (*it)[3].str() + ")";
    return members;
}

// The same form read from the Java declaration of a static method, parameter names left out.
std::string javaDeclaration(const std::string& javaSource, const std::string& method) {
    std::smatch m;
    if (!std::regex_search(javaSource, m, std::regex("(static (?:native )?\\w+) " + method + "\\(([^)]*)\\)")))
        return {};
    std::string params;
    const std::string list = m[2];
    const std::regex param("(\\w+) \\w+");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), param); it != std::sregex_iterator(); ++it) {
        std::string type = (*it)[1];
        if (type == "String") type = "java.lang.String";
        params += (params.empty() ? "" : ", ") + type;
    }
    return m[1].str() + " " + method + "(" + params + ")";
}

TEST(AndroidPolicy, TheReleaseBuildKeepsEveryJavaMemberTheNativeSideCallsByName) {
    // The two classes the native side finds, by the paths of the build settings.
    struct JavaClass {
        std::string name;
        std::map<std::string, std::string> kept;
        std::string source;
    };
    std::vector<JavaClass> classes;
    for (const char* setting : {"gw.hostActivity", "gw.adsClass"}) {
        const std::string path = property(setting);
        const std::string name = std::regex_replace(path, std::regex("/"), ".");
        classes.push_back({name, keptMembers(name), readFile("host/android/app/src/main/java/" + path + ".java")});
    }
    // Every name any source of the JNI layer uses is kept, with the signature its class declares.
    std::set<std::string> used;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GW_SOURCE_DIR) + "/host/android/jni")) {
        const std::string source = "host/android/jni/" + entry.path().filename().string();
        if (entry.path().extension() != ".cpp") continue;
        for (const std::string& name : jniNames(source)) {
            used.insert(name);
            const JavaClass* owner = nullptr;
            for (const JavaClass& c : classes)
                if (c.kept.count(name)) owner = &c;
            if (!owner) {
                ADD_FAILURE() << name << " (called from " << source << ") has no keep rule";
                continue;
            }
            EXPECT_EQ(owner->kept.at(name), javaDeclaration(owner->source, name))
                << "the keep rule of " << owner->name << "." << name;
        }
        // No class is looked up by a path written into the C++ sources: the two settings above are all.
        const std::string text = readFile(source);
        EXPECT_FALSE(std::regex_search(text, std::regex("FindClass\\(\\s*\""))) << source;
        EXPECT_FALSE(std::regex_search(text, std::regex("\\bJava_\\w+"))) << source;
    }
    // ...and nothing else is kept: a rule for a name the native side no longer uses is left over.
    std::set<std::string> kept;
    for (const JavaClass& c : classes)
        for (const auto& member : c.kept) kept.insert(member.first);
    EXPECT_EQ(kept, used);
    // The release build runs R8 with these rules and with SDL's for its own Java side.
    const std::string gradle = readFile(kAppGradle);
    EXPECT_TRUE(std::regex_search(gradle, std::regex("release \\{[^}]*minifyEnabled true")));
    EXPECT_NE(gradle.find("\"proguard-rules.pro\""), std::string::npos);
    EXPECT_NE(gradle.find("\"${sdl2Dir}/android-project/app/proguard-rules.pro\""), std::string::npos);
}

TEST(AndroidPolicy, TheReleaseIsSignedFromOutsideTheRepositoryAndVersionedBySettings) {
    const std::string gradle = readFile(kAppGradle);
    for (const char* key : {"storeFile", "storePassword", "keyAlias", "keyPassword"}) {
        // Read only from local.properties or the environment...
        EXPECT_TRUE(std::regex_search(
            gradle, std::regex(std::string("secret\\(\"gw\\.release\\.") + key + "\", \"GW_RELEASE_[A-Z_]+\"\\)")))
            << key;
        // ...and never written into the committed settings.
        EXPECT_EQ(readFile(kProperties).find(std::string("gw.release.") + key), std::string::npos) << key;
    }
    EXPECT_NE(gradle.find("localProperties.getProperty(name) ?: System.getenv(environment)"), std::string::npos);
    EXPECT_NE(gradle.find("versionCode setting(\"gw.versionCode\").toInteger()"), std::string::npos);
    EXPECT_NE(gradle.find("versionName setting(\"gw.versionName\")"), std::string::npos);
    EXPECT_GE(std::stoi(property("gw.versionCode")), 1);
}

TEST(AndroidPolicy, AReleaseBuildRefusesTheExamplePrivacyPage) {
    const std::string gradle = readFile(kAppGradle);
    // The host names the release check refuses, as the build file writes them (a Groovy full match).
    std::smatch m;
    ASSERT_TRUE(std::regex_search(gradle, m, std::regex("privacyHost\\.toLowerCase\\(\\) ==~ /([^/]+)/")));
    const std::regex refused(m[1].str());
    struct Case {
        std::string host;
        bool refused;
    };
    const std::string committed =
        std::regex_replace(property("gw.privacyUrl"), std::regex("^https://([^/]+).*$"), "$1");
    const Case cases[] = {
        {committed, true},         {"example.com", true}, {"www.example.net", true},        {"", true},
        {"localhost", true},       {"games.test", true},  {"glitterworkshop.games", false}, {"myexample.org", false},
        {"example.org.uk", false},
    };
    for (const Case& c : cases) EXPECT_EQ(std::regex_match(c.host, refused), c.refused) << "'" << c.host << "'";
    // The check fails the build before any release task works (assembleRelease and bundleRelease alike).
    EXPECT_NE(gradle.find("releaseProblems << \"gw.privacyUrl="), std::string::npos);
    EXPECT_NE(gradle.find("if (!privacyUrl.startsWith(\"https://\")"), std::string::npos);
    EXPECT_NE(gradle.find(
                  "tasks.matching { it.name == \"preReleaseBuild\" }.configureEach { dependsOn checkReleaseSettings }"),
              std::string::npos);
    EXPECT_NE(gradle.find("if (!problems.isEmpty()) throw new GradleException"), std::string::npos);
}

TEST(AndroidPolicy, GeneratedAssetsAndResAreTaskOutputs) {
    const std::string gradle = readFile(kAppGradle);
    for (const char* kind : {"assets", "res"})
        EXPECT_TRUE(std::regex_search(gradle, std::regex(std::string("variant\\.sources\\.") + kind +
                                                         "\\?\\.addGeneratedSourceDirectory\\(\\w+, "
                                                         "CopyGenerated::getOutputDir\\)")))
            << kind;
    // Not as plain folders added to the source sets, ordered only by a dependency of preBuild.
    EXPECT_FALSE(std::regex_search(gradle, std::regex("(assets|res)\\.srcDirs")));
    EXPECT_FALSE(std::regex_search(gradle, std::regex("named\\(\"preBuild\"\\)")));
    EXPECT_NE(gradle.find("@OutputDirectory"), std::string::npos);
}

}  // namespace
