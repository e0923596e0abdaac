// Level 4, the false-eyelash set: layout, the player's tasks and their animation chains.
#include "levels/EyeLashToolMakerView.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "hud/SettingPanel.h"

using namespace gw;
using View = EyeLashToolMakerView;

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

void View::AddLevelNodes() {
    // Parked tools wait 1000 to the right of (or 1000 below) where they work.
    static constexpr Idle kToolPulse = Pulse(0.85f);
    static constexpr Idle kIndication = Blink(1.0f, 0.5f);
    // clang-format off
    static constexpr LayoutNode<View> kLayout[] = {
        {.name = "LashCard", .asset = "ELMake_Step1_UseItm_1.png", .pos = {320, -1043}, .slot = &View::lashCard_},
        {.name = "LashPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, -900}, .z = 5, .slot = &View::lashPanel_},
        {.name = "Piece2", .asset = "ELMake_Step2_UseItem_1.png", .pos = {1325, 475}, .slot = &View::piece2_},
        {.name = "CutPart2", .asset = "ELMake_Step2_CutPart.png", .pos = {102, 474}, .hidden = true,
         .slot = &View::cutPart2_},
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {445, 477}, .z = 10, .hidden = true,
         .idle = kIndication, .slot = &View::roundHint_},
        {.name = "CutLine2", .asset = "ELMake_Step2_CutIndi.png", .pos = {140, 477}, .hidden = true,
         .idle = kIndication, .slot = &View::cutLine2_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = {1460, 447}, .z = 4, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::knife_},
        {.name = "Piece3", .asset = "ELMake_Step3_UseItem_1.png", .pos = {1333, 474}, .slot = &View::piece3_},
        {.name = "CutPart3", .asset = "ELMake_Step3_CutPart.png", .pos = {233, 474}, .hidden = true,
         .slot = &View::cutPart3_},
        {.name = "CutLine3", .asset = "ELMake_Step3_Indication.png", .pos = {320, 475}, .hidden = true,
         .idle = kIndication, .slot = &View::cutLine3_},
        {.name = "Piece4", .asset = "ELMake_Step4_CutPart_1.png", .pos = {1327, 474}, .slot = &View::piece4_},
        {.name = "CutPart4", .asset = "ELMake_Step4_Sing_CutPart.png", .pos = {233, 474}, .hidden = true,
         .slot = &View::cutPart4_},
        {.name = "Scissors", .asset = "Knief_1.png", .pos = {1529, 426}, .z = 4, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::scissors_},
        {.name = "PressHolder", .asset = "ELMake_Step5_Tool_1.png", .pos = {1314, 490}, .slot = &View::holder5_},
        {.name = "PressTool", .asset = "ELMake_Step5_Tool_2.png", .pos = {1472, 493}, .opacity = kSpent,
         .idle = Pulse(1.1f), .slot = &View::pressTool_},
        // The decorated lash lies in the case.
        {.name = "TopDecoration", .asset = "ELMake_Step4_UseTop_1.png", .pos = {314, 490}, .hidden = true,
         .slot = &View::topDecoration_},
        {.name = "SideTool", .asset = "ELMake_Step5_SideTool.png", .pos = {1448, 569}, .slot = &View::sideTool_},
        {.name = "TopPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, -900}, .z = 5, .slot = &View::topPanel_},
        {.name = "TopOption%d", .asset = "ELMake_Step4_PanelTool_%d.png", .pos = {80, 100}, .z = 5, .opacity = kSpent,
         .scale = {0, 0}, .count = 6, .step = {95, 0}, .series = &View::topOptions_},
    };
    // clang-format on
    BuildLayout<View>(this, kLayout);

    lashStrip_ = MakeItemPanel(lashPanel_, {.name = "LashStrip",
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

// ---- phase 1: choose a lash ----

void View::ViewStart() {
    if (StepCount != 1) return;
    // Once the panel is up, the strip peeks from its right end to its left end while input stays locked.
    lashPanel_->run(
        Seq(Sound("Panel Entry.mp3"), BackOut(MoveTo(0.5f, {319, 100})), Call([this] { PeekStrip(lashStrip_.view); })));
}

void View::ChooseLash(int i) {
    TapSound();
    LockInput(1.0f);
    lashStrip_.items[i - 1]->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1.0f)));
    ShowNext();
    lashCard_->stopAllActions();
    lashCard_->setTexture(Numbered("ELMake_Step1_UseItm_%d.png", i));
    lashCard_->setPosition(320, -1043);
    lashCard_->run(
        Seq(Sound("Panel Entry.mp3"), ElasticInOut(MoveTo(1.0f, {320, 457})), Call([this] { StepDone(lashCard_); })));
}

void View::NextPressed() {
    if (StepCount == 1) {
        StepCount = 2;
        BringFirstPiece();
    } else if (StepCount == 2) {
        StepCount = 3;
        FinishLevel();
    }
}

// A tool turns live only once its entry has ended, so it cannot be picked while it is still sliding in.
void View::BringFirstPiece() {
    PanelOut(lashPanel_);
    piece2_->run(
        Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(MoveBy(1.0f, {-1000, 0})), Call([this] {
                knife_->run(Seq(Sound("Panel Entry.mp3"), ElasticInOut(MoveBy(1.0f, {-1000, 0})), FadeTo(0, 255)));
            })));
}

