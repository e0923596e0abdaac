// Level 6, the make-up brush: layout, the player's tasks in step order and their animation chains.
#include "levels/BrushToolMakerView.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "engine/progress_timer.h"

using namespace gw;
using View = BrushToolMakerView;

namespace {
// Tools wait this far right of (or below) where they work (design units).
constexpr float kOff = 1000;
// Placed parts leave the table for good.
constexpr Vec2 kGone{100000, 100000};
// Low enough that the knife, lifted anywhere and carried 50 above the finger, meets no guide until moved there.
constexpr Vec2 kKnifeHome{388, 260};
constexpr Vec2 kPartHome[] = {{504, 389}, {105, 371}};
constexpr Vec2 kTopPartHome{484, 501};
constexpr Vec2 kBrushHome{330, 329};
constexpr Vec2 kPaletteHome{319, 100};
// Every released tool regrows into this pulse.
constexpr Idle kHomePulse = Pulse(0.9f);
constexpr Idle kOutline = Blink(1.0f, 1.0f);

// The knife's stroke over one blank.
struct Cut {
    Vec2 placed;         // where the knife snaps when it meets the guide
    Vec2 first, second;  // the stroke, 0.3 s per leg
    const char* cutTexture;
    Vec2 away;  // where it leaves to afterwards
};
constexpr Cut kCuts[] = {
    {{315, 424}, {300, 387}, {329, 340}, "Brush_Step1_Item_2.png", {388 + kOff, 345}},
    {{531, 417}, {515, 384}, {549, 336}, "Brush_Step2_Item_2.png", {531 + kOff, 417}},
};

// The box's two parts, coloured from the palette: the lower one first.
struct BoxPart {
    const char* fillAsset;  // "%d" = palette option
    const char* name;
    Vec2 at;     // in the box
    Vec2 burst;  // where the completion particles go
};
constexpr BoxPart kBoxParts[] = {
    {"Brush_Step6_BottomUseItem_%d.png", "BoxFillBottom", {307, 150}, {327, 600}},
    {"Brush_Step6_TopUseItem_%d.png", "BoxFillTop", {305, 370}, {324, 811}},
};

// Slides a parked node in from the right.
ActionPtr SlideIn() { return ElasticInOut(MoveBy(1.0f, {-kOff, 0})); }
}  // namespace

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

