// The nail polish level's cutting, spreading and placing steps.
#include "levels/nail/Shaping.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/nail/NailShared.h"

using namespace gw;
using namespace nail;
using View = NailPoliseMakerView;

namespace {
constexpr ToolSpot kKnife{.home = {519, 635}, .entry = {kPark, 0}};
constexpr ToolSpot kSpreadTool{.home = {524, 629}, .entry = {kPark, 0}};
// The pieces wait shrunk to nothing at home on the panel's rest line.
constexpr ToolSpot kPieces[] = {
    {.home = {190, 90}, .entry = {0, 0}},
    {.home = {485, 90}, .entry = {0, 0}},
};

// Where the knife starts each cut and the two points it slides through.
struct CutPath {
    Vec2 start, first, second;
};
constexpr CutPath kCuts[] = {
    {.start = {377, 405}, .first = {339, 350}, .second = {390, 296}},
    {.start = {526, 405}, .first = {554, 346}, .second = {627, 314}},
};
}  // namespace

// ---- step 5: cut ----

void View::Cutting::Build() {
    // clang-format off
    static constexpr LayoutNode<Cutting> kLayout[] = {
        {.name = "CutItem", .asset = "NailP_Step5_CutItem_1.png", .pos = {320 + kPark, 485}, .slot = &Cutting::shape_},
        {.name = "CutGuide1", .asset = "NailP_Step5_Cut_Indication_1.png", .pos = {229, 490}, .hidden = true,
         .idle = kIndication, .series = &Cutting::guides_},
        {.name = "CutPart1", .asset = "NailP_Step5_CutPart_1.png", .pos = {320, 485}, .hidden = true,
         .series = &Cutting::parts_},
        {.name = "CutGuide2", .asset = "NailP_Step5_Cut_Indication_2.png", .pos = {440, 497}, .hidden = true,
         .idle = kIndication, .series = &Cutting::guides_},
        {.name = "CutPart2", .asset = "NailP_Step5_CutPart_2.png", .pos = {320, 485}, .hidden = true,
         .series = &Cutting::parts_},
        {.name = "Knife", .asset = "Step9_Part1_Knief.png", .pos = kKnife.Parked(), .z = 4,
         .idle = kToolPulse, .slot = &Cutting::knifeSprite_},
    };
    // clang-format on
    v.BuildLayout<Cutting>(this, kLayout);
    knife_.Attach(knifeSprite_, kKnife);
}

// The knife turns live 0.25 s after it has arrived.
void View::Cutting::Enter() {
    shape_->run(ElasticInOut(MoveBy(1.0f, {-kPark, 0})));
    knife_.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), ElasticInOut(knife_.InFromPark(1.0f)), Delay(0.25f)));
}

void View::Cutting::PickKnife() {
    knife_.Pick(0.2f);
    guides_[cut_]->setVisible(true);
}

void View::Cutting::MoveKnife(Vec2 p) {
    knife_.Follow({p.x, p.y + 50});
    if (Meets(knife_.node(), guides_[cut_])) CutAlongGuide();
}

// After the first cut the knife is live again at home; after the second the shape is finished.
void View::Cutting::CutAlongGuide() {
    const CutPath& cut = kCuts[cut_];
    guides_[cut_]->setVisible(false);
    Sprite* knife = knife_.node();
    knife->setPosition(cut.start);
    knife_.Spend();
    audio().playEffect("Knief.mp3");
    knife->run(Seq(Delay(0.5f), MoveTo(0.3f, cut.first), MoveTo(0.3f, cut.second), Call([this] {
                       Sprite* part = parts_[cut_];
                       part->setVisible(true);
                       part->run(Seq(MoveTo(1.0f, {-500, part->position().y}), FadeTo(0, 0)));
                       ++cut_;
                       shape_->setTexture(Numbered("NailP_Step5_CutItem_%d.png", int(cut_) + 1));
                       v.StepDone(shape_);
                   }),
                   Delay(0.5f), BackIn(knife_.ToHome(0.5f)), Call([this] {
                       if (cut_ == std::size(kCuts))
                           CuttingDone();
                       else
                           knife_.Ready();
                   })));
}

