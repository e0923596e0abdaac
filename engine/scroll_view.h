// Horizontal scroll view: a clipped window onto a wider content node, scrolled by touch or by code.
#pragma once
#include "engine/event.h"
#include "engine/node.h"

namespace gw {

class ScrollView : public Node {
public:
    static Ptr<ScrollView> create(Size viewSize);
    const char* typeName() const override { return "ScrollView"; }

    void setViewSize(Size s);
    Size viewSize() const { return viewSize_; }
    // The node that holds the scrolled items; its position is the content offset.
    Node* container() const { return container_.get(); }
    void setContentSize(Size s);
    Size contentSize() const;
    // Offset of the content relative to the view: (0,0) shows the left end; negative x scrolls right.
    void setContentOffset(Vec2 offset);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 contentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void setTouchEnabled(bool e) { touchEnabled_ = e; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setClippingToBounds(bool c) { clipping_ = c; }
    // Adds an item to the scrolled content.
    void addItem(const Ptr<Node>& item, int z = 0);

    void onEnter() override;
    void update(float dt) override;
    void visitClipped(Renderer& r, const DrawState& s);
    bool drawsOwnChildren() const override { return true; }
    void draw(Renderer& r, const DrawState& self) override;

private:
    ScrollView() = default;
    void scrollToClamped(float x);
    bool touchBegan(Touch* t);
    void touchMoved(Touch* t);
    void touchEnded(Touch* t);
    Size viewSize_;
    Ptr<Node> container_;
    bool touchEnabled_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool listenerAdded_ = false;
    Vec2 lastTouch_;
    float velocity_ = 0;   // design units per second
    float dragDelta_ = 0;  // x moved by the finger since the last update (design units)
    int touchId_ = -1;
};

}  // namespace gw
