// Step 9: five jobs on the compact parts: cut, polish, press, cut twice, three decorations.
#include "levels/blush/Compact.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The knife and the polisher work from the right of the compact and wait off to the right.
ToolSpot KnifeSpot() { return {.home = D(495, 640), .entry = {1000, 0}}; }
ToolSpot PolisherSpot() { return {.home = D(516, 659), .entry = {1000, 0}}; }
}  // namespace

void View::Compact::Build() {
    MoveCount = 1;
    auto cutLineIdle = [] { return RepeatForever(Seq(BackIn(ScaleTo(0.5f, 1, 0.85f)), ScaleTo(0.5f, 1, 1))); };
    // clang-format off
    const LayoutNode<Compact> kLayout[] = {
        {.name = "PartOne", .asset = "Step9_Part1_1.png", .pos = D(307, 508) - Vec2{1000, 0},
         .slot = &Compact::part1_},
        {.name = "PartOneLine", .asset = "Step9_Part1_Line.png", .pos = D(307, 508), .hidden = true,
         .slot = &Compact::part1Line_},
        {.name = "PartTwo", .asset = "Step9_Part2_Itm.png", .pos = D(307, 508), .hidden = true,
         .slot = &Compact::part2_},
        {.name = "Shine", .asset = "Step9_Part2_Itm_Shiner.png", .pos = D(307, 508), .opacity = 0,
         .slot = &Compact::shine_},
        {.name = "Polisher", .asset = "Step9_Part2_Itm_ShinerTools.png", .pos = PolisherSpot().Parked(),
         .opacity = kSpent, .idle = PulseY(0.85f), .slot = &Compact::polisherSprite_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = KnifeSpot().Parked(), .z = 10,
         .opacity = kSpent, .idle = PulseY(0.85f), .slot = &Compact::knifeSprite_},
        {.name = "PartThree", .asset = "Step9_Part3_1.png", .pos = D(307, 508) + Vec2{1000, 0},
         .slot = &Compact::part3_},
        {.name = "PartFour", .asset = "Step9_Part4_1.png", .pos = D(307, 508) + Vec2{1000, 0},
         .slot = &Compact::part4_},
        // Part four's two cut lines.
        {.name = "PartFourLine1", .asset = "Step9_Part4_Line_1.png", .pos = D(175, 500), .hidden = true,
         .series = &Compact::part4Lines_},
        {.name = "PartFourLine2", .asset = "Step9_Part4_Line_2.png", .pos = D(415, 499), .hidden = true,
         .series = &Compact::part4Lines_},
        // The decorations waiting right of the screen, and where they go (decoration 0 is never placed).
        {.name = "Decoration0", .asset = "Step9_Part5_0.png",
         .pos = D(kDecorationSpots[0].x, kDecorationSpots[0].y) + Vec2{1500, 0}, .series = &Compact::decorationSprites_},
        {.name = "Decoration1", .asset = "Step9_Part5_1.png",
         .pos = D(kDecorationSpots[1].x, kDecorationSpots[1].y) + Vec2{1500, 0}, .series = &Compact::decorationSprites_},
        {.name = "Decoration2", .asset = "Step9_Part5_2.png",
         .pos = D(kDecorationSpots[2].x, kDecorationSpots[2].y) + Vec2{1500, 0}, .series = &Compact::decorationSprites_},
        {.name = "Decoration3", .asset = "Step9_Part5_3.png",
         .pos = D(kDecorationSpots[3].x, kDecorationSpots[3].y) + Vec2{1500, 0}, .series = &Compact::decorationSprites_},
        {.name = "DecorationTarget0", .asset = "Step9_Part5_0.png", .pos = kParked, .hidden = true,
         .scale = {0.5f, 0.5f}, .series = &Compact::targets_},
        {.name = "DecorationTarget1", .asset = "Step9_Part5_1.png", .pos = D(308, 603), .hidden = true,
         .scale = {0.5f, 0.5f}, .series = &Compact::targets_},
        {.name = "DecorationTarget2", .asset = "Step9_Part5_2.png", .pos = D(309, 799), .hidden = true,
         .scale = {0.5f, 0.5f}, .series = &Compact::targets_},
        {.name = "DecorationTarget3", .asset = "Step9_Part5_3.png", .pos = D(309, 988), .hidden = true,
         .scale = {0.5f, 0.5f}, .series = &Compact::targets_},
    };
    // clang-format on
    v.BuildLayout<Compact>(this, kLayout);
    tapPart1_.Attach(part1_, Choice::State::Waiting);
    pressPart3_.Attach(part3_, Choice::State::Waiting);
    decorations_.Attach({decorationSprites_.begin() + 1, decorationSprites_.end()}, Choice::State::Live);
    knife_.Attach(knifeSprite_, KnifeSpot());
    polisher_.Attach(polisherSprite_, PolisherSpot());
    part1Line_->run(cutLineIdle());
    for (Sprite* line : part4Lines_) line->run(cutLineIdle());
}

