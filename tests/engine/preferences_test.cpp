// The preference store: values survive a flush and reopen byte for byte, and a damaged, cut-off
// or half-replaced file never takes the game down or leaves it without defaults.
#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log.h"

namespace fs = std::filesystem;
using gw::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "gw-prefs-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        dir_ = root_ + "/data/glitter-workshop";
        oldSink_ = gw::setLogSink([this](gw::LogLevel level, const std::string&, const std::string& line) {
            if (level == gw::LogLevel::Warning) warnings_.push_back(line);
        });
    }
    void TearDown() override {
        gw::setLogSink(oldSink_);
        fs::remove_all(root_);
    }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A valid file holding a few values, as the store writes it.
    std::string savedFile() {
        Preferences p;
        p.open(dir_);
        p.setBool("isMusicOn", true);
        p.setInteger("AdCounter", 1700000000);
        p.setFloat("AdScale", 0.875f);
        p.setString("name", "Glitter Workshop");
        EXPECT_TRUE(p.flush());
        return read(file("prefs"));
    }

    std::string root_, dir_;
    std::vector<std::string> warnings_;
    gw::LogSink oldSink_;
};

TEST_F(PreferencesTest, EveryTypeAndAnyByteSurvivesAFlushAndReopen) {
    const std::pair<std::string, Preferences::Value> entries[] = {
        {"isMusicOn", true},
        {"isSoundOn", false},
        {"zero", 0},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"AdScale", 0.1f},
        {"tiny", 1e-38f},
        {"negative", -2.5f},
        {"empty", std::string()},
        {"with space and = sign", std::string("a = b")},
        {"line\nbreak", std::string("first\nsecond\r\n")},
        {"percent%41", std::string("%41%")},
        {"", std::string("empty key")},
        {std::string("nul\0key", 7), std::string("\0\x01\x7f\xff", 4)},
        {"utf8", std::string("Glitzer \xc3\xa4 \xe2\x9c\xa8")},
        {"end 0 00000000", std::string("end 0 00000000")},
    };
    Preferences out;
    out.open(dir_);
    for (const auto& [key, value] : entries) {
        std::visit([&, &key = key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) out.setBool(key, v);
            else if constexpr (std::is_same_v<T, int>) out.setInteger(key, v);
            else if constexpr (std::is_same_v<T, float>) out.setFloat(key, v);
            else out.setString(key, v);
        }, value);
    }
    ASSERT_TRUE(out.flush());

    Preferences in;
    in.open(dir_);
    EXPECT_EQ(in.values().size(), std::size(entries));
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        auto it = in.values().find(key);
        ASSERT_NE(it, in.values().end());
        EXPECT_EQ(it->second, value);
    }
    EXPECT_TRUE(warnings_.empty());
    EXPECT_FALSE(fs::exists(file("prefs.tmp")));
}

TEST_F(PreferencesTest, MissingKeysReadAsDefaults) {
    Preferences p;
    p.open(dir_);
    EXPECT_TRUE(fs::is_directory(dir_)) << "the folder is created on open";
    EXPECT_TRUE(p.values().empty());
    EXPECT_FALSE(p.getBool("isGameLaunchFirstTime"));
    EXPECT_EQ(p.getInteger("SECOND_AFTER_AD"), 0);
    EXPECT_EQ(p.getFloat("AdScale"), 0.f);
    EXPECT_EQ(p.getString("name"), "");
    EXPECT_TRUE(p.getBool("x", true));
    EXPECT_EQ(p.getInteger("x", 60), 60);
    EXPECT_EQ(p.getFloat("x", 1.5f), 1.5f);
    EXPECT_EQ(p.getString("x", "d"), "d");
    p.setInteger("k", 3);
    p.setFloat("k", 0.5f);  // a new type replaces the old value
    EXPECT_EQ(p.getFloat("k"), 0.5f);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndDefaultsUsed) {
    const std::string good = savedFile();
    std::string flipped = good;
    flipped[flipped.find("0.875")] = '9';
    std::string renamed = good;
    renamed.replace(renamed.find("AdScale"), 7, "AdSkale");
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "\x89PNG\r\n\x1a\n not prefs at all"},
        {"empty", ""},
        {"a changed value", flipped},
        {"a changed key", renamed},
        {"an extra line after the trailer", good + "b more 1\n"},
        {"a line of unknown type", "glitter-workshop-prefs 1\nx key 1\nend 1 00000000\n"},
        {"a bad escape", "glitter-workshop-prefs 1\ns k%4 v\nend 1 00000000\n"},
        {"no trailer", good.substr(0, good.find("end "))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(file("prefs"), bytes);
        warnings_.clear();
        Preferences p;
        p.open(dir_);
        EXPECT_TRUE(p.values().empty());
        EXPECT_FALSE(p.getBool("isMusicOn"));
        EXPECT_EQ(warnings_.size(), 1u);
        EXPECT_FALSE(fs::exists(file("prefs")));
        EXPECT_EQ(read(file("prefs.corrupt-1")), bytes) << "the damaged file is kept for inspection";
        // The store works normally afterwards.
        p.setInteger("LevelOpen", 1);
        ASSERT_TRUE(p.flush());
        Preferences again;
        again.open(dir_);
        EXPECT_EQ(again.getInteger("LevelOpen"), 1);
    }
}

