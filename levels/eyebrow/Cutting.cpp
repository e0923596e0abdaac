// The eyebrow level's knife cuts on its two blanks.
#include "levels/eyebrow/Cutting.h"

#include "app/Sound.h"
#include "levels/eyebrow/EyebrowShared.h"

using namespace gw;
using namespace eyebrow;
using View = EyeBrowToolMakerView;

namespace {
// Under the first blank the knife rests low enough that, lifted anywhere and carried 50 above the finger,
// it meets neither guide until moved there.
constexpr ToolSpot kKnife{.home = {388, 265}, .entry = {kPark, 0}};
// For the second blank it comes from wherever it waits to a home lower down.
constexpr ToolSpot kSecondBlankKnife{.home = {496, 611}, .entry = {kPark, 0}};
// The first blank is tapped where it is cut.
constexpr ToolSpot kFirstBlank{.home = {320, 468}, .entry = {kPark, 0}};

// The two knife strokes on the first blank: where the knife is set down and the two legs it draws.
struct KnifeStroke {
    Vec2 start, leg1, leg2;
};
constexpr KnifeStroke kFirstBlankStrokes[] = {
    {.start = {298, 370}, .leg1 = {278, 338}, .leg2 = {287, 304}},
    {.start = {650, 377}, .leg1 = {650, 352}, .leg2 = {650, 314}},
};

// Cut-off pieces slide out to this x while they fade (content-layer units).
constexpr float kCutPartExitX = -500;

// Slides a cut-off piece out to the left, fading as it goes.
void DropCutPart(Sprite* part) {
    part->setVisible(true);
    part->run(Spawn(MoveTo(1.0f, {kCutPartExitX, part->position().y}), FadeTo(1.0f, 0)));
}
}  // namespace

// ---- the first blank ----

void View::FirstBlank::Build() {
    // clang-format off
    static constexpr LayoutNode<FirstBlank> kLayout[] = {
        {.name = "Step1Item", .asset = "EBrow_Step1_Items_1.png", .pos = kFirstBlank.Parked(),
         .slot = &FirstBlank::pieceSprite_},
        // The round part grows behind the piece's cut inner end and rounds it off into the brow's head.
        {.name = "Step1ItemRound", .asset = "EBrow_Step1_Items_Round.png", .pos = {146, 100}, .z = -1,
         .scale = {1, 0}, .slot = &FirstBlank::round_, .parent = &FirstBlank::pieceSprite_},
        {.name = "Step1CutGuide%d", .asset = "EBrow_Step1_Cut_Indi_%d.png", .pos = {158, 467}, .hidden = true,
         .idle = kGuideBlink, .count = 2, .step = {356, 3}, .series = &FirstBlank::guides_},
        {.name = "Step1CutPart%d", .asset = "EBrow_Step1_CutPart_%d.png", .pos = {320, 468}, .hidden = true,
         .count = 2, .series = &FirstBlank::parts_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = kKnife.Parked(), .z = 4,
         .idle = kToolPulse, .slot = &FirstBlank::knifeSprite_},
    };
    // clang-format on
    v.BuildLayout<FirstBlank>(this, kLayout);
    piece_.Attach(pieceSprite_, kFirstBlank);
    v.knife_.Attach(knifeSprite_, kKnife);
}

// The blank slides in parked: it is tapped only once it is cut.
void View::FirstBlank::Enter() {
    piece_.node()->run(ElasticInOut(piece_.InFromPark(1.0f)));
    v.knife_.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(v.knife_.InFromPark(1.0f))));
}

void View::FirstBlank::PickKnife() {
    v.knife_.Pick(0.2f);
    if (cut_ < guides_.size()) guides_[cut_]->setVisible(true);
}

// After the first cut the knife is live again at home; after the second the blank waits for its tap.
void View::FirstBlank::CutFirstBlank() {
    const KnifeStroke& stroke = kFirstBlankStrokes[cut_];
    Sprite* cutPart = parts_[cut_];
    guides_[cut_]->setVisible(false);
    Sprite* knife = v.knife_.node();
    knife->setPosition(stroke.start);
    v.knife_.Spend();
    knife->run(Seq(Delay(0.5f), Sound("Knief.mp3"), MoveTo(0.3f, stroke.leg1), MoveTo(0.3f, stroke.leg2),
                   Call([this, cutPart] {
                       DropCutPart(cutPart);
                       ++cut_;
                       piece_.node()->setTexture(Numbered("EBrow_Step1_Items_%d.png", int(cut_) + 1));
                       v.StepDone(piece_.node());
                   }),
                   Delay(0.5f), BackIn(v.knife_.ToHome(0.5f)), Call([this] {
                       if (cut_ == std::size(kFirstBlankStrokes))
                           FinishFirstBlankCuts();
                       else
                           v.knife_.Ready();
                   })));
}

