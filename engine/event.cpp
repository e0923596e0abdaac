// Touch and key delivery: front-most listener first, claimed touches follow their listener.
#include "engine/event.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>

#include "engine/director.h"
#include "engine/node.h"

namespace gw {

Vec2 Touch::getLocation() const { return Director::instance().convertToGL(viewLocation); }
Vec2 Touch::getStartLocation() const { return Director::instance().convertToGL(viewStart); }
Vec2 Touch::getPreviousLocation() const { return Director::instance().convertToGL(viewPrevious); }

void EventDispatcher::addTouchListener(Node* node, TouchListener listener) {
    touchListeners_.push_back({node, std::make_shared<TouchListener>(std::move(listener))});
}

void EventDispatcher::addKeyListener(Node* node, KeyListener listener) {
    keyListeners_.push_back({node, std::make_shared<KeyListener>(std::move(listener))});
}

void EventDispatcher::removeListeners(Node* node) {
    touchListeners_.erase(std::remove_if(touchListeners_.begin(), touchListeners_.end(),
                                         [&](const TouchEntry& e) { return e.node == node; }),
                          touchListeners_.end());
    keyListeners_.erase(
        std::remove_if(keyListeners_.begin(), keyListeners_.end(), [&](const KeyEntry& e) { return e.node == node; }),
        keyListeners_.end());
    for (auto& a : active_)
        a.claimed.erase(std::remove_if(a.claimed.begin(), a.claimed.end(),
                                       [&](auto& c) { return c.first.expired() || c.first.lock().get() == node; }),
                        a.claimed.end());
}

namespace {
// Drawing order of every node of the running scene: later means nearer the front.
void drawOrder(Node* n, std::unordered_map<Node*, int>& order, int& next) {
    auto kids = n->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) drawOrder(kids[i], order, next);
    order[n] = next++;
    for (; i < kids.size(); ++i) drawOrder(kids[i], order, next);
}
}  // namespace

std::vector<EventDispatcher::Pending<TouchListener>> EventDispatcher::listenersInOrder() {
    std::unordered_map<Node*, int> order;
    int next = 0;
    if (Scene* s = Director::instance().runningScene()) drawOrder(s, order, next);
    if (Node* o = Director::instance().overlay()) drawOrder(o, order, next);
    std::vector<std::pair<int, size_t>> ranked;
    for (size_t i = 0; i < touchListeners_.size(); ++i) {
        auto it = order.find(touchListeners_[i].node);
        if (it == order.end() || !touchListeners_[i].node->isRunning()) continue;
        ranked.push_back({it->second, i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<Pending<TouchListener>> out;
    for (auto& r : ranked) {
        const TouchEntry& e = touchListeners_[r.second];
        out.push_back({e.node->weak_from_this(), e.listener});
    }
    return out;
}

std::vector<EventDispatcher::Pending<KeyListener>> EventDispatcher::keyListenersNow() {
    // The overlay's listeners first (a dialog answers Back before the scene under it).
    std::vector<Pending<KeyListener>> out;
    for (const KeyEntry& e : keyListeners_)
        if (Director::instance().inOverlay(e.node)) out.push_back({e.node->weak_from_this(), e.listener});
    for (const KeyEntry& e : keyListeners_)
        if (!Director::instance().inOverlay(e.node)) out.push_back({e.node->weak_from_this(), e.listener});
    return out;
}

template <class Listener>
Ptr<Node> EventDispatcher::hearing(const Pending<Listener>& p) const {
    Ptr<Node> node = p.node.lock();
    if (!node || !node->isRunning() || !hears(node.get())) return nullptr;
    bool registered;
    if constexpr (std::is_same_v<Listener, TouchListener>)
        registered = std::any_of(touchListeners_.begin(), touchListeners_.end(),
                                 [&](const TouchEntry& e) { return e.listener == p.listener; });
    else
        registered = std::any_of(keyListeners_.begin(), keyListeners_.end(),
                                 [&](const KeyEntry& e) { return e.listener == p.listener; });
    return registered ? node : nullptr;
}

bool EventDispatcher::hears(const Node* node) const { return enabled_ || Director::instance().inOverlay(node); }

EventDispatcher::Active* EventDispatcher::find(int id) {
    for (auto& a : active_)
        if (a.touch.id == id) return &a;
    return nullptr;
}

void EventDispatcher::touchBegan(int id, Vec2 viewPx) {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; }),
                  active_.end());
    Active act;
    act.touch.id = id;
    act.touch.viewLocation = act.touch.viewStart = act.touch.viewPrevious = viewPx;
    for (auto& e : listenersInOrder()) {
        // An earlier handler may have destroyed this node or taken it out of the scene.
        Ptr<Node> keepNode = hearing(e);
        if (!keepNode || !e.listener->onBegan) continue;
        bool taken = e.listener->onBegan(&act.touch);
        if (taken) {
            act.claimed.push_back({keepNode, e.listener});
            if (e.listener->swallow) break;
        }
        // A listener that switched input off (leaving the scene) ends the delivery to the scene here.
        if (!hears(keepNode.get())) break;
    }
    if (!act.claimed.empty()) active_.push_back(std::move(act));
}

template <class F>
void EventDispatcher::deliver(int id, Vec2 viewPx, F&& f, bool finish) {
    Active* a = find(id);
    if (!a) return;
    a->touch.viewPrevious = a->touch.viewLocation;
    a->touch.viewLocation = viewPx;
    Touch touch = a->touch;
    auto claimed = a->claimed;
    if (finish)
        active_.erase(std::remove_if(active_.begin(), active_.end(), [&](const Active& x) { return x.touch.id == id; }),
                      active_.end());
    for (auto& [weakNode, listener] : claimed) {
        // A listener removed meanwhile (its node left the scene) hears nothing more.
        Ptr<Node> node = hearing(Pending<TouchListener>{weakNode, listener});
        if (!node) continue;
        f(*listener, &touch);
        if (!hears(node.get())) break;
    }
}

void EventDispatcher::touchMoved(int id, Vec2 viewPx) {
    deliver(
        id, viewPx,
        [](TouchListener& l, Touch* t) {
            if (l.onMoved) l.onMoved(t);
        },
        false);
}

void EventDispatcher::touchEnded(int id, Vec2 viewPx) {
    deliver(
        id, viewPx,
        [](TouchListener& l, Touch* t) {
            if (l.onEnded) l.onEnded(t);
        },
        true);
}

void EventDispatcher::cancelAllTouches() { active_.clear(); }

bool EventDispatcher::isTouchLive(int id) const {
    return std::any_of(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; });
}

template <class F>
void EventDispatcher::deliverKey(F&& f) {
    for (auto& e : keyListenersNow()) {
        Ptr<Node> keep = hearing(e);
        if (keep && f(*e.listener) && e.listener->swallow) break;
    }
}

void EventDispatcher::keyPressed(KeyCode k) {
    deliverKey([&](KeyListener& l) {
        if (!l.onPressed) return false;
        l.onPressed(k);
        return true;
    });
}

void EventDispatcher::keyReleased(KeyCode k) {
    deliverKey([&](KeyListener& l) {
        if (!l.onReleased) return false;
        l.onReleased(k);
        return true;
    });
}

}  // namespace gw
