// The toolbox level's blush pan: pressing, cleaning and colouring.
#include "levels/toolbox/BlushPan.h"

#include "app/Sound.h"
#include "engine/audio.h"
#include "levels/toolbox/BoxFilling.h"
#include "levels/toolbox/ToolboxShared.h"

using namespace gw;
using namespace toolbox;
using View = ToolBoxMakingView;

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
        {.name = "Cleaner", .asset = "BoxMk_Step_16_BlushBottom_Cleaner.png", .pos = {545 + kOff, 614},
         .opacity = kSpent, .slot = &BlushPan::cleaner_},
        {.name = "ColorPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - kOff}, .z = 5,
         .slot = &BlushPan::colorPanel_},

    };
    // clang-format on
    v.BuildLayout<BlushPan>(this, kLayout);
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
    blushBase_->run(Elastic(MoveBy(0.5f, {-1000, 0})));
    v.powderTool_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), Elastic(MoveBy(0.5f, {-1000, 0})),
                           Call([this] { v.CallIndication(v.powderTool_->position(), blushBase_->position(), kHand); }),
                           FadeTo(0.5f, 255)));
}

void View::BlushPan::DragPowderTool(Vec2 p) {
    v.DragPowderTool(p);
    if (Meets(v.probe_, blushBase_)) PressBlush();
}

void View::BlushPan::PressBlush() {
    if (!Rub(blushPowder2_, 2, 250, {blushPowder1_})) return;
    blushPowder2_->setOpacity(255);
    blushPowder1_->setScale(0);
    audio().stopAllEffects();
    v.ParkToolStar();
    v.StepDone(blushBase_);
    AcceptJob(v.powderTool_);
    v.powderTool_->run(Seq(BackIn(MoveTo(0.5f, {522 + 1000, 762})), Call([this] {
                               cleaner_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"),
                                                 Elastic(MoveBy(0.5f, {-1000, 0})), Call([this] {
                                                     v.CallIndication(cleaner_->position(), {324, 343}, kHand);
                                                 }),
                                                 FadeTo(0.5f, 255)));
                           })));
}

void View::BlushPan::PickCleaner() {
    v.HideIndication();
    v.Pick(cleaner_, 0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::BlushPan::DragCleaner(Vec2 p) {
    cleaner_->setPosition(p + Vec2{0, 50});
    v.MoveProbe(p + Vec2{0, 80});
    v.ToolStar()->setPosition(p + Vec2{0, 80});
    if (v.ProbeMeets({{96, 320}, {430, 145}})) CleanDust();
}

void View::BlushPan::CleanDust() {
    if (!Rub(blushDust_, -2, 10)) return;
    blushDust_->setOpacity(0);
    audio().stopAllEffects();
    v.ParkToolStar();
    v.StepDone(blushBase_);
    AcceptJob(cleaner_);
    cleaner_->run(Seq(
        BackIn(MoveBy(0.5f, {1000, 0})), Call([this] {
            blushBase_->run(MoveBy(1, {0, 80}));
            audio().playEffect("Panel Entry.mp3");
            colorPanel_->run(Seq(BackOut(MoveBy(0.5f, {0, 1000})), Call([this] { v.PeekStrip(colorStrip_.view); })));
        })));
}

void View::BlushPan::DropCleaner() {
    audio().stopAllEffects();
    v.ParkToolStar();
    v.SendHome(cleaner_, {545, 614}, PopUp());
    v.CallIndication(cleaner_->position(), {324, 343}, kHand);
}

void View::BlushPan::ChooseColour(int e) {
    TapSound();
    v.LockInput(1);
    colorStrip_.items[e - 1]->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)));
    v.box_->ColourBlush(e);
    auto flying = Sprite::create(Numbered("BoxMk_Step_16_UseColor_%d.png", e));
    flying->setName("FlyingColor");
    // It flies from the swatch that was tapped, wherever the strip has been scrolled to.
    Sprite* swatch = colorStrip_.items[e - 1];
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
    auto hit = [p](Sprite* s) { return IsLive(s) && Contains(s, p); };
    if (hit(v.powderTool_)) v.PickPowderTool();
    if (hit(cleaner_)) PickCleaner();
}

void View::BlushPan::Moved(Vec2 p) {
    p = FingerFloor(p);
    if (Held(v.powderTool_)) DragPowderTool(p);
    if (Held(cleaner_)) DragCleaner(p);
}

void View::BlushPan::Ended(Touch* touch, Vec2 p) {
    if (Held(v.powderTool_)) v.DropPowderTool(blushBase_->position());
    if (Held(cleaner_)) DropCleaner();
    // Colours 1 to 7 lie within the strip's content and can be chosen.
    if (auto at = v.TapOnStrip(touch, colorStrip_.view)) {
        std::vector<Sprite*> choosable(colorStrip_.items.begin(), colorStrip_.items.begin() + 7);
        if (int e = LiveItemAt(choosable, *at)) ChooseColour(e);
    }
}
