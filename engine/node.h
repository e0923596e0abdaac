// The node tree: transforms, z-order, visibility, opacity and colour, owned actions and callbacks.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace gw {

class Action;
class Node;
class Scene;
using ActionPtr = std::shared_ptr<Action>;
template <class T = Node>
using Ptr = std::shared_ptr<T>;

// What a parent hands down while drawing.
struct DrawState {
    Affine toWindow;      // node space -> window pixels
    float opacity = 1.f;  // displayed opacity of the parent, 0..1
    Color4F color;        // displayed colour of the parent
};

class Node : public std::enable_shared_from_this<Node> {
public:
    static Ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The kind of node, as the runner's dump reports it ("Node", "Sprite", "Layer", ...).
    virtual const char* typeName() const { return "Node"; }
    // The game class name of a scene layer ("MainScreen", ...); engine nodes answer their type.
    virtual std::string className() const { return typeName(); }
    // Texture file name, for sprites.
    virtual std::string textureName() const { return {}; }

    // --- tree ---
    void addChild(const Ptr<Node>& child, int z = 0);
    void addChild(const Ptr<Node>& child, int z, int tag);
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() const { return children_; }
    Node* childByName(const std::string& name) const;
    // Children in drawing order (z, then order of arrival).
    std::vector<Node*> sortedChildren() const;
    Scene* scene();

    // --- properties ---
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }  // clockwise, degrees
    float rotation() const { return rotation_; }
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& name() const { return name_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(int o) { opacity_ = static_cast<uint8_t>(std::clamp(o, 0, 255)); }
    int opacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    // Layers and scenes place their origin at their position whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    // Visible in the tree: this node and every ancestor.
    bool isVisibleInTree() const;

    // --- transforms ---
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    // World space is the director's design ("GL") space: origin bottom-left of the visible area.
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The node's content rectangle in its parent's space.
    Rect boundingBox() const;

    // --- actions ---
    // Starts the action on this node; null (and a log line) when it still runs on a node.
    Action* run(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    int numberOfRunningActions() const;
    bool runsAnyAction() const { return numberOfRunningActions() > 0; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // --- scheduling (owned by the node: they die with it) ---
    // Runs fn once, delay seconds from now. A key replaces an earlier callback of the same key.
    void scheduleOnce(std::function<void()> fn, float delay, const std::string& key = {});
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate() { wantsUpdate_ = true; }
    void unscheduleUpdate() { wantsUpdate_ = false; }
    virtual void update(float /*dt*/) {}
    int numberOfScheduledCallbacks() const { return static_cast<int>(timers_.size()); }

    // --- lifecycle ---
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Advances this node's actions and callbacks by dt seconds (the director calls it per frame).
    void tick(float dt);

    // --- drawing ---
    void visit(Renderer& r, const DrawState& parent);
    // Draws this node's own content with the given state (already including this node).
    virtual void draw(Renderer& /*r*/, const DrawState& /*self*/) {}
    // True when visit should not descend (e.g. a node that draws its children itself).
    virtual bool drawsOwnChildren() const { return false; }

    // Unique id in the process, for dumps.
    uint64_t id() const { return id_; }

protected:
    virtual void onChildrenChanged() {}

private:
    struct Timer {
        std::function<void()> fn;
        float remaining;
        std::string key;
        uint64_t serial;
    };

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    int z_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = -1;
    std::string name_;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool wantsUpdate_ = false;
    std::vector<ActionPtr> actions_;
    std::vector<Timer> timers_;
    uint64_t id_;
};

class Scene : public Node {
public:
    static Ptr<Scene> create();
    Scene();
    const char* typeName() const override { return "Scene"; }
    // The game class of the scene: the class of its first layer child (or of the scene a transition leads to).
    std::string className() const override;
};

class Layer : public Node {
public:
    static Ptr<Layer> create();
    Layer();
    const char* typeName() const override { return "Layer"; }
};

class Sprite : public Node {
public:
    // An empty file name makes a sprite without image (size 0), as lock nodes use.
    static Ptr<Sprite> create(const std::string& file = {});
    explicit Sprite(const std::string& file = {});
    const char* typeName() const override { return "Sprite"; }
    std::string textureName() const override { return file_; }

    // Swaps the image by file name; the content size follows the new image.
    void setTexture(const std::string& file);
    // Shows a texture that is not a file (a render texture's colour buffer).
    void setTextureDirect(Texture* tex, Size size, bool flipY);
    // Draws only this part of the sprite (node space, within its content size), as its own piece of the
    // image: for an image known to be transparent elsewhere (a render texture's), the same picture for
    // fewer pixels. An empty part draws nothing; without one the whole sprite is drawn.
    void setDrawnPart(const Rect& part) { drawnPart_ = part; }
    const std::string& textureFile() const { return file_; }
    Texture* texture() const;
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc blendFunc() const { return blend_; }

    void draw(Renderer& r, const DrawState& self) override;

private:
    std::string file_;
    std::shared_ptr<Texture> tex_;
    Texture* direct_ = nullptr;
    bool directFlipY_ = false;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
    std::optional<Rect> drawnPart_;
};

// Builds the vertices of a textured quad covering rect (node space) and submits them.
void drawQuad(Renderer& r, Texture* tex, const Rect& rect, const DrawState& s, BlendFunc blend, bool flipX = false,
              bool flipY = false, Rect uv = {{0, 0}, {1, 1}});

}  // namespace gw
