// The preference store: values survive a flush and reopen byte for byte, and a damaged, cut-off
// or half-replaced file never takes the game down or leaves it without defaults.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/log.h"
#include "engine/preferences.h"

namespace fs = std::filesystem;
using gw::Preferences;

namespace {

// The program the store belongs to in these tests; its name heads the file and names the folder.
constexpr const char* kApp = "toy-app";

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "gw-prefs-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        dir_ = root_ + "/data/toy-app";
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
        p.open(dir_, kApp);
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
    out.open(dir_, kApp);
    for (const auto& [key, value] : entries) {
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    out.setBool(key, v);
                else if constexpr (std::is_same_v<T, int>)
                    out.setInteger(key, v);
                else if constexpr (std::is_same_v<T, float>)
                    out.setFloat(key, v);
                else
                    out.setString(key, v);
            },
            value);
    }
    ASSERT_TRUE(out.flush());

    Preferences in;
    in.open(dir_, kApp);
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
    p.open(dir_, kApp);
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
        {"a line of unknown type", "toy-app-prefs 1\nx key 1\nend 1 00000000\n"},
        {"a bad escape", "toy-app-prefs 1\ns k%4 v\nend 1 00000000\n"},
        {"no trailer", good.substr(0, good.find("end "))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(file("prefs"), bytes);
        warnings_.clear();
        Preferences p;
        p.open(dir_, kApp);
        EXPECT_TRUE(p.values().empty());
        EXPECT_FALSE(p.getBool("isMusicOn"));
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find("is damaged or not this program's; moved to"), std::string::npos) << warnings_[0];
        EXPECT_FALSE(fs::exists(file("prefs")));
        EXPECT_EQ(read(file("prefs.corrupt-1")), bytes) << "the damaged file is kept for inspection";
        // The store works normally afterwards.
        p.setInteger("LevelOpen", 1);
        ASSERT_TRUE(p.flush());
        Preferences again;
        again.open(dir_, kApp);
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
        p.open(dir_, kApp);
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
        p.open(dir_, kApp);
    }
    EXPECT_EQ(read(file("prefs.corrupt-1")), "first damage");
    EXPECT_EQ(read(file("prefs.corrupt-2")), "second damage");
    EXPECT_EQ(read(file("prefs.corrupt-3")), "third damage");
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAside) {
    fs::create_directories(file("prefs"));  // a folder where the file belongs cannot be read
    Preferences p;
    p.open(dir_, kApp);
    EXPECT_TRUE(p.values().empty());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(fs::is_directory(file("prefs.corrupt-1")));
    p.setBool("isSoundOn", true);
    EXPECT_TRUE(p.flush());
}

TEST_F(PreferencesTest, WhatIsNoRegularFileOrTooLargeIsMovedAsideUnread) {
    // Each case puts something at the file's place; none may block the start or fill the memory.
    const std::string big = "toy-app-prefs 1\ns name " + std::string((1 << 20) + 1, 'x') + "\n";
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* told;  // the warning says what the file is
    };
    const Case cases[] = {
        {"a FIFO without a writer", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
         "is not a regular file but a FIFO; moved to"},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         "is not a regular file but a character device; moved to"},
        {"a folder", [](const std::string& path) { fs::create_directories(path); },
         "is not a regular file but a folder; moved to"},
        {"a file over a megabyte", [&](const std::string& path) { write(path, big); }, "is over a megabyte"},
        {"a sparse file of four gigabytes",
         [](const std::string& path) {
             write(path, "");
             fs::resize_file(path, 4ull << 30);
         },
         "is over a megabyte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(file("prefs"));
        warnings_.clear();
        Preferences p;
        p.open(dir_, kApp);
        EXPECT_TRUE(p.values().empty());
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(c.told), std::string::npos) << warnings_[0];
        EXPECT_TRUE(fs::exists(fs::symlink_status(file("prefs.corrupt-1")))) << "kept for inspection";
        p.setBool("isMusicOn", true);
        ASSERT_TRUE(p.flush());
        Preferences again;
        again.open(dir_, kApp);
        EXPECT_TRUE(again.getBool("isMusicOn"));
    }
}

TEST_F(PreferencesTest, ALinkToARegularFileIsRead) {
    const std::string good = savedFile();
    fs::rename(file("prefs"), root_ + "/elsewhere");
    fs::create_symlink(root_ + "/elsewhere", file("prefs"));
    Preferences p;
    p.open(dir_, kApp);
    EXPECT_EQ(p.getFloat("AdScale"), 0.875f);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PreferencesTest, TheFileOfAnotherProgramIsNotRead) {
    savedFile();
    Preferences p;
    p.open(dir_, "other-app");
    EXPECT_TRUE(p.values().empty());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(read(file("prefs.corrupt-1")).rfind("toy-app-prefs 1\n", 0), 0u);
    p.setBool("isMusicOn", true);
    ASSERT_TRUE(p.flush());
    EXPECT_EQ(read(file("prefs")).rfind("other-app-prefs 1\n", 0), 0u) << "the header names the program";
}

