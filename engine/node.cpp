// Node tree, scenes, layers and sprites: transforms, ordering, owned actions and timers, drawing.
#include "engine/node.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace gw {

namespace {
std::atomic<uint64_t> nextId{1};
uint64_t nextArrival = 1;
uint64_t nextTimerSerial = 1;
}  // namespace

Ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() : id_(nextId++) {}

Node::~Node() {
    Director::instance().dispatcher().removeListeners(this);
    for (auto& a : actions_) a->stop();  // an action kept elsewhere may run on another node later
    for (auto& c : children_) c->parent_ = nullptr;
}

void Node::addChild(const Ptr<Node>& child, int z) { addChild(child, z, child ? child->tag_ : -1); }

void Node::addChild(const Ptr<Node>& child, int z, int tag) {
    if (!child || child.get() == this) return;
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = nextArrival++;
    children_.push_back(child);
    if (running_) child->onEnter();
    onChildrenChanged();
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    Ptr<Node> keep = *it;  // the child may hold the last reference to itself through its caller
    children_.erase(it);
    if (keep->running_) keep->onExit();
    keep->parent_ = nullptr;
    onChildrenChanged();
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) {
        if (c->running_) c->onExit();
        c->parent_ = nullptr;
    }
    onChildrenChanged();
}

Node* Node::childByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    return out;
}

Scene* Node::scene() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(n);
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    arrival_ = nextArrival++;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

Affine Node::nodeToParentTransform() const {
    // Translate to position, rotate (clockwise degrees), scale, then move the anchor to the origin.
    float rad = -rotation_ * static_cast<float>(M_PI) / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 origin = position_;
    if (ignoreAnchor_) {
        // The node's origin sits at its position; it still scales and rotates about its anchor.
        origin = position_ + anchorPx;
    }
    t.tx = origin.x - (t.a * anchorPx.x + t.c * anchorPx.y);
    t.ty = origin.y - (t.b * anchorPx.x + t.d * anchorPx.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const { return transformRect({{0, 0}, contentSize_}, nodeToParentTransform()); }

// ---- actions ----

Action* Node::run(ActionPtr action) {
    if (!action) return nullptr;
    if (action->isRunning()) {
        // Restarting it here would leave its first node half-way and drive this one twice as fast.
        Node* owner = action->target();
        logWarning("action not run on %s \"%s\": it still runs on %s \"%s\"", typeName(), name().c_str(),
                   owner->typeName(), owner->name().c_str());
        return nullptr;
    }
    action->startWithTarget(this);
    actions_.push_back(action);
    return action.get();
}

void Node::stopAllActions() {
    auto old = std::move(actions_);
    actions_.clear();
    for (auto& a : old) a->stop();
}

void Node::stopAction(Action* action) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->get() == action) {
            ActionPtr keep = *it;
            actions_.erase(it);
            keep->stop();
            return;
        }
    }
}

void Node::stopActionByTag(int tag) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if ((*it)->tag() == tag) {
            ActionPtr keep = *it;
            actions_.erase(it);
            keep->stop();
            return;
        }
    }
}

int Node::numberOfRunningActions() const { return static_cast<int>(actions_.size()); }

// ---- scheduling ----

void Node::scheduleOnce(std::function<void()> fn, float delay, const std::string& key) {
    if (!key.empty()) unschedule(key);
    timers_.push_back({std::move(fn), delay, key, nextTimerSerial++});
}

void Node::unschedule(const std::string& key) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; }),
                  timers_.end());
}

void Node::unscheduleAllCallbacks() { timers_.clear(); }

void Node::onEnter() {
    running_ = true;
    auto kids = children_;
    for (auto& c : kids) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    auto kids = children_;
    for (auto& c : kids) c->onExit();
}

void Node::tick(float dt) {
    if (paused_) return;
    auto self = shared_from_this();  // a callback may drop the last owner
    if (!actions_.empty()) {
        auto list = actions_;
        for (auto& a : list) {
            if (a->isStopped()) continue;
            a->step(dt);
            if (a->isDone() && !a->isStopped()) {
                auto it = std::find(actions_.begin(), actions_.end(), a);
                if (it != actions_.end()) actions_.erase(it);
                a->stop();
            }
        }
    }
    if (!timers_.empty()) {
        // Fire due timers in the order they were scheduled; ones added while firing wait a frame.
        std::vector<uint64_t> due;
        for (auto& t : timers_) {
            t.remaining -= dt;
            if (t.remaining <= kTimeEpsilon) due.push_back(t.serial);
        }
        for (uint64_t serial : due) {
            auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.serial == serial; });
            if (it == timers_.end()) continue;  // unscheduled by an earlier callback
            auto fn = std::move(it->fn);
            timers_.erase(it);
            fn();
        }
    }
    if (wantsUpdate_) update(dt);
}

