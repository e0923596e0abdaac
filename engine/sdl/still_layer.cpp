// Picks the still draws of a frame for composing into one image, and says when that image still holds.
#include "engine/sdl/still_layer.h"

#include <algorithm>

namespace gw {

namespace {

float area(const Rect& r) { return std::max(0.f, r.size.width) * std::max(0.f, r.size.height); }

// Composing pays off once the still draws cover clearly more than one full frame: the image itself costs
// one full frame of pixels every frame.
constexpr float kWorthFrames = 1.25f;

// Places where changes were seen are few; a scene with more than this many starts forgetting the oldest.
constexpr size_t kMostRestless = 64;

bool sameRect(const Rect& a, const Rect& b) { return a.origin == b.origin && a.size == b.size; }

}  // namespace

void StillLayer::forget() {
    seen_.clear();
    image_.clear();
    haveImage_ = false;
    pending_ = 0;
    pendingFrames_ = 0;
    restless_.clear();
}

int StillLayer::steadyAt(const Rect& bounds) const {
    for (const Restless& r : restless_)
        if (sameRect(r.bounds, bounds)) return r.steady;
    return kSteady;
}

void StillLayer::markRestless(const std::vector<Draw>& frame) {
    for (const Draw& gone : image_) {
        bool there = std::any_of(frame.begin(), frame.end(), [&](const Draw& d) { return d.key == gone.key; });
        if (there) continue;
        auto it = std::find_if(restless_.begin(), restless_.end(),
                               [&](const Restless& r) { return sameRect(r.bounds, gone.bounds); });
        if (it != restless_.end()) {
            it->steady = std::min(it->steady * 2, kMostSteady);
            continue;
        }
        if (restless_.size() == kMostRestless) restless_.erase(restless_.begin());
        restless_.push_back({gone.bounds, kSteady * 2});
    }
}

bool StillLayer::underEverythingElse(const std::vector<Draw>& frame, const std::vector<char>& marks) {
    // A marked draw may be taken out of the drawing order into the image below everything only if no
    // unmarked draw before it touches its pixels: then every pixel sees the same blends in the same order.
    for (size_t i = 0; i < frame.size(); ++i) {
        if (!marks[i]) continue;
        for (size_t j = 0; j < i; ++j)
            if (!marks[j] && frame[j].bounds.intersectsRect(frame[i].bounds)) return false;
    }
    return true;
}

float StillLayer::candidates(const std::vector<Draw>& frame, const std::vector<int>& counts,
                             std::vector<char>& marks) const {
    marks.assign(frame.size(), 0);
    float covered = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        const Draw& d = frame[i];
        if (!d.composable || counts[i] < steadyAt(d.bounds)) continue;
        bool under = true;
        for (size_t j = 0; j < i && under; ++j)
            if (!marks[j] && frame[j].bounds.intersectsRect(d.bounds)) under = false;
        if (!under) continue;
        marks[i] = 1;
        covered += area(d.bounds);
    }
    return covered;
}

bool StillLayer::matchImage(const std::vector<Draw>& frame, std::vector<char>& marks) const {
    marks.assign(frame.size(), 0);
    if (!haveImage_) return false;
    // The image's draws must all be there, in the same order; anything between them is drawn live.
    size_t next = 0;
    for (size_t i = 0; i < frame.size() && next < image_.size(); ++i) {
        if (frame[i].key != image_[next].key) continue;
        marks[i] = 1;
        ++next;
    }
    return next == image_.size();
}

uint64_t StillLayer::signature(const std::vector<Draw>& frame, const std::vector<char>& marks) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < frame.size(); ++i) {
        if (!marks[i]) continue;
        h ^= frame[i].key + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

StillLayer::Plan StillLayer::next(const std::vector<Draw>& frame, float frameArea) {
    // How long each draw has gone unchanged.
    std::unordered_map<uint64_t, int> seen;
    std::vector<int> counts(frame.size());
    for (size_t i = 0; i < frame.size(); ++i) {
        auto before = seen_.find(frame[i].key);
        int n = before == seen_.end() ? 1 : before->second + 1;
        seen[frame[i].key] = n;
        counts[i] = n;
    }
    seen_ = std::move(seen);

    Plan plan;
    std::vector<char> held;
    const bool allThere = matchImage(frame, held);
    // With all its draws there the image still shows them right; it just cannot stand in for them in a
    // frame where something drawn before one of them comes to lie on it (a hint sliding under a layer drawn after it).
    const bool holds = allThere && underEverythingElse(frame, held);
    if (haveImage_ && !allThere) {
        // Undone by a change: where it happened, the next draw must wait longer to get in. Unless
        // nothing of the image is left: a new picture altogether (a new scene) starts afresh.
        bool anyLeft = std::any_of(image_.begin(), image_.end(), [&](const Draw& in) {
            return std::any_of(frame.begin(), frame.end(), [&](const Draw& d) { return d.key == in.key; });
        });
        if (anyLeft)
            markRestless(frame);
        else
            restless_.clear();
        image_.clear();
        haveImage_ = false;
    }

    std::vector<char> marks;
    float covered = candidates(frame, counts, marks);
    bool worth = covered >= kWorthFrames * frameArea && std::count(marks.begin(), marks.end(), 1) >= 2;
    uint64_t sig = worth ? signature(frame, marks) : 0;
    bool same = holds && sig == signature(frame, held);
    if (!worth || same) {
        pendingFrames_ = 0;
    } else if (sig == pending_) {
        ++pendingFrames_;
    } else {
        pending_ = sig;
        pendingFrames_ = 1;
    }

    if (worth && !same && pendingFrames_ >= kSettleFrames) {
        image_.clear();
        for (size_t i = 0; i < frame.size(); ++i)
            if (marks[i]) image_.push_back(frame[i]);
        haveImage_ = true;
        pendingFrames_ = 0;
        plan.useImage = true;
        plan.composeNow = true;
        plan.inImage = std::move(marks);
        return plan;
    }
    if (holds) {
        plan.useImage = true;
        plan.inImage = std::move(held);
    }
    return plan;
}

}  // namespace gw
