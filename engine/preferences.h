// Persistent key/value preferences kept in one file; every flush replaces the file atomically.
#pragma once
#include <map>
#include <string>
#include <variant>

namespace gw {

class Preferences {
public:
    static Preferences& instance();
    // Loads dir/"prefs" (creating dir as needed). A corrupt file is moved aside with a warning.
    void open(const std::string& dir);
    // $XDG_DATA_HOME, else ~/.local/share, then glitter-workshop/.
    static std::string defaultDirectory();
    const std::string& filePath() const { return path_; }

    bool getBool(const std::string& key, bool def = false) const;
    int getInteger(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void setBool(const std::string& key, bool v);
    void setInteger(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    // Writes a temporary file and renames it over the old one. Returns false on I/O failure.
    bool flush();
    void clearForTests();

    using Value = std::variant<bool, int, float, std::string>;
    const std::map<std::string, Value>& values() const { return values_; }

private:
    std::string path_;
    std::map<std::string, Value> values_;
};

}  // namespace gw
