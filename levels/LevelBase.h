// The making-level skeleton every level is built on: scene set-up, input lock, Next button, particles,
// step completion, drag and tap helpers, item panels, the current step of a level made of step objects,
// and layout tables that build a level's nodes.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/scroll_view.h"
#include "levels/Choice.h"
#include "levels/LevelStep.h"
#include "levels/Probe.h"
#include "scenes/ScreenBase.h"

class SettingPanel;

// An action a layout node repeats forever from its creation on. Each field has one meaning; a kind reads
// only the fields named after it.
struct Idle {
    enum Kind { None, Pulse, PulseY, Blink, Frames, Bounce };
    Kind kind = None;
    // Pulse (both axes) and PulseY (y only): out to `scaleTo`, back to `scaleBack`.
    float scaleTo = 1;
    float scaleBack = 1;
    // Blink: out to opacity `fadeTo`, back to opacity `fadeBack` (0..255).
    int fadeTo = 0;
    int fadeBack = 255;
    // Pulse, PulseY and Blink: seconds of the way out and of the way back.
    float outSeconds = 0.5f;
    float backSeconds = 0.5f;
    // Frames: two images in turn, `frameSeconds` each.
    const char* frame1 = nullptr;
    const char* frame2 = nullptr;
    float frameSeconds = 0;
    // Bounce: a jump in place, `jumpHeight` design units high, `jumpSeconds` long.
    float jumpHeight = 0;
    float jumpSeconds = 0;
};

// Scale to `to` and back to 1, half seconds each.
constexpr Idle Pulse(float to, float half = 0.5f) {
    return {.kind = Idle::Pulse, .scaleTo = to, .scaleBack = 1, .outSeconds = half, .backSeconds = half};
}
// Scale y only to `to` and back to 1.
constexpr Idle PulseY(float to, float half = 0.5f) {
    return {.kind = Idle::PulseY, .scaleTo = to, .scaleBack = 1, .outSeconds = half, .backSeconds = half};
}
// Indications: fade to `low` in `out` seconds, back to `high` in `in` seconds.
constexpr Idle Blink(float out, float in, int low = 0, int high = 255) {
    return {.kind = Idle::Blink, .fadeTo = low, .fadeBack = high, .outSeconds = out, .backSeconds = in};
}
// Two images in turn, `frameTime` seconds each.
constexpr Idle Frames(const char* a, const char* b, float frameTime) {
    return {.kind = Idle::Frames, .frame1 = a, .frame2 = b, .frameSeconds = frameTime};
}
// A jump in place of `height` design units taking `seconds`.
constexpr Idle Bounce(float height, float seconds) {
    return {.kind = Idle::Bounce, .jumpHeight = height, .jumpSeconds = seconds};
}

// The shared hint sprites; each level places the ones it uses in its layout table.
namespace hint {
constexpr const char* kTapAsset = "head_click1.png";  // TapHint: a tapping hand
constexpr Idle kTapIdle = Frames("head_click1.png", "head_click2.png", 0.4f);
constexpr const char* kHandAsset = "head_move.png";                // HandHint: the moving hand
constexpr const char* kRoundAsset = "ELMake_Step2_Round.png";      // RoundHint: a ring on a drop or tap spot
constexpr const char* kArrowAsset = "common_ArrowIndication.png";  // DropArrow: shown flipped vertically
}  // namespace hint

// Opacity the runner reads for a tool that shows but takes no touch: its job accepted, or not arrived yet.
// Live tools are fully opaque (255).
constexpr int kSpent = 254;

// Where unused hints, probes and particles wait, far off every screen (design units).
constexpr gw::Vec2 kParked{100000, 100000};

// One pass of the moving hand (HandHint) from a tool to where it goes; the hand repeats it until hidden.
struct HandPass {
    float seconds = 1;  // one pass from the tool to its target
    float turn = 0;     // degrees the hand turns during a pass (negative: clockwise)
    float rest = 0;     // seconds it stays at the target before the next pass
};

