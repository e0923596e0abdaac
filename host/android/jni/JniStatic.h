// The shared way of calling a public static Java method from native code: look the class up by path
// and the method by name and signature, call, then clear whatever the lookup or the call left pending
// and release every local reference made for the call.
#pragma once
#include <jni.h>

#include <string>

namespace jni {

// A local reference owned for the length of one call.
template <typename Ref>
class Local {
public:
    Local(JNIEnv* env, Ref ref) : env_(env), ref_(ref) {}
    ~Local() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    Ref get() const { return ref_; }

private:
    JNIEnv* env_;
    Ref ref_;
};

// True when nothing is pending; a pending exception is cleared and counts as a failure.
inline bool noException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionClear();
    return false;
}

// Runs call(cls, method) when the class and the static method exist; false (and nothing pending)
// otherwise. call returns whether the Java side returned normally.
template <typename Call>
bool withStaticMethod(JNIEnv* env, const char* classPath, const char* method, const char* signature, Call call) {
    if (!env) return false;
    Local<jclass> cls(env, env->FindClass(classPath));
    if (!noException(env) || !cls.get()) return false;
    jmethodID id = env->GetStaticMethodID(cls.get(), method, signature);
    if (!noException(env) || !id) return false;
    return call(cls.get(), id);
}

// A Java string as UTF-8 ("" for null).
inline std::string toUtf8(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {
        noException(env);
        return {};
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace jni