TEST_F(PreferencesTest, ABatchWritesOnceWhenTheOutermostEnds) {
    Preferences p;
    p.open(dir_, kApp);
    p.setBool("isMusicOn", true);
    p.setBool("isSoundOn", true);
    ASSERT_TRUE(p.flush());
    const int before = p.filesWritten();
    const std::string stored = read(file("prefs"));
    {
        Preferences::Batch outer(p);
        p.setBool("isMusicOn", false);
        EXPECT_TRUE(p.flush());
        {
            Preferences::Batch inner(p);
            p.setBool("isSoundOn", false);
            EXPECT_TRUE(p.flush());
        }
        EXPECT_EQ(read(file("prefs")), stored) << "nothing reaches the disk before the outermost batch ends";
        EXPECT_FALSE(p.getBool("isMusicOn")) << "the values are there at once";
    }
    EXPECT_EQ(p.filesWritten(), before + 1);
    Preferences disk;
    disk.open(dir_, kApp);
    EXPECT_FALSE(disk.getBool("isMusicOn"));
    EXPECT_FALSE(disk.getBool("isSoundOn"));

    // A batch that asked for no flush writes nothing.
    { Preferences::Batch quiet(p); }
    EXPECT_EQ(p.filesWritten(), before + 1);
}

TEST_F(PreferencesTest, AStoreThatCannotBeWrittenWarnsOnceAndKeepsTheValues) {
    fs::create_directories(file("prefs.tmp"));  // every write of the temporary file fails, even for root
    Preferences p;
    p.open(dir_, kApp);
    for (int i = 0; i < 14; ++i) {
        p.setInteger("AdCounter", i);
        EXPECT_FALSE(p.flush());
    }
    EXPECT_EQ(p.getInteger("AdCounter"), 13);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(dir_), std::string::npos) << warnings_[0];

    // Once writing works again the values go to the disk; a new failure is told again.
    fs::remove_all(file("prefs.tmp"));
    EXPECT_TRUE(p.flush());
    fs::create_directories(file("prefs.tmp"));
    EXPECT_FALSE(p.flush());
    EXPECT_EQ(warnings_.size(), 2u);
    Preferences disk;
    disk.open(dir_, kApp);
    EXPECT_EQ(disk.getInteger("AdCounter"), 13);
}

TEST_F(PreferencesTest, InterruptedWriteKeepsTheOldValues) {
    const std::string good = savedFile();
    // A flush that died before its rename: a half-written temporary file next to the old one.
    std::string next = good;
    next.replace(next.find("0.875"), 5, "0.5");
    write(file("prefs.tmp"), next.substr(0, next.size() / 2));
    Preferences p;
    p.open(dir_, kApp);
    EXPECT_EQ(p.getFloat("AdScale"), 0.875f);
    EXPECT_TRUE(p.getBool("isMusicOn"));
    EXPECT_EQ(p.getInteger("AdCounter"), 1700000000);
    EXPECT_EQ(p.getString("name"), "Glitter Workshop");
    EXPECT_TRUE(warnings_.empty());
    EXPECT_FALSE(fs::exists(file("prefs.tmp")));
    EXPECT_EQ(read(file("prefs")), good);
}

// --prefs /dev/null, or a file given as the folder: one warning that says what it is and that nothing
// will be written, however often the game saves; the values live on in memory.
TEST_F(PreferencesTest, AFolderThatIsSomethingElseIsToldOnceAndNeverWritten) {
    write(root_ + "/plain", "a file where the folder should be");
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/null", "the preferences folder /dev/null is not a folder but a character device"},
        {root_ + "/plain", "is not a folder but a file"},
    };
    for (const auto& [dir, told] : cases) {
        SCOPED_TRACE(dir);
        warnings_.clear();
        Preferences p;
        p.open(dir, kApp);
        for (int i = 0; i < 3; ++i) {
            p.setInteger("AdCounter", i);
            EXPECT_FALSE(p.flush());
        }
        EXPECT_EQ(p.getInteger("AdCounter"), 2);
        ASSERT_EQ(warnings_.size(), 1u) << warnings_.back();
        EXPECT_NE(warnings_[0].find(told), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find("never written"), std::string::npos) << warnings_[0];
    }
    EXPECT_EQ(read(root_ + "/plain"), "a file where the folder should be");
}

TEST_F(PreferencesTest, FlushReportsAFolderThatCannotBeWritten) {
    fs::create_directories(root_);
    write(root_ + "/blocked", "a file where the folder should be");
    Preferences p;
    p.open(root_ + "/blocked", kApp);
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
        {"/data/xdg", "/home/kid", "/data/xdg/toy-app"},
        {nullptr, "/home/kid", "/home/kid/.local/share/toy-app"},
        {"", "/home/kid", "/home/kid/.local/share/toy-app"},
        {"relative/xdg", "/home/kid", "/home/kid/.local/share/toy-app"},
    };
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    auto oldXdg = saved("XDG_DATA_HOME"), oldHome = saved("HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(Preferences::defaultDirectory(kApp), c.expected);
    }
    restore("XDG_DATA_HOME", oldXdg);
    restore("HOME", oldHome);
}

}  // namespace
