// GL sync objects (GL 3.2, GLES 3.0) fence a presented frame at each check; the next check waits on it,
// so the GPU always has the frames since then to work on while the CPU builds more, and no more than that.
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
    if (pending_) deleteSync_(pending_);
}

void FrameThrottle::framePresented() {
    if (++frames_ % kFramesPerCheck != 0) return;
    if (!fenceSync_) {
        // Without fences a whole drain at each check keeps a tighter bound, at some cost in speed.
        if (finish_) finish_();
        return;
    }
    if (pending_) {
        clientWaitSync_(pending_, kSyncFlushCommandsBit, kTimeoutIgnored);
        deleteSync_(pending_);
    }
    pending_ = fenceSync_(kSyncGpuCommandsComplete, 0);
}

}  // namespace gw
