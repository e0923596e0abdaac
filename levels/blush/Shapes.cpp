// Step 8: the dough salted and rolled, a cutter chosen, six pieces cut and coloured.
#include "levels/blush/Shapes.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The pin rolls from above the dough and waits above the screen; the cutter and the brush work from the
// bottom right and wait off to the right.
ToolSpot PinSpot() { return {.home = D(319, 356), .entry = {0, -1000}}; }
ToolSpot CutterSpot() { return {.home = D(546, 909), .entry = {1000, 0}}; }
ToolSpot BrushSpot() { return {.home = D(554, 905), .entry = {1000, 0}}; }
}  // namespace

void View::Shapes::Build() {
    // clang-format off
    const LayoutNode<Shapes> kLayout[] = {
        {.name = "SaltedDough", .asset = "Step7_UseLoat.png", .pos = D(316, 590), .opacity = 0,
         .slot = &Shapes::saltedDough_},
        {.name = "SaltShaker", .asset = "Step7_LoatBottol.png", .pos = D(137, 830) - Vec2{1000, 0},
         .slot = &Shapes::shaker_},
    };
    // clang-format on
    v.BuildLayout<Shapes>(this, kLayout);
    shake_.Attach(shaker_, Choice::State::Waiting);
    salt_ = v.AddParticles(shaker_, "SaltParticle.plist", {115, 280}, ArtScale(), 0, false);
    salt_->setRotation(-120);
    // clang-format off
    const LayoutNode<Shapes> kLayout2[] = {
        // The dough sheet waits above the screen; its two later stages show in its place.
        {.name = "DoughSheet1", .asset = "Step7_LoatAnim_1.png", .pos = D(320, 583) + Vec2{0, 1500},
         .series = &Shapes::sheets_},
        {.name = "DoughSheet2", .asset = "Step7_LoatAnim_2.png", .pos = D(320, 583), .opacity = 0,
         .series = &Shapes::sheets_},
        {.name = "DoughSheet3", .asset = "Step7_LoatAnim_3.png", .pos = D(320, 583), .opacity = 0,
         .series = &Shapes::sheets_},
        {.name = "RollingPin", .asset = "BlushMake_Step5_Velan.png", .pos = PinSpot().Parked(),
         .opacity = kSpent, .slot = &Shapes::pinSprite_},
    };
    // clang-format on
    v.BuildLayout<Shapes>(this, kLayout2);
    pin_.Attach(pinSprite_, PinSpot());
    sparkle_ = v.AddParticles(v.content_, "MagicParticle.plist", kParked, 1, 30, true);
    // clang-format off
    const LayoutNode<Shapes> kLayout3[] = {
        {.name = "CutterPanel", .asset = "Step7_Shap_Panel.png", .pos = D(320, 585) + Vec2{1500, 0},
         .slot = &Shapes::cutterPanel_},
        {.name = "Cutter1", .asset = "Step7_Shap_Cutter_1.png", .pos = D(105, 593), .scale = {0, 0},
         .series = &Shapes::cutterSprites_},
        {.name = "Cutter2", .asset = "Step7_Shap_Cutter_2.png", .pos = D(249, 602), .scale = {0, 0},
         .series = &Shapes::cutterSprites_},
        {.name = "Cutter3", .asset = "Step7_Shap_Cutter_3.png", .pos = D(393, 589), .scale = {0, 0},
         .series = &Shapes::cutterSprites_},
        {.name = "Cutter4", .asset = "Step7_Shap_Cutter_4.png", .pos = D(534, 590), .scale = {0, 0},
         .series = &Shapes::cutterSprites_},
    };
    // clang-format on
    v.BuildLayout<Shapes>(this, kLayout3);
    cutters_.Attach(cutterSprites_, Choice::State::Waiting);
    for (int j = 1; j <= 6; ++j) {
        Vec2 spot = D(kShapeSpots[j - 1].x, kShapeSpots[j - 1].y);
        Sprite* line = AddChildSprite(v.content_, Numbered("ShapeLine%d", j), "Step7_Shap1_Indication.png", spot);
        line->setVisible(false);
        line->run(RepeatForever(Seq(TintTo(1.0f, {0, 0, 0}), TintTo(1.0f, {255, 255, 255}), Delay(1.0f))));
        shapeLines_.push_back(line);
        Sprite* cut = AddChildSprite(v.content_, Numbered("ShapeCut%d", j), "Step7_Shap_Set_1.png", spot);
        cut->setVisible(false);
        shapeCuts_.push_back(cut);
        Sprite* blank = AddChildSprite(v.content_, Numbered("Blank%d", j), "Step7_Shap_Normal_Cut_1.png", spot);
        blank->setVisible(false);
        blanks_.push_back(blank);
        Sprite* colour = AddChildSprite(v.content_, Numbered("Piece%d", j), "Step7_Shap_Color_1_1.png", spot);
        colour->setOpacity(0);
        colourPieces_.push_back(colour);
    }
    // clang-format off
    const LayoutNode<Shapes> kLayout4[] = {
        {.name = "CutterTool", .asset = "Step7_Shap_Cutter_1.png", .pos = CutterSpot().Parked(),
         .opacity = kSpent, .slot = &Shapes::cutterSprite_},
        {.name = "ColourPanel", .asset = "Step7_ShapColor_Panel.png", .pos = D(319, 100) - Vec2{0, 1000}, .z = 5,
         .slot = &Shapes::colourPanel_},
    };
    // clang-format on
    v.BuildLayout<Shapes>(this, kLayout4);
    cutter_.Attach(cutterSprite_, CutterSpot());
    strip_ = v.MakeItemPanel(colourPanel_, {.name = "ColourStrip",
                                            .pos = {10, 0},
                                            .viewWidth = kStripView,
                                            .contentWidth = kStripContent,
                                            .offset = kStripRightEnd,
                                            .itemAsset = "Step7_ShapColor_%d.png",
                                            .itemName = "Swatch%d",
                                            .count = 7,
                                            .firstX = 90,
                                            .spacing = 150,
                                            .firstTag = 2001});
    // clang-format off
    const LayoutNode<Shapes> kLayout5[] = {
        {.name = "Brush", .asset = "Step7_ShapUseColor_1.png", .pos = BrushSpot().Parked(), .z = 10,
         .opacity = kSpent, .slot = &Shapes::brushSprite_},
    };
    // clang-format on
    v.BuildLayout<Shapes>(this, kLayout5);
    brush_.Attach(brushSprite_, BrushSpot());
}

