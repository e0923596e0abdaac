// The brush level's box: the brush laid in, the box's two parts coloured, the level's end.
#include "levels/brush/Boxing.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/brush/BrushShared.h"

using namespace gw;
using namespace brush;
using View = BrushToolMakerView;

namespace {
constexpr ToolSpot kBrush{.home = {330, 329}, .entry = {kOff, 0}};
constexpr Vec2 kPaletteHome{319, 100};

// The box's two parts, coloured from the palette: the lower one first.
struct BoxPart {
    const char* fillAsset;  // "%d" = palette option
    const char* name;
    Vec2 at;                  // in the box
    Vec2 burst;               // where the completion particles go
    const char* nextPalette;  // the palette's options once this part is coloured; null: the last part
};
constexpr BoxPart kBoxParts[] = {
    {.fillAsset = "Brush_Step6_BottomUseItem_%d.png",
     .name = "BoxFillBottom",
     .at = {307, 150},
     .burst = {327, 600},
     .nextPalette = "Brush_Step6_TopPanelTool_%d.png"},
    {.fillAsset = "Brush_Step6_TopUseItem_%d.png",
     .name = "BoxFillTop",
     .at = {305, 370},
     .burst = {324, 811},
     .nextPalette = nullptr},
};
}  // namespace

void View::Boxing::Build() {
    // clang-format off
    static constexpr LayoutNode<Boxing> kLayout[] = {
        {.name = "BrushBox", .asset = "Brush_Step6_Box.png", .pos = {326 + kOff, 688}, .slot = &Boxing::box_},
        {.name = "BrushShadow", .asset = "Brush_Step6_BrushShadow.png", .pos = {330 + kOff, 591},
         .slot = &Boxing::shadow_},
        {.name = "Brush", .asset = "Brush_Step6_Brush.png", .pos = kBrush.Parked(),
         .idle = kHomePulse, .slot = &Boxing::brushSprite_},
        // The brush that goes into the box is the one just made: its bristles are the step 4 piece, its
        // handle the colour chosen there (the upright handle laid down, collar towards the bristles).
        {.name = "BrushHandle", .asset = "Brush_Step4_Bottom_Color_1.png", .pos = {302, 75}, .scale = {0.95f, 0.95f},
         .rotation = -90, .slot = &Boxing::handle_, .parent = &Boxing::brushSprite_},
        {.name = "PalettePanel", .asset = "Step7_ShapColor_Panel.png", .pos = {kPaletteHome.x, kPaletteHome.y - kOff},
         .z = 5, .slot = &Boxing::panel_},
    };
    // clang-format on
    v.BuildLayout<Boxing>(this, kLayout);
    brush_.Attach(brushSprite_, kBrush);
    v.handle_ = handle_;

    // Shown from its right end; the showcase scrolls it to the left end.
    palette_ = v.MakeItemPanel(panel_, {.name = "PaletteScroll",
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

void View::Boxing::Enter() {
    box_->run(SlideIn());
    shadow_->run(SlideIn());
    brush_.Enter(SlideIn());
}

void View::Boxing::PickBrush() { brush_.Pick(0.2f); }

void View::Boxing::BoxBrush() {
    brush_.Spend();
    brush_.node()->setPosition(shadow_->position());
    v.StepDone(brush_.node());
    panel_->run(Seq(BackOut(MoveBy(0.5f, {0, kOff})), Call([this] { v.PeekStrip(palette_.view); })));
}

void View::Boxing::DropBrush() { brush_.DropHome(kHomePulse); }

// Options stay live: another tap colours the part again.
void View::Boxing::ChoosePalette(int i) {
    TapSound();
    v.LockInput(1.0f);
    palette_.items.node(i)->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)));
    v.ShowNext();
    const BoxPart& part = kBoxParts[part_];
    fills_[part_] =
        ReplaceFill(fills_[part_], box_, Numbered(part.fillAsset, i), part.name, part.at, {1, 0}, {1, 0}, 0.5f);
    audio().playEffect("particle 2.mp3");
    v.StepDoneAt(part.burst);
}

// Down, the next part's options in place of this one's, back up from the right end.
void View::Boxing::SwapPalette() {
    ScrollView* strip = palette_.view;
    strip->setTouchEnabled(false);
    const char* options = kBoxParts[part_].nextPalette;
    part_ += 1;
    panel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kOff})), Call([this, strip, options] {
                        strip->setContentOffset({-(strip->contentSize().width - strip->viewSize().width), 0});
                        for (int k = 1; k <= static_cast<int>(palette_.items.size()); ++k)
                            palette_.items.node(k)->setTexture(Numbered(options, k));
                    }),
                    Delay(1.0f), Sound("Panel Exit.mp3"), BackIn(MoveTo(0.5f, kPaletteHome)),
                    Call([this] { v.PeekStrip(palette_.view); })));
}

void View::Boxing::FinishLevel() {
    finished_ = true;
    panel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kOff})), Call([this] { v.LevelComplete(); })));
}

// Each part is coloured until Next; after the last one Next ends the level, once.
void View::Boxing::NextPressed() {
    if (kBoxParts[part_].nextPalette)
        SwapPalette();
    else if (!finished_)
        FinishLevel();
}

void View::Boxing::Began(Vec2 p) {
    if (brush_.Takes(p)) PickBrush();
}

void View::Boxing::Moved(Vec2 p) {
    if (brush_.IsHeld() && brush_.Drag(FollowFinger(p), shadow_->boundingBox())) BoxBrush();
}

// The palette takes taps only between its peek and its leaving.
void View::Boxing::Ended(Touch* touch, Vec2 p) {
    if (brush_.IsHeld()) DropBrush();
    if (auto at = v.TapOnStrip(touch, palette_.view))
        if (int i = palette_.items.TakenAt(*at)) ChoosePalette(i);
}
