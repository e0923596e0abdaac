// The toolbox level's blush pan: pressing, cleaning and colouring.
#include "levels/toolbox/BlushPan.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/toolbox/BoxFilling.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

namespace {
// The cleaner wipes from the right of the pan, where it waits; the hand shows it the dust.
constexpr ToolSpot kCleaner{.home = {545, 614}, .entry = {kOff, 0}};
constexpr Vec2 kDust{324, 343};
}  // namespace

void View::BlushPan::Build() {
    // clang-format off
    static constexpr LayoutNode<BlushPan> kLayout[] = {
        {.name = "BlushBase", .asset = "BoxMk_Step_16_BlushBottom.png", .pos = {313 + kOff, 453},
         .slot = &BlushPan::blushBase_},
        {.name = "BlushPowder1", .asset = "BoxMk_Step_16_BlushBottom_Powder_1.png", .pos = {225, 196},
         .slot = &BlushPan::blushPowder1_, .parent = &BlushPan::blushBase_},
        {.name = "BlushPowder2", .asset = "BoxMk_Step_16_BlushBottom_Powder_2.png", .pos = {229, 169}, .opacity = 0,
         .slot = &BlushPan::blushPowder2_, .parent = &BlushPan::blushBase_},
        {.name = "BlushDust", .asset = "BoxMk_Step_16_BlushBottom_Dust.png", .pos = {225, 100},
         .slot = &BlushPan::blushDust_, .parent = &BlushPan::blushBase_},
        {.name = "BlushColorLayer", .asset = "BoxMk_Step_16_UseColor_1.png", .pos = {}, .hidden = true,
         .slot = &BlushPan::blushColorLayer_, .parent = &BlushPan::blushBase_},
        {.name = "Cleaner", .asset = "BoxMk_Step_16_BlushBottom_Cleaner.png", .pos = kCleaner.Parked(),
         .opacity = kSpent, .slot = &BlushPan::cleanerSprite_},
        {.name = "ColorPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - kOff}, .z = 5,
         .slot = &BlushPan::colorPanel_},

    };
    // clang-format on
    v.BuildLayout<BlushPan>(this, kLayout);
    cleaner_.Attach(cleanerSprite_, kCleaner);
    blushColorLayer_->setPosition(Centre(blushBase_));
}

void View::BlushPan::BuildStrip() {
    // The strip shows its right end until it arrives.
    colorStrip_ = v.MakeItemPanel(colorPanel_, {.name = "ColorScroll",
                                                .pos = {10, 0},
                                                .contentWidth = 1050,
                                                .offset = {-(1050 - 609), 0},
                                                .itemAsset = "BoxMk_Step_16_PanelColor_%d.png",
                                                .itemName = "ColorChoice%d",
                                                .count = 8,
                                                .firstX = 90,
                                                .spacing = 150,
                                                .firstTag = 2001});
}

void View::BlushPan::Enter() {
    audio().playEffect("Panel Entry.mp3");
    blushBase_->run(Elastic(MoveBy(0.5f, {-kOff, 0})));
    // It takes the finger a quarter of a second after the hand starts showing it the way.
    Tool& powder = v.powderTool_;
    powder.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), Elastic(powder.InFromPark(0.5f)), Call([this] {
                         v.CallIndication(v.powderTool_.node()->position(), blushBase_->position(), kHand);
                     }),
                     Delay(0.25f)));
}

void View::BlushPan::DragPowderTool(Vec2 p) {
    v.DragPowderTool(p);
    if (v.probe_.Meets(blushBase_)) PressBlush();
}

void View::BlushPan::PressBlush() {
    if (!Rub(blushPowder2_, 2, 250, {blushPowder1_})) return;
    blushPowder2_->setOpacity(255);
    blushPowder1_->setScale(0);
    audio().stopAllEffects();
    v.ParkToolStar();
    v.StepDone(blushBase_);
    v.powderTool_.Spend();
    v.powderTool_.node()->run(
        Seq(BackIn(v.powderTool_.ToPark(0.5f)), Call([this] {
                // It takes the finger a quarter of a second after the hand starts
                // showing it the way.
                cleaner_.Enter(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), Elastic(cleaner_.InFromPark(0.5f)),
                                   Call([this] { v.CallIndication(kCleaner.home, kDust, kHand); }), Delay(0.25f)));
            })));
}

