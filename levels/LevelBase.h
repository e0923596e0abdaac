// The making-level skeleton every level is built on: scene set-up, input lock, Next button, particles,
// step completion, drag and tap helpers, item panels, and layout tables that build a level's nodes.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/scroll_view.h"

class SettingPanel;

// An action a layout node repeats forever from its creation on.
struct Idle {
    enum Kind { None, Pulse, PulseY, Blink, Frames, Bounce };
    Kind kind = None;
    float low = 1;           // Pulse/PulseY: scale reached; Blink: opacity reached; Bounce: jump height
    float high = 1;          // Pulse/PulseY: scale returned to; Blink: opacity returned to
    float first = 0.5f;      // seconds of the first half (Frames: seconds per frame; Bounce: one jump)
    float second = 0.5f;     // seconds of the second half
    const char* frame1 = nullptr;
    const char* frame2 = nullptr;
};

// Scale to `to` and back to 1, half seconds each.
constexpr Idle Pulse(float to, float half = 0.5f) {
    return {.kind = Idle::Pulse, .low = to, .high = 1, .first = half, .second = half};
}
// Scale y only to `to` and back to 1.
constexpr Idle PulseY(float to, float half = 0.5f) {
    return {.kind = Idle::PulseY, .low = to, .high = 1, .first = half, .second = half};
}
// Indications: fade to `low` in `out` seconds, back to `high` in `in` seconds.
constexpr Idle Blink(float out, float in, int low = 0, int high = 255) {
    return {.kind = Idle::Blink, .low = float(low), .high = float(high), .first = out, .second = in};
}
// Two images in turn, `frameTime` seconds each.
constexpr Idle Frames(const char* a, const char* b, float frameTime) {
    return {.kind = Idle::Frames, .first = frameTime, .frame1 = a, .frame2 = b};
}
// A jump in place of `height` design units taking `seconds`.
constexpr Idle Bounce(float height, float seconds) {
    return {.kind = Idle::Bounce, .low = height, .first = seconds};
}

// The shared hint sprites; each level places the ones it uses in its layout table.
namespace hint {
constexpr const char* kTapAsset = "head_click1.png";  // TapHint: a tapping hand
constexpr Idle kTapIdle = Frames("head_click1.png", "head_click2.png", 0.4f);
constexpr const char* kHandAsset = "head_move.png";  // HandHint: the moving hand
constexpr const char* kRoundAsset = "ELMake_Step2_Round.png";  // RoundHint: a ring on a drop or tap spot
constexpr const char* kArrowAsset = "common_ArrowIndication.png";  // DropArrow: shown flipped vertically
}  // namespace hint

// One row of a level's layout table: a sprite in the content layer (or in an earlier node of the table).
// With count > 1 the row is a numbered series: "%d" in name and asset is 1..count, the k-th item sits
// at pos + (k - 1) * step.
template <class Level>
struct LayoutNode {
    const char* name = nullptr;  // the runner's @Name; null leaves the node to be found by its image
    const char* asset = nullptr;
    gw::Vec2 pos;                // design units, in the parent's space
    int z = 0;
    bool hidden = false;
    int opacity = 255;           // 254: created spent
    gw::Vec2 scale = {1, 1};
    Idle idle = {};
    bool flipY = false;
    gw::Sprite* Level::*slot = nullptr;                 // the member that keeps the node
    gw::Sprite* Level::*parent = nullptr;               // an earlier row's member; null: the content layer
    int count = 1;
    gw::Vec2 step = {};
    std::vector<gw::Sprite*> Level::*series = nullptr;  // the member that keeps a series
};

// A horizontal choice strip inside an item panel. The view is viewHeightFactor times the panel's height
// tall, the content is the panel's height tall, the items sit at half the content's height.
struct StripLayout {
    const char* name = nullptr;
    gw::Vec2 pos;                // in the panel
    float viewWidth = 609;
    float viewHeightFactor = 1.5f;
    float contentWidth = 0;
    gw::Vec2 offset;             // content offset set once at creation
    const char* itemAsset = nullptr;  // "%d" = item number 1..count
    const char* itemName = nullptr;
    int count = 0;
    float firstX = 0;            // x of item 1 in the content
    float spacing = 0;
};

