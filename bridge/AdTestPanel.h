// The look of the simulated ads: a flat panel with a caption in block letters, so that nobody takes a
// test banner or a test interstitial for a real advert.
#pragma once
#include <string>
#include <vector>

#include "engine/node.h"

class AdTestPanel : public gw::Node {
public:
    // size in design units; lines are drawn centred, top to bottom, in capitals (A-Z, digits, '-').
    static gw::Ptr<AdTestPanel> create(gw::Size size, gw::Color4F fill, std::vector<std::string> lines);
    const char* typeName() const override { return "AdTestPanel"; }
    void draw(gw::Renderer& r, const gw::DrawState& self) override;

private:
    gw::Color4F fill_;
    std::vector<std::string> lines_;
};
