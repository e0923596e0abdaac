// Keeps the GL driver at most one frame behind the frames handed to it, so that a loop that is not
// paced by a display cannot pile presented-but-undrawn frames up in the driver's memory.
#pragma once
#include <cstdint>

namespace gw {

class FrameThrottle {
public:
    // Looks the GL sync calls up in the current context; without them (a GL without sync objects) it
    // waits for the whole stream every other frame instead, and without a GL context it does nothing.
    FrameThrottle();
    ~FrameThrottle();
    FrameThrottle(const FrameThrottle&) = delete;
    FrameThrottle& operator=(const FrameThrottle&) = delete;

    // Call right after a frame is presented, with its GL context current: waits until the frame before
    // it has been drawn, then marks this one.
    void framePresented();

private:
    using Sync = void*;
    Sync (*fenceSync_)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*clientWaitSync_)(Sync sync, unsigned flags, uint64_t timeoutNs) = nullptr;
    void (*deleteSync_)(Sync sync) = nullptr;
    void (*finish_)() = nullptr;
    Sync pending_ = nullptr;  // the fence of the last frame presented
    unsigned frames_ = 0;
};

}  // namespace gw
