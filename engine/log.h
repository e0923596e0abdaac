// Debug and warning log lines (stderr), with a hook so tests can capture them.
#pragma once
#include <functional>
#include <string>

namespace gw {

enum class LogLevel { Debug, Warning };

void logDebug(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Replaces the sink (null restores stderr); returns the old one.
using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& line)>;
LogSink setLogSink(LogSink sink);

}  // namespace gw
