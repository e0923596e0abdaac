// Decoding sound files with the mixer: whole effects, and music into the PCM of exactly one loop, in
// the open mixer's output format.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace gw {

// A whole sound file decoded by the open mixer into a chunk of its own (null, with the mixer's error
// set, when it cannot be decoded); the stream over file is always closed again.
Mix_Chunk* loadChunk(const std::vector<uint8_t>& file);

struct LoopPcm {
    std::vector<uint8_t> bytes;  // interleaved samples in the mixer's format
    size_t frames = 0;           // sample frames kept
    size_t trimmedLead = 0;      // sample frames of encoder and decoder delay removed at the start
    size_t trimmedTail = 0;      // sample frames of padding removed at the end
};

// Needs an open mixer; file is the whole music file's bytes. MP3 files lose the delay and padding
// that their LAME tag names; other formats are kept whole. False (with the mixer's error set) when
// the file cannot be decoded.
bool decodeSeamlessLoop(const std::vector<uint8_t>& file, LoopPcm& out);

}  // namespace gw
