// Reading asset files whole, by path: desktop paths, and on Android names inside the APK's assets/.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// The largest asset file read, in bytes. The asset generator's largest file is the half-megabyte
// music loop; the limit leaves room for art up to the largest image side, and keeps a damaged or
// wrong file from taking a phone's memory.
constexpr size_t kMaxAssetBytes = size_t(16) << 20;

enum class AssetRead {
    Ok,
    Missing,     // nothing to open at that path
    TooLarge,    // more than the limit: nothing kept
    NotAFile,    // something other than a regular file (a FIFO, a folder, a device, a socket): never read
    Unreadable,  // opened, but reading failed
};

// Our own words for a failed read, for log lines ("no such file", ...).
const char* describe(AssetRead result);

// The whole file into out (left empty on any failure). A relative path is taken as it is: on the
// desktop from the working folder, on Android from the APK's assets/ (SDL's file API looks there).
// Opening never waits: a FIFO in place of an asset would otherwise stop the game for good.
AssetRead readAssetFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = kMaxAssetBytes);

// The first n bytes, fewer when the file is shorter (Ok then; out is empty on any other answer).
AssetRead readAssetHead(const std::string& path, size_t n, std::vector<uint8_t>& out);

// A thread of our own that read assets calls this before it ends: the file layer keeps per-thread
// state (its last error text) that is freed only for threads it made itself.
void endAssetReaderThread();

}  // namespace gw
