// Asset files read through SDL_RWops: paths on disk are opened here without waiting and only when they
// are regular files; on Android, relative names go to SDL_RWFromFile, which finds them inside the APK
// (after the app's internal storage), so the game needs no unpacked copy.
#include "engine/asset_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace gw {

namespace {

constexpr size_t kPieceBytes = 64 * 1024;

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

using RwPtr = std::unique_ptr<SDL_RWops, RwCloser>;

// O_NONBLOCK because opening a FIFO for reading waits for a writer; whatever is not a regular file
// (FIFO, folder, device, also behind a link) is refused before a byte is read. A socket cannot be
// opened at all (ENXIO).
AssetRead openAsset(const std::string& path, RwPtr& rw) {
#ifdef __ANDROID__
    if (!path.starts_with('/')) {
        rw.reset(SDL_RWFromFile(path.c_str(), "rb"));
        return rw ? AssetRead::Ok : AssetRead::Missing;
    }
#endif
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return AssetRead::Missing;
        return errno == ENXIO ? AssetRead::NotAFile : AssetRead::Unreadable;
    }
    struct stat st;
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return statted ? AssetRead::NotAFile : AssetRead::Unreadable;
    }
    FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return AssetRead::Unreadable;
    }
    rw.reset(SDL_RWFromFP(file, SDL_TRUE));
    if (rw) return AssetRead::Ok;
    std::fclose(file);
    return AssetRead::Unreadable;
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
        case AssetRead::NotAFile:
            return "not a regular file";
        case AssetRead::Unreadable:
            return "cannot read the file";
    }
    return "cannot read the file";
}

AssetRead readAssetFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    RwPtr rw;
    if (AssetRead opened = openAsset(path, rw); opened != AssetRead::Ok) return opened;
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

AssetRead readAssetHead(const std::string& path, size_t n, std::vector<uint8_t>& out) {
    out.clear();
    RwPtr rw;
    if (AssetRead opened = openAsset(path, rw); opened != AssetRead::Ok) return opened;
    while (out.size() < n) {
        size_t got = 0;
        if (!readPiece(rw.get(), out, n - out.size(), got)) {
            out.clear();
            return AssetRead::Unreadable;
        }
        if (got == 0) break;
    }
    return AssetRead::Ok;
}

void endAssetReaderThread() { SDL_TLSCleanup(); }

}  // namespace gw
