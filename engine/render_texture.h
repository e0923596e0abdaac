// Render texture: draw nodes into an off-screen image shown by a sprite (erasing with the erase blend).
#pragma once
#include <memory>

#include "node.h"

namespace gw {

class RenderTexture : public Node {
public:
    static Ptr<RenderTexture> create(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }
    // Subsequent drawNode calls draw into the image; clear wipes it to transparent first.
    void begin();
    void beginWithClear(Color4F c);
    // Draws node (and its children) into the image as if this node's origin were its bottom-left corner.
    void drawNode(Node* node);
    void end();
    // The sprite that shows the image (a child of this node).
    Sprite* sprite() const { return sprite_.get(); }
    void draw(Renderer& r, const DrawState& self) override;
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_ = 0, h_ = 0;
    Ptr<Sprite> sprite_;
    std::vector<Ptr<Node>> pending_;
    std::vector<std::pair<Ptr<Node>, bool>> queue_;  // node to draw, clear before
    bool clearPending_ = false;
    Color4F clearColor_{0, 0, 0, 0};
    std::unique_ptr<RenderTarget> target_;
};

// The renderer the engine draws with (render textures reach it through this). May be null headless.
Renderer* currentRenderer();
void setCurrentRenderer(Renderer* r);

}  // namespace gw
