// What the runner sees of the running scene: canvas <-> window conversion, nodes by name, their properties.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

// The scene that scripts look at: the running scene, or during a fade the scene it leads to.
gw::Scene* probedScene();
// Whether a fade between two scenes is running now.
bool fadeRunning();

// A point on the 640 x 1136 canvas (the content layer's space) -> window pixel, top-left origin,
// through the transform the scene is drawn with (the banner squeeze, during a fade the transition's)
// and the director's projection. Recording and replay both convert here, so points match.
gw::Vec2 canvasToView(gw::Vec2 canvas, gw::Scene* scene);
// The inverse: a window pixel -> canvas point.
gw::Vec2 viewToCanvas(gw::Vec2 view, gw::Scene* scene);
// A node's bounding box in canvas coordinates (overlay nodes: without the scene's squeeze).
gw::Rect canvasBox(const gw::Node* node, gw::Scene* scene);
// The canvas point to touch to hit the centre of node's box moved by offset (design units).
gw::Vec2 touchPointOf(const gw::Node* node, gw::Vec2 offset, gw::Scene* scene);

// Every node under root (root included) in drawing order: children with z < 0, the node, the rest.
// The root comes first whatever its children's z.
std::vector<gw::Node*> nodesInDrawOrder(gw::Node* root);
// The first node in drawing order, in the scene and then in the director's overlay, whose name or
// texture file name is name; visibleOnly skips nodes hidden themselves or through an ancestor.
gw::Node* findNode(gw::Scene* scene, const std::string& name, bool visibleOnly);

// The current value of a node property as `expect node` compares it (see isNodeProperty).
std::string nodeProperty(const gw::Node* node, const std::string& prop);
// Whether found matches expected for that property: positions within 0.5 units, other floats 1e-3.
bool propertyMatches(const std::string& prop, const std::string& found, const std::string& expected);
