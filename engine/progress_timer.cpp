// Bar progress timer: draws the part of its sprite that the percentage uncovers, growing from the midpoint.
#include "engine/progress_timer.h"

#include <algorithm>

namespace gw {

Ptr<ProgressTimer> ProgressTimer::create(const std::string& spriteFile) {
    auto timer = std::make_shared<ProgressTimer>();
    timer->sprite_ = Sprite::create(spriteFile);
    timer->setContentSize(timer->sprite_->contentSize());
    return timer;
}

std::string ProgressTimer::textureName() const { return sprite_ ? sprite_->textureFile() : std::string(); }

void ProgressTimer::setPercentage(float p) { percent_ = std::clamp(p, 0.f, 100.f); }

void ProgressTimer::draw(Renderer& r, const DrawState& self) {
    Texture* tex = sprite_ ? sprite_->texture() : nullptr;
    if (!tex || percent_ <= 0.f || self.opacity <= 0.f) return;
    float p = percent_ / 100.f;
    Vec2 mid{std::clamp(midpoint_.x, 0.f, 1.f), std::clamp(midpoint_.y, 0.f, 1.f)};
    Vec2 rate{std::clamp(rate_.x, 0.f, 1.f), std::clamp(rate_.y, 0.f, 1.f)};
    // Share of the sprite shown along each axis: the full side where the bar does not change along it.
    Vec2 shown{1 - rate.x * (1 - p), 1 - rate.y * (1 - p)};
    // The shown part keeps the midpoint fixed: midpoint 0 grows from the low edge, 1 from the high edge.
    Vec2 lo{mid.x * (1 - shown.x), mid.y * (1 - shown.y)};
    Size size = contentSize();
    Rect quad{{lo.x * size.width, lo.y * size.height}, {shown.x * size.width, shown.y * size.height}};
    // Texture rows run top to bottom, node y runs up: the quad's top edge is v = 1 - (lo.y + shown.y).
    Rect uv{{lo.x, 1 - (lo.y + shown.y)}, {shown.x, shown.y}};
    drawQuad(r, tex, quad, self, sprite_->blendFunc(), false, false, uv);
}

}  // namespace gw
