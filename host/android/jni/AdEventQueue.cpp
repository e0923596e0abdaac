// The hand-over of ad callbacks from the SDK threads to the game's main thread.
#include "host/android/jni/AdEventQueue.h"

void AdEventQueue::post(AdEvent event) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(event));
}

std::vector<AdEvent> AdEventQueue::take() {
    std::vector<AdEvent> out;
    std::lock_guard<std::mutex> lock(mutex_);
    out.swap(pending_);
    return out;
}
