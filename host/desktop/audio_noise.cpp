// ALSA's error handler, reached by name so the game needs no ALSA headers or link-time library.
#include "host/desktop/audio_noise.h"

#include <dlfcn.h>

namespace {

// ALSA calls this instead of printing its error lines.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void quietAudioDeviceErrors() {
    // Kept open: SDL's own load of the library then finds this very instance with the handler set.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaError);
}
