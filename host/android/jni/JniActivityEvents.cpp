// The activity's native callbacks: insets and audio focus, kept for the main thread.
#include "host/android/jni/JniActivityEvents.h"

#include <algorithm>
#include <atomic>

#include "host/android/jni/JniStatic.h"

// Carries insets and audio focus from the activity's Java callbacks to the game.
// registerActivityEvents publishes the receiving object in target and binds the two native
// functions, which find it there and store their value in pending_ under the mutex, until take()
// collects it.
void ActivityEvents::safeAreaChanged(SafeAreaInsets pixels) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.insets = pixels;
}

void ActivityEvents::audioFocusChanged(bool held) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.audioFocus = held;
}

ActivityEvents::Pending ActivityEvents::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    Pending out = pending_;
    // Empties both optionals under the same lock as the copy, so no change is lost between them
    // and each is handed over once.
    pending_ = {};
    return out;
}

namespace {

// The natives are static and get no object, so they reach it here; it must outlive the binding, as
// only a failed registration clears this.
std::atomic<ActivityEvents*> target{nullptr};

// A negative inset from a confused layout pass counts as none.
float inset(jint pixels) { return static_cast<float>(std::max<jint>(pixels, 0)); }

void JNICALL nativeSafeAreaChanged(JNIEnv*, jclass, jint left, jint top, jint right, jint bottom) {
    if (ActivityEvents* events = target.load())
        events->safeAreaChanged(
            {.left = inset(left), .top = inset(top), .right = inset(right), .bottom = inset(bottom)});
}

void JNICALL nativeAudioFocusChanged(JNIEnv*, jclass, jboolean held) {
    if (ActivityEvents* events = target.load()) events->audioFocusChanged(held == JNI_TRUE);
}

}  // namespace

bool registerActivityEvents(JNIEnv* env, const char* classPath, ActivityEvents& events) {
    if (!env) return false;
    jni::Local<jclass> cls(env, env->FindClass(classPath));
    if (!jni::noException(env) || !cls.get()) return false;
    JNINativeMethod methods[] = {
        {const_cast<char*>("nativeSafeAreaChanged"), const_cast<char*>("(IIII)V"),
         reinterpret_cast<void*>(&nativeSafeAreaChanged)},
        {const_cast<char*>("nativeAudioFocusChanged"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(&nativeAudioFocusChanged)},
    };
    // Set before binding: a callback may come as soon as the methods are registered, and a null
    // target would drop it.
    target.store(&events);
    if (env->RegisterNatives(cls.get(), methods, 2) != JNI_OK) {
        jni::noException(env);
        target.store(nullptr);
        return false;
    }
    return true;
}