void View::Compact::Enter() {
    part1_->run(Seq(Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(307, 508))), Sound("Panel Entry.mp3"),
                    Call([this] { knife_.Enter(Elastic(knife_.ToHome(1.0f))); })));
}

void View::Compact::TapPartOne() {
    tapPart1_.Finish();
    TapSound();
    v.tapHint_->setVisible(false);
    part1_->run(Seq(Spawn(ScaleTo(0.5f, 1.1f), RotateTo(0.5f, 90)), Call([this] {
                        part1_->setVisible(false);
                        part2_->setVisible(true);
                        part2_->run(JumpBy(0.5f, {0, 0}, 20, 1));
                        polisher_.Enter(Elastic(polisher_.ToHome(1.0f)));
                    })));
}

void View::Compact::PressPartThree() {
    TapSound();
    v.tapHint_->setVisible(false);
    ++MoveCount;
    part3_->setTexture(Numbered("Step9_Part3_%d.png", MoveCount));
    v.StepDone(part3_);
    if (MoveCount != 3) {
        v.tapHint_->run(Seq(Delay(1.0f), Show()));
        return;
    }
    pressPart3_.Spend();
    part3_->run(Seq(RotateBy(0.5f, 90), Sound("Panel Exit.mp3"), BackInShift({1000, 0}), Call([this] {
                        MoveCount = 1;
                        part4_->run(Elastic(MoveTo(1.0f, D(307, 508))));
                        knife_.Enter(Elastic(knife_.ToHome(1.0f)));
                    })));
}

void View::Compact::CutCompact(Vec2 p) {
    knife_.Follow(p + Vec2{-50, 50});
    v.probe_.MoveTo(p + Vec2{-150, 150});
    if (tapPart1_.IsDone()) {
        if (MoveCount >= 1 && MoveCount <= 2 && v.probe_.Meets(part4Lines_[MoveCount - 1])) CutPartFour(MoveCount);
        return;
    }
    if (!v.probe_.Meets(part1Line_)) return;
    part1Line_->setVisible(false);
    knife_.Follow(D(441, 513));
    knife_.Spend();
    audio().playEffect("Knief.mp3");
    knife_.node()->run(Seq(Delay(0.5f), MoveTo(0.5f, D(443, 286)), Call([this] {
                               part1_->setTexture("Step9_Part1_2.png");
                               v.StepDone(part1_);
                           }),
                           Delay(0.5f), BackIn(knife_.ToPark(0.5f)), Call([this] {
                               v.tapHint_->setPosition(D(306, 500));
                               v.tapHint_->setVisible(true);
                               tapPart1_.Open();
                           })));
}

