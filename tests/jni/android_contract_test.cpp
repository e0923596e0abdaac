// The app's real Java classes (loaded over the Android 16 framework classes, with stand-ins for SDL's
// and the ad SDKs') and the native side agree: the static methods the game and the ad plugin call exist
// with the signatures they use, and the native callbacks bind to the methods the Java side declares.
#include <gtest/gtest.h>

#include "host/android/jni/JniActivityEvents.h"
#include "host/android/jni/JniAdPlugin.h"
#include "host/android/jni/JniStatic.h"
#include "tests/jni/test_jvm.h"

namespace {

struct Method {
    const char* name;
    const char* signature;
};

void expectStaticMethods(JNIEnv* env, const char* cls, std::initializer_list<Method> methods) {
    jni::Local<jclass> c(env, env->FindClass(cls));
    ASSERT_TRUE(jni::noException(env) && c.get()) << "no class " << cls;
    for (const Method& m : methods) {
        jmethodID id = env->GetStaticMethodID(c.get(), m.name, m.signature);
        EXPECT_TRUE(jni::noException(env) && id) << cls << "." << m.name << m.signature;
    }
}

TEST(AndroidJavaSide, TheActivityHasTheThreeServicesTheGameCalls) {
    expectStaticMethods(testJni(), GW_HOST_ACTIVITY,
                        {{"NetworkisConnected", "()Z"}, {"AlertDialougeBox", "(I)V"}, {"callShare", "()V"}});
}

TEST(AndroidJavaSide, TheAdWrapperHasEveryOperationThePluginCalls) {
    expectStaticMethods(testJni(), GW_ADS_CLASS,
                        {{"admobInit", "(ZLjava/lang/String;Z)V"},
                         {"admobCache", "(Ljava/lang/String;)V"},
                         {"admobIsAvailable", "(Ljava/lang/String;)Z"},
                         {"admobShow", "(Ljava/lang/String;)V"},
                         {"admobHide", "(Ljava/lang/String;)V"},
                         {"admobBannerHeight", "(Ljava/lang/String;)I"},
                         {"unityInit", "(ZLjava/lang/String;Z)V"},
                         {"unityIsReady", "(Ljava/lang/String;)Z"},
                         {"unityShow", "(Ljava/lang/String;)V"},
                         {"initAds", "()V"}});
}

TEST(AndroidJavaSide, TheNativeCallbacksBindToTheAppsClasses) {
    JNIEnv* env = testJni();
    AdEventQueue queue;
    EXPECT_TRUE(registerAdCallbacks(env, GW_ADS_CLASS, queue));
    ActivityEvents events;
    EXPECT_TRUE(registerActivityEvents(env, GW_HOST_ACTIVITY, events));
}

// Before the activity exists (or after it is gone) every call answers "nothing" and throws nothing.
TEST(AndroidJavaSide, WithoutAnActivityTheCallsAnswerNothing) {
    JNIEnv* env = testJni();
    EXPECT_FALSE(JniCallStaticBoolean(env, GW_HOST_ACTIVITY, "NetworkisConnected", "()Z"));
    EXPECT_TRUE(JniCallStaticVoidInt(env, GW_HOST_ACTIVITY, "AlertDialougeBox", "(I)V", 0));
    EXPECT_TRUE(JniCallStaticVoid(env, GW_HOST_ACTIVITY, "callShare", "()V"));

    AdEventQueue queue;
    JniAdPlugin plugin([env] { return env; }, GW_ADS_CLASS, queue);
    plugin.admob().init();
    plugin.unityAds().init();
    plugin.admob().cache("home");
    EXPECT_FALSE(plugin.admob().isAvailable("home"));
    EXPECT_EQ(plugin.admob().getCurrBannerHeightInPixel(""), 0);
    EXPECT_FALSE(plugin.unityAds().isReady("video"));
    plugin.admob().show("gameover");
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