void View::Cutting::CuttingDone() {
    audio().playEffect("Panel Exit.mp3");
    knife_.node()->run(BackIn(MoveBy(0.5f, {kPark, 0})));
    shape_->setTexture("NailP_Step5_CutItem_3.png");
    v.StepDone(shape_);
    shape_->run(Seq(BackOut(ScaleTo(0.3f, 1.1f)), ScaleTo(0.3f, 1), Delay(0.5f), BackIn(MoveBy(0.5f, {-kPark, 0})),
                    Sound("Panel Entry.mp3"), Call([this] { v.NextStep(); })));
}

void View::Cutting::DropKnife() {
    guides_[cut_]->setVisible(false);
    v.ParkToolStar();
    knife_.DropHome(PopUp(), Tool::Loop::Stop);
}

void View::Cutting::Began(Vec2 p) {
    if (knife_.Takes(p)) PickKnife();
}

void View::Cutting::Moved(Vec2 p) {
    if (knife_.IsHeld()) MoveKnife(FingerFloor(p));
}

void View::Cutting::Ended(Touch* touch, Vec2 p) {
    if (knife_.IsHeld()) DropKnife();
}

// ---- step 6: spread ----

void View::Spreading::Build() {
    // clang-format off
    static constexpr LayoutNode<Spreading> kLayout[] = {
        {.name = "UseItem1", .asset = "NailP_Step6_UseItem_1.png", .pos = {317 + kPark, 570},
         .slot = &Spreading::shape_},
        {.name = "UseItem2", .asset = "NailP_Step6_UseItem_2.png", .pos = {316, 429}, .opacity = 0,
         .slot = &Spreading::finish_},
        {.name = "UseTool", .asset = "NailP_Step6_UseTool.png", .pos = kSpreadTool.Parked(),
         .idle = kToolPulse, .slot = &Spreading::toolSprite_},
    };
    // clang-format on
    v.BuildLayout<Spreading>(this, kLayout);
    tool_.Attach(toolSprite_, kSpreadTool);
}

void View::Spreading::Enter() {
    shape_->run(MoveBy(0.5f, {-kPark, 0}));
    tool_.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), tool_.InFromPark(0.5f)));
}

void View::Spreading::PickSpreadTool() {
    tool_.Pick(0.3f);
    v.roundHint_->setVisible(true);
}

void View::Spreading::SpreadFinish(Vec2 p) {
    tool_.Follow({p.x, p.y + 50});
    v.probe_.MoveTo({p.x - 50, p.y + 20});
    if (!v.probe_.Meets(finish_->boundingBox())) return;
    v.roundHint_->setVisible(false);
    v.RubSound("Mask Spread.mp3");
    // 2 per rubbing move: the finish is complete after 125 moves.
    if (!Rub(finish_, 2, 250)) return;
    v.StepDone(finish_);
    finish_->setOpacity(255);
    tool_.Spend();
    tool_.node()->run(Seq(Delay(1.0f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {kPark, 0})),
                          Sound("Panel Entry.mp3"), Call([this] {
                              shape_->run(MoveBy(0.5f, {-kPark, 0}));
                              finish_->run(MoveBy(0.5f, {-kPark, 0}));
                              v.NextStep();
                          })));
}

void View::Spreading::DropSpreadTool() {
    v.roundHint_->setVisible(false);
    tool_.DropHome(kHomePulse);
}

void View::Spreading::Began(Vec2 p) {
    if (tool_.Takes(p)) PickSpreadTool();
}

void View::Spreading::Moved(Vec2 p) {
    if (tool_.IsHeld()) SpreadFinish(FingerFloor(p));
}

