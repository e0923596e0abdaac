// Debug and warning log lines: to stderr, or to the sink a test or the runner installs.
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace gw {

namespace {

LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}

std::string formatLine(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

void emit(LogLevel level, const std::string& tag, const std::string& line) {
    if (auto& sink = sinkSlot()) {
        sink(level, tag, line);
        return;
    }
    if (level == LogLevel::Warning)
        std::fprintf(stderr, "warning: %s\n", line.c_str());
    else
        std::fprintf(stderr, "[%s] %s\n", tag.c_str(), line.c_str());
}

}  // namespace

void logDebug(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = formatLine(fmt, args);
    va_end(args);
    emit(LogLevel::Debug, tag ? tag : "", line);
}

void logWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = formatLine(fmt, args);
    va_end(args);
    emit(LogLevel::Warning, "", line);
}

LogSink setLogSink(LogSink sink) {
    LogSink old = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return old;
}

}  // namespace gw
