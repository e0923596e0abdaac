// The runner's `dump` output: the running scene's nodes as one JSON document.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"

// {"scene", "time", "globals", "nodes": [...], "overlay": [...]} with the nodes in drawing order, the
// scene first; "overlay" lists the director's overlay tree (drawn above the scene), if any.
// globals are name -> JSON value text; time in game seconds.
std::string sceneDumpJson(gw::Scene* scene, double time,
                          const std::vector<std::pair<std::string, std::string>>& globals, gw::Node* overlay = nullptr);
