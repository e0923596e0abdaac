// The toolbox level's oven, used by its three bakes (the batter tray, the lipstick mould, the colour bowl):
// it slides in, opens when its door is tapped, takes the item dropped into its mouth, bakes when its
// switch is tapped, gives the item back and slides out.
#pragma once
#include <functional>

#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::Oven {
public:
    explicit Oven(ToolBoxMakingView& level) : v(level) {}

    // The body with its switch and knob, and the door in front (their place in the level's layout).
    void Build();
    // The steam, among the level's other streams.
    void BuildSteam();
    // The next bake, 1..3, and the item it takes; while it bakes, `raw` fades out and `baked` fades in
    // (the colour bowl's bake has neither); `whenOut` runs as the item comes out.
    void Load(int bake, Tool& item, gw::Sprite* raw = nullptr, gw::Sprite* baked = nullptr,
              std::function<void()> whenOut = {});
    // The current bake's item takes a touch at p, or is held.
    bool ItemTakes(gw::Vec2 p) const { return item_->Takes(p); }
    bool ItemHeld() const { return item_->IsHeld(); }

    // Slides in; the door takes taps after doorDelay seconds.
    void Arrive(float doorDelay);
    // A tap: on the live door it opens, on the switch's hint (switch live) the bake starts.
    void Tapped(gw::Vec2 p);
    // Dragging the current item: picked, moved (into the mouth it goes in), released outside.
    void Pick();
    void Drag(gw::Vec2 p);
    void Drop();

private:
    void Open();
    void Bake();
    void Done();

    ToolBoxMakingView& v;
    int bake_ = 1;  // which bake the oven is doing, 1..3
    Tool* item_ = nullptr;
    gw::Sprite* raw_ = nullptr;
    gw::Sprite* baked_ = nullptr;
    std::function<void()> whenOut_;
    gw::Sprite* body_ = nullptr;
    // The switch and the door take taps: tools that stay in place.
    gw::Sprite* switchSprite_ = nullptr;
    Tool switch_{v.probe_};
    gw::Sprite* knob_ = nullptr;
    gw::Sprite* doorSprite_ = nullptr;
    Tool door_{v.probe_};
    gw::ParticleSystem* steam_ = nullptr;
};
