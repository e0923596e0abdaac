// Asset files read through SDL_RWops: SDL_RWFromFile opens desktop paths and, on Android, relative
// names inside the APK (after the app's internal storage), so the game needs no unpacked copy.
#include "engine/asset_file.h"

#include <SDL.h>

#include <memory>

namespace gw {

namespace {

constexpr size_t kPieceBytes = 64 * 1024;

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

std::unique_ptr<SDL_RWops, RwCloser> openAsset(const std::string& path) {
    return std::unique_ptr<SDL_RWops, RwCloser>(SDL_RWFromFile(path.c_str(), "rb"));
}

// Appends up to n bytes; false when the stream reports an error (SDL_RWread answers 0 for both the
// end and an error, and only an error leaves a message).
bool readPiece(SDL_RWops* rw, std::vector<uint8_t>& out, size_t n, size_t& got) {
    size_t have = out.size();
    out.resize(have + n);
    SDL_ClearError();
    got = SDL_RWread(rw, out.data() + have, 1, n);
    out.resize(have + got);
    return got > 0 || SDL_GetError()[0] == '\0';
}

}  // namespace

const char* describe(AssetRead result) {
    switch (result) {
        case AssetRead::Ok:
            return "read";
        case AssetRead::Missing:
            return "no such file";
        case AssetRead::TooLarge:
            return "file too large";
        case AssetRead::Unreadable:
            return "cannot read the file";
    }
    return "cannot read the file";
}

AssetRead readAssetFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    auto rw = openAsset(path);
    if (!rw) return AssetRead::Missing;
    // The size is a hint (some streams cannot tell it); the limit holds for what actually arrives.
    Sint64 size = SDL_RWsize(rw.get());
    if (size > 0 && Uint64(size) > maxBytes) return AssetRead::TooLarge;
    // Room for the last piece's read past the end, which is how the end is found.
    if (size > 0) out.reserve(size_t(size) + kPieceBytes);
    for (;;) {
        size_t got = 0;
        if (!readPiece(rw.get(), out, kPieceBytes, got)) {
            out.clear();
            return AssetRead::Unreadable;
        }
        if (out.size() > maxBytes) {
            out.clear();
            out.shrink_to_fit();
            return AssetRead::TooLarge;
        }
        if (got == 0) return AssetRead::Ok;
    }
}

bool readAssetHead(const std::string& path, size_t n, std::vector<uint8_t>& out, int64_t* fileBytes) {
    out.clear();
    auto rw = openAsset(path);
    if (!rw) return false;
    if (fileBytes) *fileBytes = SDL_RWsize(rw.get());
    while (out.size() < n) {
        size_t got = 0;
        if (!readPiece(rw.get(), out, n - out.size(), got) || got == 0) break;
    }
    return true;
}

void endAssetReaderThread() { SDL_TLSCleanup(); }

}  // namespace gw
