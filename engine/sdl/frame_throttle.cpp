// GL sync objects (GL 3.2, GLES 3.0) fence each presented frame; after presenting frame N the wait is
// on frame N-2's fence, so the GPU may still work on N-1 and N while the CPU builds N+1, and no more.
#include "engine/sdl/frame_throttle.h"

#include <SDL.h>

#include "engine/log.h"

namespace gw {

namespace {

// The GL values used, spelled out so that no GL header is needed.
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kSyncFlushCommandsBit = 0x1;
constexpr uint64_t kTimeoutIgnored = ~uint64_t{0};

template <typename Fn>
void lookUp(Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

}  // namespace

FrameThrottle::FrameThrottle() {
    // The software renderer has no GL context: nothing queues behind it.
    if (!SDL_GL_GetCurrentContext()) return;
    lookUp(finish_, "glFinish");
    lookUp(fenceSync_, "glFenceSync");
    lookUp(clientWaitSync_, "glClientWaitSync");
    lookUp(deleteSync_, "glDeleteSync");
    if (!fenceSync_ || !clientWaitSync_ || !deleteSync_) {
        fenceSync_ = nullptr;
        logDebug("render", "no GL sync objects: frames are throttled with glFinish");
    }
}

FrameThrottle::~FrameThrottle() {
    for (Sync fence : fences_)
        if (fence) deleteSync_(fence);
}

void FrameThrottle::framePresented() {
    Sync& oldest = fences_[frames_++ % kFramesInFlight];
    if (!fenceSync_) {
        // Without fences, a whole drain every kFramesInFlight frames keeps the same bound.
        if (finish_ && frames_ % kFramesInFlight == 0) finish_();
        return;
    }
    if (oldest) {
        clientWaitSync_(oldest, kSyncFlushCommandsBit, kTimeoutIgnored);
        deleteSync_(oldest);
    }
    oldest = fenceSync_(kSyncGpuCommandsComplete, 0);
}

}  // namespace gw
