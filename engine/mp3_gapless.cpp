// Reads the LAME tag of an MP3 and finds the decoded samples that belong to the original audio.
#include "engine/mp3_gapless.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gw {

namespace {

// Samples every MPEG layer III decoder outputs before the first encoded sample reaches it.
constexpr int kDecoderDelay = 529;

uint32_t readBE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Size of a leading ID3v2 tag, 0 when there is none.
size_t id3v2Size(const uint8_t* data, size_t size) {
    if (size < 10 || std::memcmp(data, "ID3", 3) != 0) return 0;
    size_t body = size_t(data[6] & 0x7f) << 21 | size_t(data[7] & 0x7f) << 14 | size_t(data[8] & 0x7f) << 7 |
                  size_t(data[9] & 0x7f);
    bool footer = (data[5] & 0x10) != 0;
    return 10 + body + (footer ? 10 : 0);
}

// Parses the Xing/Info header at p (size bytes available) into info; false if there is none.
bool readXing(const uint8_t* p, size_t size, Mp3Gapless& info) {
    if (size < 8 || (std::memcmp(p, "Xing", 4) != 0 && std::memcmp(p, "Info", 4) != 0)) return false;
    uint32_t flags = readBE32(p + 4);
    size_t pos = 8;
    if (flags & 1) {
        if (size < pos + 4) return false;
        info.frameCount = int(readBE32(p + pos));
        pos += 4;
    } else {
        return false;  // without a frame count the audio length is unknown
    }
    if (flags & 2) pos += 4;    // byte count
    if (flags & 4) pos += 100;  // seek table
    if (flags & 8) pos += 4;    // quality
    // LAME extension: 9-byte encoder string, revision, lowpass, replay gain (8), flags, bitrate,
    // then 12 bits of encoder delay and 12 bits of padding.
    if (size < pos + 24) return true;
    const uint8_t* lame = p + pos;
    bool named = std::all_of(lame, lame + 4, [](uint8_t c) { return c >= 0x20 && c < 0x7f; });
    if (!named) return true;
    const uint8_t* dp = lame + 21;
    info.encoderDelay = int(dp[0]) << 4 | dp[1] >> 4;
    info.padding = (int(dp[1]) & 0x0f) << 8 | dp[2];
    return true;
}

}  // namespace

std::optional<Mp3Gapless> readMp3Gapless(const uint8_t* data, size_t size) {
    size_t at = id3v2Size(data, size);
    if (at + 4 > size) return std::nullopt;
    const uint8_t* h = data + at;
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return std::nullopt;
    int version = (h[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    int layer = (h[1] >> 1) & 3;    // 1: layer III
    int rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 3) return std::nullopt;
    static const int kRates[3] = {44100, 48000, 32000};
    bool mpeg1 = version == 3;
    bool mono = ((h[3] >> 6) & 3) == 3;
    Mp3Gapless info;
    info.sampleRate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    info.samplesPerFrame = mpeg1 ? 1152 : 576;
    size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    // Encoders differ on whether a frame CRC sits before the side info; look in both places.
    for (size_t offset : {4 + sideInfo, 6 + sideInfo}) {
        if (at + offset < size && readXing(h + offset, size - at - offset, info)) return info;
    }
    return std::nullopt;
}

PcmSpan gaplessSpan(const Mp3Gapless& info, size_t decodedFrames, int outputRate) {
    double ratio = info.sampleRate > 0 ? double(outputRate) / info.sampleRate : 1.0;
    auto scaled = [ratio](int64_t samples) { return int64_t(std::llround(double(samples) * ratio)); };
    int64_t wanted = scaled(info.sampleCount());
    int64_t decoded = int64_t(decodedFrames);
    // A tag that describes no audio at all is damaged; keep what the decoder produced.
    if (wanted <= 0) return {0, decodedFrames};
    // A decoder that honours the LAME tag (mpg123 does by default) hands over the audio alone;
    // less than half a frame extra is resampling rounding, not delay.
    int64_t halfFrame = scaled(info.samplesPerFrame / 2);
    if (decoded <= wanted + halfFrame) return {0, size_t(std::min(decoded, wanted))};
    // A plain decode ends padding minus decoder delay after the audio; whatever precedes the
    // audio (delay, decoder delay, a tag frame decoded as silence) is the rest of the excess.
    int64_t excess = decoded - wanted;
    int64_t tail = std::clamp<int64_t>(scaled(info.padding - kDecoderDelay), 0, excess);
    return {size_t(excess - tail), size_t(wanted)};
}

}  // namespace gw
