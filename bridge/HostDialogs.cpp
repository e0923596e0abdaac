// The exit dialog, the share box and the foot-of-screen note, built from the dialog pictures.
#include "bridge/HostDialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "bridge/GameDialog.h"
#include "engine/action.h"
#include "engine/director.h"

bool OpenExitDialog(std::function<void()> quit) {
    GameDialog::Content content;
    content.name = "ExitDialog";
    content.lines = {{"Dialog_Exit_Text.png"}};
    content.buttons = {{"Dialog_Yes.png", std::move(quit)}, {"Dialog_No.png", nullptr}};
    return GameDialog::Open(std::move(content)) != nullptr;
}

bool OpenShareBox() {
    GameDialog::Content content;
    content.name = "ShareBox";
    content.lines = {{"Dialog_Share_Text.png"}};
    content.buttons = {{"Dialog_OK.png", nullptr}};
    return GameDialog::Open(std::move(content)) != nullptr;
}

namespace {

// The signs that have glyph pictures besides letters and digits (the rows "Glyph_*.png" of the dialog
// pictures' table).
constexpr std::string_view kAddressSigns = ":/.-_?=&%+#~@()[]*'$!,";
// Rows of the address box: what fits between the title and the buttons.
constexpr std::size_t kAddressPerRow = 24, kAddressRows = 4;

bool hasGlyph(unsigned char c) {
    return std::isalnum(c) || kAddressSigns.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string glyphName(unsigned char c) {
    char name[16];
    std::snprintf(name, sizeof name, "Glyph_%02X.png", c);
    return name;
}

}  // namespace

std::vector<std::vector<std::string>> AddressGlyphRows(const std::string& url, std::size_t perRow) {
    std::string text;
    for (unsigned char c : url) {
        if (hasGlyph(c) && c < 0x80) {
            text += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            text += escape;
        }
    }
    std::vector<std::vector<std::string>> rows;
    perRow = std::max<std::size_t>(perRow, 1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + perRow);
        if (end < text.size()) {
            // Break after a separator in the last third of the row, so the address's words stay whole.
            for (std::size_t i = end; i > start + perRow * 2 / 3; --i)
                if (std::string_view("/?&=+.").find(text[i - 1]) != std::string_view::npos) {
                    end = i;
                    break;
                }
        }
        std::vector<std::string> row;
        for (std::size_t i = start; i < end; ++i) row.push_back(glyphName(static_cast<unsigned char>(text[i])));
        rows.push_back(std::move(row));
        start = end;
    }
    return rows;
}

bool OpenAddressBox(const std::string& url) {
    GameDialog::Content content;
    content.name = "AddressBox";
    content.lines = {{"Dialog_Address_Text.png"}};
    auto rows = AddressGlyphRows(url, kAddressPerRow);
    if (rows.size() > kAddressRows) {
        // Longer than the card holds: the end is cut with an ellipsis (the terminal has it whole).
        rows.resize(kAddressRows);
        auto& last = rows.back();
        last.resize(std::min(last.size(), kAddressPerRow - 3));
        last.insert(last.end(), 3, glyphName('.'));
    }
    content.lines.insert(content.lines.end(), rows.begin(), rows.end());
    content.pictureGap = 0;
    content.buttons = {{"Dialog_OK.png", nullptr}};
    content.closeButton = true;
    return GameDialog::Open(std::move(content)) != nullptr;
}

void ShowNote(const std::string& image) {
    gw::Node* overlay = gw::Director::instance().overlay();
    // A newer note replaces one still showing.
    if (gw::Node* old = overlay->childByName("Note")) old->removeFromParent();
    auto note = gw::Sprite::create(image);
    note->setName("Note");
    gw::Size screen = gw::Director::instance().visibleSize();
    note->setPosition(screen.width / 2, 200);
    overlay->addChild(note, 50);
    note->run(gw::Seq(gw::Delay(3.0f), gw::FadeOut(0.5f), gw::RemoveSelf()));
}
