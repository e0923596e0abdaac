// Frame capture for the benchmark's floor measurement.
#include "host/desktop/frame_capture.h"

// Divides without remainder, since drawTriangles stores only whole triangles.
int FrameCapture::triangleCount() const {
    size_t n = 0;
    for (const auto& b : batches_) n += b.vertices.size() / 3;
    return static_cast<int>(n);
}

void FrameCapture::beginFrame(gw::Color4F clear) {
    batches_.clear();
    clip_ = {};
    toTarget_ = false;
    usedTargets_ = false;
    inner_.beginFrame(clear);
}

void FrameCapture::drawTriangles(gw::Texture* texture, const gw::Vertex* vertices, int count, gw::BlendFunc blend) {
    inner_.drawTriangles(texture, vertices, count, blend);
    // The inner renderer has already drawn these; triangles bound for a render target are left out
    // of the batches.
    if (toTarget_ || count < 3) return;
    auto sameClip = [this](const gw::Rect& r) {
        return r.origin.x == clip_.origin.x && r.origin.y == clip_.origin.y && r.size.width == clip_.size.width &&
               r.size.height == clip_.size.height;
    };
    // Only the last batch is compared, which keeps the draw order: textures A, B, A give three
    // batches, not two.
    if (batches_.empty() || batches_.back().texture != texture || !(batches_.back().blend == blend) ||
        !sameClip(batches_.back().clip))
        batches_.push_back({texture, blend, clip_, {}});
    auto& v = batches_.back().vertices;
    // Drops an incomplete last triangle: a count of 7 copies 6 vertices.
    v.insert(v.end(), vertices, vertices + (count / 3) * 3);
}

void FrameCapture::setTarget(gw::RenderTarget* target, bool clear, gw::Color4F clearColor) {
    toTarget_ = target != nullptr;
    // Stays true after a return to the null target, until the next beginFrame.
    usedTargets_ = usedTargets_ || toTarget_;
    inner_.setTarget(target, clear, clearColor);
}
