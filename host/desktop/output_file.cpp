// Output files are written with stdio and every step checked, the final flush and close included.
#include "host/desktop/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

bool writeOutputFile(const std::string& path, const std::string& text, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    int writeErrno = errno;
    bool flushed = std::fflush(f) == 0;
    int flushErrno = errno;
    bool closed = std::fclose(f) == 0;
    if (written && flushed && closed) return true;
    error = std::strerror(!written ? writeErrno : !flushed ? flushErrno : errno);
    return false;
}

std::string screenshotPath(const std::string& folder, const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute() || folder.empty()) return path;
    std::filesystem::path full = std::filesystem::path(folder) / p;
    // A folder that cannot be made shows when the picture cannot be written, with the full path.
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    return full.string();
}
