// Gapless MP3 playback data: the encoder delay and padding from the LAME tag, and the span of
// decoded PCM that holds exactly the encoded audio (so a loop repeats with no gap).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace gw {

struct Mp3Gapless {
    int sampleRate = 0;       // Hz
    int samplesPerFrame = 0;  // 1152 (MPEG-1) or 576 (MPEG-2/2.5)
    int frameCount = 0;       // audio frames after the tag frame
    int encoderDelay = 0;     // samples the encoder put in front of the audio
    int padding = 0;          // samples the encoder appended after the audio
    // Samples of the original audio (per channel).
    int64_t sampleCount() const { return int64_t(frameCount) * samplesPerFrame - encoderDelay - padding; }
};

// Reads the Xing/Info header and its LAME extension from the first frame (after an optional
// ID3v2 tag). Nothing when the file carries no such header.
std::optional<Mp3Gapless> readMp3Gapless(const uint8_t* data, size_t size);

struct PcmSpan {
    size_t first = 0;  // sample frames to skip at the start
    size_t count = 0;  // sample frames to keep
};

// The part of a decode of decodedFrames sample frames (at outputRate Hz) that is the original
// audio. Works whether or not the decoder already removed the delay and padding itself.
PcmSpan gaplessSpan(const Mp3Gapless& info, size_t decodedFrames, int outputRate);

}  // namespace gw