struct ItemStrip {
    gw::ScrollView* view = nullptr;
    std::vector<gw::Sprite*> items;  // item k at index k - 1
};

class LevelBase : public gw::Layer {
public:
    // The set-up sequence shared by every level; the level's own nodes come from AddLevelNodes().
    bool init();

protected:
    // ---- what a level adds to the set-up ----
    virtual const char* BackgroundAsset() const { return "BlushMake_Background.png"; }
    virtual bool HasNextButton() const { return true; }
    // The level's own nodes, created after the background particles and before the completion set.
    virtual void AddLevelNodes() = 0;
    // The first step's entry (ViewStart, WhichStepEnter, ToolEntery), run once FirstStepDelay() after init.
    virtual void FirstStepEntry() = 0;
    virtual float FirstStepDelay() const { return 0.5f; }
    // Where the probe sprite hangs: the content layer unless a level says otherwise.
    virtual gw::Node* ProbeParent() { return content_; }

    // ---- what a level does with touches (after the input-lock test; p in content-layer space) ----
    // The Next button was accepted: advance the step counter and bring in the next step.
    virtual void NextPressed() {}
    virtual void TouchBegan(gw::Vec2 p) {}
    virtual void TouchMoved(gw::Vec2 p) {}
    virtual void TouchEnded(gw::Touch* touch, gw::Vec2 p) {}

    // The engine-facing handlers: the lock test, conversion, Next, then the hooks above. Moved and ended
    // take the lock test too, so a finger that went down before a lock started does nothing while it runs.
    // The level follows one finger at a time: the first finger down owns the touch pipeline until it
    // lifts, so a tool it holds is neither moved nor dropped by another finger (the HUD has its own
    // listener and answers every finger).
    bool onTouchesBegan(gw::Touch* touch);
    void onTouchesMoved(gw::Touch* touch);
    void onTouchesEnded(gw::Touch* touch);
    // The Back key does nothing inside a level.
    void onKeyReleased(gw::KeyCode key) {}

    // ---- input lock: a delay running on the background ----
    bool InputLocked() const;
    void LockInput(float seconds);

    // ---- points ----
    gw::Vec2 TouchPoint(gw::Touch* touch) const;  // content-layer space
    gw::Vec2 LevelPoint(gw::Touch* touch) const;  // level-layer space
    // The finger floor: y raised to 150.
    static gw::Vec2 FingerFloor(gw::Vec2 p);
    // Where a dragged tool sits: 50 above the floored finger.
    static gw::Vec2 FollowFinger(gw::Vec2 p);
    static bool Contains(gw::Node* node, gw::Vec2 p) { return node->boundingBox().containsPoint(p); }
    static bool Meets(gw::Node* a, gw::Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }
    static bool IsLive(gw::Node* node) { return node->opacity() == 255; }

    // ---- step bookkeeping ----
    void ShowNext();
    void Tool_Complete_Particle(gw::Vec2 pos, bool flag);
    // Particles at the finished item and the praise voice.
    void StepDone(gw::Node* at);
    // The same at a point of the content layer.
    void StepDoneAt(gw::Vec2 pos);
    // Cheer, falling stars and the HUD fanned out.
    void LevelComplete();

    // ---- dragging ----
    // Tap sound, held (tag 1), actions stopped, regrowing from scale 0 in growSeconds.
    void Pick(gw::Sprite* tool, float growSeconds);
    // Drop-back: not held, actions stopped, at home at scale 0, then the idle (which grows it back).
    void SendHome(gw::Sprite* tool, gw::Vec2 home, const Idle& idle);
    static bool Held(gw::Node* tool) { return tool->tag() == 1; }
    // The probe sprite "Dummy.png" (z -10) stands in for a dragged tool's tip in drop and rub tests.
    void MoveProbe(gw::Vec2 at);
    void ParkProbe();
    bool ProbeMeets(const gw::Rect& target) const;
    // Starts a rubbing sound at most once per 1.1 s: the probe's delay is the throttle.
    void RubSound(const char* file);