void View::Spreading::Ended(Touch* touch, Vec2 p) {
    if (tool_.IsHeld()) DropSpreadTool();
}

// ---- step 7: place ----

void View::Placing::Build() {
    // clang-format off
    static constexpr LayoutNode<Placing> kLayout[] = {
        {.name = "DarkPaint", .asset = "NailP_Step7_DarkNailPaint.png", .pos = {320 + kPark, 709},
         .slot = &Placing::darkPaint_},
        {.name = "ToolPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {320, 91 - kPark}, .slot = &Placing::panel_},
        {.name = "PlacedTool1", .asset = "NailP_Step7_UseTool_1.png", .pos = {321, 606}, .hidden = true,
         .series = &Placing::places_},
        {.name = "PlacedTool2", .asset = "NailP_Step7_UseTool_2.png", .pos = {320, 818}, .hidden = true,
         .series = &Placing::places_},
        {.name = "PanelTool1", .asset = "NailP_Step7_PanelTool_1.png", .pos = kPieces[0].Parked(),
         .scale = {0, 0}, .series = &Placing::pieceSprites_},
        {.name = "PanelTool2", .asset = "NailP_Step7_PanelTool_2.png", .pos = kPieces[1].Parked(),
         .scale = {0, 0}, .series = &Placing::pieceSprites_},
    };
    // clang-format on
    v.BuildLayout<Placing>(this, kLayout);
    for (size_t i = 0; i < std::size(pieces_); ++i) pieces_[i].Attach(pieceSprites_[i], kPieces[i]);
}

// Once the panel is down the pieces pop up one by one and turn live.
void View::Placing::Enter() {
    darkPaint_->run(MoveBy(0.5f, {-kPark, 0}));
    panel_->run(Seq(MoveBy(0.5f, {0, kPark}), Call([this] {
                        for (int k = 1; k <= 2; ++k) {
                            pieces_[k - 1].Enter(Seq(Delay(0.2f * float(k)), Sound("Tool Entry & Exit 1.mp3"),
                                                     BackOut(ScaleTo(0.5f, 1))));
                        }
                    })));
}

// The piece is taken as it is, at its full size.
void View::Placing::PickPanelPiece(int index) {
    held_ = index;
    pieces_[held_].Take();
}

void View::Placing::MovePanelPiece(Vec2 p) {
    Sprite* place = places_[held_];
    if (pieces_[held_].Drag({p.x, p.y + 50}, place->boundingBox()) && !place->isVisible()) PlacePiece();
}

// The dragged piece stays where it is, invisible and spent; the panel leaves once both are placed.
void View::Placing::PlacePiece() {
    pieces_[held_].Spend();
    pieces_[held_].node()->setOpacity(0);
    Sprite* place = places_[held_];
    held_ = -1;
    place->setVisible(true);
    v.StepDone(place);
    if (!places_[0]->isVisible() || !places_[1]->isVisible()) return;
    darkPaint_->run(Seq(FadeTo(0.5f, 0), Sound("Panel Entry.mp3"), Call([this] {
                            for (Sprite* placed : places_) placed->run(BackIn(MoveBy(0.5f, {-kPark, 0})));
                            panel_->run(MoveBy(0.5f, {0, -kPark}));
                            v.NextStep();
                        })));
}

void View::Placing::DropPanelPiece() {
    Tool& piece = pieces_[held_];
    held_ = -1;
    piece.PutHome();
    piece.node()->setScale(0);
    piece.node()->run(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.5f, 1.0f)));
}

void View::Placing::Began(Vec2 p) {
    if (pieces_[0].Takes(p))
        PickPanelPiece(0);
    else if (pieces_[1].Takes(p))
        PickPanelPiece(1);
}

void View::Placing::Moved(Vec2 p) {
    if (held_ >= 0) MovePanelPiece(FingerFloor(p));
}

void View::Placing::Ended(Touch* touch, Vec2 p) {
    if (held_ >= 0) DropPanelPiece();
}
