// Horizontal scroll view: content offset by code (at once or animated) and by touch, with a clipped view.
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/action.h"
#include "engine/director.h"

namespace gw {

namespace {
// Tag of the content-offset animation on the container, so a new offset can replace it.
constexpr int kOffsetAnimationTag = 0x5c011;
// A fling loses 5% of its speed every 1/60 s and ends below this speed (design units per second).
constexpr float kDecayPerFrame = 0.95f;
constexpr float kStopSpeed = 10.f;
}  // namespace

Ptr<ScrollView> ScrollView::create(Size viewSize) {
    Ptr<ScrollView> sv(new ScrollView());
    sv->setAnchorPoint({0, 0});
    sv->container_ = Node::create();
    sv->container_->setAnchorPoint({0, 0});
    sv->Node::addChild(sv->container_);
    sv->setViewSize(viewSize);
    sv->scheduleUpdate();
    return sv;
}

void ScrollView::setViewSize(Size s) {
    viewSize_ = s;
    Node::setContentSize(s);  // the scroll view's own box is its view
}

void ScrollView::setContentSize(Size s) { container_->setContentSize(s); }

Size ScrollView::contentSize() const { return container_->contentSize(); }

void ScrollView::setContentOffset(Vec2 offset) {
    container_->stopActionByTag(kOffsetAnimationTag);
    velocity_ = 0;
    container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (seconds <= 0) {
        setContentOffset(offset);
        return;
    }
    container_->stopActionByTag(kOffsetAnimationTag);
    velocity_ = 0;
    auto from = std::make_shared<Vec2>();
    auto tween = Tween(
        seconds, [from](Node* n) { *from = n->position(); },
        [from, offset](Node* n, float t) { n->setPosition(*from + (offset - *from) * t); });
    tween->setTag(kOffsetAnimationTag);
    container_->run(tween);
}

Vec2 ScrollView::contentOffset() const { return container_->position(); }

Vec2 ScrollView::minContainerOffset() const {
    Size c = contentSize();
    return {std::min(0.f, viewSize_.width - c.width), std::min(0.f, viewSize_.height - c.height)};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

void ScrollView::addItem(const Ptr<Node>& item, int z) { container_->addChild(item, z); }

void ScrollView::scrollToClamped(float x) {
    float lo = minContainerOffset().x, hi = maxContainerOffset().x;
    container_->setPosition(std::clamp(x, lo, hi), container_->position().y);
}

void ScrollView::onEnter() {
    Node::onEnter();
    if (listenerAdded_) return;
    listenerAdded_ = true;
    // The listener does not swallow: the layer that owns the view still sees the touch and decides
    // on its own whether it was a tap on an item or a swipe.
    TouchListener l;
    l.onBegan = [this](Touch* t) { return touchBegan(t); };
    l.onMoved = [this](Touch* t) { touchMoved(t); };
    l.onEnded = [this](Touch* t) { touchEnded(t); };
    l.swallow = false;
    Director::instance().dispatcher().addTouchListener(this, std::move(l));
}

bool ScrollView::touchBegan(Touch* t) {
    if (!touchEnabled_ || !isVisibleInTree()) return false;
    Vec2 p = convertToNodeSpace(t->getLocation());
    if (!Rect{{0, 0}, viewSize_}.containsPoint(p)) return false;
    // The drag belongs to the finger that started it: a second finger neither takes it over nor stops
    // it. Only a drag whose touch the dispatcher has forgotten (scene switches drop touches in flight
    // without an end) is taken over by the new finger.
    if (dragging_ && t->id != touchId_ && Director::instance().dispatcher().isTouchLive(touchId_)) return false;
    dragging_ = true;
    touchId_ = t->id;
    lastTouch_ = p;
    dragDelta_ = 0;
    velocity_ = 0;  // a finger on the view catches a fling
    return true;
}

void ScrollView::touchMoved(Touch* t) {
    if (!dragging_ || t->id != touchId_ || !touchEnabled_) return;
    Vec2 p = convertToNodeSpace(t->getLocation());
    float dx = p.x - lastTouch_.x;
    lastTouch_ = p;
    if (dx == 0) return;
    // Dragging takes over from an offset animation; a plain tap leaves it running.
    container_->stopActionByTag(kOffsetAnimationTag);
    scrollToClamped(contentOffset().x + dx);
    dragDelta_ += dx;
}

void ScrollView::touchEnded(Touch* t) {
    if (!dragging_ || t->id != touchId_) return;
    dragging_ = false;
    touchId_ = -1;
    if (!touchEnabled_) velocity_ = 0;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        // The finger's speed over the last frame is what a release flings with.
        velocity_ = dragDelta_ / dt;
        dragDelta_ = 0;
        return;
    }
    if (velocity_ == 0) return;
    if (!touchEnabled_) {
        velocity_ = 0;
        return;
    }
    float wanted = contentOffset().x + velocity_ * dt;
    scrollToClamped(wanted);
    // No bounce: reaching either end stops the fling.
    if (contentOffset().x != wanted) {
        velocity_ = 0;
        return;
    }
    velocity_ *= std::pow(kDecayPerFrame, dt * 60.f);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
}

void ScrollView::visitClipped(Renderer& r, const DrawState& s) {
    if (clipping_) {
        Rect px = transformRect({{0, 0}, viewSize_}, s.toWindow);
        if (px.size.width <= 0 || px.size.height <= 0) return;  // an empty view shows nothing
        r.setClip(px);
    }
    for (Node* child : sortedChildren()) child->visit(r, s);
    if (clipping_) r.setClip({});
}

void ScrollView::draw(Renderer& r, const DrawState& self) { visitClipped(r, self); }

}  // namespace gw
