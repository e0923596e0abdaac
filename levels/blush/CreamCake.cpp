// Step 1: three cream layers spread on a two-layer cake with a knife.
#include "levels/blush/CreamCake.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The knife spreads from beside the cake and waits off to the right.
ToolSpot KnifeSpot() { return {.home = D(415, 947), .entry = {1000, 0}}; }
}  // namespace

void View::CreamCake::Build() {
    // clang-format off
    const LayoutNode<CreamCake> kLayout[] = {
        {.name = "Table", .asset = "BlushMake_Table.png", .pos = D(320, 496) - Vec2{0, 1500},
         .slot = &CreamCake::table_},
        {.name = "CakeLower", .asset = "BlushMake_CakeFirst.png", .pos = D(320, 847) - Vec2{1500, 0},
         .slot = &CreamCake::cakeLower_},
        {.name = "CakeUpper", .asset = "BlushMake_CakeFirst.png", .pos = D(320, 940) - Vec2{1500, 0}, .z = 2,
         .slot = &CreamCake::cakeUpper_},
        // The three cream layers, spread one after the other.
        {.name = "Cream1", .asset = "BlushMake_Cream_1.png", .pos = D(320, 558), .opacity = 0,
         .series = &CreamCake::creams_},
        {.name = "Cream2", .asset = "BlushMake_Cream_1.png", .pos = D(320, 651), .z = 2, .opacity = 0,
         .series = &CreamCake::creams_},
        {.name = "Cream3", .asset = "BlushMake_Cream_2.png", .pos = D(320, 584), .z = 4, .opacity = 0,
         .series = &CreamCake::creams_},
        {.name = "Knife", .asset = "BlushMake_Knief.png", .pos = KnifeSpot().Parked(), .z = 4, .opacity = kSpent,
         .idle = Pulse(0.85f), .slot = &CreamCake::knifeSprite_},
    };
    // clang-format on
    v.BuildLayout<CreamCake>(this, kLayout);
    knife_.Attach(knifeSprite_, KnifeSpot());
}

void View::CreamCake::Enter() {
    Sprite* cake = cakeLower_;
    Tool* knife = &knife_;
    table_->run(Seq(Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(320, 496))), Call([cake] {
                        audio().playEffect("Panel Entry.mp3");
                        cake->run(Seq(MoveTo(0.5f, {DesignX(320), cake->position().y}), Delay(0.5f),
                                      MoveTo(0.5f, D(320, 547)), Squash(0.98f, 1.05f)));
                    }),
                    Delay(1.0f), Sound("Panel Entry.mp3"),
                    Call([knife] { knife->Enter(Elastic(knife->ToHome(1.0f))); })));
}

void View::CreamCake::SpreadCream(Vec2 p) {
    knife_.Follow(p + Vec2{-50, 50});
    v.probe_.MoveTo(p + Vec2{-50, 50});
    v.ToolStar()->setPosition(p + Vec2{-150, 50});
    Sprite* cream = creams_[CreamIndex - 1];
    if (!v.probe_.Meets(cream)) return;
    v.RubSound("Mask Spread.mp3");
    if (!Rub(cream, 3, 250)) return;
    StopEffects();
    v.StepDone(cream);
    v.ParkToolStar();
    cream->setOpacity(255);
    knife_.Spend();
    knife_.node()->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(knife_.ToPark(0.5f)),
                           Call([this] { CreamDone(); }), Delay(1.0f), Elastic(knife_.ToHome(1.0f)),
                           Call([this] { knife_.Ready(); })));
}

void View::CreamCake::CreamDone() {
    int done = CreamIndex++;
    if (done == 1) {
        audio().playEffect("Panel Entry.mp3");
        cakeUpper_->run(Seq(MoveTo(0.5f, {DesignX(320), cakeUpper_->position().y}), Delay(0.5f),
                            MoveTo(0.5f, D(320, 640)), Squash(0.98f, 1.05f)));
    } else if (done == 3) {
        knife_.node()->stopAllActions();
        audio().playEffect("Well_Done.mp3");
        v.AdvanceStep(1.0f);
    }
}

// ---- touches ----

void View::CreamCake::Began(Vec2 p) {
    if (!knife_.Takes(p)) return;
    knife_.Pick(0.2f);
    Loop("GlitterSound.mp3");
}

void View::CreamCake::Moved(Vec2 p) {
    if (knife_.IsHeld()) SpreadCream(p);
}

void View::CreamCake::Ended(Touch* touch, Vec2 p) {
    if (!knife_.IsHeld()) return;
    v.ParkToolStar();
    knife_.DropHome(PopUp(), Tool::Loop::Stop);
}
