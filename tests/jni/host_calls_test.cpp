// The host activity's static methods called over JNI against a real VM: what reaches Java, what the
// game gets back, and that nothing is left pending or leaked whatever the Java side does.
#include <gtest/gtest.h>

#include "bridge/HostCalls.h"
#include "bridge/HostServices.h"
#include "host/android/jni/JniHostCalls.h"
#include "tests/jni/test_jvm.h"

namespace {

// Enough repeats to go past the VM's local-reference capacity if a call kept its class reference
// (-Xcheck:jni warns, and the warning fails the test).
constexpr int kRepeats = 64;

struct BoolCase {
    const char* cls;
    bool expected;
};

TEST(HostCallsOverJni, NetworkCheckIsTrueOnlyWhenJavaReturnsTrue) {
    JNIEnv* env = testJni();
    const BoolCase cases[] = {
        {"HostAnswersYes", true},   {"HostAnswersNo", false}, {"HostThrows", false},
        {"HostWrongShapes", false}, {"HostEmpty", false},     {"no/such/Activity", false},
    };
    for (const BoolCase& c : cases) {
        for (int i = 0; i < kRepeats; ++i) {
            EXPECT_EQ(JniCallStaticBoolean(env, c.cls, "NetworkisConnected", "()Z"), c.expected) << c.cls;
            ASSERT_FALSE(env->ExceptionCheck()) << c.cls;
        }
    }
    EXPECT_EQ(callStaticString(env, "HostWrongShapes", "takeLog"), "") << "a method of another signature ran";
}

struct VoidCase {
    const char* cls;
    bool reached;
};

TEST(HostCallsOverJni, DialogAndShareReachJavaOrAreSkipped) {
    JNIEnv* env = testJni();
    const VoidCase cases[] = {
        {"HostAnswersYes", true}, {"HostThrows", false},       {"HostWrongShapes", false},
        {"HostEmpty", false},     {"no/such/Activity", false},
    };
    for (const VoidCase& c : cases) {
        for (int i = 0; i < kRepeats; ++i) {
            EXPECT_EQ(JniCallStaticVoidInt(env, c.cls, "AlertDialougeBox", "(I)V", 0), c.reached) << c.cls;
            ASSERT_FALSE(env->ExceptionCheck()) << c.cls;
            EXPECT_EQ(JniCallStaticVoid(env, c.cls, "callShare", "()V"), c.reached) << c.cls;
            ASSERT_FALSE(env->ExceptionCheck()) << c.cls;
        }
    }
    EXPECT_EQ(callStaticString(env, "HostWrongShapes", "takeLog"), "");
    callStaticString(env, "HostAnswersYes", "takeLog");
    ASSERT_TRUE(JniCallStaticVoidInt(env, "HostAnswersYes", "AlertDialougeBox", "(I)V", 7));
    EXPECT_EQ(callStaticString(env, "HostAnswersYes", "takeLog"), "AlertDialougeBox 7;");
}

TEST(HostCallsOverJni, NoEnvironmentMeansNothingIsCalled) {
    EXPECT_FALSE(JniCallStaticBoolean(nullptr, "HostAnswersYes", "NetworkisConnected", "()Z"));
    EXPECT_FALSE(JniCallStaticVoid(nullptr, "HostAnswersYes", "callShare", "()V"));
    EXPECT_FALSE(JniCallStaticVoidInt(nullptr, "HostAnswersYes", "AlertDialougeBox", "(I)V", 0));
}

// The path the scenes take: the by-name calls through the installed host services.
TEST(HostCallsOverJni, TheGamesCallsReachTheActivityClassByItsPath) {
    JNIEnv* env = testJni();
    callStaticString(env, "HostAnswersYes", "takeLog");
    setHostServices(createJniHostServices([env] { return env; }, "HostAnswersYes"));
    EXPECT_TRUE(CallHostBooleanMethod("NetworkisConnected", "()Z"));
    CallHostVoidMethod("AlertDialougeBox", "(I)V", 0);
    CallHostVoidMethod("callShare", "()V");
    EXPECT_EQ(callStaticString(env, "HostAnswersYes", "takeLog"), "NetworkisConnected;AlertDialougeBox 0;callShare;");

    setHostServices(createJniHostServices([env] { return env; }, "HostThrows"));
    EXPECT_FALSE(CallHostBooleanMethod("NetworkisConnected", "()Z"));
    CallHostVoidMethod("AlertDialougeBox", "(I)V", 0);
    CallHostVoidMethod("callShare", "()V");
    EXPECT_FALSE(env->ExceptionCheck());

    setHostServices(createJniHostServices([] { return nullptr; }, "HostAnswersYes"));
    EXPECT_FALSE(CallHostBooleanMethod("NetworkisConnected", "()Z"));
    setHostServices(nullptr);
    EXPECT_EQ(callStaticString(env, "HostAnswersYes", "takeLog"), "");
}

}  // namespace
