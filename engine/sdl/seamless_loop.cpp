// Music decoding for gapless loops: the whole file as PCM, cut to the encoded audio.
#include "engine/sdl/seamless_loop.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/mp3_gapless.h"

namespace gw {

Mix_Chunk* loadChunk(const std::vector<uint8_t>& file) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (!rw) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    // Closed here, not by the mixer: it leaves the stream open, freesrc or not, when it cannot tell
    // what kind of file this is (a file under 12 bytes, or an unknown format).
    SDL_RWclose(rw);
    return chunk;
}

bool decodeSeamlessLoop(const std::vector<uint8_t>& file, LoopPcm& out) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) return false;
    Mix_Chunk* chunk = loadChunk(file);
    if (!chunk) return false;

    size_t frameBytes = size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    size_t decoded = chunk->alen / frameBytes;
    PcmSpan span{0, decoded};
    // The LAME tag sits in the first audio frame, after any ID3v2 tag (which may hold cover art).
    if (auto info = readMp3Gapless(file.data(), file.size())) span = gaplessSpan(*info, decoded, freq);

    out.bytes.assign(chunk->abuf + span.first * frameBytes, chunk->abuf + (span.first + span.count) * frameBytes);
    out.frames = span.count;
    out.trimmedLead = span.first;
    out.trimmedTail = decoded - span.first - span.count;
    Mix_FreeChunk(chunk);
    return true;
}

}  // namespace gw
