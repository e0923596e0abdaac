// Step 6: the dough rolled with the pin through three sheets.
#include "levels/blush/Rolling.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The pin rolls from above the dough and waits above the screen.
ToolSpot PinSpot() { return {.home = D(319, 356), .entry = {0, -1000}}; }
}  // namespace

void View::Rolling::Build() {
    // clang-format off
    const LayoutNode<Rolling> kLayout[] = {
        {.name = "DoughLump", .asset = "BlushMake_Step5_Loat.png", .pos = D(312, 583) + Vec2{0, 1000},
         .slot = &Rolling::dough_},
        // The three sheet stages, one over the other, shown in turn.
        {.name = "Sheet%d", .asset = "BlushMake_Step5_Loat_%d.png", .pos = D(312, 583), .opacity = 0, .count = 3,
         .series = &Rolling::sheets_},
        {.name = "RollingPin", .asset = "BlushMake_Step5_Velan.png", .pos = PinSpot().Parked(),
         .opacity = kSpent, .slot = &Rolling::pinSprite_},
    };
    // clang-format on
    v.BuildLayout<Rolling>(this, kLayout);
    pin_.Attach(pinSprite_, PinSpot());
    sparkle_ = v.AddParticles(v.content_, "MagicParticle.plist", kParked, 1, 30, true);
}

void View::Rolling::Enter() {
    audio().playEffect("FunnySFX_4.mp3");
    dough_->run(Seq(Elastic(MoveTo(1.0f, D(312, 583))), Sound("FunnySFX_4.mp3"), Squash(0.85f, 1.15f)));
    pin_.Enter(Elastic(pin_.ToHome(1.0f)));
}

void View::Rolling::RollDough(Vec2 p) {
    if (!v.RollPin(pin_.node(), sparkle_, p, dough_, {dough_, sheets_[SheetIndex - 1]})) return;
    int c = MoveCount++;
    if (c >= 99 && c <= 101) {
        dough_->stopAllActions();
        dough_->run(FadeTo(1.0f, 0));
        sheets_[0]->run(FadeTo(0.5f, 255));
    } else if ((c >= 199 && c <= 201) || (c >= 299 && c <= 301)) {
        int from = c < 250 ? 1 : 2;
        dough_->stopAllActions();
        sheets_[from - 1]->run(FadeTo(0.5f, 0));
        SheetIndex = from + 1;
        sheets_[from]->run(FadeTo(0.5f, 255));
    } else if (c > 348) {
        StopEffects();
        dough_->stopAllActions();
        Sprite* sheet = sheets_[SheetIndex - 1];
        sheet->stopAllActions();
        sheet->run(ScaleTo(0.5f, 1, 1));
        pin_.Spend();
        v.StepDone(dough_);
        v.AdvanceStepAfter(0.5f);
    }
}

// ---- touches ----

void View::Rolling::Began(Vec2 p) {
    if (!pin_.Takes(p)) return;
    pin_.Pick(0.2f);
    Loop("GlitterSound.mp3");
}

void View::Rolling::Moved(Vec2 p) {
    if (pin_.IsHeld()) RollDough(p);
}

void View::Rolling::Ended(Touch* touch, Vec2 p) {
    if (!pin_.IsHeld()) return;
    sparkle_->setPosition(kParked);
    v.ParkToolStar();
    pin_.DropHome(PopUp(), Tool::Loop::Stop);
}