void View::BlushPan::PickCleaner() {
    v.HideIndication();
    cleaner_.Pick(0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::BlushPan::DragCleaner(Vec2 p) {
    cleaner_.Follow(p + Vec2{0, 50});
    v.probe_.MoveTo(p + Vec2{0, 80});
    v.ToolStar()->setPosition(p + Vec2{0, 80});
    if (v.probe_.Meets({{96, 320}, {430, 145}})) CleanDust();
}

void View::BlushPan::CleanDust() {
    if (!Rub(blushDust_, -2, 10)) return;
    blushDust_->setOpacity(0);
    audio().stopAllEffects();
    v.ParkToolStar();
    v.StepDone(blushBase_);
    cleaner_.Spend();
    cleaner_.node()->run(Seq(
        BackIn(MoveBy(0.5f, {kOff, 0})), Call([this] {
            blushBase_->run(MoveBy(1, {0, 80}));
            audio().playEffect("Panel Entry.mp3");
            colorPanel_->run(Seq(BackOut(MoveBy(0.5f, {0, kOff})), Call([this] { v.PeekStrip(colorStrip_.view); })));
        })));
}

void View::BlushPan::DropCleaner() {
    audio().stopAllEffects();
    v.ParkToolStar();
    cleaner_.DropHome(PopUp());
    v.CallIndication(kCleaner.home, kDust, kHand);
}

void View::BlushPan::ChooseColour(int e) {
    TapSound();
    v.LockInput(1);
    colorStrip_.items.node(e)->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)));
    v.box_->ColourBlush(e);
    auto flying = Sprite::create(Numbered("BoxMk_Step_16_UseColor_%d.png", e));
    flying->setName("FlyingColor");
    // It flies from the swatch that was tapped, wherever the strip has been scrolled to.
    Sprite* swatch = colorStrip_.items.node(e);
    flying->setPosition(v.content_->convertToNodeSpace(swatch->parent()->convertToWorldSpace(swatch->position())));
    flying->setScale(0);
    v.content_->addChild(flying);
    flying->run(Seq(Spawn(ScaleTo(0.5f, 1), JumpBy(0.5f, {0, 0}, 80, 1), MoveTo(0.5f, blushBase_->position())),
                    Call([this, e] {
                        v.ShowNext();
                        blushBase_->run(Squash(1.05f, 0.98f));
                        blushColorLayer_->setVisible(true);
                        blushColorLayer_->setTexture(Numbered("BoxMk_Step_16_UseColor_%d.png", e));
                        v.StepDone(blushBase_);
                    }),
                    RemoveSelf()));
}

// The coloured blush leaves with the strip; the box comes next.
void View::BlushPan::NextPressed() {
    colorStrip_.view->setContentOffset({-(1050 - 609), 0});
    colorStrip_.view->setTouchEnabled(false);
    blushBase_->run(BackIn(MoveBy(0.5f, {-kOff, 0})));
    colorPanel_->run(Seq(BackIn(MoveBy(0.5f, {0, -kOff})), Call([this] { v.WhichStepEnter(); })));
}

void View::BlushPan::Began(Vec2 p) {
    if (v.powderTool_.Takes(p)) v.PickPowderTool();
    if (cleaner_.Takes(p)) PickCleaner();
}

void View::BlushPan::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (v.powderTool_.IsHeld()) DragPowderTool(p);
    if (cleaner_.IsHeld()) DragCleaner(p);
}

void View::BlushPan::Ended(Touch* touch, Vec2 p) {
    if (v.powderTool_.IsHeld()) v.DropPowderTool(blushBase_->position());
    if (cleaner_.IsHeld()) DropCleaner();
    // Colours 1 to 7 lie within the strip's content and can be chosen.
    if (auto at = v.TapOnStrip(touch, colorStrip_.view))
        if (int e = colorStrip_.items.TakenAt(*at, 7)) ChooseColour(e);
}
