// Keeps the GL driver at most a few frames behind the frames handed to it, so that a loop that is not
// paced by a display cannot pile presented-but-undrawn frames up in the driver's memory.
#pragma once
#include <cstdint>

namespace gw {

class FrameThrottle {
public:
    // Looks the GL sync calls up in the current context; without them (a GL without sync objects) it
    // waits for the whole stream instead, and without a GL context it does nothing.
    FrameThrottle();
    ~FrameThrottle();
    FrameThrottle(const FrameThrottle&) = delete;
    FrameThrottle& operator=(const FrameThrottle&) = delete;

    // Call right after a frame is presented, with its GL context current. Every kFramesPerCheck
    // frames it waits until the driver has drawn the frame of the previous check, so the driver is
    // never more than 2 * kFramesPerCheck - 1 frames behind.
    void framePresented();

    // Frames between two waits. Each wait puts the thread to sleep until the GPU catches up, and
    // Mesa's software GL pays for every fence: a wait each frame made a 120 s drawing run take 1.7
    // times as long and 12 % more CPU than not waiting, one every eight frames about 3 % more CPU,
    // at much the same peak memory (under 0.15 GB against 2.2 GB).
    static constexpr unsigned kFramesPerCheck = 8;

private:
    using Sync = void*;
    Sync (*fenceSync_)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*clientWaitSync_)(Sync sync, unsigned flags, uint64_t timeoutNs) = nullptr;
    void (*deleteSync_)(Sync sync) = nullptr;
    void (*finish_)() = nullptr;
    Sync pending_ = nullptr;  // the fence of the last check
    unsigned frames_ = 0;
};

}  // namespace gw
