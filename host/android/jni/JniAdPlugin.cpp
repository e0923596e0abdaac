// The Android ad plugin: AdMob and Unity Ads operations as static Java calls, callbacks through a
// queue to the main thread.
#include "host/android/jni/JniAdPlugin.h"

#include <atomic>

#include "host/android/jni/JniStatic.h"

namespace {

// Java signatures of the wrapper's operations.
constexpr const char* kSettingsSig = "(ZLjava/lang/String;Z)V";
// A signature has to match the Java method exactly, return type included, or the lookup fails and
// the operation counts as missing. These three take one String and differ only in returning void,
// boolean or int.
constexpr const char* kPlacementSig = "(Ljava/lang/String;)V";
constexpr const char* kQuerySig = "(Ljava/lang/String;)Z";
constexpr const char* kHeightSig = "(Ljava/lang/String;)I";

// Holds references, not copies, so a Caller may not outlive the env source and class path it was
// made from. Each operation asks env afresh, because a JNIEnv belongs to one thread.
struct Caller {
    JniEnvSource& env;
    const std::string& classPath;

    void settings(const char* method, const AdRequestSettings& s) const {
        JNIEnv* e = env();
        // NewStringUTF uses e before withStaticMethod makes its own null check, so null has to be
        // caught here; none() creates no string and leaves the check to withStaticMethod.
        if (!e) return;
        jni::Local<jstring> rating(e, e->NewStringUTF(s.contentRating.c_str()));
        if (!jni::noException(e) || !rating.get()) return;
        jni::withStaticMethod(e, classPath.c_str(), method, kSettingsSig, [&](jclass cls, jmethodID id) {
            // The variadic JNI call checks neither order nor types, so these arguments and
            // kSettingsSig (Z, String, Z) have to change together.
            e->CallStaticVoidMethod(cls, id, static_cast<jboolean>(s.childDirected), rating.get(),
                                    static_cast<jboolean>(s.personalised));
            return jni::noException(e);
        });
    }

    void none(const char* method) const {
        JNIEnv* e = env();
        jni::withStaticMethod(e, classPath.c_str(), method, "()V", [&](jclass cls, jmethodID id) {
            e->CallStaticVoidMethod(cls, id);
            return jni::noException(e);
        });
    }

    // Calls method(placement) and gives its result through read; false when it could not be called.
    template <typename Read>
    bool placement(const char* method, const char* signature, const std::string& name, Read read) const {
        JNIEnv* e = env();
        if (!e) return false;
        jni::Local<jstring> arg(e, e->NewStringUTF(name.c_str()));
        // A failed NewStringUTF returns null with an exception pending, and no class may be looked
        // up while one is pending: it is cleared and the call given up.
        if (!jni::noException(e) || !arg.get()) return false;
        return jni::withStaticMethod(e, classPath.c_str(), method, signature,
                                     [&](jclass cls, jmethodID id) { return read(e, cls, id, arg.get()); });
    }

    void act(const char* method, const std::string& name) const {
        placement(method, kPlacementSig, name, [](JNIEnv* e, jclass cls, jmethodID id, jstring arg) {
            e->CallStaticVoidMethod(cls, id, arg);
            return jni::noException(e);
        });
    }

    // A failed lookup never runs the lambda and leaves answer false. After a throw the returned
    // value means nothing, so it is set back to false; the lambda's own true is ignored here.
    bool ask(const char* method, const std::string& name) const {
        bool answer = false;
        placement(method, kQuerySig, name, [&](JNIEnv* e, jclass cls, jmethodID id, jstring arg) {
            answer = e->CallStaticBooleanMethod(cls, id, arg) == JNI_TRUE;
            if (!jni::noException(e)) answer = false;
            return true;
        });
        return answer;
    }

