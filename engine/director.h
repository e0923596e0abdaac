// The director: window and design resolution, the running scene and its switches, the frame loop.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace gw {

class Renderer;

enum class ResolutionPolicy { FixedWidth, FixedHeight, ShowAll };

// Lets the game extend scene switching (the banner squeeze).
class SceneSwitchHook {
public:
    virtual ~SceneSwitchHook() = default;
    // The new scene has just become the next scene (first scene or push).
    virtual void didSetNextScene(Scene* /*next*/) {}
    // A replacement is about to start; outgoing is the running scene (may be null).
    virtual void willReplaceScene(Scene* /*outgoing*/) {}
};

class Director {
public:
    static Director& instance();

    // --- window and design resolution ---
    void setWindowSize(Size pixels) {
        window_ = pixels;
        updateProjection();
    }
    Size windowSize() const { return window_; }
    bool hasView() const { return hasView_; }
    void setHasView(bool v) { hasView_ = v; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designResolution() const { return design_; }
    // The visible area in design units (its origin is the design origin).
    Size visibleSize() const { return visible_; }
    // Design units -> pixels.
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    Vec2 convertToGL(Vec2 viewPx) const;
    Vec2 convertToView(Vec2 gl) const;
    void setContentScaleFactor(float f) { contentScale_ = f; }
    float contentScaleFactor() const { return contentScale_; }

    // --- scenes ---
    void runWithScene(Ptr<Scene> scene);
    void replaceScene(Ptr<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    void setSceneSwitchHook(SceneSwitchHook* hook) { hook_ = hook; }
    // Ends the running scene and forgets every scene (shutdown and tests).
    void reset();

    // --- frame loop ---
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame of game time: pending scene switch, actions, callbacks, updates. No drawing.
    void tick(float dt);
    // Draws the running scene.
    void draw(Renderer& r);
    double totalTime() const { return time_; }
    uint64_t frameCount() const { return frames_; }

    EventDispatcher& dispatcher() { return dispatcher_; }

    // The root of a node tree that lives across scenes, drawn above the running scene and unsqueezed,
    // ticked every frame and first in line for touches and keys (the simulated ads, in-game dialogs).
    // Its listeners keep hearing events while the dispatcher is switched off, so a fade between scenes
    // cannot leave an ad or a dialog deaf. Made on first use; users add their own subtrees to it.
    Node* overlay();
    // Whether node belongs to the overlay's tree.
    bool inOverlay(const Node* node) const;

private:
    void updateProjection();
    void setNextScene();

    Size window_{640, 1136};
    Size design_{640, 1136};
    Size visible_{640, 1136};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float scaleX_ = 1, scaleY_ = 1;
    float contentScale_ = 1;
    bool hasView_ = false;
    Ptr<Scene> running_;
    Ptr<Scene> next_;
    Ptr<Node> overlay_;
    SceneSwitchHook* hook_ = nullptr;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    double time_ = 0;
    uint64_t frames_ = 0;
    EventDispatcher dispatcher_;
};

// A scene that fades the outgoing scene to black and the incoming one in from black over d seconds,
// then hands over to the incoming scene with a scene replacement.
class TransitionFade : public Scene {
public:
    static Ptr<TransitionFade> create(float duration, Ptr<Scene> incoming);
    const char* typeName() const override { return "TransitionFade"; }
    std::string className() const override;
    Scene* incoming() const { return in_.get(); }
    Scene* outgoing() const { return out_.get(); }
    void onEnter() override;
    void onExit() override;
    void draw(Renderer& r, const DrawState& self) override;
    bool drawsOwnChildren() const override { return true; }

private:
    float duration_ = 1;
    Ptr<Scene> in_, out_;
    float progress_ = 0;  // 0..1
    bool handedOver_ = false;
    friend class Director;
};

}  // namespace gw
