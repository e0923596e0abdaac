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

}  // namespace

void StillLayer::forget() {
    seen_.clear();
    image_.clear();
    pending_ = 0;
    pendingFrames_ = 0;
    restless_.clear();
}

int StillLayer::steadyAt(const Rect& bounds) const {
    for (const Restless& r : restless_)
        if (r.bounds == bounds) return r.steady;
    return kSteady;
}

int StillLayer::framesSeen(uint64_t key) const {
    auto it = std::lower_bound(seen_.begin(), seen_.end(), std::make_pair(key, 0));
    return it != seen_.end() && it->first == key ? it->second : 0;
}

void StillLayer::markRestless() {
    for (const Draw& gone : image_) {
        if (framesSeen(gone.key) > 0) continue;
        auto it = std::find_if(restless_.begin(), restless_.end(),
                               [&](const Restless& r) { return r.bounds == gone.bounds; });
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
    std::vector<Rect> before;  // the unmarked draws so far
    for (size_t i = 0; i < frame.size(); ++i) {
        if (!marks[i]) {
            before.push_back(frame[i].bounds);
            continue;
        }
        for (const Rect& b : before)
            if (b.intersectsRect(frame[i].bounds)) return false;
    }
    return true;
}

float StillLayer::candidates(const std::vector<Draw>& frame, const std::vector<int>& counts,
                             std::vector<char>& marks) const {
    marks.assign(frame.size(), 0);
    std::vector<Rect> before;  // the draws so far that stay out
    float covered = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        const Draw& d = frame[i];
        bool in = d.composable && counts[i] >= steadyAt(d.bounds);
        for (size_t j = 0; j < before.size() && in; ++j)
            if (before[j].intersectsRect(d.bounds)) in = false;
        if (!in) {
            before.push_back(d.bounds);
            continue;
        }
        marks[i] = 1;
        covered += area(d.bounds);
    }
    return covered;
}

bool StillLayer::matchImage(const std::vector<Draw>& frame, std::vector<char>& marks) const {
    marks.assign(frame.size(), 0);
    if (image_.empty()) return false;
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

StillLayer::Plan StillLayer::next(const std::vector<Draw>& frame, float frameArea, bool held) {
    // How long each draw has gone unchanged.
    std::vector<int> counts(frame.size());
    seenNow_.clear();
    for (size_t i = 0; i < frame.size(); ++i) {
        counts[i] = framesSeen(frame[i].key) + 1;
        seenNow_.emplace_back(frame[i].key, counts[i]);
    }
    std::sort(seenNow_.begin(), seenNow_.end());
    seen_.swap(seenNow_);

    Plan plan;
    std::vector<char> inImage;
    const bool allThere = matchImage(frame, inImage);
    // With all its draws there the image still shows them right; it just cannot stand in for them in a
    // frame where something drawn before one of them comes to lie on it (a hint sliding under a layer drawn after it).
    const bool holds = allThere && underEverythingElse(frame, inImage);
    if (!image_.empty() && !allThere) {
        // Undone by a change: where it happened, the next draw must wait longer to get in. Unless
        // nothing of the image is left: a new picture altogether (a new scene) starts afresh.
        bool anyLeft =
            std::any_of(image_.begin(), image_.end(), [this](const Draw& in) { return framesSeen(in.key) > 0; });
        if (anyLeft)
            markRestless();
        else
            restless_.clear();
        image_.clear();
    }

    std::vector<char> marks;
    float covered = candidates(frame, counts, marks);
    bool worth = covered >= kWorthFrames * frameArea && std::count(marks.begin(), marks.end(), 1) >= 2;
    uint64_t sig = worth ? signature(frame, marks) : 0;
    bool same = holds && sig == signature(frame, inImage);
    if (!worth || same) {
        pendingFrames_ = 0;
    } else if (sig == pending_) {
        ++pendingFrames_;
    } else {
        pending_ = sig;
        pendingFrames_ = 1;
    }

    // The image is made from a held frame; a frame drawn already leaves it to the next.
    if (!held) return plan;
    if (worth && !same && pendingFrames_ >= kSettleFrames) {
        image_.clear();
        for (size_t i = 0; i < frame.size(); ++i)
            if (marks[i]) image_.push_back(frame[i]);
        pendingFrames_ = 0;
        plan.useImage = true;
        plan.composeNow = true;
        plan.inImage = std::move(marks);
        return plan;
    }
    if (holds) {
        plan.useImage = true;
        plan.inImage = std::move(inImage);
    }
    return plan;
}

}  // namespace gw