void View::Shapes::Enter() {
    audio().playEffect("Panel Entry.mp3");
    shaker_->run(Seq(Elastic(MoveTo(1.0f, D(137, 830))), Call([this] {
                         v.tapHint_->setPosition(shaker_->position());
                         v.tapHint_->setVisible(true);
                         shake_.Open();
                     })));
}

void View::Shapes::ShakeSalt() {
    v.tapHint_->setVisible(false);
    TapSound();
    shake_.Spend();
    shaker_->run(Seq(RotateBy(0.5f, 140), Call([this] {
                         salt_->start();
                         Loop("salt.mp3");
                         shaker_->run(RepeatForever(JumpBy(0.5f, {0, 0}, 20, 2)));
                         shaker_->run(RepeatForever(Seq(MoveBy(2.0f, {300, 0}), MoveBy(2.0f, {-300, 0}))));
                         saltedDough_->run(Seq(FadeTo(4.0f, 255), Call([this] { SaltDone(); })));
                     })));
}

void View::Shapes::SaltDone() {
    StopEffects();
    salt_->stopSystem();
    salt_->setVisible(false);
    shaker_->stopAllActions();
    shaker_->run(Seq(RotateTo(0.5f, 0), BackIn(MoveTo(0.5f, {-1000, shaker_->position().y})), Call([this] {
                         v.StepDone(saltedDough_);
                         audio().playEffect("FunnySFX_4.mp3");
                         sheets_[0]->run(
                             Seq(Elastic(MoveTo(1.0f, D(320, 583))), Sound("FunnySFX_4.mp3"), Squash(0.85f, 1.15f)));
                         pin_.Enter(Elastic(pin_.ToHome(1.0f)));
                     })));
}