void View::AddLevelNodes() {
    // clang-format off
    static constexpr LayoutNode<View> kLayout[] = {
        // Steps 1 and 2: two blanks and the knife.
        {.name = "Step1Item", .asset = "Brush_Step1_Item_1.png", .pos = {332 + kOff, 510}, .slot = &View::step1Item_},
        {.name = "Step1CutPart", .asset = "Brush_Step1_Item_3.png", .pos = {332, 510}, .hidden = true,
         .slot = &View::step1CutPart_},
        {.name = "Step1CutGuide", .asset = "Brush_Step1_CutIndication.png", .pos = {184, 512}, .hidden = true,
         .idle = kOutline, .slot = &View::step1CutGuide_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = {388 + kOff, 260}, .z = 4, .opacity = kSpent,
         .idle = Pulse(0.85f), .slot = &View::knife_},
        {.name = "Step2Item", .asset = "Brush_Step2_Item_1.png", .pos = {320 + kOff, 510}, .slot = &View::step2Item_},
        {.name = "Step2CutPart", .asset = "Brush_Step2_Item_3.png", .pos = {320, 510}, .hidden = true,
         .slot = &View::step2CutPart_},
        {.name = "Step2CutGuide", .asset = "Brush_Step2_CutIndication.png", .pos = {398, 510}, .hidden = true,
         .idle = kOutline, .slot = &View::step2CutGuide_},
        // Step 3: two parts onto the dark brush.
        {.name = "DarkBrush3", .asset = "Brush_Step3_DarBrush.png", .pos = {315 + kOff, 621},
         .slot = &View::darkBrush3_},
        {.name = "BrushPart1", .asset = "Brush_Step3_PanelBrush_1.png", .pos = {504 + kOff, 389}, .opacity = kSpent,
         .idle = kHomePulse, .series = &View::brushParts_},
        {.name = "BrushPart2", .asset = "Brush_Step3_PanelBrush_2.png", .pos = {105 + kOff, 371}, .opacity = kSpent,
         .idle = kHomePulse, .series = &View::brushParts_},
        {.name = "BrushSlot1", .asset = "Brush_Step3_UseBrush_1.png", .pos = {314, 533}, .hidden = true,
         .idle = kOutline, .series = &View::brushSlots_},
        {.name = "BrushSlot2", .asset = "Brush_Step3_UseBrush_2.png", .pos = {315, 742}, .hidden = true,
         .idle = kOutline, .series = &View::brushSlots_},
        // Step 4: the last part, then a colour for the brush's lower piece.
        {.name = "DarkBrush4", .asset = "Brush_Step4_DarBrush.png", .pos = {315 + kOff, 682},
         .slot = &View::darkBrush4_},
        {.name = "BrushBottom4", .asset = "Brush_Step4_UseBrushBottom.png", .pos = {80, 224},
         .parent = &View::darkBrush4_},
        {.name = "BrushPart4", .asset = "Brush_Step4_PanelBrush.png", .pos = {484 + kOff, 501}, .opacity = kSpent,
         .idle = kHomePulse, .slot = &View::brushPart4_},
        {.name = "BrushSlot4", .asset = "Brush_Step4_UseBrush.png", .pos = {315, 883}, .hidden = true,
         .idle = kOutline, .slot = &View::brushSlot4_},
        {.name = "ColourPanel4", .asset = "Step7_ShapColor_Panel.png", .pos = {320, 91 - kOff},
         .slot = &View::colourPanel4_},
        // The options pop up by scale over the panel; they are not its children.
        {.name = "ColourOption%d", .asset = "Brush_Step4_Bottom_Tool_%d.png", .pos = {80, 90}, .z = 5,
         .opacity = kSpent, .scale = {0, 0}, .count = 6, .step = {95, 0}, .series = &View::colourOptions_},
        // Step 5: the brush into its box, a palette for the box's two parts.
        {.name = "BrushBox", .asset = "Brush_Step6_Box.png", .pos = {326 + kOff, 688}, .slot = &View::brushBox_},
        {.name = "BrushShadow", .asset = "Brush_Step6_BrushShadow.png", .pos = {330 + kOff, 591},
         .slot = &View::brushShadow_},
        {.name = "Brush", .asset = "Brush_Step6_Brush.png", .pos = {330 + kOff, 329}, .opacity = kSpent,
         .idle = kHomePulse, .slot = &View::brush_},
        // The brush that goes into the box is the one just made: its bristles are the step 4 piece, its
        // handle the colour chosen there (the upright handle laid down, collar towards the bristles).
        {.name = "BrushHandle", .asset = "Brush_Step4_Bottom_Color_1.png", .pos = {302, 75}, .scale = {0.95f, 0.95f},
         .rotation = -90, .slot = &View::brushHandle_, .parent = &View::brush_},
        {.name = "PalettePanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - kOff}, .z = 5,
         .slot = &View::palettePanel_},
    };
    // clang-format on
    BuildLayout<View>(this, kLayout);

    // Shown from its right end; the showcase scrolls it to the left end.
    palette_ = MakeItemPanel(palettePanel_, {.name = "PaletteScroll",
                                             .pos = {10, 0},
                                             .viewWidth = 609,
                                             .viewHeightFactor = 1.5f,
                                             .contentWidth = 1800,
                                             .offset = {-1191, 0},
                                             .itemAsset = "Brush_Step6_BottomPanelTool_%d.png",
                                             .itemName = "PaletteItem%d",
                                             .count = 6,
                                             .firstX = 150,
                                             .spacing = 300,
                                             .firstTag = 2001});
}

// ---- step dispatch ----

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    switch (step) {
        case 1:
            BringBlank(step1Item_);
            break;
        case 2:
            BringBlank(step2Item_);
            break;
        case 3:
            BringAssembly();
            break;
        case 4:
            BringColouring();
            break;
        case 5:
            BringBox();
            break;
        default:
            break;
    }
}

void View::BringBlank(Sprite* item) {
    item->run(SlideIn());
    knife_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(MoveTo(1.0f, kKnifeHome)), FadeTo(0, 255)));
}

void View::BringAssembly() {
    darkBrush3_->run(SlideIn());
    for (Sprite* part : brushParts_) part->run(Seq(SlideIn(), FadeTo(0, 255)));
}

void View::BringColouring() {
    darkBrush4_->run(SlideIn());
    brushPart4_->run(Seq(SlideIn(), FadeTo(0, 255)));
}

void View::BringBox() {
    brushBox_->run(SlideIn());
    brushShadow_->run(SlideIn());
    brush_->run(Seq(SlideIn(), FadeTo(0, 255)));
}

// ---- steps 1 and 2: cutting ----

void View::PickKnife() {
    Pick(knife_, 0.2f);
    (step == 1 ? step1CutGuide_ : step2CutGuide_)->setVisible(true);
}