void View::FirstBlank::FinishFirstBlankCuts() {
    v.knife_.node()->run(Seq(Sound("Panel Exit.mp3"), BackIn(MoveBy(0.5f, kKnife.entry))));
    piece_.node()->setTexture("EBrow_Step1_Items_3.png");
    v.StepDone(piece_.node());
    piece_.Ready();
    v.roundHint_->setVisible(true);
    v.tapHint_->setVisible(true);
}

void View::FirstBlank::DropKnife() {
    v.ParkToolStar();
    if (cut_ < guides_.size()) guides_[cut_]->setVisible(false);
    v.knife_.DropHome(kDropPulse, Tool::Loop::Stop);
}

void View::FirstBlank::TapFinishedPiece() {
    TapSound();
    v.roundHint_->setVisible(false);
    v.tapHint_->setVisible(false);
    piece_.Spend();
    Sprite* piece = piece_.node();
    piece->run(Squash(0.98f, 1.05f));
    round_->run(ScaleTo(0.5f, 1, 1));
    v.StepDone(v.roundHint_);
    piece->run(Seq(Delay(1.0f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {-kPark, 0})),
                   Call([this] { v.AdvanceStep(); })));
}

void View::FirstBlank::Began(Vec2 p) {
    if (v.knife_.Takes(p)) PickKnife();
    if (piece_.Takes(p)) TapFinishedPiece();
}

void View::FirstBlank::Moved(Vec2 p) {
    if (!v.knife_.IsHeld()) return;
    v.knife_.Follow(FollowFinger(p));
    if (cut_ < guides_.size() && Meets(v.knife_.node(), guides_[cut_])) CutFirstBlank();
}

void View::FirstBlank::Ended(Touch* touch, Vec2 p) {
    if (v.knife_.IsHeld()) DropKnife();
}

// ---- the second blank ----

void View::SecondBlank::Build() {
    // clang-format off
    static constexpr LayoutNode<SecondBlank> kLayout[] = {
        {.name = "Step2Item", .asset = "EBrow_Step2_Item_1.png", .pos = {320 + kPark, 500}, .slot = &SecondBlank::blank_},
        {.name = "Step2CutGuide", .asset = "EBrow_Step2_Cut_Indication.png", .pos = {241, 500}, .hidden = true,
         .idle = kGuideBlink, .slot = &SecondBlank::guide_},
        {.name = "Step2CutPart", .asset = "EBrow_Step2_CutPart.png", .pos = {320, 500}, .hidden = true,
         .slot = &SecondBlank::part_},
    };
    // clang-format on
    v.BuildLayout<SecondBlank>(this, kLayout);
}

void View::SecondBlank::Enter() {
    v.knife_.WorkFrom(kSecondBlankKnife);
    blank_->run(ElasticInOut(MoveBy(1.0f, {-kPark, 0})));
    v.knife_.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(v.knife_.ToHome(1.0f))));
}

void View::SecondBlank::PickKnife() {
    v.knife_.Pick(0.2f);
    guide_->setVisible(true);
}

// The knife leaves with the cut; the blank follows it off and the kit's base comes next.
void View::SecondBlank::CutSecondBlank() {
    guide_->setVisible(false);
    Sprite* knife = v.knife_.node();
    knife->setPosition(310, 412);
    v.knife_.Spend();
    knife->run(Seq(Delay(0.5f), Sound("Knief.mp3"), MoveTo(0.5f, {428, 337}), Call([this] {
                       DropCutPart(part_);
                       blank_->setTexture("EBrow_Step2_Item_2.png");
                       v.StepDone(blank_);
                   }),
                   Delay(0.5f), BackIn(MoveTo(0.5f, {1310, 412})), Call([this] {
                       blank_->run(BackIn(MoveBy(0.5f, {-kPark, 0})));
                       v.AdvanceStep();
                   })));
}

void View::SecondBlank::DropKnife() {
    v.ParkToolStar();
    guide_->setVisible(false);
    v.knife_.DropHome(kDropPulse, Tool::Loop::Stop);
}

void View::SecondBlank::Began(Vec2 p) {
    if (v.knife_.Takes(p)) PickKnife();
}

void View::SecondBlank::Moved(Vec2 p) {
    if (!v.knife_.IsHeld()) return;
    v.knife_.Follow(FollowFinger(p));
    if (Meets(v.knife_.node(), guide_)) CutSecondBlank();
}

void View::SecondBlank::Ended(Touch* touch, Vec2 p) {
    if (v.knife_.IsHeld()) DropKnife();
}