void View::Shapes::RollShapeDough(Vec2 p) {
    if (!v.RollPin(pin_.node(), sparkle_, p, sheets_[0], {sheets_[SheetIndex - 1]})) return;
    int c = MoveCount++;
    if ((c >= 99 && c <= 101) || (c >= 199 && c <= 201)) {
        int from = c < 150 ? 1 : 2;
        sheets_[from - 1]->run(FadeTo(0.5f, 0));
        SheetIndex = from + 1;
        sheets_[from]->run(FadeTo(0.5f, 255));
    } else if (c > 298) {
        StopEffects();
        Sprite* sheet = sheets_[SheetIndex - 1];
        sheet->stopAllActions();
        sheet->run(ScaleTo(0.5f, 1, 1));
        pin_.Spend();
        pin_.node()->run(BackInShift({-1500, 0}));
        v.StepDone(saltedDough_);
        sparkle_->setPosition(kParked);
        v.background_->run(Seq(Delay(0.5f), Call([this] {
                                   audio().playEffect("Panel Entry.mp3");
                                   // The choices pop up one by one once their panel has arrived.
                                   cutterPanel_->run(Seq(Elastic(MoveTo(1.0f, D(320, 585))), Call([this] {
                                                             for (int k = 1; k <= 4; ++k)
                                                                 cutters_.node(k)->run(Seq(
                                                                     Delay(0.1f * float(k)), Sound("Panel Entry.mp3"),
                                                                     BackOut(ScaleTo(0.3f, 1)),
                                                                     cutters_.at(k).OpenHalfway(0.2f)));
                                                         })));
                               })));
    }
}

void View::Shapes::ChooseCutter(int k) {
    WhichShapSelect = k;
    for (int j = 0; j < 6; ++j) {
        shapeLines_[j]->setTexture(Numbered("Step7_Shap%d_Indication.png", k));
        blanks_[j]->setTexture(Numbered("Step7_Shap_Normal_Cut_%d.png", k));
        shapeCuts_[j]->setTexture(Numbered("Step7_Shap_Set_%d.png", k));
        colourPieces_[j]->setTexture(Numbered("Step7_Shap_Color_%d_1.png", k));
    }
    cutter_.node()->setTexture(Numbered("Step7_Shap_Cutter_%d.png", k));
    TapSound();
    cutters_.SpendAll();
    auto shrinkAll = [this] {
        for (Choice& c : cutters_) c.node()->run(ScaleTo(0.5f, 0));
    };
    auto bringTool = [this] {
        for (Sprite* line : shapeLines_) line->setVisible(true);
        cutter_.Enter(Elastic(cutter_.ToHome(1.0f)));
    };
    // The chosen cutter's own shrink runs alongside the others'; the chain goes on after it.
    cutters_.node(k)->run(Seq(BackIn(ScaleTo(0.5f, 0.85f)), ScaleTo(0.3f, 1), Call(shrinkAll), Delay(0.5f + 0.3f),
                              Call([this] { cutterPanel_->run(BackIn(ScaleTo(0.5f, 0))); }), Delay(0.5f + 0.5f),
                              Call(bringTool)));
}