void View::CutBlank() {
    const Cut& cut = kCuts[step == 1 ? 0 : 1];
    Sprite* item = step == 1 ? step1Item_ : step2Item_;
    Sprite* piece = step == 1 ? step1CutPart_ : step2CutPart_;
    (step == 1 ? step1CutGuide_ : step2CutGuide_)->setVisible(false);
    knife_->setPosition(cut.placed);
    AcceptJob(knife_);
    knife_->run(Seq(Delay(0.5f), Sound("Knief.mp3"), MoveTo(0.3f, cut.first), MoveTo(0.3f, cut.second),
                    Call([this, item, piece, texture = cut.cutTexture] {
                        // The cut-off piece slides off the left edge and vanishes there.
                        piece->setVisible(true);
                        piece->run(Seq(MoveTo(1.0f, {-500, piece->position().y}), FadeTo(0, 0)));
                        item->setTexture(texture);
                        StepDone(item);
                    }),
                    Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(MoveTo(0.5f, cut.away)), Sound("Panel Exit.mp3"),
                    Call([this, item] {
                        item->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
                        step += 1;
                    }),
                    Delay(0.5f), Call([this] { WhichStepEnter(); })));
}

void View::DropKnife() {
    audio().stopAllEffects();
    (step == 1 ? step1CutGuide_ : step2CutGuide_)->setVisible(false);
    SendHome(knife_, kKnifeHome, kHomePulse);
}

// ---- step 3: assembling ----

void View::PickPiece(int index) {
    TapSound();
    pieceIndex = index;
    draggingPiece = true;
    brushSlots_[index - 1]->setVisible(true);
    Sprite* part = brushParts_[index - 1];
    part->stopAllActions();
    part->setScale(0);
    part->run(ScaleTo(0.2f, 1));
}

void View::PlacePiece() {
    Sprite* part = brushParts_[pieceIndex - 1];
    Sprite* slot = brushSlots_[pieceIndex - 1];
    draggingPiece = false;
    part->setOpacity(0);
    part->setPosition(kGone);
    slot->stopAllActions();
    slot->setOpacity(255);
    slot->run(Squash(0.98f, 1.05f));
    StepDone(slot);
    if (brushParts_[0]->opacity() != 0 || brushParts_[1]->opacity() != 0) return;

    darkBrush3_->run(FadeTo(0.4f, 0));
    step += 1;
    scheduleOnce([this] { WhichStepEnter(); }, 1.5f);
    // Input stays locked while the finished outlines leave.
    background_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                             for (Sprite* s : brushSlots_) s->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
                         })));
}

void View::DropPiece() {
    draggingPiece = false;
    brushSlots_[pieceIndex - 1]->setVisible(false);
    SendHome(brushParts_[pieceIndex - 1], kPartHome[pieceIndex - 1], kHomePulse);
}

// ---- step 4: the last part and its colour ----

void View::PickTopPart() {
    Pick(brushPart4_, 0.2f);
    brushSlot4_->setVisible(true);
}

void View::PlaceTopPart() {
    brushPart4_->setTag(0);
    brushPart4_->setOpacity(0);
    brushPart4_->setPosition(kGone);
    brushSlot4_->stopAllActions();
    brushSlot4_->setOpacity(255);
    brushSlot4_->run(Squash(0.98f, 1.05f));
    StepDone(brushSlot4_);
    // Input stays locked for 0.5 s; then the colour panel rises and its options pop up one by one.
    background_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                             colourPanel4_->run(Seq(BackInOut(MoveBy(1.0f, {0, kOff})), Call([this] {
                                                        for (int i = 1; i <= 6; ++i) {
                                                            colourOptions_[i - 1]->run(
                                                                Seq(Delay(0.2f * i), Sound("Tool Entry & Exit 1.mp3"),
                                                                    ElasticInOut(ScaleTo(1.0f, 1)), FadeTo(0.5f, 255)));
                                                        }
                                                    })));
                         })));
}

void View::DropTopPart() {
    brushSlot4_->setVisible(false);
    SendHome(brushPart4_, kTopPartHome, kHomePulse);
}

void View::ChooseColour(int i) {
    TapSound();
    ShowNext();
    LockInput(1.0f);
    colourOptions_[i - 1]->run(Seq(ScaleTo(0.3f, 0.9f), ScaleTo(0.3f, 1)));
    colourFill4_ = ReplaceFill(colourFill4_, darkBrush4_, Numbered("Brush_Step4_Bottom_Color_%d.png", i), "ColourFill4",
                               {72, 204}, {0, 1}, {0, 1}, 1.0f);
    brushHandle_->setTexture(Numbered("Brush_Step4_Bottom_Color_%d.png", i));
    audio().playEffect("particle 2.mp3");
    StepDoneAt({315, 490});
}

// ---- step 5: the box ----

void View::PickBrush() { Pick(brush_, 0.2f); }

void View::BoxBrush() {
    AcceptJob(brush_);
    brush_->setPosition(brushShadow_->position());
    StepDone(brush_);
    palettePanel_->run(Seq(BackOut(MoveBy(0.5f, {0, kOff})), Call([this] { PeekStrip(palette_.view); })));
}

void View::DropBrush() { SendHome(brush_, kBrushHome, kHomePulse); }

