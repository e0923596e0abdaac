// A bar progress timer: shows a sprite cut to a percentage along a direction.
#pragma once
#include "engine/node.h"

namespace gw {

class ProgressTimer : public Node {
public:
    static Ptr<ProgressTimer> create(const std::string& spriteFile);
    const char* typeName() const override { return "ProgressTimer"; }
    std::string textureName() const override;
    // Where the bar starts growing from, in the sprite's unit square (e.g. (0, 0.5) grows rightwards).
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    // Which axes the bar grows along: (1, 0) horizontal, (0, 1) vertical.
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    void setPercentage(float p);
    float percentage() const { return percent_; }
    void draw(Renderer& r, const DrawState& self) override;

private:
    Ptr<Sprite> sprite_;
    Vec2 midpoint_{0, 0.5f};
    Vec2 rate_{1, 0};
    float percent_ = 0;
};

}  // namespace gw
