// The activity's callbacks (safe-area insets, audio focus) through a real VM to the main thread.
#include <gtest/gtest.h>

#include "host/android/jni/JniActivityEvents.h"
#include "tests/jni/test_jvm.h"

namespace {

TEST(ActivityEventsOverJni, TheMainThreadTakesTheLatestOfEach) {
    JNIEnv* env = testJni();
    ActivityEvents events;
    ASSERT_TRUE(registerActivityEvents(env, "ActivityEventsSender", events));
    EXPECT_FALSE(events.take().insets.has_value());

    ASSERT_TRUE(callStaticVoid(env, "ActivityEventsSender", "layoutTwiceAndLoseFocus"));
    ActivityEvents::Pending got = events.take();
    ASSERT_TRUE(got.insets.has_value());
    EXPECT_EQ(got.insets->left, 12);
    EXPECT_EQ(got.insets->top, 136);
    EXPECT_EQ(got.insets->right, 20);
    EXPECT_EQ(got.insets->bottom, 48);
    ASSERT_TRUE(got.audioFocus.has_value());
    EXPECT_FALSE(*got.audioFocus);

    // Taken once: the next frame sees nothing new.
    ActivityEvents::Pending again = events.take();
    EXPECT_FALSE(again.insets.has_value());
    EXPECT_FALSE(again.audioFocus.has_value());

    ASSERT_TRUE(callStaticVoid(env, "ActivityEventsSender", "negativeInsets"));
    ASSERT_TRUE(callStaticVoid(env, "ActivityEventsSender", "regainFocus"));
    got = events.take();
    ASSERT_TRUE(got.insets.has_value());
    EXPECT_EQ(got.insets->left, 0);
    EXPECT_EQ(got.insets->top, 30);
    EXPECT_EQ(got.insets->right, 0);
    EXPECT_TRUE(got.audioFocus.value_or(false));
}

TEST(ActivityEventsOverJni, AClassWithoutTheCallbacksCannotBeBound) {
    JNIEnv* env = testJni();
    ActivityEvents events;
    for (const char* cls : {"HostEmpty", "no/such/Activity"}) {
        EXPECT_FALSE(registerActivityEvents(env, cls, events)) << cls;
        EXPECT_FALSE(env->ExceptionCheck()) << cls;
    }
}

}  // namespace
