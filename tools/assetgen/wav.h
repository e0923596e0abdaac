// 16-bit PCM WAV files: written for the MP3 encoder, read back from the speech synthesiser.
#pragma once
#include <string>

#include "synth.h"

namespace assetgen {

// Mono from one track, stereo from two (left, right) of equal length.
bool writeWav(const std::string& path, const Track& left, const Track* right = nullptr);
// Reads a mono 16-bit 44.1 kHz file into a track; false when the format is anything else.
bool readWavMono(const std::string& path, Track& out);

}  // namespace assetgen
