// Level 5, the eyebrow kit: layout, the player's tasks and their animation chains.
#include "levels/EyeBrowToolMakerView.h"

#include <utility>

#include "app/Sound.h"
#include "engine/audio.h"

using namespace gw;
using View = EyeBrowToolMakerView;

namespace {

// Homes of the tools and pieces on the table (design units). Under the first blank the knife rests low
// enough that, lifted anywhere and carried 50 above the finger, it meets neither guide until moved there.
constexpr Vec2 kKnifeHomeStep1{388, 265};
constexpr Vec2 kKnifeHomeStep2{496, 611};
constexpr Vec2 kPiece2Home{439, 432};
constexpr Vec2 kPiece3Home{222, 474};
constexpr Vec2 kShineToolHome{504, 602};
// The kit is built high, clear of the pieces and tools below it; once built it comes down this far, to the
// middle of the table, for the two choices.
constexpr Vec2 kKitDown{0, -280};

// The two knife strokes on the first blank: where the knife is set down and the two legs it draws.
struct KnifeStroke {
    Vec2 start, leg1, leg2;
};
constexpr KnifeStroke kFirstBlankStrokes[] = {
    {{298, 370}, {278, 338}, {287, 304}},
    {{650, 377}, {650, 352}, {650, 314}},
};

// Cut-off pieces slide out to this x while they fade (content-layer units).
constexpr float kCutPartExitX = -500;
// Each rubbing move adds this much opacity to the shine; 250 counts as fully shining (125 moves).
constexpr int kShineStep = 2;
constexpr int kShineDone = 250;

// Drop-backs regrow with this pulse.
constexpr Idle kDropPulse = Pulse(0.9f);

// Slides a cut-off piece out to the left, fading as it goes.
void DropCutPart(Sprite* part) {
    part->setVisible(true);
    part->run(Spawn(MoveTo(1.0f, {kCutPartExitX, part->position().y}), FadeTo(1.0f, 0)));
}
}  // namespace

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

