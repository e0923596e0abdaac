// Touch and keyboard events: one-by-one touch listeners and key listeners bound to nodes.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace gw {

class Node;

class Touch {
public:
    int id = 0;
    // Window pixels, origin top-left (as the platform reports them).
    Vec2 viewLocation;
    Vec2 viewStart;
    Vec2 viewPrevious;
    // Design ("GL") space of the director: origin bottom-left of the visible area.
    Vec2 getLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getLocationInView() const { return viewLocation; }
};

struct TouchListener {
    std::function<bool(Touch*)> onBegan = nullptr;  // true: this listener takes the touch
    std::function<void(Touch*)> onMoved = nullptr;
    std::function<void(Touch*)> onEnded = nullptr;
    bool swallow = false;
};

enum class KeyCode { Back, Other };

struct KeyListener {
    std::function<void(KeyCode)> onPressed = nullptr;
    std::function<void(KeyCode)> onReleased = nullptr;
    bool swallow = false;  // listeners after this one hear nothing of the keys it handles
};

class EventDispatcher {
public:
    // The listener lives as long as its node; it hears events only while the node is in the running scene
    // or in the director's overlay. Key listeners of the overlay hear keys first.
    void addTouchListener(Node* node, TouchListener listener);
    void addKeyListener(Node* node, KeyListener listener);
    void removeListeners(Node* node);
    // Switched off, the dispatcher delivers only to listeners of the director's overlay.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    // Delivery from the platform (window pixels, top-left origin). Front-most node first.
    void touchBegan(int id, Vec2 viewPx);
    void touchMoved(int id, Vec2 viewPx);
    void touchEnded(int id, Vec2 viewPx);
    void keyPressed(KeyCode k);
    void keyReleased(KeyCode k);
    // Forget every touch in flight (scene switches).
    void cancelAllTouches();
    // Whether the touch with this id is down and held by some listener (not ended, cancelled or forgotten).
    bool isTouchLive(int id) const;

private:
    struct TouchEntry {
        Node* node;
        std::shared_ptr<TouchListener> listener;
    };
    struct KeyEntry {
        Node* node;
        std::shared_ptr<KeyListener> listener;
    };
    struct Active {
        Touch touch;
        std::vector<std::pair<std::weak_ptr<Node>, std::shared_ptr<TouchListener>>> claimed;
    };
    // A listener as a delivery walk sees it: its node held weakly, so a handler that destroys a node
    // (its own or another) leaves the walk a way to notice.
    template <class Listener>
    struct Pending {
        std::weak_ptr<Node> node;
        std::shared_ptr<Listener> listener;
    };
    std::vector<TouchEntry> touchListeners_;
    std::vector<KeyEntry> keyListeners_;
    std::vector<Active> active_;
    bool enabled_ = true;

    std::vector<Pending<TouchListener>> listenersInOrder();
    std::vector<Pending<KeyListener>> keyListenersNow();
    // The node of a pending listener while it may still hear: alive, in the running tree, still registered.
    template <class Listener>
    std::shared_ptr<Node> hearing(const Pending<Listener>& p) const;
    // Whether a listener on this node hears input now: always in the overlay, elsewhere while input is on.
    bool hears(const Node* node) const;
    template <class F>
    void deliverKey(F&& f);
    Active* find(int id);
    template <class F>
    void deliver(int id, Vec2 viewPx, F&& f, bool finish);
};

}  // namespace gw
