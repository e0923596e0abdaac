// Render texture: captures nodes' triangles at drawNode, draws them into an off-screen target at the next
// frame, and shows the target through a child sprite.
#include "engine/render_texture.h"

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
    }
    if (queue_.empty() && !queueClears_) return;
    r.setTarget(target_.get(), queueClears_, queueClearColor_);
    for (const auto& b : queue_)
        r.drawTriangles(b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.blend);
    r.setTarget(nullptr, false, {});
    queue_.clear();
    queueClears_ = false;
}

}  // namespace gw
