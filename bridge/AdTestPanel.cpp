// Draws the simulated ads with flat quads: the panel, a border and 5 x 7 block letters.
#include "bridge/AdTestPanel.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Each glyph is 7 rows of 5 bits, the top row first, the leftmost column in the highest bit.
using Glyph = std::array<uint8_t, 7>;

const Glyph* glyphFor(char c) {
    struct Entry {
        char c;
        Glyph rows;
    };
    static const Entry font[] = {
        {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
        {'C', {0x0F, 0x10, 0x10, 0x10, 0x10, 0x10, 0x0F}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
        {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
        {'G', {0x0F, 0x10, 0x10, 0x13, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
        {'I', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x1F}}, {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
        {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
        {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}}, {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
        {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
        {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
        {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
        {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
        {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    };
    for (const Entry& e : font)
        if (e.c == c) return &e.rows;
    return nullptr;  // a space, or a letter the panels never use
}

// A glyph cell is 6 columns wide (5 lit and a gap) and 9 rows high (7 lit and two gaps).
constexpr float kCellColumns = 6, kCellRows = 9;

}  // namespace

gw::Ptr<AdTestPanel> AdTestPanel::create(gw::Size size, gw::Color4F fill, std::vector<std::string> lines) {
    auto panel = std::make_shared<AdTestPanel>();
    panel->setContentSize(size);
    panel->fill_ = fill;
    panel->lines_ = std::move(lines);
    return panel;
}

void AdTestPanel::draw(gw::Renderer& r, const gw::DrawState& self) {
    gw::Size size = contentSize();
    auto flat = [&](gw::Rect rect, gw::Color4F colour) {
        gw::DrawState s = self;
        s.color = colour;
        s.opacity = self.opacity * colour.a;
        gw::drawQuad(r, nullptr, rect, s, gw::BlendFunc::alpha());
    };
    const gw::Color4F ink{1, 1, 1, 1};
    flat({{0, 0}, size}, fill_);
    float border = std::max(2.f, std::min(size.width, size.height) * 0.04f);
    flat({{0, 0}, {size.width, border}}, ink);
    flat({{0, size.height - border}, {size.width, border}}, ink);
    flat({{0, 0}, {border, size.height}}, ink);
    flat({{size.width - border, 0}, {border, size.height}}, ink);

    if (lines_.empty()) return;
    size_t longest = 1;
    for (const auto& l : lines_) longest = std::max(longest, l.size());
    // The biggest letters that fit the panel's width and height, in design units per lit pixel.
    float dot = std::min((size.width - 4 * border) / (static_cast<float>(longest) * kCellColumns),
                         (size.height - 4 * border) / (static_cast<float>(lines_.size()) * kCellRows));
    float blockHeight = static_cast<float>(lines_.size()) * kCellRows * dot;
    float top = (size.height + blockHeight) * 0.5f;
    for (size_t li = 0; li < lines_.size(); ++li) {
        const std::string& line = lines_[li];
        float width = static_cast<float>(line.size()) * kCellColumns * dot - dot;
        float left = (size.width - width) * 0.5f;
        float rowTop = top - static_cast<float>(li) * kCellRows * dot - dot;
        for (size_t ci = 0; ci < line.size(); ++ci) {
            const Glyph* g = glyphFor(line[ci]);
            if (!g) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if ((*g)[row] & (0x10 >> col))
                        flat({{left + (static_cast<float>(ci) * kCellColumns + col) * dot, rowTop - (row + 1) * dot},
                              {dot, dot}},
                             ink);
        }
    }
}
