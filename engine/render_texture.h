// Render texture: draw nodes into an off-screen image shown by a sprite (erasing with the erase blend).
#pragma once
#include <memory>
#include <vector>

#include "engine/node.h"

namespace gw {

class RenderTexture : public Node {
public:
    static Ptr<RenderTexture> create(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }
    // Subsequent drawNode calls draw into the image; clear wipes it to transparent first.
    void begin();
    void beginWithClear(Color4F c);
    // Draws node (and its children) into the image where it stands in the world, seen from this node's
    // space: the image's bottom-left corner is this node's origin. The node's look (transform, visibility,
    // opacity) is taken now; the pixels are drawn into the image when this node is next drawn.
    void drawNode(Node* node);
    void end();
    // The sprite that shows the image (a child of this node).
    Sprite* sprite() const { return sprite_.get(); }
    void draw(Renderer& r, const DrawState& self) override;
    int width() const { return w_; }
    int height() const { return h_; }

private:
    // Triangles captured by drawNode, in target pixels, waiting to be drawn into the target.
    struct Batch {
        std::shared_ptr<Texture> keepAlive;  // holds the texture until the batch is drawn
        Texture* texture = nullptr;
        BlendFunc blend;
        std::vector<Vertex> vertices;
    };
    friend class RenderTextureRecorder;

    // The part of the image that may hold anything but transparent pixels, in target pixels (y down):
    // only that part is shown, so an empty image costs no pixels at all.
    struct Bounds {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void add(const Bounds& o);
    };
    static Bounds boundsOf(const std::vector<Batch>& batches, int w, int h);
    void showHeld();

    int w_ = 0, h_ = 0;
    Ptr<Sprite> sprite_;
    std::vector<Batch> pending_;  // since begin
    bool clearPending_ = false;
    Color4F clearColor_{0, 0, 0, 0};
    std::vector<Batch> queue_;  // ended, drawn into the target at the next draw
    bool queueClears_ = false;
    Color4F queueClearColor_{0, 0, 0, 0};
    std::unique_ptr<RenderTarget> target_;
    Bounds held_;  // in the target now
};

// The renderer the engine draws with (render textures reach it through this). May be null headless.
Renderer* currentRenderer();
void setCurrentRenderer(Renderer* r);

}  // namespace gw
