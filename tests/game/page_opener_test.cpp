// Opening the title's pages on the desktop: through xdg-open when it is on the PATH, otherwise the
// address on the terminal and a note in the game, so that a tap on Rate is never silently lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/texture.h"
#include "host/desktop/page_opener.h"

namespace {

namespace fs = std::filesystem;

TEST(PageOpener, WithoutXdgOpenTheAddressGoesToTheTerminalAndANoteShows) {
    std::string tmpl = (fs::temp_directory_path() / "gw-opener-XXXXXX").string();
    const std::string dir = mkdtemp(tmpl.data());
    fs::create_directories(dir + "/tools");
    fs::create_directories(dir + "/plain");
    std::ofstream(dir + "/tools/xdg-open") << "#!/bin/sh\n";
    chmod((dir + "/tools/xdg-open").c_str(), 0755);
    std::ofstream(dir + "/plain/xdg-open") << "not a program\n";
    chmod((dir + "/plain/xdg-open").c_str(), 0644);
    gw::TextureCache::instance().setSearchPath(GW_ASSET_DIR);

    struct Case {
        const char* what;
        std::string path;
        bool opened;  // by the system opener; otherwise printed with a note
    };
    const Case cases[] = {
        {"opener on the path", "/nowhere:" + dir + "/tools", true},
        {"no opener", dir + "/plain:/nowhere", false},
        {"empty path", "", false},
    };
    const std::string url = "https://example.org/page";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> opened;
        std::FILE* terminal = std::tmpfile();
        auto open = desktopPageOpener(
            c.path, [&](const std::string& u) { opened.push_back(u); }, terminal);
        open(url);
        std::rewind(terminal);
        char line[512] = {};
        bool printed = std::fgets(line, sizeof line, terminal) != nullptr;
        std::fclose(terminal);
        gw::Node* note = gw::Director::instance().overlay()->childByName("Note");
        if (c.opened) {
            EXPECT_EQ(opened, std::vector<std::string>{url});
            EXPECT_FALSE(printed);
            EXPECT_EQ(note, nullptr);
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_NE(std::string(line).find(url), std::string::npos) << line;
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->textureName(), "Note_Address_Printed.png");
            // The note goes by itself after a few seconds.
            for (int i = 0; i < 4 * 60; ++i) gw::Director::instance().tick(1.f / 60);
            EXPECT_EQ(gw::Director::instance().overlay()->childByName("Note"), nullptr);
        }
    }
    gw::Director::instance().reset();
    fs::remove_all(dir);
}

}  // namespace