void View::Shapes::CutShape(Vec2 p) {
    cutter_.Follow(p + Vec2{0, 50});
    for (int j = 0; j < 6; ++j) {
        Sprite* line = shapeLines_[j];
        if (!line->isVisible() || !Meets(cutter_.node(), line)) continue;
        line->setVisible(false);
        shapeCuts_[j]->setVisible(true);
        // Home as it is, its pick-up growth running on, and popping up from nothing.
        cutter_.PutHome();
        cutter_.node()->setScale(0);
        cutter_.node()->run(PopUp());
        v.StepDone(line);
        break;
    }
    for (Sprite* line : shapeLines_)
        if (line->isVisible()) return;
    if (cutter_.IsHeld()) return;
    cutter_.Spend();
    Sprite* cutter = cutter_.node();
    cutter->stopAllActions();
    cutter->setOpacity(0);
    cutter->setPosition(kParked);
    v.Burst(Completion::NewTool, D(320, 583));
    v.Burst(Completion::StarBurst, D(320, 583));
    for (int j = 0; j < 6; ++j) {
        blanks_[j]->setVisible(true);
        shapeCuts_[j]->setVisible(false);
    }
    sheets_[2]->run(Seq(BackInShift({1000, 0}), Call([this] {
                            audio().playEffect("Panel Entry.mp3");
                            colourPanel_->run(Seq(BackOut(MoveTo(0.5f, colourPanel_->position() + Vec2{0, 1000})),
                                                  Call([this] { v.PeekStrip(strip_.view); })));
                        })));
}

void View::Shapes::ChooseColour(int k) {
    TapSound();
    v.LockInput(1.0f);
    ChosenColour = k;
    strip_.items.node(k)->run(Press());
    brush_.node()->setTexture(Numbered("Step7_ShapUseColor_%d.png", k));
    if (std::fabs(brush_.node()->position().x - BrushSpot().home.x) > 0.5f) brush_.Enter(Elastic(brush_.ToHome(1.0f)));
    for (int j = 0; j < 6; ++j) {
        if (coloured_[j]) continue;
        colourPieces_[j]->setOpacity(0);
        colourPieces_[j]->setTexture(Numbered("Step7_Shap_Color_%d_%d.png", ShapeNumber(), k));
    }
}

void View::Shapes::BrushPieces(Vec2 p) {
    brush_.Follow(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{-30, -10});
    for (int i = 1; i <= 6; ++i) {
        Sprite* piece = colourPieces_[i - 1];
        if (!v.probe_.Meets(blanks_[i - 1]) || coloured_[i - 1]) continue;
        v.RubSound("SpreadColor.mp3", 0.6f);
        if (!Rub(piece, 3, 250)) continue;
        coloured_[i - 1] = true;
        BlushColorMaintain[i] = static_cast<unsigned>(ChosenColour);
        blanks_[i - 1]->setVisible(false);
        piece->run(Seq(Spawn(JumpBy(0.5f, {0, 0}, 30, 1), BackIn(ScaleTo(0.5f, 1.1f))), ScaleTo(0.3f, 1)));
        piece->setOpacity(255);
        v.StepDone(piece);
        if (++PlacedCount < 6) continue;
        brush_.Spend();
        brush_.node()->run(BackInShift({-1500, 0}));
        PlacedCount = 0;
        strip_.items.SpendAll();
        colourPanel_->run(
            Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackInShift({0, -1000}), Call([this] { v.AdvanceStep(0); })));
        return;
    }
}

// ---- touches ----

void View::Shapes::Began(Vec2 p) {
    if (shake_.Takes(p)) ShakeSalt();
    if (pin_.Takes(p)) {
        pin_.Pick(0.2f);
        Loop("GlitterSound.mp3");
    }
    if (int k = cutters_.TakenAt(p)) {
        ChooseCutter(k);
        return;
    }
    if (cutter_.Takes(p)) cutter_.Pick(0.3f);
    if (brush_.Takes(p)) brush_.Pick(0.3f);
}

void View::Shapes::Moved(Vec2 p) {
    if (pin_.IsHeld()) RollShapeDough(p);
    if (cutter_.IsHeld()) CutShape(p);
    if (brush_.IsHeld()) BrushPieces(p);
}

void View::Shapes::Ended(Touch* touch, Vec2 p) {
    for (Tool* tool : {&cutter_, &brush_, &pin_}) {
        if (!tool->IsHeld()) continue;
        if (tool == &pin_) sparkle_->setPosition(kParked);
        v.ParkToolStar();
        tool->DropHome(PopUp(), Tool::Loop::Stop);
    }
    if (auto at = v.TapOnStrip(touch, strip_.view))
        if (int k = strip_.items.TakenAt(*at)) ChooseColour(k);
}
