// Parsing play scripts: one command a line, '#' comments, points as "X Y" or "@NAME[+DX,DY]".
#include "host/desktop/script.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool parseCount(const std::string& s, int& out) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::atoi(s.c_str());
    return true;
}

// Everything after the first `skip` words, re-joined with single spaces (file names with spaces).
std::string rest(const std::vector<std::string>& words, size_t skip) {
    std::string out;
    for (size_t i = skip; i < words.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

// The part of a line before a '#' that is not inside double quotes.
std::string stripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

bool isColour(const std::string& s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool parseExpect(const std::vector<std::string>& w, ScriptCommand& c, std::string& error) {
    if (w.size() < 3) {
        error = "expect wants a kind and a subject";
        return false;
    }
    const std::string& kind = w[1];
    if (kind == "scene" || kind == "sound" || kind == "nosound" || kind == "call" || kind == "nocall") {
        c.expect = kind == "scene"     ? ExpectKind::Scene
                   : kind == "sound"   ? ExpectKind::Sound
                   : kind == "nosound" ? ExpectKind::NoSound
                   : kind == "call"    ? ExpectKind::Call
                                       : ExpectKind::NoCall;
        c.subject = rest(w, 2);
        return true;
    }
    if (kind == "node") {
        if (w.size() < 5) {
            error = "expect node wants NAME PROPERTY VALUE";
            return false;
        }
        if (!isNodeProperty(w[3])) {
            error = "unknown node property '" + shownText(w[3]) + "'";
            return false;
        }
        c.expect = ExpectKind::Node;
        c.subject = w[2];
        c.property = w[3];
        c.value = rest(w, 4);
        if (c.property == "visible" && c.value != "true" && c.value != "false") {
            error = "expect node ... visible wants true or false";
            return false;
        }
        return true;
    }
    if (kind == "pref" || kind == "global") {
        if (w.size() < 4) {
            error = "expect " + kind + " wants NAME VALUE";
            return false;
        }
        c.expect = kind == "pref" ? ExpectKind::Pref : ExpectKind::Global;
        c.subject = w[2];
        c.value = rest(w, 3);
        return true;
    }
    if (kind == "pixels") {
        size_t i = 2;
        if (!parsePoint(w, i, c.a, error)) return false;
        bool byColour = i + 1 < w.size() && (w[i + 1] == "show" || w[i + 1] == "lack");
        bool bySnapshot = i + 1 < w.size() && (w[i + 1] == "same" || w[i + 1] == "differ");
        if (i + 3 != w.size() || !parseFloat(w[i], c.radius) || c.radius <= 0 || !(byColour || bySnapshot) ||
            (byColour && !isColour(w[i + 2]))) {
            error = "expect pixels wants POINT RADIUS same|differ SNAPSHOT or POINT RADIUS show|lack RRGGBB";
            return false;
        }
        c.expect = ExpectKind::Pixels;
        c.property = w[i + 1];
        c.subject = w[i + 2];
        return true;
    }
    error = "unknown expect kind '" + shownText(kind) + "'";
    return false;
}

bool isTouchCommand(const std::string& cmd) {
    return cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap" || cmd == "drag";
}

// A trailing "finger N" of a touch command: taken off the words, N kept as the command's touch id.
bool takeFinger(std::vector<std::string>& w, ScriptCommand& c, std::string& error) {
    if (!isTouchCommand(w[0]) || w.size() < 2 || w[w.size() - 2] != "finger") return true;
    if (w.back().size() > 1 || !parseCount(w.back(), c.finger)) {
        error = "finger wants a finger number from 0 to 9";
        return false;
    }
    w.resize(w.size() - 2);
    return true;
}

bool parseLine(std::vector<std::string> w, ScriptCommand& c, std::string& error) {
    if (!takeFinger(w, c, error)) return false;
    const std::string& cmd = w[0];
    size_t i = 1;
    auto onePoint = [&](ScriptOp op) {
        c.op = op;
        if (!parsePoint(w, i, c.a, error)) return false;
        if (i != w.size()) {
            error = shownText(cmd) + " takes one point";
            return false;
        }
        return true;
    };
    if (cmd == "wait") {
        // A day of game time is more than any play needs, and keeps the frame count well inside an int.
        constexpr float kLongestWait = 24 * 60 * 60;  // seconds
        float s = 0;
        if (w.size() == 2 && w[1] == "fade") {
            c.op = ScriptOp::WaitFade;
            return true;
        }
        if (w.size() != 2 || !parseFloat(w[1], s) || s < 0) {
            error = "wait wants one non-negative number of seconds, or fade";
            return false;
        }
        if (s > kLongestWait) {
            error = "wait is at most a day of game time (86400 seconds)";
            return false;
        }
        c.op = ScriptOp::Wait;
        c.frames = static_cast<int>(std::lround(static_cast<double>(s) * 60.0));
        return true;
    }
    if (cmd == "down") return onePoint(ScriptOp::Down);
    if (cmd == "move") return onePoint(ScriptOp::Move);
    if (cmd == "up") return onePoint(ScriptOp::Up);
    if (cmd == "tap") return onePoint(ScriptOp::Tap);
    if (cmd == "drag") {
        c.op = ScriptOp::Drag;
        if (!parsePoint(w, i, c.a, error) || !parsePoint(w, i, c.b, error)) return false;
        if (i < w.size()) {
            if (!parseCount(w[i], c.moves) || c.moves < 1) {
                error = "drag's move count must be a whole number of at least 1";
                return false;
            }
            ++i;
        }
        if (i != w.size()) {
            error = "drag takes two points and an optional move count";
            return false;
        }
        return true;
    }
    if (cmd == "key") {
        if (w.size() != 2 || w[1] != "back") {
            error = "key knows only 'key back'";
            return false;
        }
        c.op = ScriptOp::KeyBack;
        return true;
    }
    if (cmd == "background" || cmd == "foreground") {
        if (w.size() != 1) {
            error = cmd + " takes nothing";
            return false;
        }
        c.op = cmd == "background" ? ScriptOp::Background : ScriptOp::Foreground;
        return true;
    }
    if (cmd == "dump" || cmd == "screenshot") {
        if (w.size() < 2) {
            error = cmd + " wants a file name";
            return false;
        }
        c.op = cmd == "dump" ? ScriptOp::Dump : ScriptOp::Screenshot;
        c.path = rest(w, 1);
        return true;
    }
    if (cmd == "snapshot") {
        if (w.size() != 2) {
            error = "snapshot wants one name";
            return false;
        }
        c.op = ScriptOp::Snapshot;
        c.subject = w[1];
        return true;
    }
    if (cmd == "expect") {
        c.op = ScriptOp::Expect;
        return parseExpect(w, c, error);
    }
    error = "unknown command '" + shownText(cmd) + "'";
    return false;
}

}  // namespace

std::string shownText(const std::string& text) {
    // Enough for a node name, a value or a path, short of filling the terminal.
    constexpr size_t kShownBytes = 100;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kShownBytes; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kShownBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

bool isNodeProperty(const std::string& p) {
    static const char* const kProps[] = {"visible", "opacity", "texture",  "x",   "y",
                                         "scalex",  "scaley",  "rotation", "tag", "actions"};
    for (const char* k : kProps)
        if (p == k) return true;
    return false;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool inWord = false, quoted = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            inWord = true;
            continue;
        }
        if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
            if (inWord) words.push_back(cur);
            cur.clear();
            inWord = false;
            continue;
        }
        cur += ch;
        inWord = true;
    }
    if (inWord) words.push_back(cur);
    return words;
}

