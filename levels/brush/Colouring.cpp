// The brush level's last part and the colour of the brush's lower piece.
#include "levels/brush/Colouring.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/brush/BrushShared.h"

using namespace gw;
using namespace brush;
using View = BrushToolMakerView;

namespace {
constexpr ToolSpot kTopPart{.home = {484, 501}, .entry = {kOff, 0}};
}  // namespace

void View::Colouring::Build() {
    // clang-format off
    static constexpr LayoutNode<Colouring> kLayout[] = {
        {.name = "DarkBrush4", .asset = "Brush_Step4_DarBrush.png", .pos = {315 + kOff, 682},
         .slot = &Colouring::darkBrush_},
        {.name = "BrushBottom4", .asset = "Brush_Step4_UseBrushBottom.png", .pos = {80, 224},
         .parent = &Colouring::darkBrush_},
        {.name = "BrushPart4", .asset = "Brush_Step4_PanelBrush.png", .pos = kTopPart.Parked(),
         .idle = kHomePulse, .slot = &Colouring::partSprite_},
        {.name = "BrushSlot4", .asset = "Brush_Step4_UseBrush.png", .pos = {315, 883}, .hidden = true,
         .idle = kOutline, .slot = &Colouring::slot_},
        {.name = "ColourPanel4", .asset = "Step7_ShapColor_Panel.png", .pos = {320, 91 - kOff},
         .slot = &Colouring::panel_},
        // The options pop up by scale over the panel; they are not its children.
        {.name = "ColourOption%d", .asset = "Brush_Step4_Bottom_Tool_%d.png", .pos = {80, 90}, .z = 5,
         .scale = {0, 0}, .count = 6, .step = {95, 0}, .series = &Colouring::optionSprites_},
    };
    // clang-format on
    v.BuildLayout<Colouring>(this, kLayout);
    part_.Attach(partSprite_, kTopPart);
    options_.Attach(optionSprites_, Choice::State::Waiting);
}

void View::Colouring::Enter() {
    darkBrush_->run(SlideIn());
    part_.Enter(SlideIn());
}

void View::Colouring::PickTopPart() {
    part_.Pick(0.2f);
    slot_->setVisible(true);
}

// Input stays locked for 0.5 s; then the colour panel rises and its options pop up one by one.
void View::Colouring::PlaceTopPart() {
    part_.Spend();
    part_.node()->setOpacity(0);
    part_.node()->setPosition(kGone);
    slot_->stopAllActions();
    slot_->setOpacity(255);
    slot_->run(Squash(0.98f, 1.05f));
    v.StepDone(slot_);
    v.background_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                               panel_->run(Seq(BackInOut(MoveBy(1.0f, {0, kOff})), Call([this] {
                                                   for (int i = 1; i <= 6; ++i) {
                                                       options_.node(i)->run(Seq(Delay(0.2f * i),
                                                                                 Sound("Tool Entry & Exit 1.mp3"),
                                                                                 ElasticInOut(ScaleTo(1.0f, 1)),
                                                                                 options_.at(i).OpenHalfway(0.5f)));
                                                   }
                                               })));
                           })));
}

void View::Colouring::DropTopPart() {
    slot_->setVisible(false);
    part_.DropHome(kHomePulse);
}

// Options stay live: another tap colours the piece again; the boxed brush's handle takes the colour.
void View::Colouring::ChooseColour(int i) {
    TapSound();
    v.ShowNext();
    v.LockInput(1.0f);
    options_.node(i)->run(Seq(ScaleTo(0.3f, 0.9f), ScaleTo(0.3f, 1)));
    fill_ = ReplaceFill(fill_, darkBrush_, Numbered("Brush_Step4_Bottom_Color_%d.png", i), "ColourFill4", {72, 204},
                        {0, 1}, {0, 1}, 1.0f);
    v.handle_->setTexture(Numbered("Brush_Step4_Bottom_Color_%d.png", i));
    audio().playEffect("particle 2.mp3");
    v.StepDoneAt({315, 490});
}

// The coloured brush leaves; the box comes next.
void View::Colouring::NextPressed() {
    darkBrush_->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
    slot_->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
    for (Choice& option : options_) {
        option.node()->stopAllActions();
        option.Spend();
        option.node()->run(ScaleTo(0.5f, 0));
    }
    BrushToolMakerView* level = &v;
    panel_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"),
                    Call([level] { level->scheduleOnce([level] { level->WhichStepEnter(); }, 0.5f); }),
                    BackIn(MoveBy(0.5f, {0, -kOff}))));
}

void View::Colouring::Began(Vec2 p) {
    if (part_.Takes(p)) PickTopPart();
    if (int i = options_.TakenAt(p)) ChooseColour(i);
}

void View::Colouring::Moved(Vec2 p) {
    if (part_.IsHeld() && part_.Drag(FollowFinger(p), slot_->boundingBox())) PlaceTopPart();
}

void View::Colouring::Ended(Touch* touch, Vec2 p) {
    if (part_.IsHeld()) DropTopPart();
}
