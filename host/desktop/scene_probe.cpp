// Scene queries of the runner: coordinate conversions, node lookup by name, node properties.
#include "host/desktop/scene_probe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Globals.h"
#include "engine/director.h"
#include "host/desktop/json_number.h"

namespace {

gw::Vec2 layerOffset() { return {GameLayerPositionX, GameLayerPositionY}; }

gw::Affine sceneToWorld(gw::Scene* scene) { return scene ? scene->nodeToWorldTransform() : gw::Affine{}; }

// Where the scene is drawn. During a fade both scenes are drawn inside the transition, which carries
// the banner squeeze until it hands over; the incoming scene then takes the same squeeze itself. So a
// window pixel is the same canvas point during the fade and after it.
gw::Affine sceneOnScreen(gw::Scene* scene) {
    auto* fade = dynamic_cast<gw::TransitionFade*>(gw::Director::instance().runningScene());
    if (scene && fade && fade != scene && (fade->incoming() == scene || fade->outgoing() == scene))
        return fade->nodeToWorldTransform() * scene->nodeToWorldTransform();
    return sceneToWorld(scene);
}

void collect(gw::Node* n, std::vector<gw::Node*>& out) {
    auto kids = n->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collect(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i) collect(kids[i], out);
}

bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

}  // namespace

gw::Scene* probedScene() {
    gw::Scene* running = gw::Director::instance().runningScene();
    if (auto* fade = dynamic_cast<gw::TransitionFade*>(running))
        if (fade->incoming()) return fade->incoming();
    return running;
}

bool fadeRunning() { return dynamic_cast<gw::TransitionFade*>(gw::Director::instance().runningScene()) != nullptr; }

gw::Vec2 canvasToView(gw::Vec2 canvas, gw::Scene* scene) {
    gw::Vec2 world = sceneOnScreen(scene).apply(canvas + layerOffset());
    return gw::Director::instance().convertToView(world);
}

gw::Vec2 viewToCanvas(gw::Vec2 view, gw::Scene* scene) {
    gw::Vec2 world = gw::Director::instance().convertToGL(view);
    return sceneOnScreen(scene).inverse().apply(world) - layerOffset();
}

const gw::Node* rootOf(const gw::Node* n) {
    while (n->parent()) n = n->parent();
    return n;
}

gw::Rect canvasBox(const gw::Node* node, gw::Scene* scene) {
    // Nodes outside the scene (the director's overlay) are not squeezed with it.
    gw::Affine toScene = rootOf(node) == scene ? sceneToWorld(scene).inverse() : gw::Affine{};
    gw::Rect r = gw::transformRect({{0, 0}, node->contentSize()}, toScene * node->nodeToWorldTransform());
    r.origin = r.origin - layerOffset();
    return r;
}

gw::Vec2 touchPointOf(const gw::Node* node, gw::Vec2 offset, gw::Scene* scene) {
    gw::Vec2 p = canvasBox(node, scene).center() + offset;
    if (rootOf(node) == scene) return p;
    // An overlay node: the canvas point of the scene that lands on the same window pixel.
    gw::Vec2 view = gw::Director::instance().convertToView(p + layerOffset());
    return viewToCanvas(view, scene);
}

std::vector<gw::Node*> nodesInDrawOrder(gw::Node* root) {
    std::vector<gw::Node*> out;
    if (!root) return out;
    collect(root, out);
    // The root leads the list even when some of its children draw before it.
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == root) {
            out.erase(out.begin() + static_cast<long>(i));
            break;
        }
    }
    out.insert(out.begin(), root);
    return out;
}

gw::Node* findNode(gw::Scene* scene, const std::string& name, bool visibleOnly) {
    // The scene first, then the overlay that is drawn above it.
    for (gw::Node* root : {static_cast<gw::Node*>(scene), gw::Director::instance().overlay()}) {
        for (gw::Node* n : nodesInDrawOrder(root)) {
            if (n->name() != name && n->textureName() != name) continue;
            if (visibleOnly && !n->isVisibleInTree()) continue;
            return n;
        }
    }
    return nullptr;
}

std::string nodeProperty(const gw::Node* n, const std::string& prop) {
    if (prop == "visible") return n->isVisible() ? "true" : "false";
    if (prop == "opacity") return std::to_string(n->opacity());
    if (prop == "texture") return n->textureName();
    if (prop == "x") return jsonNumber(n->position().x);
    if (prop == "y") return jsonNumber(n->position().y);
    if (prop == "scalex") return jsonNumber(n->scaleX());
    if (prop == "scaley") return jsonNumber(n->scaleY());
    if (prop == "rotation") return jsonNumber(n->rotation());
    if (prop == "tag") return std::to_string(n->tag());
    if (prop == "actions") return std::to_string(n->numberOfRunningActions());
    return {};
}

bool propertyMatches(const std::string& prop, const std::string& found, const std::string& expected) {
    bool isFloat = prop == "x" || prop == "y" || prop == "scalex" || prop == "scaley" || prop == "rotation";
    if (!isFloat) return found == expected;
    double f = 0, e = 0;
    if (!toNumber(found, f) || !toNumber(expected, e)) return false;
    double tolerance = (prop == "x" || prop == "y") ? 0.5 : 1e-3;
    return std::fabs(f - e) <= tolerance;
}
