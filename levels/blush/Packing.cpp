// Step 10: compact and lipstick packed, the four box parts decorated, the kit eaten.
#include "levels/blush/Packing.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so each spot is worked out when asked for.
// The compact and the lipstick wait above the screen and are carried from the top of it into the box.
ToolSpot CompactSpot() { return {.home = D(200, 100), .entry = {0, -1000}}; }
ToolSpot LipstickSpot() { return {.home = D(474, 133), .entry = {0, -1000}}; }
}  // namespace

namespace {
// Paints over what the snapshot already holds and nowhere else, keeping its coverage (source-atop with
// the bite image's colour premultiplied by its own coverage).
constexpr BlendFunc kBitEdge{kDstAlpha, kOneMinusSrcAlpha};
}  // namespace

void View::Packing::Build() {
    // clang-format off
    const LayoutNode<Packing> kLayout[] = {
        {.name = "BoxPart1", .asset = "Step6_BoxUseItm_1.png",
         .pos = D(kBoxParts[0].x, kBoxParts[0].y) + Vec2{1500, 0}, .series = &Packing::boxParts_},
        {.name = "BoxPart2", .asset = "Step6_BoxUseItm_2.png",
         .pos = D(kBoxParts[1].x, kBoxParts[1].y) + Vec2{1500, 0}, .series = &Packing::boxParts_},
        {.name = "BoxPart3", .asset = "Step6_BoxUseItm_3.png",
         .pos = D(kBoxParts[2].x, kBoxParts[2].y) + Vec2{1500, 0}, .series = &Packing::boxParts_},
        {.name = "BoxPart4", .asset = "Step6_BoxUseItm_4.png",
         .pos = D(kBoxParts[3].x, kBoxParts[3].y) + Vec2{1500, 0}, .series = &Packing::boxParts_},
        {.name = "PackingPanel", .asset = "Step7_ShapColor_Panel.png", .pos = D(319, 100) - Vec2{0, 1000}, .z = 5,
         .slot = &Packing::panel_},
    };
    // clang-format on
    v.BuildLayout<Packing>(this, kLayout);
    int shape = ShapeNumber();
    Sprite* compact = AddChildSprite(v.content_, "Compact", Numbered("Step11_Panel_Blush_Shape_%d.png", shape),
                                     CompactSpot().Parked(), 5);
    compact->setScale(0.6f);
    for (int i = 1; i <= 6; ++i) {
        Vec2 at = kPieceSpots[shape - 1][i - 1];
        Sprite* piece = AddChildSprite(compact, Numbered("CompactPiece%d", i),
                                       Numbered("Step7_Shap_Color_%d_%d.png", shape, PieceColour(i)), D(at.x, at.y), 5);
        piece->setScale(0.5f);
    }
    // clang-format off
    const LayoutNode<Packing> kLayout2[] = {
        {.name = "Lipstick", .asset = "Step11_PanelLipsTick.png", .pos = LipstickSpot().Parked(), .z = 5,
         .slot = &Packing::lipstickSprite_},
        {.name = "DesignPanel", .asset = "Step7_ShapColor_Panel.png", .pos = D(319, 100) - Vec2{0, 1000}, .z = 5,
         .slot = &Packing::designPanel_},
    };
    // clang-format on
    v.BuildLayout<Packing>(this, kLayout2);
    // Both take a touch from the start, on their way in too.
    compact_.Attach(compact, CompactSpot());
    compact_.Ready();
    lipstick_.Attach(lipstickSprite_, LipstickSpot());
    lipstick_.Ready();
    strip_ = v.MakeItemPanel(designPanel_, {.name = "DesignStrip",
                                            .pos = {20, 0},
                                            .viewWidth = kStripView,
                                            .contentWidth = kStripContent,
                                            .offset = kStripRightEnd,
                                            .itemAsset = "Step11_BoxPanelTool_1_%d.png",
                                            .itemName = "Design%d",
                                            .count = 7,
                                            .firstX = 90,
                                            .spacing = 150,
                                            .firstTag = 2001});
    Size size = v.content_->contentSize();
    auto eat = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    eat->setName("EatTexture");
    // The image is centred on the node: at the layer's centre it covers the whole layer.
    eat->setPosition(size.width / 2, size.height / 2);
    v.content_->addChild(eat, 2);
    eatTexture_ = eat.get();
    crumbs_ = v.AddParticles(v.content_, "EatParticle.plist", kParked, 1, 30, false);
    // clang-format off
    const LayoutNode<Packing> kLayout3[] = {
        {.name = "TapToEatCaption", .asset = "tap_To_Eat.png", .pos = D(320, 290), .z = 20, .scale = {0, 0},
         .slot = &Packing::eatCaption_},
    };
    // clang-format on
    v.BuildLayout<Packing>(this, kLayout3);
}

