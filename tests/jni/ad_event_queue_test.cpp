// The hand-over queue between SDK threads and the main thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host/android/jni/AdEventQueue.h"
#include "host/android/jni/JniAdPlugin.h"

namespace {

AdEvent received(std::string placement) {
    AdEvent e;
    e.placement = std::move(placement);
    return e;
}

TEST(AdEventQueue, EventsFromManyThreadsArriveOncePerThreadInOrder) {
    AdEventQueue queue;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> sdk;
    for (int t = 0; t < kThreads; ++t)
        sdk.emplace_back([&queue, t] {
            for (int i = 0; i < kEach; ++i) queue.post(received(std::to_string(t) + ":" + std::to_string(i)));
        });
    // The main thread takes while the SDK threads still post.
    std::vector<AdEvent> got;
    while (got.size() < kThreads * kEach) {
        for (AdEvent& e : queue.take()) got.push_back(std::move(e));
    }
    for (auto& t : sdk) t.join();
    EXPECT_TRUE(queue.take().empty());

    std::vector<int> next(kThreads, 0);
    for (const AdEvent& e : got) {
        int thread = std::stoi(e.placement.substr(0, e.placement.find(':')));
        int index = std::stoi(e.placement.substr(e.placement.find(':') + 1));
        ASSERT_EQ(index, next[thread]) << "out of order or repeated: " << e.placement;
        ++next[thread];
    }
}

// A handler whose work makes the SDK answer at once (a reload that is already cached) must not keep
// the frame delivering: what arrives during delivery waits for the next frame.
TEST(AdEventQueue, ACallbackCausedWhileDeliveringWaitsForTheNextFrame) {
    struct Reloader : AdMobListener {
        AdEventQueue* queue = nullptr;
        std::vector<std::string> seen;
        void onAdDismissed(const std::string& placement) override {
            seen.push_back("dismissed " + placement);
            AdEvent again;
            again.kind = AdEvent::Kind::Received;
            again.placement = placement;
            queue->post(again);
        }
        void onAdReceived(const std::string& placement) override { seen.push_back("received " + placement); }
    };
    AdEventQueue queue;
    JniAdPlugin plugin([] { return static_cast<JNIEnv*>(nullptr); }, "unused", queue);
    Reloader listener;
    listener.queue = &queue;
    plugin.admob().setListener(&listener);

    AdEvent dismissed;
    dismissed.kind = AdEvent::Kind::Dismissed;
    dismissed.placement = "rewarded";
    queue.post(dismissed);
    plugin.deliverCallbacks();
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"dismissed rewarded"}));
    plugin.deliverCallbacks();
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"dismissed rewarded", "received rewarded"}));
}

}  // namespace