void View::AddLevelNodes() {
    // Parked tools wait 1000 to the right of (or 1000 below) where they work.
    static constexpr Idle kToolPulse = Pulse(0.85f);
    static constexpr Idle kGuideBlink = Blink(1.0f, 1.0f);
    static constexpr Idle kOutlineBlink = Blink(1.0f, 1.0f, 100, 150);
    static constexpr Idle kPiecePulse = Pulse(1.1f);
    // clang-format off
    static constexpr LayoutNode<View> kLayout[] = {
        {.name = "Step1Item", .asset = "EBrow_Step1_Items_1.png", .pos = {1320, 468}, .opacity = kSpent,
         .slot = &View::step1Item_},
        // The round part grows behind the piece's cut inner end and rounds it off into the brow's head.
        {.name = "Step1ItemRound", .asset = "EBrow_Step1_Items_Round.png", .pos = {146, 100}, .z = -1,
         .scale = {1, 0}, .slot = &View::step1ItemRound_, .parent = &View::step1Item_},
        {.name = "Step1CutGuide%d", .asset = "EBrow_Step1_Cut_Indi_%d.png", .pos = {158, 467}, .hidden = true,
         .idle = kGuideBlink, .count = 2, .step = {356, 3}, .series = &View::step1CutGuides_},
        {.name = "Step1CutPart%d", .asset = "EBrow_Step1_CutPart_%d.png", .pos = {320, 468}, .hidden = true,
         .count = 2, .series = &View::step1CutParts_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = {1388, 265}, .z = 4, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::knife_},
        {.name = "Step2Item", .asset = "EBrow_Step2_Item_1.png", .pos = {1320, 500}, .slot = &View::step2Item_},
        {.name = "Step2CutGuide", .asset = "EBrow_Step2_Cut_Indication.png", .pos = {241, 500}, .hidden = true,
         .idle = kGuideBlink, .slot = &View::step2CutGuide_},
        {.name = "Step2CutPart", .asset = "EBrow_Step2_CutPart.png", .pos = {320, 500}, .hidden = true,
         .slot = &View::step2CutPart_},
        {.name = "Step3Base", .asset = "EBrow_Step3_Item_1.png", .pos = {1319, 840}, .slot = &View::step3Base_},
        {.name = "Step3Slot2", .asset = "EBrow_Step3_Item_2.png", .pos = {314, 898}, .hidden = true,
         .idle = kOutlineBlink, .slot = &View::step3Slot2_},
        {.name = "Step3Slot3", .asset = "EBrow_Step3_Item_3.png", .pos = {320, 810}, .hidden = true,
         .idle = kOutlineBlink, .slot = &View::step3Slot3_},
        {.name = "Step3Piece2", .asset = "EBrow_Step3_Item_2.png", .pos = kPiece2Home, .hidden = true,
         .idle = kPiecePulse, .slot = &View::step3Piece2_},
        {.name = "Step3Piece3", .asset = "EBrow_Step3_Item_3.png", .pos = kPiece3Home, .hidden = true,
         .idle = kPiecePulse, .slot = &View::step3Piece3_},
        {.name = "Shine", .asset = "EBrow_Step4_Shining.png", .pos = {321, 843}, .z = 10, .opacity = 0,
         .slot = &View::shine_},
        {.name = "ShineTool", .asset = "EBrow_Step4_Shining_Tool.png", .pos = {1504, 602}, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::shineTool_},
        {.name = "ToolPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {320, -909}, .slot = &View::toolPanel_},
        // The options belong to the content layer, not the panel: they pop by scale while the panel slides.
        {.name = "BottomTool%d", .asset = "EBrow_Step5_Bottom_Tool_%d.png", .pos = {80, 90}, .z = 5, .opacity = kSpent,
         .scale = {0, 0}, .count = 6, .step = {95, 0}, .series = &View::bottomTools_},
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {398, 467}, .z = 10, .hidden = true,
         .idle = Pulse(0.9f), .slot = &View::roundHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {418, 450}, .z = 10, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},
    };
    // clang-format on
    BuildLayout<View>(this, kLayout);
}

// ---- step dispatch ----

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    switch (step) {
        case 1:
            step1Item_->run(ElasticInOut(MoveBy(1.0f, {-1000, 0})));
            knife_->run(
                Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(MoveBy(1.0f, {-1000, 0})), FadeTo(0, 255)));
            break;
        case 2:
            cutStage += 1;
            step2Item_->run(ElasticInOut(MoveBy(1.0f, {-1000, 0})));
            knife_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(MoveTo(1.0f, kKnifeHomeStep2)),
                            FadeTo(0, 255)));
            break;
        case 3:
            step3Base_->run(
                Seq(ElasticInOut(MoveBy(1.0f, {-1000, 0})), Call([this] { step3Piece3_->setVisible(true); })));
            break;
        case 4:
            subCount = 1;
            for (Sprite* part : {step3Base_, step3Slot2_, step3Slot3_, shine_})
                part->run(BackOut(MoveBy(0.6f, kKitDown)));
            BringPanel();
            break;
        case 5:
            subCount = 2;
            for (int i = 1; i <= 6; ++i) bottomTools_[i - 1]->setTexture(Numbered("EBrow_Step6_Bottom_Tool_%d.png", i));
            BringPanel();
            break;
        default:
            break;
    }
}

void View::AdvanceStep() {
    step += 1;
    scheduleOnce([this] { WhichStepEnter(); }, 0.5f);
}

// ---- steps 1 and 2: cutting ----

Sprite* View::CurrentGuide() const {
    if (cutStage == 2) return step2CutGuide_;
    return subCount >= 1 && subCount <= 2 ? step1CutGuides_[subCount - 1] : nullptr;
}

void View::PickKnife() {
    Pick(knife_, 0.2f);
    if (Sprite* guide = CurrentGuide()) guide->setVisible(true);
}