    // Works as ask() does, with 0 for a failed lookup or a throw, so the caller cannot tell those
    // from a Java result of 0.
    int number(const char* method, const std::string& name) const {
        int value = 0;
        placement(method, kHeightSig, name, [&](JNIEnv* e, jclass cls, jmethodID id, jstring arg) {
            value = e->CallStaticIntMethod(cls, id, arg);
            if (!jni::noException(e)) value = 0;
            return true;
        });
        return value;
    }
};

// The queue the registered native methods post to (the process has one wrapper class).
std::atomic<AdEventQueue*> callbackQueue{nullptr};

// Java counts the kinds of each service from 0: for AdMob 0 to 5 pass the range check and 6 is
// dropped, for Unity Ads 0 to 3 pass.
constexpr int kAdMobKinds = 6;     // Received .. Reward
constexpr int kUnityAdsKinds = 4;  // Ready .. Error

// Runs on whatever thread Java calls it from, so it touches no listener: it fills an event and
// leaves the rest to deliverCallbacks().
void JNICALL nativeAdMobEvent(JNIEnv* env, jclass, jint kind, jstring placement, jstring detail, jdouble amount) {
    AdEventQueue* queue = callbackQueue.load();
    if (!queue || kind < 0 || kind >= kAdMobKinds) return;
    AdEvent e;
    e.service = AdEvent::Service::AdMob;
    e.kind = static_cast<AdEvent::Kind>(kind);
    // Copied to std::string now, since the jstring references end when this method returns and the
    // event is read later.
    e.placement = jni::toUtf8(env, placement);
    e.detail = jni::toUtf8(env, detail);
    e.amount = amount;
    queue->post(std::move(e));
}

void JNICALL nativeUnityAdsEvent(JNIEnv* env, jclass, jint kind, jstring placement, jstring detail,
                                 jboolean completed) {
    AdEventQueue* queue = callbackQueue.load();
    if (!queue || kind < 0 || kind >= kUnityAdsKinds) return;
    AdEvent e;
    e.service = AdEvent::Service::UnityAds;
    // Shifted into the shared enum: kind 0 becomes Ready and kind 3 the value three after it. The
    // range check comes first so that the sum stays within the four Unity Ads kinds.
    e.kind = static_cast<AdEvent::Kind>(static_cast<int>(AdEvent::Kind::Ready) + kind);
    e.placement = jni::toUtf8(env, placement);
    e.detail = jni::toUtf8(env, detail);
    e.completed = completed == JNI_TRUE;
    queue->post(std::move(e));
}

}  // namespace

// Maps the interface onto Java method names and holds the listener deliverCallbacks() reads. The
// listener is not owned and its pointer is not atomic: set it on the delivering thread, and set
// null before the listener is destroyed.
class JniAdPlugin::AdMob : public AdMobPlugin {
public:
    explicit AdMob(Caller call) : call_(call) {}
    void init(const AdRequestSettings& settings) override { call_.settings("admobInit", settings); }
    void setListener(AdMobListener* listener) override { listener_ = listener; }
    void cache(const std::string& placement) override { call_.act("admobCache", placement); }
    bool isAvailable(const std::string& placement) override { return call_.ask("admobIsAvailable", placement); }
    void show(const std::string& placement) override { call_.act("admobShow", placement); }
    void hide(const std::string& placement) override { call_.act("admobHide", placement); }
    int getCurrBannerHeightInPixel(const std::string& placement) override {
        return call_.number("admobBannerHeight", placement);
    }
    AdMobListener* listener() const { return listener_; }

private:
    Caller call_;
    AdMobListener* listener_ = nullptr;
};

class JniAdPlugin::Unity : public UnityAdsPlugin {
public:
    explicit Unity(Caller call) : call_(call) {}
    void init(const AdRequestSettings& settings) override { call_.settings("unityInit", settings); }
    void setListener(UnityAdsListener* listener) override { listener_ = listener; }
    bool isReady(const std::string& placement) override { return call_.ask("unityIsReady", placement); }
    void show(const std::string& placement) override { call_.act("unityShow", placement); }
    UnityAdsListener* listener() const { return listener_; }

private:
    Caller call_;
    UnityAdsListener* listener_ = nullptr;
};