void View::ChoosePalette(int i) {
    TapSound();
    LockInput(1.0f);
    palette_.items[i - 1]->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)));
    ShowNext();
    const BoxPart& part = kBoxParts[paletteStage == 1 ? 0 : 1];
    ProgressTimer*& fill = paletteStage == 1 ? boxFillBottom_ : boxFillTop_;
    fill = ReplaceFill(fill, brushBox_, Numbered(part.fillAsset, i), part.name, part.at, {1, 0}, {1, 0}, 0.5f);
    audio().playEffect("particle 2.mp3");
    StepDoneAt(part.burst);
}

void View::SwapPalette() {
    ScrollView* strip = palette_.view;
    strip->setTouchEnabled(false);
    paletteStage += 1;
    // Down, the upper part's options in place of the lower part's, back up from the right end.
    palettePanel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kOff})), Call([this, strip] {
                               strip->setContentOffset({-(strip->contentSize().width - strip->viewSize().width), 0});
                               for (int k = 1; k <= static_cast<int>(palette_.items.size()); ++k)
                                   palette_.items[k - 1]->setTexture(Numbered("Brush_Step6_TopPanelTool_%d.png", k));
                           }),
                           Delay(1.0f), Sound("Panel Exit.mp3"), BackIn(MoveTo(0.5f, kPaletteHome)),
                           Call([this] { PeekStrip(palette_.view); })));
}

void View::FinishLevel() {
    palettePanel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kOff})), Call([this] { LevelComplete(); })));
}

ProgressTimer* View::ReplaceFill(ProgressTimer* old, Node* parent, const std::string& asset, const char* name, Vec2 at,
                                 Vec2 midpoint, Vec2 rate, float seconds) {
    if (old) old->removeFromParent();
    auto fill = ProgressTimer::create(asset);
    fill->setName(name);
    fill->setAnchorPoint({0.5f, 0.5f});
    fill->setPosition(at);
    fill->setMidpoint(midpoint);
    fill->setBarChangeRate(rate);
    // Starts empty so no frame shows the full fill before it grows.
    fill->setPercentage(0);
    parent->addChild(fill);
    fill->run(ProgressFromTo(seconds, 0, 100));
    return fill.get();
}

// ---- Next ----

void View::NextPressed() {
    switch (nextCount++) {
        case 0:
            // The coloured brush leaves; the box comes next.
            darkBrush4_->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
            brushSlot4_->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
            for (Sprite* option : colourOptions_) {
                option->stopAllActions();
                Spend(option);
                option->run(ScaleTo(0.5f, 0));
            }
            colourPanel4_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), Call([this] {
                                       step += 1;
                                       scheduleOnce([this] { WhichStepEnter(); }, 0.5f);
                                   }),
                                   BackIn(MoveBy(0.5f, {0, -kOff}))));
            break;
        case 1:
            SwapPalette();
            break;
        case 2:
            FinishLevel();
            break;
        default:
            break;
    }
}

// ---- touches ----

void View::TouchBegan(Vec2 p) {
    // Only live nodes answer, so each test stands on its own.
    if (IsLive(knife_) && Contains(knife_, p)) PickKnife();
    if (IsLive(brushParts_[0]) && Contains(brushParts_[0], p))
        PickPiece(1);
    else if (IsLive(brushParts_[1]) && Contains(brushParts_[1], p))
        PickPiece(2);
    if (IsLive(brushPart4_) && Contains(brushPart4_, p)) PickTopPart();
    if (int i = LiveItemAt(colourOptions_, p)) ChooseColour(i);
    if (IsLive(brush_) && Contains(brush_, p)) PickBrush();
}

void View::TouchMoved(Vec2 p) {
    Vec2 at = FollowFinger(p);
    if (Held(knife_)) {
        knife_->setPosition(at);
        Sprite* guide = step == 1 ? step1CutGuide_ : step2CutGuide_;
        if (guide->isVisible() && Meets(knife_, guide)) CutBlank();
    }
    if (draggingPiece) {
        if (DragWithProbe(brushParts_[pieceIndex - 1], at, brushSlots_[pieceIndex - 1]->boundingBox())) PlacePiece();
    }
    if (Held(brushPart4_)) {
        if (DragWithProbe(brushPart4_, at, brushSlot4_->boundingBox())) PlaceTopPart();
    }
    if (Held(brush_)) {
        if (DragWithProbe(brush_, at, brushShadow_->boundingBox())) BoxBrush();
    }
}

void View::TouchEnded(Touch* touch, Vec2 p) {
    if (Held(knife_)) DropKnife();
    if (draggingPiece) DropPiece();
    if (Held(brushPart4_)) DropTopPart();
    if (Held(brush_)) DropBrush();
    if (auto at = TapOnStrip(touch, palette_.view))
        if (int i = LiveItemAt(palette_.items, *at)) ChoosePalette(i);
}