void View::CutFirstBlank() {
    const KnifeStroke& stroke = kFirstBlankStrokes[subCount - 1];
    Sprite* cutPart = step1CutParts_[subCount - 1];
    CurrentGuide()->setVisible(false);
    knife_->setPosition(stroke.start);
    AcceptJob(knife_);
    knife_->run(Seq(Delay(0.5f), Sound("Knief.mp3"), MoveTo(0.3f, stroke.leg1), MoveTo(0.3f, stroke.leg2),
                    Call([this, cutPart] {
                        DropCutPart(cutPart);
                        subCount += 1;
                        step1Item_->setTexture(Numbered("EBrow_Step1_Items_%d.png", subCount));
                        StepDone(step1Item_);
                    }),
                    Delay(0.5f), BackIn(MoveTo(0.5f, kKnifeHomeStep1)), Call([this] {
                        if (subCount == 3)
                            FinishFirstBlankCuts();
                        else
                            knife_->setOpacity(255);
                    })));
}

void View::FinishFirstBlankCuts() {
    Spend(knife_);
    subCount = 0;
    knife_->run(Seq(Sound("Panel Exit.mp3"), BackIn(MoveBy(0.5f, {1000, 0}))));
    step1Item_->setTexture("EBrow_Step1_Items_3.png");
    StepDone(step1Item_);
    step1Item_->setOpacity(255);
    roundHint_->setVisible(true);
    tapHint_->setVisible(true);
}

void View::CutSecondBlank() {
    step2CutGuide_->setVisible(false);
    knife_->setPosition(310, 412);
    AcceptJob(knife_);
    knife_->run(Seq(Delay(0.5f), Sound("Knief.mp3"), MoveTo(0.5f, {428, 337}), Call([this] {
                        DropCutPart(step2CutPart_);
                        step2Item_->setTexture("EBrow_Step2_Item_2.png");
                        StepDone(step2Item_);
                    }),
                    Delay(0.5f), BackIn(MoveTo(0.5f, {1310, 412})), Call([this] {
                        step2Item_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                        AdvanceStep();
                    })));
}

void View::DropKnife() {
    audio().stopAllEffects();
    ParkToolStar();
    if (Sprite* guide = CurrentGuide()) guide->setVisible(false);
    SendHome(knife_, cutStage == 1 ? kKnifeHomeStep1 : kKnifeHomeStep2, kDropPulse);
}

void View::TapFinishedPiece() {
    TapSound();
    roundHint_->setVisible(false);
    tapHint_->setVisible(false);
    Spend(step1Item_);
    step1Item_->run(Squash(0.98f, 1.05f));
    step1ItemRound_->run(ScaleTo(0.5f, 1, 1));
    StepDone(roundHint_);
    step1Item_->run(
        Seq(Delay(1.0f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {-1000, 0})), Call([this] { AdvanceStep(); })));
}

// ---- step 3: assembling and polishing ----

void View::PickPiece(Sprite* piece, Sprite* slot) {
    Pick(piece, 0.2f);
    slot->setVisible(true);
}

void View::PlacePiece(Sprite* piece, Sprite* slot) {
    piece->setTag(0);
    piece->setVisible(false);
    // The outline becomes the placed piece itself.
    slot->stopAllActions();
    slot->setOpacity(255);
    StepDone(slot);
    if (piece == step3Piece3_) {
        step3Piece2_->setVisible(true);
        return;
    }
    shineTool_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), BackOut(MoveBy(0.5f, {-1000, 0})), FadeTo(0, 255)));
}

void View::DropPiece(Sprite* piece, Sprite* slot, Vec2 home) {
    slot->setVisible(false);
    SendHome(piece, home, kDropPulse);
}

