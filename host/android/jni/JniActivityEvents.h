// What the activity tells the game between frames: the screen's safe-area insets (on every layout) and
// whether the app holds the audio focus. Both come on the UI thread; the game's main thread takes the
// latest of each at the start of its next frame.
#pragma once
#include <jni.h>

#include <mutex>
#include <optional>

#include "app/SafeArea.h"

class ActivityEvents {
public:
    struct Pending {
        std::optional<SafeAreaInsets> insets;
        std::optional<bool> audioFocus;
    };
    // Any thread; a newer value replaces one not yet taken.
    void safeAreaChanged(SafeAreaInsets pixels);
    void audioFocusChanged(bool held);
    // Main thread: what changed since the last call.
    Pending take();

private:
    std::mutex mutex_;
    Pending pending_;
};

// Binds the activity class's
//   static native void nativeSafeAreaChanged(int left, int top, int right, int bottom)   (pixels)
//   static native void nativeAudioFocusChanged(boolean held)
// to events. False, with nothing pending, when the class or the methods are missing.
bool registerActivityEvents(JNIEnv* env, const char* classPath, ActivityEvents& events);
