// The ad plugin of the Android host: every operation is a static method of one Java class that wraps
// the Google Mobile Ads and Unity Ads SDKs, and the SDK callbacks come back through two native methods
// of that class. A class, method or SDK that is missing answers "not available" and sends nothing, so
// the game plays as without ads.
#pragma once
#include <jni.h>

#include <memory>
#include <string>

#include "bridge/AdPlugin.h"
#include "host/android/jni/AdEventQueue.h"
#include "host/android/jni/JniHostCalls.h"

class JniAdPlugin : public AdPlugin {
public:
    // Callbacks are taken from queue (see registerAdCallbacks) and delivered by deliverCallbacks().
    JniAdPlugin(JniEnvSource env, std::string classPath, AdEventQueue& queue);
    ~JniAdPlugin() override;

    AdMobPlugin& admob() override;
    UnityAdsPlugin& unityAds() override;
    void initAds(const AdRequestSettings& settings = {}) override;

    // Main thread, once at the start of each frame: hands the queued callbacks to the listeners.
    void deliverCallbacks();

private:
    class AdMob;
    class Unity;
    JniEnvSource env_;
    std::string classPath_;
    AdEventQueue& queue_;
    std::unique_ptr<AdMob> admob_;
    std::unique_ptr<Unity> unity_;
};

// Binds the Java class's native callback methods
//   static native void nativeAdMobEvent(int kind, String placement, String detail, double amount)
//   static native void nativeUnityAdsEvent(int kind, String placement, String detail, boolean completed)
// so that every call posts an event to queue (kinds numbered as AdEvent::Kind, Unity Ads from Ready).
// False, with nothing pending, when the class or its native methods are missing.
bool registerAdCallbacks(JNIEnv* env, const char* classPath, AdEventQueue& queue);