    // ---- choice strips ----
    ItemStrip MakeItemPanel(gw::Sprite* panel, const StripLayout& layout);
    // A tap on the strip (ended less than 10 units from its start, inside the view, lock idle):
    // the point in the strip's content space.
    std::optional<gw::Vec2> TapOnStrip(gw::Touch* touch, gw::ScrollView* strip) const;
    // Number (from 1) of the first live item holding p; 0 for none.
    static int LiveItemAt(const std::vector<gw::Sprite*>& items, gw::Vec2 p);
    // Entering: "Panel Entry.mp3" and up by 1000 in 0.5 s; leaving: "Panel Exit.mp3" and down by 1000.
    static void PanelIn(gw::Node* panel);
    static void PanelOut(gw::Node* panel);
    // A strip that has just arrived, parked at its right end, scrolls to its left end (1 s) after `lead`
    // seconds and takes touches once it has stopped; input stays locked meanwhile.
    void PeekStrip(gw::ScrollView* strip, float lead = 1.0f);

    // ---- actions ----
    static gw::ActionPtr IdleAction(const Idle& idle);
    // Scale to (sx, sy), to (sy, sx), back to 1, 0.15 s each.
    static gw::ActionPtr Squash(float sx, float sy);
    static std::string Numbered(const char* pattern, int n);
    // Two numbers, e.g. category and variant: "BagView_SubThumb_%d_%d.png".
    static std::string Numbered(const char* pattern, int a, int b);

    // ---- particles ----
    // A particle system in parent's space: emitting from creation on, or (running false) stopped until started.
    gw::ParticleSystem* AddParticles(gw::Node* parent, const char* file, gw::Vec2 pos, float scale, int z,
                                     bool running);

    // ---- layout tables ----
    template <class Level>
    void BuildLayout(Level* self, std::span<const LayoutNode<Level>> table) {
        for (const auto& row : table) {
            gw::Node* parent = row.parent ? static_cast<gw::Node*>(self->*row.parent) : content_;
            for (int k = 1; k <= row.count; ++k) {
                gw::Sprite* sprite = AddSprite(parent, row.count > 1 ? Numbered(row.name, k) : Text(row.name),
                                               row.count > 1 ? Numbered(row.asset, k) : Text(row.asset),
                                               row.pos + row.step * float(k - 1), row.z, row.hidden,
                                               row.opacity, row.scale, row.idle, row.flipY);
                if (row.slot) self->*row.slot = sprite;
                if (row.series) (self->*row.series).push_back(sprite);
            }
        }
    }

    SettingPanel* hud_ = nullptr;
    gw::Layer* content_ = nullptr;
    gw::Sprite* background_ = nullptr;
    gw::Sprite* nextButton_ = nullptr;
    gw::Sprite* probe_ = nullptr;
    gw::Vec2 touchStart_;  // level-layer space, stored by every accepted touch-began
    std::optional<int> finger_;  // id of the touch the level follows while it is down

    // The completion set, made after AddLevelNodes(), so a level reaches it from FirstStepEntry() on.
    enum class Completion { ToolComplete, StarBurst, Round, NewTool, FallingStars, ToolStar };
    gw::ParticleSystem* CompletionParticles(Completion member) const { return completion_[int(member)]; }
    // Moves a completion burst to pos and starts it.
    void Burst(Completion member, gw::Vec2 pos);
    // The running star trail that follows dragged tools (off-screen until a level moves it).
    gw::ParticleSystem* ToolStar() const { return CompletionParticles(Completion::ToolStar); }
    void ParkToolStar();

private:
    static std::string Text(const char* s) { return s ? s : ""; }
    gw::Sprite* AddSprite(gw::Node* parent, const std::string& name, const std::string& asset, gw::Vec2 pos,
                          int z, bool hidden, int opacity, gw::Vec2 scale, const Idle& idle, bool flipY);
    bool TestNext(gw::Vec2 p);

    // The completion set: 1 tool complete, 2 star burst, 3 round, 4 new tool, 5 falling stars, 6 tool star.
    gw::ParticleSystem* completion_[6] = {};
};

// createScene() and create() of a level class.
template <class Level>
gw::Ptr<Level> CreateLevel() {
    auto level = std::make_shared<Level>();
    if (!level->init()) return nullptr;
    return level;
}

template <class Level>
gw::Ptr<gw::Scene> CreateLevelSceneOf() {
    auto scene = gw::Scene::create();
    if (auto level = Level::create()) scene->addChild(level);
    return scene;
}