void View::Packing::Enter() {
    audio().playEffect("Panel Entry.mp3");
    for (Sprite* part : boxParts_) part->run(Elastic(MoveTo(1.0f, part->position() - Vec2{1500, 0})));
    panel_->run(Elastic(MoveTo(1.0f, D(319, 100))));
    compact_.node()->run(Elastic(compact_.ToHome(1.0f)));
    lipstick_.node()->run(Elastic(lipstick_.ToHome(1.0f)));
}

void View::Packing::PackItem(Tool& tool, Vec2 place) {
    Sprite* item = tool.node();
    if (!item->boundingBox().intersectsRect(Rect{D(108, 583), {430, 189}})) return;
    tool.Spend();
    item->run(Seq(Spawn(JumpBy(0.5f, {0, 0}, 50, 1), MoveTo(0.5f, place)), Call([this, item] {
                      v.StepDone(item);
                      if (!compact_.IsSpent() || !lipstick_.IsSpent()) return;
                      panel_->run(BackInShift({0, -1000}));
                      audio().playEffect("Panel Entry.mp3");
                      designPanel_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {0, 1000})),
                                            Call([this] { v.PeekStrip(strip_.view, 0); })));
                  })));
}

void View::Packing::ChooseDesign(int k, Vec2 from) {
    TapSound();
    v.LockInput(1.0f);
    strip_.items.node(k)->run(Press());
    std::string design = Numbered("Step11_BoxUseItems_%d_%d.png", BoxPart, k);
    Sprite* part = boxParts_[BoxPart - 1];
    // The copy starts under the finger and flies onto the box part being decorated.
    Sprite* copy = AddChildSprite(v.content_, "DesignCopy", design, from, 6);
    copy->setScale(0);
    copy->run(Seq(Spawn(ScaleTo(0.5f, 1), JumpBy(0.5f, {0, 0}, 80, 1), MoveTo(0.5f, part->position())),
                  Call([this, part, design] {
                      v.ShowNext();
                      part->setTexture(design);
                      v.StepDone(part);
                  }),
                  RemoveSelf()));
}

void View::Packing::NextBoxPart() {
    strip_.view->setContentOffset(kStripRightEnd);
    strip_.view->setTouchEnabled(false);
    int d = BoxPart++;
    if (d <= 3) {
        // Stays spent until the next design lands.
        v.nextButton_->stopActionByTag(kNextHideTag);
        v.nextButton_->run(Seq(Delay(0.5f), Hide()));
        designPanel_->run(Seq(BackInShift({0, -1000}), Call([this] {
                                  for (int k = 1; k <= 7; ++k)
                                      strip_.items.node(k)->setTexture(
                                          Numbered("Step11_BoxPanelTool_%d_%d.png", BoxPart, k));
                              }),
                              Delay(0.5f), Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(319, 100))),
                              Call([this] { v.PeekStrip(strip_.view, 0); })));
    } else if (d == 4) {
        designPanel_->run(Seq(BackInShift({0, -1000}), Sound("TapToEat.mp3"), Call([this] {
                                  TapToEat();
                                  v.tapHint_->setPosition(D(320, 584));
                                  v.tapHint_->setVisible(true);
                              })));
    } else {
        v.nextButton_->stopActionByTag(kNextHideTag);
        v.next_.Finish();  // no bite brings the button back any more
        v.nextButton_->run(Seq(Delay(0.5f), Hide()));
        v.LevelComplete();
    }
}

