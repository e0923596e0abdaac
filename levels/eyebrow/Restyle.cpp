// The eyebrow level's two restyles from the option panel, and the end of the level.
#include "levels/eyebrow/Restyle.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/eyebrow/EyebrowShared.h"

using namespace gw;
using namespace eyebrow;
using View = EyeBrowToolMakerView;

namespace {
// The kit is built high, clear of the pieces and tools below it; once built it comes down this far, to the
// middle of the table, for the two choices.
constexpr Vec2 kKitDown{0, -280};
}  // namespace

// The first restyle makes the panel both use.
void View::Restyle::Build() {
    if (part_ != Base) return;
    // clang-format off
    static constexpr LayoutNode<View> kPanel[] = {
        {.name = "ToolPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {320, 91 - kPark}, .slot = &View::toolPanel_},
        // The options belong to the content layer, not the panel: they pop by scale while the panel slides.
        {.name = "BottomTool%d", .asset = "EBrow_Step5_Bottom_Tool_%d.png", .pos = {80, 90}, .z = 5,
         .scale = {0, 0}, .count = 6, .step = {95, 0}, .series = &View::optionSprites_},
    };
    // clang-format on
    v.BuildLayout<View>(&v, kPanel);
    v.options_.Attach(v.optionSprites_, Choice::State::Waiting);
}

void View::Restyle::Enter() {
    if (part_ == Base) {
        for (Sprite* part : {v.base_, v.slot2_, v.slot3_, v.shine_}) part->run(BackOut(MoveBy(0.6f, kKitDown)));
    } else {
        for (int i = 1; i <= 6; ++i) v.options_.node(i)->setTexture(Numbered("EBrow_Step6_Bottom_Tool_%d.png", i));
    }
    BringPanel();
}

void View::Restyle::BringPanel() { RaiseOptionPanel(v.toolPanel_, v.options_); }

void View::Restyle::ChooseOption(int i) {
    v.PressOption(v.options_.node(i));
    if (part_ == Base) {
        v.base_->setTexture(Numbered("EBrow_Step5_Use_Tool_%d.png", i));
        v.StepDone(v.base_);
    } else {
        v.slot3_->setTexture(Numbered("EBrow_Step6_Use_Tool_%d.png", i));
        v.StepDone(v.slot3_);
    }
}

void View::Restyle::ClosePanel() {
    DismissOptions(v.options_);
    if (part_ == Base) {
        audio().playEffect("Panel Exit.mp3");
        v.toolPanel_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {0, -kPark})), Call([this] { v.AdvanceStep(); })));
        return;
    }
    v.toolPanel_->run(Seq(Delay(0.5f), Call([this] {
                              v.LevelComplete();
                              audio().playEffect("Panel Exit.mp3");
                          }),
                          BackIn(MoveBy(0.5f, {0, -kPark}))));
}

void View::Restyle::Began(Vec2 p) {
    if (int i = v.options_.TakenAt(p)) ChooseOption(i);
}
