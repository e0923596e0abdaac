// The SDL_mixer backend of the audio engine.
#pragma once
#include <memory>
#include <string>

#include "engine/audio.h"

namespace gw {

// SDL_mixer output; if no audio device opens it runs silent (still hands out ids). Sound names are
// looked up in assetDir, or opened as they are when it is empty (on Android: inside the APK).
std::unique_ptr<AudioEngine> createSdlAudioEngine(const std::string& assetDir);

}  // namespace gw
