// RIFF/WAVE writing (PCM, 16 bit, little endian).
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "codec.h"

namespace assetgen {
namespace {

void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
std::int16_t toPcm(float s) {
    const double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(v));
}

}  // namespace

bool writeWav(const std::string& path, const Track& left, const Track* right) {
    const int channels = right ? 2 : 1;
    const std::size_t frames = left.size();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    Bytes b;
    b.reserve(44 + dataBytes);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);
    put16(b, static_cast<std::uint16_t>(channels));
    put32(b, kSampleRate);
    put32(b, kSampleRate * channels * 2);
    put16(b, static_cast<std::uint16_t>(channels * 2));
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataBytes);
    for (std::size_t i = 0; i < frames; ++i) {
        put16(b, static_cast<std::uint16_t>(toPcm(left.samples()[i])));
        if (right) put16(b, static_cast<std::uint16_t>(toPcm(i < right->size() ? right->samples()[i] : 0.0f)));
    }
    return writeFile(path, b);
}

}  // namespace assetgen
