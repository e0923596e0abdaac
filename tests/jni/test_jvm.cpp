// Starts the test VM: the classes javac compiled for these tests, every JNI call checked.
#include "tests/jni/test_jvm.h"

#include <cstdio>
#include <cstdlib>

#include "host/android/jni/JniStatic.h"

JNIEnv* testJni() {
    static JNIEnv* env = [] {
        std::string classPath = std::string("-Djava.class.path=") + GW_JNI_TEST_CLASSES;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            // The VM keeps its hands off the signals the test runner and sanitizers use.
            {const_cast<char*>("-Xrs"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* made = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &args) != JNI_OK) {
            std::fprintf(stderr, "cannot start the Java VM\n");
            std::abort();
        }
        return made;
    }();
    return env;
}

std::string callStaticString(JNIEnv* env, const char* cls, const char* method) {
    std::string out;
    jni::withStaticMethod(env, cls, method, "()Ljava/lang/String;", [&](jclass c, jmethodID id) {
        jni::Local<jobject> s(env, env->CallStaticObjectMethod(c, id));
        if (!jni::noException(env)) return false;
        out = jni::toUtf8(env, static_cast<jstring>(s.get()));
        return true;
    });
    return out;
}

bool callStaticVoid(JNIEnv* env, const char* cls, const char* method) {
    return jni::withStaticMethod(env, cls, method, "()V", [&](jclass c, jmethodID id) {
        env->CallStaticVoidMethod(c, id);
        return jni::noException(env);
    });
}
