// The top decoration panel of the eyelash level, and the level's end.
#include "levels/eyelash/TopChoice.h"

#include "engine/audio.h"

using namespace gw;
using View = EyeLashToolMakerView;

namespace {
constexpr Vec2 kSideToolAt{448, 569};
}  // namespace

void View::TopChoice::Build() {
    // clang-format off
    static constexpr LayoutNode<TopChoice> kLayout[] = {
        // The decorated lash lies in the case.
        {.name = "TopDecoration", .asset = "ELMake_Step4_UseTop_1.png", .pos = {314, 490}, .hidden = true,
         .slot = &TopChoice::decoration_},
        {.name = "SideTool", .asset = "ELMake_Step5_SideTool.png", .pos = {kSideToolAt.x + 1000, kSideToolAt.y},
         .slot = &TopChoice::sideTool_},
        {.name = "TopPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, -900}, .z = 5,
         .slot = &TopChoice::panel_},
        {.name = "TopOption%d", .asset = "ELMake_Step4_PanelTool_%d.png", .pos = {80, 100}, .z = 5,
         .scale = {0, 0}, .count = 6, .step = {95, 0}, .series = &TopChoice::optionSprites_},
    };
    // clang-format on
    v.BuildLayout<TopChoice>(this, kLayout);
    options_.Attach(optionSprites_, Choice::State::Waiting);
}

void View::TopChoice::Enter() { RaiseOptionPanel(panel_, options_); }

// Options stay live: another tap changes the decoration.
void View::TopChoice::ChooseTop(int k) {
    v.PressOption(options_.node(k));
    decoration_->setVisible(true);
    decoration_->setTexture(Numbered("ELMake_Step4_UseTop_%d.png", k));
    v.StepDone(decoration_);
    if (sideTool_->position().x != kSideToolAt.x) sideTool_->run(ElasticInOut(MoveTo(0.8f, kSideToolAt)));
}

void View::TopChoice::FinishLevel() {
    DismissOptions(options_);
    panel_->run(Seq(Delay(0.5f), Call([this] {
                        v.LevelComplete();
                        audio().playEffect("Panel Exit.mp3");
                    }),
                    BackIn(MoveBy(0.5f, {0, -1000}))));
}

void View::TopChoice::Began(Vec2 p) {
    if (int k = options_.TakenAt(p)) ChooseTop(k);
}

void View::TopChoice::NextPressed() { FinishLevel(); }
