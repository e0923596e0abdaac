// The nail polish level's colouring step and the end of the level.
#include "levels/nail/Colouring.h"

#include <cmath>

#include "app/Sound.h"
#include "levels/nail/NailShared.h"

using namespace gw;
using namespace nail;
using View = NailPoliseMakerView;

namespace {
constexpr ToolSpot kPot{.home = {379, 797}, .entry = {kPark, 0}};
}  // namespace

void View::Colouring::Build() {
    // clang-format off
    static constexpr LayoutNode<Colouring> kPanel[] = {
        {.name = "ColourPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - kPark}, .z = 5,
         .slot = &Colouring::panel_},
    };
    // clang-format on
    v.BuildLayout<Colouring>(this, kPanel);

    // Seven colours at a pitch of 150 fill the content; it starts scrolled to its right end.
    strip_ = v.MakeItemPanel(panel_, {.name = "ColourScroll",
                                      .pos = {10, 0},
                                      .viewWidth = 609,
                                      .viewHeightFactor = 1.5f,
                                      .contentWidth = 1050,
                                      .offset = {-441, 0},
                                      .itemAsset = "Step7_ShapColor_%d.png",
                                      .itemName = "ColourItem%d",
                                      .count = 7,
                                      .firstX = 90,
                                      .spacing = 150,
                                      .firstTag = 2001});

    // clang-format off
    static constexpr LayoutNode<Colouring> kPotAndCap[] = {
        {.name = "ColourPot", .asset = "Step7_ShapUseColor_1.png", .pos = kPot.Parked(), .z = 10,
         .slot = &Colouring::potSprite_},
        {.name = "PolishCap", .asset = "NailP_Step9_NailPolise_Top.png", .pos = {312, 714 + kFar}, .z = 10,
         .slot = &Colouring::cap_},
    };
    // clang-format on
    v.BuildLayout<Colouring>(this, kPotAndCap);
    pot_.Attach(potSprite_, kPot);
}

// Once the palette is up it slides from its right end to its left end while input stays locked.
void View::Colouring::Enter() {
    v.polishBox_->run(
        Seq(MoveTo(0.5f, {313, 462}), Call([this] {
                panel_->run(Seq(BackOut(MoveBy(0.5f, {0, kPark})), Call([this] { v.PeekStrip(strip_.view); })));
            })));
}

void View::Colouring::ChooseColour(int i) {
    TapSound();
    v.LockInput(1.0f);
    chosen_ = i;
    strip_.items.node(i)->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)));
    Sprite* pot = pot_.node();
    pot->setTexture(Numbered("Step7_ShapUseColor_%d.png", i));
    // A pot already in place only takes the new colour.
    if (std::abs(pot->position().x - kPot.home.x) < 0.5f) return;
    pot_.Enter(Seq(ElasticInOut(pot_.ToHome(1.0f)), Call([this] {
                       v.tapHint_->setPosition(pot_.node()->position());
                       v.tapHint_->setVisible(true);
                   })));
}

void View::Colouring::PourColour() {
    v.tapHint_->setVisible(false);
    TapSound();
    pot_.Spend();
    v.LockInput(5.0f);
    pot_.node()->run(Seq(Delay(4.0f), BackOut(MoveBy(0.5f, {kPark, 0}))));
    v.ShowNext();
    Sprite* colour = v.boxColour_;
    colour->setOpacity(0);
    colour->setTexture(Numbered("NailP_Step8_Box_Color_%d.png", chosen_));
    colour->run(Seq(Delay(2.0f), FadeTo(1.0f, 255), Call([this] { v.StepDoneAt({319, 479}); })));
    for (int i = 1; i <= 5; ++i) {
        auto drop = Sprite::create(Numbered("NailP_Step8_Box_Color_Drop_%d.png", chosen_));
        drop->setName(Numbered("ColourDrop%d", i));
        drop->setPosition(327, 691);
        drop->setScale(0);
        v.content_->addChild(drop, 0);
        drop->run(Seq(Delay(0.4f * float(i)), Spawn(MoveBy(0.3f, {0, -50}), ScaleTo(0.1f, 1)), Sound("Drop.mp3"),
                      RemoveSelf()));
    }
}

// The level ends once: the palette leaves with its touch off, and a pot a later colour brought back
// leaves with its hint, so nothing can pour or show Next again.
void View::Colouring::CloseBottle() {
    strip_.view->setTouchEnabled(false);
    v.tapHint_->setVisible(false);
    pot_.node()->stopAllActions();
    pot_.Spend();
    pot_.node()->setPosition(kPot.Parked());
    panel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kPark})), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                        cap_->run(MoveBy(0.5f, {0, -kFar}));
                        v.LevelComplete();
                    })));
}

void View::Colouring::Began(Vec2 p) {
    if (pot_.Takes(p)) PourColour();
}

void View::Colouring::Ended(Touch* touch, Vec2 p) {
    if (auto at = v.TapOnStrip(touch, strip_.view))
        if (int i = strip_.items.TakenAt(*at)) ChooseColour(i);
}
