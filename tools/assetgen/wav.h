// 16-bit PCM WAV files, written for the MP3 encoder.
#pragma once
#include <string>

#include "synth.h"

namespace assetgen {

// Mono from one track, stereo from two (left, right) of equal length.
bool writeWav(const std::string& path, const Track& left, const Track* right = nullptr);

}  // namespace assetgen
