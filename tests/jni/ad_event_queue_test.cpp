// The hand-over queue between SDK threads and the main thread.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "host/android/jni/AdEventQueue.h"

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

TEST(AdEventQueue, AnEventPostedWhileHandlingWaitsForTheNextFrame) {
    AdEventQueue queue;
    queue.post(received("home"));
    std::vector<AdEvent> frame = queue.take();
    ASSERT_EQ(frame.size(), 1u);
    queue.post(received("gameover"));  // as a handler that causes another callback would
    std::vector<AdEvent> next = queue.take();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].placement, "gameover");
}

}  // namespace
