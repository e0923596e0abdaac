// Opening the title's pages on the desktop: through xdg-open when it is on the PATH, otherwise the
// address on the terminal and written out in the game, so that a tap on Rate is never silently lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/GameDialog.h"
#include "bridge/HostDialogs.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "host/desktop/page_opener.h"

namespace {

namespace fs = std::filesystem;

TEST(PageOpener, WithoutXdgOpenTheAddressGoesToTheTerminalAndIsWrittenOutInTheGame) {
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
        bool opened;  // by the system opener; otherwise printed and shown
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
        gw::Node* box = gw::Director::instance().overlay()->childByName("AddressBox");
        if (c.opened) {
            EXPECT_EQ(opened, std::vector<std::string>{url});
            EXPECT_FALSE(printed);
            EXPECT_EQ(box, nullptr);
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_NE(std::string(line).find(url), std::string::npos) << line;
            ASSERT_NE(box, nullptr);
            // Every character of the address is one glyph picture, read in order.
            std::string shown;
            for (const auto& child : box->children()) {
                const std::string& t = child->textureName();
                if (t.rfind("Glyph_", 0) == 0) shown += static_cast<char>(std::stoi(t.substr(6, 2), nullptr, 16));
            }
            EXPECT_EQ(shown, url);
            // It stays up until closed.
            for (int i = 0; i < 10 * 60; ++i) gw::Director::instance().tick(1.f / 60);
            ASSERT_NE(GameDialog::Current(), nullptr);
            GameDialog::CloseCurrent();
        }
    }
    gw::Director::instance().reset();
    fs::remove_all(dir);
}

TEST(AddressBox, WritesEveryAddressOutWithGlyphsThatExist) {
    // Each case: the address, and the text its glyph rows spell out.
    struct Case {
        const char* url;
        const char* spelled;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/developer?id=Glitter+Workshop+Games",
         "https://play.google.com/store/apps/developer?id=Glitter+Workshop+Games"},
        {"https://example.org/a b", "https://example.org/a%20b"},
        {"https://example.org/caf\xc3\xa9", "https://example.org/caf%C3%A9"},
        {"HTTP://X.ORG/~me_1-2.html#top@(a)[b]*'$!,=&%", "HTTP://X.ORG/~me_1-2.html#top@(a)[b]*'$!,=&%"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string spelled;
        for (const auto& row : AddressGlyphRows(c.url, 24)) {
            EXPECT_LE(row.size(), 24u);
            EXPECT_FALSE(row.empty());
            for (const auto& glyph : row) {
                // The picture is one the generator writes.
                EXPECT_TRUE(fs::is_regular_file(fs::path(GW_ASSET_DIR) / glyph)) << glyph;
                spelled += static_cast<char>(std::stoi(glyph.substr(6, 2), nullptr, 16));
            }
        }
        EXPECT_EQ(spelled, c.spelled);
    }
    // Rows break after a separator near their end rather than inside a word.
    auto rows = AddressGlyphRows("https://example.org/store/apps/details", 24);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].back(), "Glyph_2F.png");
}

}  // namespace
