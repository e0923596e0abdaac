// Host activity calls over JNI: find the class, find the static method, call it, clear what it threw.
#include "host/android/jni/JniHostCalls.h"

#include "host/android/jni/JniStatic.h"

namespace {

class JniHostServices : public HostServices {
public:
    JniHostServices(JniEnvSource env, std::string classPath) : env_(std::move(env)), classPath_(std::move(classPath)) {}

    // False stands both for a Java answer of false and for a call that could not be made, so the
    // caller cannot tell them apart.
    bool NetworkisConnected() override {
        return JniCallStaticBoolean(env_(), classPath_.c_str(), "NetworkisConnected", "()Z");
    }
    void AlertDialougeBox(int arg) override {
        JniCallStaticVoidInt(env_(), classPath_.c_str(), "AlertDialougeBox", "(I)V", arg);
    }
    void callShare() override { JniCallStaticVoid(env_(), classPath_.c_str(), "callShare", "()V"); }

private:
    JniEnvSource env_;
    std::string classPath_;
};

}  // namespace

bool JniCallStaticBoolean(JNIEnv* env, const char* classPath, const char* method, const char* signature) {
    return jni::withStaticMethod(env, classPath, method, signature, [env](jclass cls, jmethodID id) {
        jboolean result = env->CallStaticBooleanMethod(cls, id);
        // The exception check has to come first: with the operands swapped, a false result would
        // skip it and leave an exception pending. A result returned after a throw is not used.
        return jni::noException(env) && result == JNI_TRUE;
    });
}

// True means the method was found and returned normally. The signature must take no arguments,
// since none are passed.
bool JniCallStaticVoid(JNIEnv* env, const char* classPath, const char* method, const char* signature) {
    return jni::withStaticMethod(env, classPath, method, signature, [env](jclass cls, jmethodID id) {
        env->CallStaticVoidMethod(cls, id);
        return jni::noException(env);
    });
}

bool JniCallStaticVoidInt(JNIEnv* env, const char* classPath, const char* method, const char* signature, int arg) {
    return jni::withStaticMethod(env, classPath, method, signature, [env, arg](jclass cls, jmethodID id) {
        // The variadic call cannot check the argument against the signature, so the signature must
        // take exactly one int, as "(I)V" does.
        env->CallStaticVoidMethod(cls, id, static_cast<jint>(arg));
        return jni::noException(env);
    });
}

std::unique_ptr<HostServices> createJniHostServices(JniEnvSource env, std::string classPath) {
    return std::make_unique<JniHostServices>(std::move(env), std::move(classPath));
}
