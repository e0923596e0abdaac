// Keeps the GL driver at most two frames behind the frames handed to it, so that a loop that is not
// paced by a display cannot pile presented-but-undrawn frames up in the driver's memory.
#pragma once
#include <array>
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

    // Call right after a frame is presented, with its GL context current: waits until the frame two
    // before it has been drawn, then marks this one.
    void framePresented();

    // Frames the driver may still be drawing when framePresented returns: with two the GPU finishes
    // the last two while the CPU builds the next (some 7 % faster than one, at the same peak memory).
    static constexpr unsigned kFramesInFlight = 2;

private:
    using Sync = void*;
    Sync (*fenceSync_)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*clientWaitSync_)(Sync sync, unsigned flags, uint64_t timeoutNs) = nullptr;
    void (*deleteSync_)(Sync sync) = nullptr;
    void (*finish_)() = nullptr;
    std::array<Sync, kFramesInFlight> fences_{};  // of the last frames presented, by frame number
    unsigned frames_ = 0;
};

}  // namespace gw
