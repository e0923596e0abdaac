// The director: resolution policies, scene switches (with the game's hook), fixed-step ticking, drawing.
#include "engine/director.h"

#include <algorithm>

#include "engine/renderer.h"

namespace gw {

Director& Director::instance() {
    // Never destroyed: nodes that outlive static destruction still unregister safely.
    static Director* d = new Director;
    return *d;
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
    updateProjection();
}

void Director::updateProjection() {
    if (window_.width <= 0 || window_.height <= 0 || design_.width <= 0 || design_.height <= 0) return;
    float sx = window_.width / design_.width, sy = window_.height / design_.height;
    switch (policy_) {
        case ResolutionPolicy::FixedWidth:
            scaleX_ = scaleY_ = sx;
            visible_ = {design_.width, window_.height / sx};
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_ = sy;
            visible_ = {window_.width / sy, design_.height};
            break;
        case ResolutionPolicy::ShowAll:
            scaleX_ = scaleY_ = std::min(sx, sy);
            visible_ = design_;
            break;
    }
}

Vec2 Director::convertToGL(Vec2 px) const { return {px.x / scaleX_, (window_.height - px.y) / scaleY_}; }

Vec2 Director::convertToView(Vec2 gl) const { return {gl.x * scaleX_, window_.height - gl.y * scaleY_}; }

void Director::runWithScene(Ptr<Scene> scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    next_ = scene;
    if (hook_) hook_->didSetNextScene(scene.get());
    setNextScene();
}

void Director::replaceScene(Ptr<Scene> scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(std::move(scene));
        return;
    }
    if (hook_) hook_->willReplaceScene(running_.get());
    next_ = scene;
    if (hook_) hook_->didSetNextScene(scene.get());
}

void Director::setNextScene() {
    Ptr<Scene> old = running_;
    Ptr<Scene> incoming = std::move(next_);
    next_.reset();
    bool toTransition = dynamic_cast<TransitionFade*>(incoming.get()) != nullptr;
    bool fromTransition = dynamic_cast<TransitionFade*>(old.get()) != nullptr;
    if (toTransition) {
        // The transition takes the outgoing scene over; it keeps running until the fade ends.
        static_cast<TransitionFade*>(incoming.get())->out_ = old;
    } else if (old) {
        old->onExit();
    }
    dispatcher_.cancelAllTouches();
    running_ = incoming;
    if (!fromTransition || !running_->isRunning()) running_->onEnter();
    // Dropping `old` here destroys the outgoing scene with every node, action and callback of it,
    // unless a transition still holds it.
}

Node* Director::overlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->setName("Overlay");
        overlay_->onEnter();
    }
    return overlay_.get();
}

bool Director::inOverlay(const Node* node) const {
    while (node && node->parent()) node = node->parent();
    return node && node == overlay_.get();
}

void Director::reset() {
    if (running_) running_->onExit();
    running_.reset();
    next_.reset();
    dispatcher_.cancelAllTouches();
    dispatcher_.setEnabled(true);
    time_ = 0;
    frames_ = 0;
    animating_ = true;
}

namespace {
void collect(Node* n, std::vector<Ptr<Node>>& out) {
    out.push_back(n->shared_from_this());
    for (auto& c : n->children()) collect(c.get(), out);
    // Both scenes of a fade keep running while it lasts.
    if (auto* t = dynamic_cast<TransitionFade*>(n)) {
        if (t->outgoing()) collect(t->outgoing(), out);
        if (t->incoming()) collect(t->incoming(), out);
    }
}
}  // namespace

void Director::tick(float dt) {
    if (next_) setNextScene();
    time_ += dt;
    ++frames_;
    std::vector<Ptr<Node>> nodes;
    nodes.reserve(256);
    if (running_) collect(running_.get(), nodes);
    if (overlay_) collect(overlay_.get(), nodes);
    for (auto& n : nodes) {
        // A node removed earlier in this frame no longer runs.
        if (n->isRunning()) n->tick(dt);
    }
}

void Director::draw(Renderer& r) {
    r.beginFrame({0, 0, 0, 1});
    if (running_) {
        DrawState base;
        base.toWindow = Affine{scaleX_, 0, 0, -scaleY_, 0, window_.height};
        running_->visit(r, base);
    }
    if (overlay_) {
        DrawState base;
        base.toWindow = Affine{scaleX_, 0, 0, -scaleY_, 0, window_.height};
        overlay_->visit(r, base);
    }
    r.endFrame();
}

// ---- TransitionFade ----

Ptr<TransitionFade> TransitionFade::create(float duration, Ptr<Scene> incoming) {
    auto t = std::make_shared<TransitionFade>();
    t->duration_ = duration;
    t->in_ = std::move(incoming);
    return t;
}

namespace {
constexpr float kFadeEpsilon = 1e-4f;
}  // namespace

std::string TransitionFade::className() const { return in_ ? in_->className() : "TransitionFade"; }

namespace {
// Drives the fade from the transition's own update (a node child so it dies with the transition).
class FadeDriver : public Node {
public:
    void update(float dt) override { step(dt); }
    std::function<void(float)> step;
};
}  // namespace

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director::instance().dispatcher().setEnabled(false);
    if (in_) {
        in_->onEnter();
    }
    auto driver = std::make_shared<FadeDriver>();
    driver->step = [this](float dt) {
        if (handedOver_) return;
        progress_ = duration_ <= 0 ? 1.f : std::min(1.f, progress_ + dt / duration_);
        if (progress_ >= 1.f - kFadeEpsilon && in_) {
            progress_ = 1.f;
            handedOver_ = true;
            Director::instance().dispatcher().setEnabled(true);
            if (out_) {
                out_->onExit();
            }
            Ptr<Scene> in = in_;
            Director::instance().replaceScene(in);
        }
    };
    driver->scheduleUpdate();
    addChild(driver);
}

void TransitionFade::onExit() {
    Scene::onExit();
    out_.reset();
}

void TransitionFade::draw(Renderer& r, const DrawState& self) {
    Scene* shown = progress_ < 0.5f ? out_.get() : in_.get();
    if (shown) shown->visit(r, self);
    float black = progress_ < 0.5f ? progress_ * 2 : (1 - progress_) * 2;
    DrawState flat;
    flat.opacity = std::clamp(black, 0.f, 1.f);
    flat.color = {0, 0, 0, 1};
    Size win = Director::instance().windowSize();
    drawQuad(r, nullptr, {{0, 0}, win}, flat, BlendFunc::alpha());
}

}  // namespace gw