// The Callers refer to the members env_ and classPath_, which are declared before admob_ and
// unity_ and so are built first and destroyed last. The queue is only referred to and has to
// outlive the plugin.
JniAdPlugin::JniAdPlugin(JniEnvSource env, std::string classPath, AdEventQueue& queue)
    : env_(std::move(env)), classPath_(std::move(classPath)), queue_(queue),
      admob_(std::make_unique<AdMob>(Caller{env_, classPath_})),
      unity_(std::make_unique<Unity>(Caller{env_, classPath_})) {}

// Defined here because unique_ptr needs the complete AdMob and Unity types to delete them, and the
// header only declares those.
JniAdPlugin::~JniAdPlugin() = default;

AdMobPlugin& JniAdPlugin::admob() { return *admob_; }
UnityAdsPlugin& JniAdPlugin::unityAds() { return *unity_; }

void JniAdPlugin::initAds(const AdRequestSettings&) { Caller{env_, classPath_}.none("initAds"); }

void JniAdPlugin::deliverCallbacks() {
    using Kind = AdEvent::Kind;
    for (const AdEvent& e : queue_.take()) {
        // A listener may be set or changed by an earlier callback of the same frame.
        if (e.service == AdEvent::Service::AdMob) {
            AdMobListener* l = admob_->listener();
            // An event that finds no listener is skipped and not queued again, so a listener set
            // later does not receive it.
            if (!l) continue;
            switch (e.kind) {
                case Kind::Received:
                    l->onAdReceived(e.placement);
                    break;
                case Kind::FailedToLoad:
                    l->onAdFailedToLoad(e.placement, e.detail);
                    break;
                case Kind::WillPresent:
                    l->onAdWillPresent(e.placement);
                    break;
                case Kind::WillDismiss:
                    l->onAdWillDismiss(e.placement);
                    break;
                case Kind::Dismissed:
                    l->onAdDismissed(e.placement);
                    break;
                case Kind::Reward:
                    l->onReward(e.placement, e.detail, e.amount);
                    break;
                default:
                    break;
            }
        } else {
            UnityAdsListener* l = unity_->listener();
            if (!l) continue;
            switch (e.kind) {
                case Kind::Ready:
                    l->onUnityAdsReady(e.placement);
                    break;
                case Kind::Start:
                    l->onUnityAdsStart(e.placement);
                    break;
                case Kind::Finish:
                    l->onUnityAdsFinish(e.placement, e.completed);
                    break;
                case Kind::Error:
                    l->onUnityAdsError(e.detail);
                    break;
                default:
                    break;
            }
        }
    }
}

// Keeps the address of queue for the native methods, so the queue has to live as long as Java can
// call them. A later registration replaces it for both services.
bool registerAdCallbacks(JNIEnv* env, const char* classPath, AdEventQueue& queue) {
    if (!env) return false;
    jni::Local<jclass> cls(env, env->FindClass(classPath));
    if (!jni::noException(env) || !cls.get()) return false;
    JNINativeMethod methods[] = {
        {const_cast<char*>("nativeAdMobEvent"), const_cast<char*>("(ILjava/lang/String;Ljava/lang/String;D)V"),
         reinterpret_cast<void*>(&nativeAdMobEvent)},
        {const_cast<char*>("nativeUnityAdsEvent"), const_cast<char*>("(ILjava/lang/String;Ljava/lang/String;Z)V"),
         reinterpret_cast<void*>(&nativeUnityAdsEvent)},
    };
    // Stored before the methods are bound: a callback arriving right after RegisterNatives would
    // otherwise find no queue and be lost.
    callbackQueue.store(&queue);
    if (env->RegisterNatives(cls.get(), methods, 2) != JNI_OK) {
        // Called only to clear the error RegisterNatives throws for a method the class does not
        // declare; the result is not needed.
        jni::noException(env);
        callbackQueue.store(nullptr);
        return false;
    }
    return true;
}
