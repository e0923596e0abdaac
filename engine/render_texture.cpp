// Render texture: captures nodes' triangles at drawNode, draws them into an off-screen target at the next
// frame, and shows the target through a child sprite, only over the part of it that holds something.
#include "engine/render_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/texture.h"

namespace gw {

namespace {

Renderer* gCurrentRenderer = nullptr;
// While a capture runs, render textures inside the captured tree keep their own image as it is.
bool gCapturing = false;

}  // namespace

Renderer* currentRenderer() { return gCurrentRenderer; }
void setCurrentRenderer(Renderer* r) { gCurrentRenderer = r; }

// A renderer that only records: visiting a node with it turns the node into batches of triangles.
class RenderTextureRecorder : public TriangleSink {
public:
    RenderTextureRecorder(std::vector<RenderTexture::Batch>& out, int w, int h) : TriangleSink(w, h), out_(out) {}
    void drawTriangles(Texture* texture, const Vertex* vertices, int count, BlendFunc blend) override {
        if (count < 3) return;
        if (out_.empty() || out_.back().texture != texture || !(out_.back().blend == blend)) {
            RenderTexture::Batch b;
            b.texture = texture;
            if (texture) b.keepAlive = texture->weak_from_this().lock();
            b.blend = blend;
            out_.push_back(std::move(b));
        }
        out_.back().vertices.insert(out_.back().vertices.end(), vertices, vertices + (count / 3) * 3);
    }

private:
    std::vector<RenderTexture::Batch>& out_;
};

// Texels of transparent margin kept around what the image holds: linear filtering reads one texel
// beyond a sample point, so the part drawn ends where every sample reads only transparent texels.
constexpr float kHeldMargin = 2;

void RenderTexture::Bounds::add(const Bounds& o) {
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

// Where the batches can leave colour in a w x h image; erasing leaves none.
RenderTexture::Bounds RenderTexture::boundsOf(const std::vector<Batch>& batches, int w, int h) {
    Bounds all;
    for (const Batch& b : batches) {
        if (b.blend == BlendFunc::erase() || b.vertices.empty()) continue;
        Bounds one{b.vertices[0].x, b.vertices[0].y, b.vertices[0].x, b.vertices[0].y};
        for (const Vertex& v : b.vertices) {
            one.x0 = std::min(one.x0, v.x), one.y0 = std::min(one.y0, v.y);
            one.x1 = std::max(one.x1, v.x), one.y1 = std::max(one.y1, v.y);
        }
        all.add(one);
    }
    if (all.empty()) return {};
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return {std::clamp(all.x0 - kHeldMargin, 0.f, fw), std::clamp(all.y0 - kHeldMargin, 0.f, fh),
            std::clamp(all.x1 + kHeldMargin, 0.f, fw), std::clamp(all.y1 + kHeldMargin, 0.f, fh)};
}

// The sprite draws the held part only, in its own space (y up): target row y is sprite height h - y.
void RenderTexture::showHeld() {
    if (held_.empty()) {
        sprite_->setDrawnPart({});
        return;
    }
    const float top = std::floor(held_.y0), bottom = std::ceil(held_.y1);
    const float left = std::floor(held_.x0), right = std::ceil(held_.x1);
    sprite_->setDrawnPart({{left, static_cast<float>(h_) - bottom}, {right - left, bottom - top}});
}

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto rt = std::make_shared<RenderTexture>();
    rt->w_ = std::max(width, 0);
    rt->h_ = std::max(height, 0);
    Size size{static_cast<float>(rt->w_), static_cast<float>(rt->h_)};
    rt->setContentSize(size);
    // The image is centred on the node's position; its bottom-left corner is the node-space origin.
    rt->setAnchorPoint({0.5f, 0.5f});
    rt->sprite_ = Sprite::create();
    rt->sprite_->setContentSize(size);
    rt->sprite_->setPosition(size.width / 2, size.height / 2);
    // Drawing straight-alpha art over a transparent target leaves premultiplied colour in it.
    rt->sprite_->setBlendFunc({kOne, kOneMinusSrcAlpha});
    rt->addChild(rt->sprite_);
    rt->showHeld();
    return rt;
}

void RenderTexture::begin() {
    pending_.clear();
    clearPending_ = false;
}

void RenderTexture::beginWithClear(Color4F c) {
    begin();
    clearPending_ = true;
    clearColor_ = c;
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    // Node space of the image (y up, one unit a pixel) -> target pixels (y down).
    Affine toTarget{1, 0, 0, -1, 0, static_cast<float>(h_)};
    Affine parentToWorld = node->parent() ? node->parent()->nodeToWorldTransform() : Affine{};
    DrawState state;
    state.toWindow = toTarget * worldToNodeTransform() * parentToWorld;
    RenderTextureRecorder recorder(pending_, w_, h_);
    gCapturing = true;
    node->visit(recorder, state);
    gCapturing = false;
}

void RenderTexture::end() {
    // Without a renderer yet (a headless run that draws only for its screenshots) the drawing waits in
    // the queue all the same: the first frame drawn shows what the image holds by then.
    if (clearPending_) {
        // The clear wipes whatever was queued before it.
        queue_.clear();
        queueClears_ = true;
        queueClearColor_ = clearColor_;
    }
    for (auto& b : pending_) queue_.push_back(std::move(b));
    pending_.clear();
    clearPending_ = false;
}

void RenderTexture::draw(Renderer& r, const DrawState& /*self*/) {
    if (gCapturing) return;
    if (!target_ || !r.targetTexture(target_.get())) {
        // First draw, or a renderer that does not know the target (the old one is gone with its renderer).
        // A renderer without targets (a recorder) leaves the image as it is.
        auto fresh = r.createTarget(w_, h_);
        if (!fresh) return;
        target_ = std::move(fresh);
        sprite_->setTextureDirect(r.targetTexture(target_.get()), contentSize(), false);
        held_ = {};  // a new target starts transparent
        showHeld();
    }
    // Nothing new to draw: the image and the part shown stay as they are.
    if (queue_.empty() && !queueClears_) return;
    r.setTarget(target_.get(), queueClears_, queueClearColor_);
    for (const auto& b : queue_)
        r.drawTriangles(b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.blend);
    r.setTarget(nullptr, false, {});
    if (queueClears_) {
        const bool transparent = queueClearColor_.a <= 0;
        held_ = transparent ? Bounds{} : Bounds{0, 0, static_cast<float>(w_), static_cast<float>(h_)};
    }
    held_.add(boundsOf(queue_, w_, h_));
    showHeld();
    queue_.clear();
    queueClears_ = false;
}

}  // namespace gw
