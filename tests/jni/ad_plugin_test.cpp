// The Android ad plugin against a real VM: operations reach the wrapper class with the child-directed
// settings, a broken or missing SDK answers "nothing available", and SDK callbacks from Java threads
// reach the listeners only when the main thread delivers them.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host/android/jni/JniAdPlugin.h"
#include "tests/jni/test_jvm.h"

namespace {

JniEnvSource testEnv() {
    return [] { return testJni(); };
}

// Every callback as one line, with whether it ran on the thread that created the recorder.
class Recorder : public AdMobListener, public UnityAdsListener {
public:
    std::vector<std::string> lines;
    bool offThread = false;

    void onAdReceived(const std::string& p) override { add("received " + p); }
    void onAdFailedToLoad(const std::string& p, const std::string& e) override { add("failed " + p + " " + e); }
    void onAdWillPresent(const std::string& p) override { add("willPresent " + p); }
    void onAdWillDismiss(const std::string& p) override { add("willDismiss " + p); }
    void onAdDismissed(const std::string& p) override { add("dismissed " + p); }
    void onReward(const std::string& p, const std::string& c, double a) override {
        add("reward " + p + " " + c + " " + std::to_string(static_cast<int>(a)));
    }
    void onUnityAdsReady(const std::string& p) override { add("unityReady " + p); }
    void onUnityAdsStart(const std::string& p) override { add("unityStart " + p); }
    void onUnityAdsFinish(const std::string& p, bool done) override {
        add("unityFinish " + p + (done ? " completed" : " skipped"));
    }
    void onUnityAdsError(const std::string& m) override { add("unityError " + m); }

private:
    void add(std::string line) {
        if (std::this_thread::get_id() != owner_) offThread = true;
        lines.push_back(std::move(line));
    }
    std::thread::id owner_ = std::this_thread::get_id();
};

TEST(AndroidAdPlugin, OperationsReachTheWrapperWithChildDirectedSettings) {
    JNIEnv* env = testJni();
    AdEventQueue queue;
    JniAdPlugin plugin(testEnv(), "AdsRecorder", queue);
    callStaticString(env, "AdsRecorder", "takeLog");

    plugin.admob().init();
    plugin.unityAds().init();
    plugin.initAds();
    plugin.admob().cache("gameover");
    plugin.admob().show("home");
    plugin.admob().hide("home");
    plugin.unityAds().show("video");
    EXPECT_EQ(callStaticString(env, "AdsRecorder", "takeLog"),
              "admobInit true G false;unityInit true G false;initAds;admobCache gameover;admobShow home;"
              "admobHide home;unityShow video;");

    EXPECT_TRUE(plugin.admob().isAvailable("home"));
    EXPECT_FALSE(plugin.admob().isAvailable("gameover"));
    EXPECT_EQ(plugin.admob().getCurrBannerHeightInPixel(""), 100);
    EXPECT_TRUE(plugin.unityAds().isReady("video"));
    EXPECT_FALSE(plugin.unityAds().isReady("home"));
    EXPECT_FALSE(env->ExceptionCheck());
}

// A wrapper whose SDK classes are missing, a wrapper class that is missing, no VM at all.
TEST(AndroidAdPlugin, AMissingOrFailingSdkAnswersNothingAvailable) {
    struct Case {
        const char* cls;
        JniEnvSource env;
    };
    const Case cases[] = {
        {"AdsBroken", testEnv()},
        {"no/such/GameAds", testEnv()},
        {"AdsRecorder", [] { return static_cast<JNIEnv*>(nullptr); }},
    };
    for (const Case& c : cases) {
        AdEventQueue queue;
        JniAdPlugin plugin(c.env, c.cls, queue);
        for (int i = 0; i < 32; ++i) {
            plugin.admob().init();
            plugin.unityAds().init();
            plugin.initAds();
            plugin.admob().cache("home");
            EXPECT_FALSE(plugin.admob().isAvailable("home")) << c.cls;
            EXPECT_EQ(plugin.admob().getCurrBannerHeightInPixel(""), 0) << c.cls;
            plugin.admob().show("home");
            plugin.admob().hide("home");
            EXPECT_FALSE(plugin.unityAds().isReady("video")) << c.cls;
            plugin.unityAds().show("video");
            ASSERT_FALSE(testJni()->ExceptionCheck()) << c.cls;
        }
    }
}

TEST(AndroidAdPlugin, SdkCallbacksWaitForTheMainThreadAndArriveInOrder) {
    JNIEnv* env = testJni();
    AdEventQueue queue;
    ASSERT_TRUE(registerAdCallbacks(env, "AdsRecorder", queue));
    JniAdPlugin plugin(testEnv(), "AdsRecorder", queue);
    Recorder listener;
    plugin.admob().setListener(&listener);
    plugin.unityAds().setListener(&listener);

    ASSERT_TRUE(callStaticVoid(env, "AdsRecorder", "fire"));
    EXPECT_TRUE(listener.lines.empty()) << "a callback ran before the frame delivered it";

    plugin.deliverCallbacks();
    const std::vector<std::string> expected = {
        "received home",       "willPresent gameover", "dismissed gameover",          "reward rewarded coins 5",
        "failed home No fill", "unityStart video",     "unityFinish video completed", "unityError init failed",
    };
    EXPECT_EQ(listener.lines, expected);
    EXPECT_FALSE(listener.offThread);

    listener.lines.clear();
    plugin.deliverCallbacks();
    EXPECT_TRUE(listener.lines.empty()) << "a callback was delivered twice";
}

TEST(AndroidAdPlugin, CallbacksWithoutAListenerAreDropped) {
    JNIEnv* env = testJni();
    AdEventQueue queue;
    ASSERT_TRUE(registerAdCallbacks(env, "AdsRecorder", queue));
    JniAdPlugin plugin(testEnv(), "AdsRecorder", queue);
    ASSERT_TRUE(callStaticVoid(env, "AdsRecorder", "fire"));
    plugin.deliverCallbacks();

    Recorder late;
    plugin.admob().setListener(&late);
    plugin.deliverCallbacks();
    EXPECT_TRUE(late.lines.empty());
}

TEST(AndroidAdPlugin, AWrapperWithoutCallbackMethodsCannotBeBound) {
    JNIEnv* env = testJni();
    AdEventQueue queue;
    const char* classes[] = {"AdsBroken", "no/such/GameAds"};
    for (const char* cls : classes) {
        EXPECT_FALSE(registerAdCallbacks(env, cls, queue)) << cls;
        EXPECT_FALSE(env->ExceptionCheck()) << cls;
    }
    EXPECT_FALSE(registerAdCallbacks(nullptr, "AdsRecorder", queue));
}

}  // namespace
