// The lash strip: its entry, a tap on a design, and Next.
#include "levels/eyelash/LashChoice.h"

#include "app/Sound.h"

using namespace gw;
using View = EyeLashToolMakerView;

void View::LashChoice::Build() {
    // clang-format off
    static constexpr LayoutNode<LashChoice> kLayout[] = {
        {.name = "LashCard", .asset = "ELMake_Step1_UseItm_1.png", .pos = {320, -1043}, .slot = &LashChoice::card_},
        {.name = "LashPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, -900}, .z = 5,
         .slot = &LashChoice::panel_},
    };
    // clang-format on
    v.BuildLayout<LashChoice>(this, kLayout);
}

void View::LashChoice::BuildStrip() {
    strip_ = v.MakeItemPanel(panel_, {.name = "LashStrip",
                                      .pos = {20, 0},
                                      .viewWidth = 609,
                                      .contentWidth = 1750,
                                      .offset = {-1141, 0},
                                      .itemAsset = "ELMake_Step1_PanelTool_%d.png",
                                      .itemName = "LashOption%d",
                                      .count = 7,
                                      .firstX = 125,
                                      .spacing = 250});
}

// Once the panel is up, the strip peeks from its right end to its left end while input stays locked.
void View::LashChoice::Enter() {
    panel_->run(
        Seq(Sound("Panel Entry.mp3"), BackOut(MoveTo(0.5f, {319, 100})), Call([this] { v.PeekStrip(strip_.view); })));
}

void View::LashChoice::ChooseLash(int i) {
    TapSound();
    v.LockInput(1.0f);
    strip_.items.node(i)->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1.0f)));
    v.ShowNext();
    card_->stopAllActions();
    card_->setTexture(Numbered("ELMake_Step1_UseItm_%d.png", i));
    card_->setPosition(320, -1043);
    card_->run(
        Seq(Sound("Panel Entry.mp3"), ElasticInOut(MoveTo(1.0f, {320, 457})), Call([this] { v.StepDone(card_); })));
}

// Options stay live: another tap drops in another design.
void View::LashChoice::Ended(Touch* touch, Vec2 p) {
    if (auto at = v.TapOnStrip(touch, strip_.view))
        if (int i = strip_.items.TakenAt(*at)) ChooseLash(i);
}

void View::LashChoice::NextPressed() {
    PanelOut(panel_);
    v.StepOn();
}