// One row of a level's layout table: a sprite in the content layer (or in an earlier node of the table).
// With count > 1 the row is a numbered series: "%d" in name and asset is 1..count, the k-th item sits
// at pos + (k - 1) * step.
template <class Level>
struct LayoutNode {
    const char* name = nullptr;  // the runner's @Name; null leaves the node to be found by its image
    const char* asset = nullptr;
    gw::Vec2 pos;  // design units, in the parent's space
    int z = 0;
    bool hidden = false;
    int opacity = 255;  // kSpent: created spent
    gw::Vec2 scale = {1, 1};
    float rotation = 0;  // degrees, clockwise
    Idle idle = {};
    bool flipY = false;
    gw::Sprite* Level::*slot = nullptr;    // the member that keeps the node
    gw::Sprite* Level::*parent = nullptr;  // an earlier row's member; null: the content layer
    int count = 1;
    gw::Vec2 step = {};
    std::vector<gw::Sprite*> Level::*series = nullptr;  // the member that keeps a series
};

// A horizontal choice strip inside an item panel. The view is viewHeightFactor times the panel's height
// tall, the content is the panel's height tall, the items sit at half the content's height.
struct StripLayout {
    const char* name = nullptr;
    gw::Vec2 pos;  // in the panel
    float viewWidth = 609;
    float viewHeightFactor = 1.5f;
    float contentWidth = 0;
    gw::Vec2 offset;                  // content offset set once at creation
    const char* itemAsset = nullptr;  // "%d" = item number 1..count
    const char* itemName = nullptr;
    int count = 0;
    float firstX = 0;  // x of item 1 in the content
    float spacing = 0;
    int firstTag = 0;  // tag of item 1, the next ones counting up (choices read it back); 0: untagged
};

struct ItemStrip {
    gw::ScrollView* view = nullptr;
    ChoiceRow items;  // item k is choice k, live from the start
};

class LevelBase : public gw::Layer {
public:
    // The set-up sequence shared by every level; the level's own nodes come from AddLevelNodes().
    bool init();

    // The endless action of an idle (nothing for Idle::None); tools regrow into theirs.
    static gw::ActionPtr IdleAction(const Idle& idle);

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
    // A level made of steps leaves these to its current step.
    // The Next button was accepted: advance the step counter and bring in the next step.
    virtual void NextPressed();
    virtual void TouchBegan(gw::Vec2 p);
    virtual void TouchMoved(gw::Vec2 p);
    virtual void TouchEnded(gw::Touch* touch, gw::Vec2 p);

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