void View::Compact::CutPartFour(int line) {
    part4Lines_[line - 1]->setVisible(false);
    knife_.Follow(line == 1 ? D(280, 496) : D(500, 504));
    Vec2 end = line == 1 ? D(280, 287) : D(540, 284);
    knife_.Spend();
    audio().playEffect("Knief.mp3");
    auto finishPart = [this] {
        if (MoveCount != 3) {
            knife_.Ready();
            return;
        }
        MoveCount = 0;
        audio().playEffect("Panel Exit.mp3");
        knife_.node()->run(BackInShift({1000, 0}));
        part4_->setTexture("Step9_Part4_4.png");
        v.StepDone(part4_);
        part4_->run(Seq(BackOut(ScaleTo(0.3f, 1.1f)), ScaleTo(0.3f, 1), Delay(0.5f), BackInShift({-1000, 0}),
                        Sound("Panel Entry.mp3"), Call([this] {
                            for (int d = 0; d <= 3; ++d)
                                decorationSprites_[d]->run(
                                    Elastic(MoveTo(1.0f, D(kDecorationSpots[d].x, kDecorationSpots[d].y))));
                        })));
    };
    knife_.node()->run(Seq(Delay(0.5f), MoveTo(0.5f, end), Call([this] {
                               ++MoveCount;
                               part4_->setTexture(Numbered("Step9_Part4_%d.png", MoveCount));
                               v.StepDone(part4_);
                           }),
                           Delay(0.5f), BackIn(knife_.ToHome(0.5f)), Call(finishPart)));
}

void View::Compact::PolishPart(Vec2 p) {
    polisher_.Follow(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{-85, -50});
    v.ToolStar()->setPosition(p + Vec2{-50, 0});
    if (!v.probe_.Meets(shine_)) return;
    if (!Rub(shine_, 3, 250)) return;
    v.ParkToolStar();
    StopEffects();
    v.StepDone(shine_);
    polisher_.Spend();
    v.background_->run(Seq(Delay(0.5f), Call([this] {
                               audio().playEffect("Panel Entry.mp3");
                               part2_->run(MoveTo(0.5f, {-1000, part2_->position().y}));
                               shine_->run(MoveTo(0.5f, {-1000, shine_->position().y}));
                               part3_->run(Seq(MoveTo(0.5f, D(307, 508)), Call([this] {
                                                   v.tapHint_->setPosition(part3_->position());
                                                   v.tapHint_->setVisible(true);
                                                   pressPart3_.Open();
                                               })));
                               polisher_.node()->run(BackInShift({1500, 0}));
                           })));
}

void View::Compact::PlaceDecoration(Vec2 p) {
    Sprite* decoration = decorations_.node(PickedItem);
    decoration->setPosition(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{0, 50});
    Sprite* target = targets_[PickedItem];
    if (!v.probe_.Meets(target)) return;
    DraggingItem = false;
    v.StepDone(target);
    decoration->setTag(0);
    decorations_.at(PickedItem).Spend();
    decoration->setOpacity(0);
    decoration->setPosition(kParked);
    target->setVisible(true);
    target->run(BackOut(ScaleTo(0.5f, 1)));
    for (int d = 1; d <= 3; ++d)
        if (!targets_[d]->isVisible()) return;
    v.AdvanceStepAfter(1.0f);
}

// ---- touches ----

void View::Compact::Began(Vec2 p) {
    if (knife_.Takes(p)) {
        knife_.Pick(0.3f);
        (tapPart1_.IsDone() ? part4Lines_[MoveCount - 1] : part1Line_)->setVisible(true);
    } else if (tapPart1_.Takes(p)) {
        TapPartOne();
    } else if (polisher_.Takes(p)) {
        polisher_.Pick(0.3f);
        Loop("GlitterSound.mp3");
    } else if (pressPart3_.Takes(p) && v.tapHint_->isVisible()) {
        PressPartThree();
    }
    if (int d = decorations_.TakenAt(p)) {
        TapSound();
        DraggingItem = true;
        PickedItem = d;
    }
}

void View::Compact::Moved(Vec2 p) {
    if (knife_.IsHeld())
        CutCompact(p);
    else if (polisher_.IsHeld())
        PolishPart(p);
    if (DraggingItem) PlaceDecoration(p);
}

void View::Compact::Ended(Touch* touch, Vec2 p) {
    if (knife_.IsHeld()) {
        part1Line_->setVisible(false);
        v.ParkToolStar();
        knife_.DropHome(PopUp(), Tool::Loop::Stop);
    } else if (polisher_.IsHeld()) {
        v.ParkToolStar();
        polisher_.DropHome(PopUp(), Tool::Loop::Stop);
    }
    if (DraggingItem) {
        DraggingItem = false;
        Vec2 spot = kDecorationSpots[PickedItem];
        decorations_.node(PickedItem)->setPosition(D(spot.x, spot.y));
    }
}
