// Step 7: the sheet laid on the cake, four box parts dragged onto the box.
#include "levels/blush/CakeAndBox.h"

#include "levels/blush/BlushShared.h"

using namespace gw;
using namespace blush;
using View = BlushToolMakeView;

namespace {
// Design points depend on the screen, so the spot is worked out when asked for.
// The rolled sheet lies below the cake and waits off to the bottom right.
ToolSpot SheetSpot() { return {.home = D(331, 922), .entry = {1000, 200}}; }
}  // namespace

void View::CakeAndBox::Build() {
    // clang-format off
    const LayoutNode<CakeAndBox> kLayout[] = {
        {.name = "Table", .asset = "BlushMake_Table.png", .pos = D(320, 496) - Vec2{0, 1500},
         .slot = &CakeAndBox::table_},
        {.name = "Cake", .asset = "BlushMake_Cream_2.png", .pos = D(320, 584) + Vec2{-1000, 500},
         .slot = &CakeAndBox::cake_},
        {.name = "RolledSheet", .asset = "BlushMake_Step5_Loat_3.png", .pos = SheetSpot().Parked(),
         .opacity = kSpent, .slot = &CakeAndBox::sheetSprite_},
        // The box parts, grown when placed, and the panel with the parts to drag onto them.
        {.name = "BoxPart1", .asset = "Step6_BoxUseItm_1.png", .pos = D(kBoxParts[0].x, kBoxParts[0].y),
         .scale = {0, 0}, .series = &CakeAndBox::boxParts_},
        {.name = "BoxPart2", .asset = "Step6_BoxUseItm_2.png", .pos = D(kBoxParts[1].x, kBoxParts[1].y),
         .scale = {0, 0}, .series = &CakeAndBox::boxParts_},
        {.name = "BoxPart3", .asset = "Step6_BoxUseItm_3.png", .pos = D(kBoxParts[2].x, kBoxParts[2].y),
         .scale = {0, 0}, .series = &CakeAndBox::boxParts_},
        {.name = "BoxPart4", .asset = "Step6_BoxUseItm_4.png", .pos = D(kBoxParts[3].x, kBoxParts[3].y),
         .scale = {0, 0}, .series = &CakeAndBox::boxParts_},
        {.name = "BoxPanel", .asset = "Step6_Panel.png", .pos = D(320, 155) - Vec2{0, 1000},
         .slot = &CakeAndBox::panel_},
        {.name = "PanelItem1", .asset = "Step6_BoxPanelItm_1.png", .pos = D(kSlots[0].x, kSlots[0].y),
         .scale = {0, 0}, .series = &CakeAndBox::panelItemSprites_},
        {.name = "PanelItem2", .asset = "Step6_BoxPanelItm_2.png", .pos = D(kSlots[1].x, kSlots[1].y),
         .scale = {0, 0}, .series = &CakeAndBox::panelItemSprites_},
        {.name = "PanelItem3", .asset = "Step6_BoxPanelItm_3.png", .pos = D(kSlots[2].x, kSlots[2].y),
         .scale = {0, 0}, .series = &CakeAndBox::panelItemSprites_},
        {.name = "PanelItem4", .asset = "Step6_BoxPanelItm_4.png", .pos = D(kSlots[3].x, kSlots[3].y),
         .scale = {0, 0}, .series = &CakeAndBox::panelItemSprites_},
    };
    // clang-format on
    v.BuildLayout<CakeAndBox>(this, kLayout);
    sheet_.Attach(sheetSprite_, SheetSpot());
    panelItems_.Attach(panelItemSprites_, Choice::State::Live);
}

void View::CakeAndBox::Enter() {
    table_->run(Seq(Sound("Panel Entry.mp3"), Elastic(MoveTo(1.0f, D(320, 496))), Call([this] {
                        audio().playEffect("Panel Entry.mp3");
                        cake_->run(Seq(MoveTo(0.5f, {DesignX(320), cake_->position().y}), Delay(0.5f),
                                       MoveTo(0.5f, D(320, 547)), Squash(0.85f, 1.15f)));
                    }),
                    Delay(1.0f), Sound("Panel Entry.mp3"), Call([this] {
                        // It takes a touch half way through settling in, as it shows fully.
                        sheet_.Enter(Seq(Elastic(sheet_.ToHome(1.0f)), Call([this] {
                                             v.CallIndication(sheet_.node()->position(), cake_->position(), kSheetHand);
                                         }),
                                         Delay(0.5f)),
                                     Delay(0.5f));
                    })));
}