bool parsePoint(const std::vector<std::string>& w, size_t& i, ScriptPoint& out, std::string& error) {
    if (i >= w.size()) {
        error = "a point is missing";
        return false;
    }
    const std::string& first = w[i];
    if (!first.empty() && first[0] == '@') {
        ScriptPoint p;
        p.named = true;
        p.name = first.substr(1);
        // An offset is a trailing "+DX,DY" whose two parts are numbers; a '+' elsewhere belongs to the name.
        auto plus = p.name.rfind('+');
        if (plus != std::string::npos) {
            std::string off = p.name.substr(plus + 1);
            auto comma = off.find(',');
            float dx = 0, dy = 0;
            if (comma != std::string::npos && parseFloat(off.substr(0, comma), dx) &&
                parseFloat(off.substr(comma + 1), dy)) {
                p.name.resize(plus);
                p.x = dx;
                p.y = dy;
            }
        }
        if (p.name.empty()) {
            error = "'@' needs a node name";
            return false;
        }
        out = p;
        ++i;
        return true;
    }
    ScriptPoint p;
    if (i + 1 >= w.size() || !parseFloat(w[i], p.x) || !parseFloat(w[i + 1], p.y)) {
        error = "a point is 'X Y' (canvas units) or '@NAME' / '@NAME+DX,DY'";
        return false;
    }
    out = p;
    i += 2;
    return true;
}

bool parseScript(const std::string& text, Script& out, ScriptError& error) {
    out.commands.clear();
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        // The file system would end a name at a NUL byte: "dump a.json\0.x" would write a.json.
        if (auto nul = raw.find('\0'); nul != std::string::npos) {
            error = {lineNo, "a NUL byte at column " + std::to_string(nul + 1) + " of the line"};
            return false;
        }
        auto words = splitWords(stripComment(raw));
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = lineNo;
        std::string message;
        if (!parseLine(words, c, message)) {
            error = {lineNo, message};
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}