TEST_F(PreferencesTest, EveryCutOffCopyOfAFileIsDetected) {
    // A file cut short anywhere, as a writer without the atomic rename would leave it.
    const std::string good = savedFile();
    for (size_t len = 0; len < good.size(); ++len) {
        SCOPED_TRACE(len);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(file("prefs"), good.substr(0, len));
        Preferences p;
        p.open(dir_);
        ASSERT_TRUE(p.values().empty());
        ASSERT_TRUE(fs::exists(file("prefs.corrupt-1")));
    }
}

TEST_F(PreferencesTest, EarlierDamagedFilesAreNotOverwritten) {
    fs::create_directories(dir_);
    const char* damaged[] = {"first damage", "second damage", "third damage"};
    for (const char* bytes : damaged) {
        write(file("prefs"), bytes);
        Preferences p;
        p.open(dir_);
    }
    EXPECT_EQ(read(file("prefs.corrupt-1")), "first damage");
    EXPECT_EQ(read(file("prefs.corrupt-2")), "second damage");
    EXPECT_EQ(read(file("prefs.corrupt-3")), "third damage");
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAside) {
    fs::create_directories(file("prefs"));  // a folder where the file belongs cannot be read
    Preferences p;
    p.open(dir_);
    EXPECT_TRUE(p.values().empty());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(fs::is_directory(file("prefs.corrupt-1")));
    p.setBool("isSoundOn", true);
    EXPECT_TRUE(p.flush());
}

TEST_F(PreferencesTest, InterruptedWriteKeepsTheOldValues) {
    const std::string good = savedFile();
    // A flush that died before its rename: a half-written temporary file next to the old one.
    std::string next = good;
    next.replace(next.find("0.875"), 5, "0.5");
    write(file("prefs.tmp"), next.substr(0, next.size() / 2));
    Preferences p;
    p.open(dir_);
    EXPECT_EQ(p.getFloat("AdScale"), 0.875f);
    EXPECT_TRUE(p.getBool("isMusicOn"));
    EXPECT_EQ(p.getInteger("AdCounter"), 1700000000);
    EXPECT_EQ(p.getString("name"), "Glitter Workshop");
    EXPECT_TRUE(warnings_.empty());
    EXPECT_FALSE(fs::exists(file("prefs.tmp")));
    EXPECT_EQ(read(file("prefs")), good);
}

TEST_F(PreferencesTest, FlushReportsAFolderThatCannotBeWritten) {
    fs::create_directories(root_);
    write(root_ + "/blocked", "a file where the folder should be");
    Preferences p;
    p.open(root_ + "/blocked");
    p.setBool("isMusicOn", true);
    EXPECT_FALSE(p.flush());
    EXPECT_FALSE(warnings_.empty());
    EXPECT_EQ(read(root_ + "/blocked"), "a file where the folder should be");
}

TEST(PreferencesDirectory, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/kid", "/data/xdg/glitter-workshop"},
        {nullptr, "/home/kid", "/home/kid/.local/share/glitter-workshop"},
        {"", "/home/kid", "/home/kid/.local/share/glitter-workshop"},
        {"relative/xdg", "/home/kid", "/home/kid/.local/share/glitter-workshop"},
    };
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) setenv(name, v->c_str(), 1);
        else unsetenv(name);
    };
    auto oldXdg = saved("XDG_DATA_HOME"), oldHome = saved("HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(Preferences::defaultDirectory(), c.expected);
    }
    restore("XDG_DATA_HOME", oldXdg);
    restore("HOME", oldHome);
}

}  // namespace
