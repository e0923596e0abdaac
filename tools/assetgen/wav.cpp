// RIFF/WAVE reading and writing (PCM, 16 bit, little endian).
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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
std::uint32_t get32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t get16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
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

bool readWavMono(const std::string& path, Track& out) {
    const Bytes b = readFile(path);
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    std::size_t at = 12;
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    while (at + 8 <= b.size()) {
        const std::uint32_t len = get32(b, at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) {
            channels = get16(b, body + 2);
            rate = get32(b, body + 4);
            bits = get16(b, body + 14);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (channels != 1 || bits != 16 || rate != kSampleRate) return false;
            const std::size_t n = std::min<std::size_t>(len, b.size() - body) / 2;
            out = Track(static_cast<double>(n) / kSampleRate);
            for (std::size_t i = 0; i < n && i < out.size(); ++i)
                out.samples()[i] = static_cast<std::int16_t>(get16(b, body + 2 * i)) / 32768.0f;
            return true;
        }
        at = body + len + (len & 1);
    }
    return false;
}

}  // namespace assetgen
