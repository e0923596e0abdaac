// Writes the scene tree as JSON for `dump`: identities, properties and canvas boxes of every node.
#include "host/desktop/scene_dump.h"

#include "engine/trace.h"
#include "host/desktop/json_number.h"
#include "host/desktop/scene_probe.h"

namespace {

std::string nodeJson(const gw::Node* n, gw::Scene* scene, bool isRoot) {
    gw::Rect box = canvasBox(n, scene);
    std::string out = "{\"id\": " + std::to_string(n->id());
    out += ", \"parent\": ";
    out += (isRoot || !n->parent()) ? "null" : std::to_string(n->parent()->id());
    out += ", \"name\": " + gw::jsonQuote(n->name());
    out += ", \"texture\": " + gw::jsonQuote(n->textureName());
    out += ", \"type\": " + gw::jsonQuote(n->typeName());
    out += ", \"z\": " + std::to_string(n->localZOrder());
    out += ", \"tag\": " + std::to_string(n->tag());
    out += ", \"visible\": ";
    out += n->isVisible() ? "true" : "false";
    out += ", \"opacity\": " + std::to_string(n->opacity());
    out += ", \"x\": " + jsonNumber(n->position().x);
    out += ", \"y\": " + jsonNumber(n->position().y);
    out += ", \"scalex\": " + jsonNumber(n->scaleX());
    out += ", \"scaley\": " + jsonNumber(n->scaleY());
    out += ", \"rotation\": " + jsonNumber(n->rotation());
    out += ", \"actions\": " + std::to_string(n->numberOfRunningActions());
    out += ", \"box\": [" + jsonNumber(box.origin.x) + ", " + jsonNumber(box.origin.y) + ", " +
           jsonNumber(box.size.width) + ", " + jsonNumber(box.size.height) + "]}";
    return out;
}

std::string nodeListJson(gw::Node* root, gw::Scene* scene) {
    std::string out = "[";
    bool first = true;
    for (gw::Node* n : nodesInDrawOrder(root)) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += nodeJson(n, scene, n == root);
    }
    return out + "\n]";
}

}  // namespace

std::string sceneDumpJson(gw::Scene* scene, double time,
                          const std::vector<std::pair<std::string, std::string>>& globals, gw::Node* overlay) {
    std::string out = "{\"scene\": ";
    out += gw::jsonQuote(scene ? scene->className() : "");
    out += ", \"time\": " + jsonNumber(time) + ", \"globals\": {";
    for (size_t i = 0; i < globals.size(); ++i) {
        if (i) out += ", ";
        out += gw::jsonQuote(globals[i].first) + ": " + globals[i].second;
    }
    out += "},\n\"nodes\": " + nodeListJson(scene, scene);
    out += ",\n\"overlay\": " + nodeListJson(overlay, scene);
    return out + "}\n";
}
