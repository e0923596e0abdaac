// The toolbox level's oven, used by its three bakes (the batter tray, the lipstick mould, the colour bowl):
// it slides in, opens when its door is tapped, takes the item dropped into its mouth, bakes when its
// switch is tapped, gives the item back and slides out.
#pragma once
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::Oven {
public:
    explicit Oven(ToolBoxMakingView& level) : v(level) {}

    // The body with its switch and knob, and the door in front (their place in the level's layout).
    void Build();
    // The steam, among the level's other streams.
    void BuildSteam();
    // The next bake, 1..3, and the item it takes; while it bakes, `raw` fades out and `baked` fades in
    // (the colour bowl's bake has neither).
    void Load(int bake, gw::Sprite* item, gw::Sprite* raw = nullptr, gw::Sprite* baked = nullptr);
    // The current bake's item is live under p, or held.
    bool ItemTakes(gw::Vec2 p) const { return IsLive(item_) && Contains(item_, p); }
    bool ItemHeld() const { return Held(item_); }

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
    gw::Sprite* item_ = nullptr;
    gw::Sprite* raw_ = nullptr;
    gw::Sprite* baked_ = nullptr;
    gw::Sprite* body_ = nullptr;
    gw::Sprite* switch_ = nullptr;
    gw::Sprite* knob_ = nullptr;
    gw::Sprite* door_ = nullptr;
    gw::ParticleSystem* steam_ = nullptr;
};
