// Music decoding for gapless loops: the whole file as PCM, cut to the encoded audio.
#include "seamless_loop.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>

#include "engine/mp3_gapless.h"

namespace gw {

bool decodeSeamlessLoop(const std::string& path, LoopPcm& out) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return false;

    size_t frameBytes = size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    size_t decoded = chunk->alen / frameBytes;
    PcmSpan span{0, decoded};
    // The LAME tag sits in the first audio frame, after any ID3v2 tag (which may hold cover art).
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> head(std::istreambuf_iterator<char>(in), {});
    if (auto info = readMp3Gapless(head.data(), head.size())) span = gaplessSpan(*info, decoded, freq);

    out.bytes.assign(chunk->abuf + span.first * frameBytes,
                     chunk->abuf + (span.first + span.count) * frameBytes);
    out.frames = span.count;
    out.trimmedLead = span.first;
    out.trimmedTail = decoded - span.first - span.count;
    Mix_FreeChunk(chunk);
    return true;
}

}  // namespace gw