void View::CakeAndBox::LaySheet(Vec2 p) {
    Vec2 at = p + Vec2{0, 50};
    sheet_.Follow(at);
    v.probe_.MoveTo(at);
    v.ToolStar()->setPosition(at);
    if (!v.probe_.Meets(Rect{D(138, 489), {350, 150}})) return;
    v.ParkToolStar();
    sheet_.Spend();
    sheet_.Follow(D(309, 589));
    v.StepDone(sheet_.node());
    cake_->run(Squash(0.85f, 1.15f));
    auto raisePanel = [this] {
        audio().playEffect("Panel Entry.mp3");
        panel_->run(Seq(BackInOut(MoveTo(1.0f, panel_->position() + Vec2{0, 1000})), Call([this] {
                            panelItems_.node(1)->run(Seq(Delay(0.1f), ElasticInOut(ScaleTo(0.5f, 1), 0.3f)));
                            panelItems_.node(2)->run(Seq(Delay(0.2f), ElasticInOut(ScaleTo(0.5f, 1), 0.3f)));
                        })));
    };
    sheet_.node()->run(Seq(Spawn(ScaleTo(1.0f, 1, 1.5f), FadeTo(1.0f, 0)), Delay(0.5f), Call(raisePanel)));
}

void View::CakeAndBox::DragBoxItem(Vec2 p) {
    Sprite* item = panelItems_.node(PickedItem);
    item->setPosition(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{0, 50});
    if (!v.probe_.Meets(Rect{D(129, 473), {324, 170}})) return;
    v.StepDone(cake_);
    DraggingItem = false;
    // Placed: the box part shows it from now on.
    panelItems_.at(PickedItem).Spend();
    item->setOpacity(0);
    boxParts_[PickedItem - 1]->run(ElasticInOut(ScaleTo(1.0f, 1), 0.3f));
    ++PlacedCount;
    if (PickedItem == 2) panelItems_.node(4)->run(BackOut(ScaleTo(0.5f, 1)));
    if (PickedItem == 1) panelItems_.node(3)->run(BackOut(ScaleTo(0.5f, 1)));
    if (PlacedCount < 4) return;
    v.LockInput(4.0f);
    audio().playEffect("Panel Exit.mp3");
    panel_->run(Seq(BackInShift({0, -1000}), Delay(1.0f), Call([this] { v.AdvanceStep(0); })));
}

// ---- touches ----

void View::CakeAndBox::Began(Vec2 p) {
    if (sheet_.Takes(p)) {
        v.HideIndication();
        sheet_.Pick(0.2f);
        return;
    }
    if (int k = panelItems_.TakenAt(p)) {
        TapSound();
        PickedItem = k;
        DraggingItem = true;
    }
}

void View::CakeAndBox::Moved(Vec2 p) {
    if (sheet_.IsHeld())
        LaySheet(p);
    else if (DraggingItem)
        DragBoxItem(p);
}

void View::CakeAndBox::Ended(Touch* touch, Vec2 p) {
    if (sheet_.IsHeld()) {
        v.ParkToolStar();
        // Home as it is, its pick-up growth running on, and popping up from nothing.
        sheet_.PutHome();
        sheet_.node()->setScale(0);
        sheet_.node()->run(PopUp());
        v.CallIndication(sheet_.node()->position(), cake_->position(), kSheetHand);
    } else if (DraggingItem) {
        DraggingItem = false;
        Sprite* item = panelItems_.node(PickedItem);
        item->setScale(0);
        item->setPosition(D(kSlots[PickedItem - 1].x, kSlots[PickedItem - 1].y));
        item->run(BackOut(ScaleTo(0.5f, 1)));
    }
}
