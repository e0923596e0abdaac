// Ad SDK callbacks arrive on the SDKs' own threads; the game may only see them on its main thread.
// The queue takes them from any thread and hands them over when the main loop asks, at the start of
// its next frame.
#pragma once
#include <mutex>
#include <string>
#include <vector>

struct AdEvent {
    enum class Service { AdMob, UnityAds };
    // AdMob kinds: Received, FailedToLoad (detail = error), WillPresent, WillDismiss, Dismissed,
    // Reward (detail = currency). Unity Ads kinds: Ready, Start, Finish, Error (detail = message).
    enum class Kind {
        Received,
        FailedToLoad,
        WillPresent,
        WillDismiss,
        Dismissed,
        Reward,
        Ready,
        Start,
        Finish,
        Error
    };
    Service service = Service::AdMob;
    Kind kind = Kind::Received;
    std::string placement;
    std::string detail;
    double amount = 0;
    bool completed = false;
};

class AdEventQueue {
public:
    // Any thread.
    void post(AdEvent event);
    // Main thread: every event posted before the call, oldest first. Events posted while the caller
    // handles them wait for the next call.
    std::vector<AdEvent> take();

private:
    std::mutex mutex_;
    std::vector<AdEvent> pending_;
};