// ---- drawing ----

void Node::visit(Renderer& r, const DrawState& parent) {
    if (!visible_) return;
    DrawState self;
    self.toWindow = parent.toWindow * nodeToParentTransform();
    self.opacity = parent.opacity * (opacity_ / 255.f);
    self.color = {parent.color.r * color_.r / 255.f, parent.color.g * color_.g / 255.f,
                  parent.color.b * color_.b / 255.f, 1};
    if (drawsOwnChildren()) {
        draw(r, self);
        return;
    }
    auto kids = sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(r, self);
    draw(r, self);
    for (; i < kids.size(); ++i) kids[i]->visit(r, self);
}

void drawQuad(Renderer& r, Texture* tex, const Rect& rect, const DrawState& s, BlendFunc blend, bool flipX, bool flipY,
              Rect uv) {
    float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.minY(), v1 = uv.maxY();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    auto clampByte = [](float f) { return static_cast<uint8_t>(std::clamp(f * 255.f + 0.5f, 0.f, 255.f)); };
    uint8_t cr = clampByte(s.color.r), cg = clampByte(s.color.g), cb = clampByte(s.color.b), ca = clampByte(s.opacity);
    // Image rows run top to bottom, so the quad's top edge takes v0.
    Vec2 p[4] = {s.toWindow.apply({rect.minX(), rect.maxY()}), s.toWindow.apply({rect.maxX(), rect.maxY()}),
                 s.toWindow.apply({rect.minX(), rect.minY()}), s.toWindow.apply({rect.maxX(), rect.minY()})};
    float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    Vertex v[6];
    int order[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) {
        int k = order[i];
        v[i] = {p[k].x, p[k].y, cr, cg, cb, ca, us[k], vs[k]};
    }
    r.drawTriangles(tex, v, 6, blend);
}

// ---- Scene / Layer ----

Ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    // Squeezes (banner room) shrink the scene towards its top edge, leaving the room at the bottom.
    setAnchorPoint({0.5f, 1.f});
    setContentSize(Director::instance().visibleSize());
}

std::string Scene::className() const {
    for (auto& c : children())
        if (dynamic_cast<Layer*>(c.get())) return c->className();
    return "Scene";
}

Ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().visibleSize());
}

// ---- Sprite ----

Ptr<Sprite> Sprite::create(const std::string& file) { return std::make_shared<Sprite>(file); }

Sprite::Sprite(const std::string& file) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(file);
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    direct_ = nullptr;
    tex_ = file.empty() ? nullptr : TextureCache::instance().get(file);
    setContentSize(tex_ ? Size{static_cast<float>(tex_->width()), static_cast<float>(tex_->height())} : Size{});
}

void Sprite::setTextureDirect(Texture* tex, Size size, bool flipY) {
    tex_.reset();
    direct_ = tex;
    directFlipY_ = flipY;
    setContentSize(size);
}

Texture* Sprite::texture() const { return direct_ ? direct_ : tex_.get(); }

void Sprite::draw(Renderer& r, const DrawState& self) {
    Texture* t = texture();
    if (!t || self.opacity <= 0.f) return;
    const bool flipY = flipY_ != (direct_ && directFlipY_);
    const Size size = contentSize();
    if (!drawnPart_) {
        drawQuad(r, t, {{0, 0}, size}, self, blend_, flipX_, flipY);
        return;
    }
    const Rect& part = *drawnPart_;
    if (part.size.width <= 0 || part.size.height <= 0 || size.width <= 0 || size.height <= 0) return;
    // The part's corners take the texture coordinates they have in the whole quad; drawQuad swaps the
    // range for a flip, so a flipped side is given mirrored.
    const float u0 = part.minX() / size.width, u1 = part.maxX() / size.width;
    const float vTop = 1 - part.maxY() / size.height, vBottom = 1 - part.minY() / size.height;
    Rect uv{{flipX_ ? 1 - u1 : u0, flipY ? 1 - vBottom : vTop}, {u1 - u0, vBottom - vTop}};
    drawQuad(r, t, part, self, blend_, flipX_, flipY, uv);
}

}  // namespace gw
