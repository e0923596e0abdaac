// Records calls that leave the game through the installed sink (the headless runner's trace).
#include "engine/trace.h"

#include <cstdio>

namespace gw {

namespace {

// Keeps one process-wide sink, built on first use, which setTraceSink replaces and traceCall calls
// on the caller's own thread; while the slot is empty, a traced call is dropped. jsonQuote turns
// raw text into a quoted JSON string, since traceCall hands argsJson on exactly as given.
TraceSink& sinkSlot() {
    static TraceSink sink;
    return sink;
}

}  // namespace

void setTraceSink(TraceSink sink) { sinkSlot() = std::move(sink); }

void traceCall(const std::string& call, const std::string& argsJson) {
    if (auto& sink = sinkSlot()) sink(call, argsJson);
}

std::string jsonQuote(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char ch : s) {
        // A plain char may be signed: the UTF-8 byte 0xC3 would then be negative, pass the c <
        // 0x20 test and be escaped.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    // Bytes from 0x80 up are UTF-8 and pass through unchanged.
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace gw