void View::Packing::TapToEat() {
    v.LockInput(2.0f);
    EatMode = true;
    // The snapshot is taken unsquashed and unshifted, then the scene gets its banner squeeze back.
    Node* scene = v.scene();
    if (scene) scene->setScaleY(1);
    v.content_->setPosition(0, 0);
    Sprite* kit[] = {boxParts_[0], boxParts_[1], boxParts_[2], boxParts_[3], compact_.node(), lipstick_.node()};
    eatTexture_->begin();
    for (Sprite* node : kit) eatTexture_->drawNode(node);
    eatTexture_->end();
    ApplyBannerSqueeze(scene);
    v.content_->setPosition(GameLayerPositionX, GameLayerPositionY);
    for (Sprite* node : kit) node->setVisible(false);
    eatCaption_->run(BackOut(ScaleTo(0.5f, 1)));
}

void View::Packing::Bite(Vec2 p) {
    v.tapHint_->setVisible(false);
    eatCaption_->stopAllActions();
    eatCaption_->setPosition(kParked);
    crumbs_->setPosition(p);
    crumbs_->start();
    if (!v.next_.IsDone()) v.nextButton_->setVisible(true);
    audio().playEffect("eatSound.mp3");
    // The bitten edge first: a crust line and the cake's inside in rings a little wider than the bite,
    // laid on the kit only (the destination-alpha blend leaves the room behind the kit untouched); then
    // the bite itself is erased from the snapshot. The bite sprite only lends its shape, drawn at its own
    // size so that its scalloped edge stays crisp.
    const struct {
        float scale;
        Color3B colour;
        BlendFunc blend;
    } layers[] = {
        {1.16f, {199, 128, 102}, kBitEdge},
        {1.1f, {247, 208, 138}, kBitEdge},
        {1, {255, 255, 255}, BlendFunc::erase()},
    };
    eatTexture_->begin();
    for (const auto& layer : layers) {
        auto mark = Sprite::create("Sv_Brush.png");
        mark->setScale(layer.scale);
        mark->setColor(layer.colour);
        mark->setPosition(p);
        mark->setBlendFunc(layer.blend);
        v.content_->addChild(mark);
        eatTexture_->drawNode(mark.get());
        v.content_->removeChild(mark.get());
    }
    eatTexture_->end();
}

// ---- touches ----

void View::Packing::Began(Vec2 p) {
    if (EatMode) {
        Bite(p);
    } else if (compact_.Takes(p)) {
        compact_.Pick(0.3f);
    } else if (lipstick_.Takes(p)) {
        lipstick_.Pick(0.3f);
    }
}

void View::Packing::Moved(Vec2 p) {
    if (compact_.IsHeld()) {
        compact_.Follow(p + Vec2{0, 50});
        PackItem(compact_, D(250, 686));
    } else if (lipstick_.IsHeld()) {
        lipstick_.Follow(p + Vec2{0, 50});
        PackItem(lipstick_, D(491, 708));
    }
}

void View::Packing::Ended(Touch* touch, Vec2 p) {
    if (compact_.IsHeld() || lipstick_.IsHeld()) (compact_.IsHeld() ? compact_ : lipstick_).DropHome(PopUp(0.7f));
    if (auto at = v.TapOnStrip(touch, strip_.view))
        if (int k = strip_.items.TakenAt(*at)) ChooseDesign(k, p);
}
