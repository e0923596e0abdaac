// Persistent key/value preferences kept in one file; every flush replaces the file atomically.
#pragma once
#include <map>
#include <string>
#include <variant>

namespace gw {

class Preferences {
public:
    static Preferences& instance();
    // Loads dir/"prefs" (creating dir as needed) for the program called appName, whose name heads the
    // file ("<appName>-prefs 1"): a file of another program, or one that is damaged, not a regular file
    // or over a megabyte, is moved aside with a warning that says which. A dir that is something else
    // (a file, a device such as /dev/null) is warned about once; the values then live in memory only.
    void open(const std::string& dir, const std::string& appName);
    // $XDG_DATA_HOME, else ~/.local/share, then the folder named appName.
    static std::string defaultDirectory(const std::string& appName);
    const std::string& filePath() const { return path_; }
    // Files written so far (each costs two fsyncs): a batch of settings should cost one.
    int filesWritten() const { return filesWritten_; }

    bool getBool(const std::string& key, bool def = false) const;
    int getInteger(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setBool(const std::string& key, bool v);
    void setInteger(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    // Writes a temporary file and renames it over the old one. Returns false on I/O failure; the values
    // stay in memory, and a store that cannot be written warns once until a write succeeds again.
    // Inside a Batch it only marks the store for the batch's one write (and returns true).
    bool flush();
    void clearForTests();

    // Holds every flush back while it lives; the outermost batch writes once at its end when a flush
    // was asked for, so values that belong together reach the disk together or not at all.
    class Batch {
    public:
        explicit Batch(Preferences& prefs = Preferences::instance());
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& prefs_;
    };

    using Value = std::variant<bool, int, float, std::string>;
    const std::map<std::string, Value>& values() const { return values_; }

private:
    std::string path_;
    std::string header_;
    std::map<std::string, Value> values_;
    int batchDepth_ = 0;
    bool flushHeldBack_ = false;
    bool writeWarned_ = false;  // the last write failed and said so
    int filesWritten_ = 0;
};

}  // namespace gw
