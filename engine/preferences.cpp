// The preference store. File format, one entry a line: a header "<app name>-prefs 1", then
// "<type> <key> <value>" with type b, i, f or s and key and string values percent-escaped (so any
// byte is safe and neither holds a space), then "end <entries> <crc32 of the lines above, hex>",
// which tells a complete file from a truncated or damaged one.
#include "engine/preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/log.h"

namespace gw {

namespace {

// A settings file holds a few hundred bytes; anything this large is damage, not settings.
constexpr size_t kMaxFileBytes = 1 << 20;

std::string escape(const std::string& s) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (c > 0x20 && c < 0x7f && c != '%') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> unescape(std::string_view s) {
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = s[i];
        if (c == '%') {
            if (i + 2 >= s.size()) return std::nullopt;
            int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += char(hi << 4 | lo);
            i += 2;
        } else if (c > 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> parseNumber(std::string_view s) {
    T v{};
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

template <typename T>
std::string formatNumber(T v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

uint32_t checksum(std::string_view bytes) {
    return uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

std::string serialize(const std::string& header, const std::map<std::string, Preferences::Value>& values) {
    std::string out = header + "\n";
    for (const auto& [key, value] : values) {
        std::string line;
        switch (value.index()) {
            case 0:
                line = "b " + escape(key) + (std::get<bool>(value) ? " 1" : " 0");
                break;
            case 1:
                line = "i " + escape(key) + " " + formatNumber(std::get<int>(value));
                break;
            case 2:
                line = "f " + escape(key) + " " + formatNumber(std::get<float>(value));
                break;
            default:
                line = "s " + escape(key) + " " + escape(std::get<std::string>(value));
                break;
        }
        out += line + "\n";
    }
    char trailer[64];
    std::snprintf(trailer, sizeof trailer, "end %zu %08x\n", values.size(), checksum(out));
    return out + trailer;
}

// The entries of a complete, well-formed file; nothing when any part of it is off.
std::optional<std::map<std::string, Preferences::Value>> parse(const std::string& header, const std::string& text) {
    std::map<std::string, Preferences::Value> values;
    size_t pos = 0;
    bool sawHeader = false;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) return std::nullopt;  // cut off mid-line
        std::string_view line(text.data() + pos, nl - pos);
        size_t lineStart = pos;
        pos = nl + 1;
        if (!sawHeader) {
            if (line != header) return std::nullopt;
            sawHeader = true;
            continue;
        }
        if (line.substr(0, 4) == "end ") {
            char expected[64];
            std::snprintf(expected, sizeof expected, "end %zu %08x", values.size(),
                          checksum(std::string_view(text.data(), lineStart)));
            if (line != expected || pos != text.size()) return std::nullopt;
            return values;
        }
        if (line.size() < 3 || line[1] != ' ') return std::nullopt;
        size_t sep = line.find(' ', 2);
        if (sep == std::string_view::npos) return std::nullopt;
        auto key = unescape(line.substr(2, sep - 2));
        std::string_view raw = line.substr(sep + 1);
        if (!key) return std::nullopt;
        switch (line[0]) {
            case 'b':
                if (raw != "0" && raw != "1") return std::nullopt;
                values[*key] = raw == "1";
                break;
            case 'i': {
                auto v = parseNumber<int>(raw);
                if (!v) return std::nullopt;
                values[*key] = *v;
                break;
            }
            case 'f': {
                auto v = parseNumber<float>(raw);
                if (!v) return std::nullopt;
                values[*key] = *v;
                break;
            }
            case 's': {
                auto v = unescape(raw);
                if (!v) return std::nullopt;
                values[*key] = *v;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;  // no trailer: the file was cut short
}

enum class ReadResult { Ok, Missing, Failed };

// What a file-system entry is, in words for a warning.
std::string kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

// Reads a regular file of at most kMaxFileBytes. Opening does not wait (a FIFO would block the start
// for ever) and anything that is not a regular file after opening (a FIFO, a device such as a link to
// /dev/zero, a folder) is refused before a byte is read. why receives what was wrong, for the warning.
ReadResult readWhole(const std::string& path, std::string& out, std::string& why) {
    auto unreadable = [&why](int error) {
        why = std::string("unreadable (") + std::strerror(error) + ")";
        return ReadResult::Failed;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : unreadable(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        int error = errno;
        ::close(fd);
        return unreadable(error);
    }
    if (!S_ISREG(st.st_mode) || st.st_size > off_t(kMaxFileBytes)) {
        ::close(fd);
        why = S_ISREG(st.st_mode) ? "over a megabyte, too large to be settings"
                                  : "not a regular file but " + kindOf(st.st_mode);
        return ReadResult::Failed;
    }
    char buf[8192];
    ssize_t n = 0;
    // A file that grows while it is read is cut at the limit and then fails to parse.
    while (out.size() <= kMaxFileBytes && (n = ::read(fd, buf, sizeof buf)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        out.append(buf, size_t(n));
    }
    int error = errno;
    ::close(fd);
    if (n < 0) return unreadable(error);
    if (out.size() > kMaxFileBytes) {
        why = "over a megabyte, too large to be settings";
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Moves a file that cannot be used (why: what is wrong with it) to the first free "prefs.corrupt-N" so
// that earlier ones are kept.
void moveAside(const std::string& path, const std::string& why) {
    for (int n = 1;; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        struct stat st;
        if (::lstat(target.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), target.c_str()) == 0)
            logWarning("preferences file %s is %s; moved to %s, starting from defaults", path.c_str(), why.c_str(),
                       target.c_str());
        else
            logWarning("preferences file %s is %s and cannot be moved aside (%s); starting from defaults", path.c_str(),
                       why.c_str(), std::strerror(errno));
        return;
    }
}

}  // namespace

Preferences& Preferences::instance() {
    static Preferences prefs;
    return prefs;
}

std::string Preferences::defaultDirectory(const std::string& appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : ".";
        }
        base = std::string(home) + "/.local/share";
    }
    return base + "/" + appName;
}

void Preferences::open(const std::string& dir, const std::string& appName) {
    values_.clear();
    path_ = dir + "/prefs";
    header_ = appName + "-prefs 1";
    writeWarned_ = false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    struct stat st;
    if (ec && ::stat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        // Something else where the folder belongs (--prefs /dev/null): nothing can be read or written
        // there, and one line says so instead of a failure for each file.
        logWarning(
            "the preferences folder %s is not a folder but %s; starting from defaults, kept in memory, "
            "never written",
            dir.c_str(), kindOf(st.st_mode).c_str());
        writeWarned_ = true;
        return;
    }
    if (ec) logWarning("cannot create the preferences folder %s: %s", dir.c_str(), ec.message().c_str());
    // A temporary file left by an interrupted flush; the previous file is still whole.
    ::unlink((path_ + ".tmp").c_str());

    std::string text, why;
    switch (readWhole(path_, text, why)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Failed:
            moveAside(path_, why);
            return;
        case ReadResult::Ok:
            break;
    }
    if (auto parsed = parse(header_, text)) {
        values_ = std::move(*parsed);
    } else {
        moveAside(path_, "damaged or not this program's");
    }
}

bool Preferences::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    if (auto* f = std::get_if<float>(&it->second)) return *f != 0;
    return def;
}

int Preferences::getInteger(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    if (auto* f = std::get_if<float>(&it->second)) return int(*f);
    return def;
}

float Preferences::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return float(*i);
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1.f : 0.f;
    return def;
}

std::string Preferences::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

void Preferences::setBool(const std::string& key, bool v) { values_[key] = v; }
void Preferences::setInteger(const std::string& key, int v) { values_[key] = v; }
void Preferences::setFloat(const std::string& key, float v) { values_[key] = v; }
void Preferences::setString(const std::string& key, const std::string& v) { values_[key] = v; }

bool Preferences::flush() {
    if (path_.empty()) return false;
    if (batchDepth_ > 0) {
        flushHeldBack_ = true;
        return true;
    }
    // A read-only folder fails every write alike: the first failure says so, the values stay in
    // memory and the game goes on.
    auto failed = [&](const std::string& where) {
        if (!writeWarned_)
            logWarning("cannot write preferences to %s: %s; keeping them in memory", where.c_str(),
                       std::strerror(errno));
        writeWarned_ = true;
        return false;
    };
    std::string tmp = path_ + ".tmp";
    // No following a link planted where the temporary file goes.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return failed(tmp);
    bool ok = writeAll(fd, serialize(header_, values_)) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        int error = errno;
        ::unlink(tmp.c_str());
        errno = error;
        return failed(path_);
    }
    writeWarned_ = false;
    ++filesWritten_;
    // The rename itself lives in the folder; sync it so the new file survives a power cut.
    std::string dir = std::filesystem::path(path_).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void Preferences::clearForTests() { values_.clear(); }

Preferences::Batch::Batch(Preferences& prefs) : prefs_(prefs) { ++prefs_.batchDepth_; }

Preferences::Batch::~Batch() {
    if (--prefs_.batchDepth_ > 0 || !prefs_.flushHeldBack_) return;
    prefs_.flushHeldBack_ = false;
    prefs_.flush();
}

}  // namespace gw
