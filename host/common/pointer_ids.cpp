// Pointer ids: fingers reuse the smallest id no finger holds; the mouse never competes for one.
#include "host/common/pointer_ids.h"

int PointerIds::fingerDown(int64_t f) {
    if (auto known = finger(f)) return *known;
    auto taken = [&](int id) {
        for (auto& entry : fingers_)
            if (entry.second == id) return true;
        return false;
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_[f] = id;
    return id;
}

std::optional<int> PointerIds::finger(int64_t f) const {
    auto it = fingers_.find(f);
    if (it == fingers_.end()) return std::nullopt;
    return it->second;
}

void PointerIds::fingerUp(int64_t f) { fingers_.erase(f); }