// ---- phase 2: making ----

// The knife stays live while held: released off the line it is at once ready to be picked again;
// only a finished cut makes it spent.
void View::PickKnife() {
    Pick(knife_, 0.3f);
    (KnifeStep == 1 ? cutLine2_ : cutLine3_)->setVisible(true);
}

void View::CutStrip(const StripCut& cut, ActionPtr afterwards) {
    AcceptJob(knife_);
    cut.line->setVisible(false);
    knife_->setPosition(cut.from);
    knife_->run(Seq(Delay(0.3f), Sound("Knief.mp3"), MoveTo(0.5f, cut.to), Call([this, cut] {
                        cut.piece->run(Squash(0.98f, 1.05f));
                        cut.piece->setTexture(cut.cutTexture);
                        StepDone(cut.piece);
                        cut.part->setVisible(true);
                        cut.part->run(MoveBy(1.0f, {-1000, 0}));
                    }),
                    Delay(0.3f), BackIn(MoveTo(0.5f, {1460, 447})), std::move(afterwards)));
}

void View::CutFirstStrip() {
    CutStrip({.line = cutLine2_,
              .from = {263, 416},
              .to = {274, 294},
              .piece = piece2_,
              .cutTexture = "ELMake_Step2_UseItem_2.png",
              .part = cutPart2_},
             Call([this] {
                 knife_->run(IdleAction(Pulse(0.85f)));
                 roundHint_->setPosition(445, 477);
                 roundHint_->setVisible(true);
             }));
}

void View::TapRing() {
    TapSound();
    roundHint_->setVisible(false);
    StepDone(piece2_);
    piece2_->setTexture("ELMake_Step2_UseItem_3.png");
    piece2_->run(Seq(Squash(0.98f, 1.05f), BackIn(MoveBy(0.5f, {-1000, 0})), Sound("Panel Entry.mp3"), Call([this] {
                         piece3_->run(ElasticInOut(MoveBy(1.0f, {-1000, 0})));
                         KnifeStep = 2;
                         knife_->run(Seq(ElasticInOut(MoveBy(1.0f, {-1000, 0})), FadeTo(0, 255)));
                     })));
}

void View::CutSecondStrip() {
    CutStrip({.line = cutLine3_,
              .from = {446, 365},
              .to = {450, 306},
              .piece = piece3_,
              .cutTexture = "ELMake_Step3_UseItem_2.png",
              .part = cutPart3_},
             Seq(Sound("Panel Entry.mp3"), Call([this] {
                     // Piece 3 leaves as piece 4 arrives at (327, 474); then the scissors come.
                     piece3_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                     piece4_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                     scissors_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {-1000, 0})), FadeTo(0, 255)));
                 })));
}

void View::PickScissors() {
    Pick(scissors_, 0.2f);
    roundHint_->setPosition(334, 472);
    roundHint_->setVisible(true);
    scissors_->run(RepeatForever(Animate({"Knief_1.png", "Knief_2.png"}, 0.2f)));
    audio().playEffect("GrassCut.mp3", true);
}