    // ---- steps: a level made of step objects ----
    // Adds the next step in play order and builds its nodes at once, so nodes are made in the order of the
    // steps (call from AddLevelNodes()).
    void AddStep(std::unique_ptr<LevelStep> step);
    // The step after the current one (the first, the first time) becomes current and enters; the last
    // step ends the level and never steps on.
    void StepOn();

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
    // The middle of a node in its own space, where a child sits centred on it.
    static gw::Vec2 Centre(gw::Node* n) { return {n->contentSize().width / 2, n->contentSize().height / 2}; }
    static bool Contains(gw::Node* node, gw::Vec2 p) { return node->boundingBox().containsPoint(p); }
    static bool Meets(gw::Node* a, gw::Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

    // ---- step bookkeeping ----
    // The Next button shows and takes a tap.
    void ShowNext();
    void Tool_Complete_Particle(gw::Vec2 pos, bool flag);
    // Particles at the finished item and the praise voice.
    void StepDone(gw::Node* at);
    // The same at a point of the content layer.
    void StepDoneAt(gw::Vec2 pos);
    // Cheer, falling stars and the HUD fanned out.
    void LevelComplete();

    // ---- dragging ----
    // What a drop-back does with the actions the tool still runs.
    enum class Running { Stop, Keep };
    // Drop-back: not held, actions stopped (or kept), at home at scale 0, then `regrow` runs and grows it back.
    void SendHome(gw::Sprite* tool, gw::Vec2 home, gw::ActionPtr regrow, Running running = Running::Stop);
    // The usual regrow: up to `scale` in 0.5 s with a small overshoot.
    static gw::ActionPtr PopUp(float scale = 1) { return gw::BackOut(gw::ScaleTo(0.5f, scale)); }
    // One move of a rubbing job: a layer rubbed towards `end` opacity, rising by `step` (falling when step is
    // negative), with the layers `underneath` moving the other way; a layer that has reached `end` moves no
    // more. True once it has reached `end`: the level then finishes the job.
    static bool Rub(gw::Node* layer, int step, int end, const std::vector<gw::Sprite*>& underneath = {});
    // Starts a rubbing sound at most once per `seconds`: the probe's delay is the throttle.
    void RubSound(const char* file, float seconds = 1.1f);

    // ---- the moving hand ----
    // A level that shows the hand places hint::kHandAsset in its layout table with handHint_ as its slot.
    // Each pass starts at `from` upright and moves to `to`.
    void CallIndication(gw::Vec2 from, gw::Vec2 to, const HandPass& pass = {});
    // Stopped, upright and parked.
    void HideIndication();

    // ---- choice strips ----
    ItemStrip MakeItemPanel(gw::Sprite* panel, const StripLayout& layout);
    // A tap on the strip (touch on, ended less than 10 units from its start, inside the view, lock idle):
    // the point in the strip's content space.
    std::optional<gw::Vec2> TapOnStrip(gw::Touch* touch, gw::ScrollView* strip) const;
    // Entering: "Panel Entry.mp3" and up by 1000 in 0.5 s; leaving: "Panel Exit.mp3" and down by 1000.
    static void PanelOut(gw::Node* panel);
    // A strip that has just arrived, parked at its right end, scrolls to its left end (1 s) after `lead`
    // seconds and takes touches once it has stopped; input stays locked meanwhile.
    void PeekStrip(gw::ScrollView* strip, float lead = 1.0f);

    // ---- option panels: a row of choices on a panel that rises from below ----
    // After 0.5 s the panel rises by 1000 in 1 s; then the options pop up one by one and open.
    static void RaiseOptionPanel(gw::Sprite* panel, ChoiceRow& options);
    // A choice: tap sound, Next shown, input locked for 1 s, the option pressed.
    void PressOption(gw::Sprite* option);
    // The options shrink away, spent.
    static void DismissOptions(ChoiceRow& options);

    // ---- actions ----
    // The elastic ease every sliding entry uses.
    static gw::ActionPtr Elastic(gw::ActionPtr a) { return gw::ElasticInOut(std::move(a), 0.3f); }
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
                                               row.pos + row.step * float(k - 1), row.z, row.hidden, row.opacity,
                                               row.scale, row.idle, row.flipY);
                sprite->setRotation(row.rotation);
                if (row.slot) self->*row.slot = sprite;
                if (row.series) (self->*row.series).push_back(sprite);
            }
        }
    }

    SettingPanel* hud_ = nullptr;
    gw::Layer* content_ = nullptr;
    gw::Sprite* background_ = nullptr;
    gw::Sprite* nextButton_ = nullptr;
    // Whether the Next button takes a tap (it must be shown too): spent from its tap until its hide has run.
    Choice next_;
    // Tag of the Next button's hide after a tap, for a level that hides it its own way.
    static constexpr int kNextHideTag = 90;
    // Made after the level's nodes; the tools and stirrings keep the probe object from their making on.
    Probe probe_;
    gw::Sprite* handHint_ = nullptr;
    gw::Vec2 touchStart_;        // level-layer space, stored by every accepted touch-began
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
    gw::Sprite* AddSprite(gw::Node* parent, const std::string& name, const std::string& asset, gw::Vec2 pos, int z,
                          bool hidden, int opacity, gw::Vec2 scale, const Idle& idle, bool flipY);
    bool TestNext(gw::Vec2 p);

    std::vector<std::unique_ptr<LevelStep>> steps_;
    size_t current_ = 0;  // steps_[current_ - 1] is current; 0 before the first step enters

    // The completion set: 1 tool complete, 2 star burst, 3 round, 4 new tool, 5 falling stars, 6 tool star.
    gw::ParticleSystem* completion_[6] = {};
};
