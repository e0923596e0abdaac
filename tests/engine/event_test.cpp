// Event delivery while listeners change the tree: a listener may destroy another listening node (or its
// own) in the middle of a delivery, and the walk must go on without touching the destroyed node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/node.h"
#include "tests/engine/director_fixture.h"

using namespace gw;

namespace {

enum class Delivery { TouchBegan, TouchMoved, TouchEnded, KeyPressed, KeyReleased };

const char* nameOf(Delivery d) {
    switch (d) {
        case Delivery::TouchBegan:
            return "touch began";
        case Delivery::TouchMoved:
            return "touch moved";
        case Delivery::TouchEnded:
            return "touch ended";
        case Delivery::KeyPressed:
            return "key pressed";
        case Delivery::KeyReleased:
            return "key released";
    }
    return "";
}

// Three listening nodes, front to back: the first one's handler removes `victim` from the scene, which
// destroys it (the scene held its only reference).
class RemovalDuringDelivery : public DirectorFixture {
protected:
    // Builds front (z 30), middle (z 20) and back (z 10) and runs the scene; front's handler for
    // `delivery` removes the node named `victim`. Key listeners hear in the order they were added, so
    // they are added front first too.
    void build(Delivery delivery, const std::string& victim) {
        scene_ = Scene::create();
        for (const char* name : {"front", "middle", "back"}) {
            auto n = Node::create();
            n->setName(name);
            scene_->addChild(n, std::string(name) == "front" ? 30 : std::string(name) == "middle" ? 20 : 10);
            listen(n.get(), delivery, name, name == std::string("front") ? victim : "");
        }
        Director::instance().runWithScene(scene_);
    }

    void listen(Node* node, Delivery delivery, std::string name, std::string victim) {
        auto heard = [this, name, victim, delivery] {
            heard_.push_back(name);
            if (victim.empty()) return;
            // Looked up by name: the handler may be the victim's own.
            for (auto& c : scene_->children())
                if (c->name() == victim) {
                    c->removeFromParent();
                    return;
                }
        };
        auto& ev = Director::instance().dispatcher();
        TouchListener touch;
        touch.onBegan = [heard, delivery](Touch*) {
            if (delivery == Delivery::TouchBegan) heard();
            return true;
        };
        touch.onMoved = [heard, delivery](Touch*) {
            if (delivery == Delivery::TouchMoved) heard();
        };
        touch.onEnded = [heard, delivery](Touch*) {
            if (delivery == Delivery::TouchEnded) heard();
        };
        ev.addTouchListener(node, std::move(touch));
        KeyListener keys;
        keys.onPressed = [heard, delivery](KeyCode) {
            if (delivery == Delivery::KeyPressed) heard();
        };
        keys.onReleased = [heard, delivery](KeyCode) {
            if (delivery == Delivery::KeyReleased) heard();
        };
        ev.addKeyListener(node, std::move(keys));
    }

    void deliver(Delivery delivery) {
        auto& ev = Director::instance().dispatcher();
        switch (delivery) {
            case Delivery::TouchBegan:
                ev.touchBegan(0, {10, 10});
                break;
            case Delivery::TouchMoved:
                ev.touchBegan(0, {10, 10});
                ev.touchMoved(0, {20, 20});
                break;
            case Delivery::TouchEnded:
                ev.touchBegan(0, {10, 10});
                ev.touchEnded(0, {20, 20});
                break;
            case Delivery::KeyPressed:
                ev.keyPressed(KeyCode::Back);
                break;
            case Delivery::KeyReleased:
                ev.keyReleased(KeyCode::Back);
                break;
        }
    }

    Ptr<Scene> scene_;
    std::vector<std::string> heard_;
};

TEST_F(RemovalDuringDelivery, ADestroyedListenerHearsNothingAndTheRestStillHear) {
    struct Case {
        const char* victim;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"middle", {"front", "back"}},           // a node further down the walk
        {"front", {"front", "middle", "back"}},  // the handler's own node
    };
    for (Delivery delivery : {Delivery::TouchBegan, Delivery::TouchMoved, Delivery::TouchEnded, Delivery::KeyPressed,
                              Delivery::KeyReleased}) {
        for (const Case& c : cases) {
            SetUp();
            heard_.clear();
            build(delivery, c.victim);
            deliver(delivery);
            EXPECT_EQ(heard_, c.heard) << nameOf(delivery) << ", " << c.victim << " removed";
            // The next delivery of the same kind goes to the survivors only.
            heard_.clear();
            deliver(delivery);
            std::vector<std::string> survivors;
            for (const char* name : {"front", "middle", "back"})
                if (c.victim != std::string(name)) survivors.push_back(name);
            EXPECT_EQ(heard_, survivors) << nameOf(delivery) << ", after " << c.victim << " was removed";
        }
    }
}

}  // namespace