void View::CutWithScissors() {
    AcceptJob(scissors_);
    roundHint_->setVisible(false);
    scissors_->setPosition(385, 388);
    scissors_->run(Seq(Delay(0.3f), JumpBy(1.0f, {0, 0}, 20, 3), Call([this] {
                           piece4_->run(Squash(0.98f, 1.05f));
                           piece4_->setTexture("ELMake_Step4_CutPart_2.png");
                           StepDone(piece4_);
                           cutPart4_->setVisible(true);
                           cutPart4_->run(MoveBy(1.0f, {-1000, 0}));
                       }),
                       Delay(0.3f), BackIn(MoveTo(0.5f, {1529, 426})),
                       // Ends the cutting loop.
                       Call([] { audio().stopAllEffects(); }), Sound("Panel Entry.mp3"), Call([this] {
                           piece4_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                           holder5_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                           pressTool_->run(Seq(BackIn(MoveBy(0.5f, {-1000, 0})), FadeTo(0, 255)));
                       })));
}

void View::PickPressTool() {
    Pick(pressTool_, 0.3f);
    roundHint_->setPosition(314, 598);
    roundHint_->setVisible(true);
}

void View::PressTool() {
    AcceptJob(pressTool_);
    roundHint_->setVisible(false);
    pressTool_->setPosition(315, 698);
    pressTool_->run(Squash(0.98f, 1.05f));
    StepDone(pressTool_);
    RaiseOptionPanel(topPanel_, topOptions_);
}

void View::ChooseTop(int k) {
    PressOption(topOptions_[k - 1]);
    topDecoration_->setVisible(true);
    topDecoration_->setTexture(Numbered("ELMake_Step4_UseTop_%d.png", k));
    StepDone(topDecoration_);
    if (sideTool_->position().x != 448) sideTool_->run(ElasticInOut(MoveTo(0.8f, {448, 569})));
}

void View::DropKnife() { SendHome(knife_, {460, 447}, Pulse(0.85f)); }

void View::DropScissors() {
    audio().stopAllEffects();
    scissors_->stopAllActions();
    scissors_->setTexture("Knief_1.png");
    roundHint_->setVisible(false);
    SendHome(scissors_, {529, 426}, Pulse(0.85f));
}

void View::DropPressTool() {
    audio().stopAllEffects();
    roundHint_->setVisible(false);
    SendHome(pressTool_, {472, 493}, Pulse(0.85f));
}

// ---- phase 3: finished ----

void View::FinishLevel() {
    DismissOptions(topOptions_);
    topPanel_->run(Seq(Delay(0.5f), Call([this] {
                           LevelComplete();
                           audio().playEffect("Panel Exit.mp3");
                       }),
                       BackIn(MoveBy(0.5f, {0, -1000}))));
}

// ---- touches ----

void View::TouchBegan(Vec2 p) {
    if (StepCount != 2) return;
    if (IsLive(knife_) && Contains(knife_, p)) {
        PickKnife();
        return;
    }
    // The ring is a tap target only after the first cut; later it only marks where a held tool goes.
    if (roundHint_->isVisible() && KnifeStep == 1 && Contains(roundHint_, p)) {
        TapRing();
        return;
    }
    if (IsLive(scissors_) && Contains(scissors_, p)) {
        PickScissors();
        return;
    }
    if (IsLive(pressTool_) && Contains(pressTool_, p)) {
        PickPressTool();
        return;
    }
    if (int k = LiveItemAt(topOptions_, p)) ChooseTop(k);
}

void View::TouchMoved(Vec2 p) {
    if (Held(knife_)) {
        knife_->setPosition(FollowFinger(p));
        if (KnifeStep == 1 && Meets(knife_, cutLine2_))
            CutFirstStrip();
        else if (KnifeStep == 2 && Meets(knife_, cutLine3_))
            CutSecondStrip();
    } else if (Held(scissors_)) {
        scissors_->setPosition(FollowFinger(p));
        if (Meets(scissors_, roundHint_)) CutWithScissors();
    } else if (Held(pressTool_)) {
        pressTool_->setPosition(FollowFinger(p));
        if (Meets(pressTool_, roundHint_)) PressTool();
    }
}

void View::TouchEnded(Touch* touch, Vec2 p) {
    if (Held(knife_)) {
        DropKnife();
    } else if (Held(scissors_)) {
        DropScissors();
    } else if (Held(pressTool_)) {
        DropPressTool();
    } else if (StepCount == 1) {
        if (auto at = TapOnStrip(touch, lashStrip_.view))
            if (int i = LiveItemAt(lashStrip_.items, *at)) ChooseLash(i);
    }
}