void View::PickShineTool() {
    Pick(shineTool_, 0.3f);
    roundHint_->setPosition(317, 866);
    roundHint_->setVisible(true);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::RubShine(Vec2 p) {
    Vec2 floored = FingerFloor(p);
    shineTool_->setPosition(FollowFinger(p));
    MoveProbe(floored + Vec2{-50, 20});
    ToolStar()->setPosition(floored + Vec2{-100, 0});
    if (!ProbeMeets(shine_->boundingBox())) return;
    roundHint_->setVisible(false);
    RubSound("Mask Spread.mp3");
    if (Rub(shine_, kShineStep, kShineDone)) FinishShine();
}

void View::FinishShine() {
    ParkToolStar();
    audio().stopAllEffects();
    StepDone(shine_);
    shine_->setOpacity(255);
    AcceptJob(shineTool_);
    shineTool_->run(
        Seq(Delay(1.0f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {1000, 0})), Call([this] { AdvanceStep(); })));
}

void View::DropShineTool() {
    ParkToolStar();
    audio().stopAllEffects();
    roundHint_->setVisible(false);
    SendHome(shineTool_, kShineToolHome, kDropPulse);
}

// ---- steps 4 and 5: the option panel ----

void View::BringPanel() { RaiseOptionPanel(toolPanel_, bottomTools_); }

void View::ChooseOption(int i) {
    PressOption(bottomTools_[i - 1]);
    if (subCount == 1) {
        step3Base_->setTexture(Numbered("EBrow_Step5_Use_Tool_%d.png", i));
        StepDone(step3Base_);
    } else {
        step3Slot3_->setTexture(Numbered("EBrow_Step6_Use_Tool_%d.png", i));
        StepDone(step3Slot3_);
    }
}

void View::NextPressed() {
    if (subCount == 1 || subCount == 2) ClosePanel();
}

void View::ClosePanel() {
    DismissOptions(bottomTools_);
    if (subCount == 1) {
        audio().playEffect("Panel Exit.mp3");
        toolPanel_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {0, -1000})), Call([this] { AdvanceStep(); })));
        return;
    }
    toolPanel_->run(Seq(Delay(0.5f), Call([this] {
                            LevelComplete();
                            audio().playEffect("Panel Exit.mp3");
                        }),
                        BackIn(MoveBy(0.5f, {0, -1000}))));
}

// ---- the tool star ----

// ---- touches ----

void View::TouchBegan(Vec2 p) {
    // Each test stands on its own; only one of these nodes can be live or shown at a time.
    if (IsLive(knife_) && Contains(knife_, p)) PickKnife();
    if (IsLive(step1Item_) && Contains(step1Item_, p)) TapFinishedPiece();
    // The pieces only need to be shown: piece 2 stays hidden until piece 3 is placed.
    if (step3Piece2_->isVisible() && Contains(step3Piece2_, p)) PickPiece(step3Piece2_, step3Slot2_);
    if (step3Piece3_->isVisible() && Contains(step3Piece3_, p)) PickPiece(step3Piece3_, step3Slot3_);
    if (IsLive(shineTool_) && Contains(shineTool_, p)) PickShineTool();
    if (int i = LiveItemAt(bottomTools_, p)) ChooseOption(i);
}

void View::TouchMoved(Vec2 p) {
    if (Held(knife_)) {
        knife_->setPosition(FollowFinger(p));
        if (Sprite* guide = CurrentGuide(); guide && Meets(knife_, guide)) {
            if (cutStage == 1)
                CutFirstBlank();
            else
                CutSecondBlank();
        }
    }
    for (auto [piece, slot] : {std::pair{step3Piece2_, step3Slot2_}, std::pair{step3Piece3_, step3Slot3_}}) {
        if (!Held(piece)) continue;
        piece->setPosition(FollowFinger(p));
        MoveProbe(FollowFinger(p));
        if (ProbeMeets(slot->boundingBox())) PlacePiece(piece, slot);
    }
    if (Held(shineTool_)) RubShine(p);
}

void View::TouchEnded(Touch*, Vec2) {
    if (Held(knife_)) DropKnife();
    if (Held(step3Piece2_)) DropPiece(step3Piece2_, step3Slot2_, kPiece2Home);
    if (Held(step3Piece3_)) DropPiece(step3Piece3_, step3Slot3_, kPiece3Home);
    if (Held(shineTool_)) DropShineTool();
}
