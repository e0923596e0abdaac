// Level 7, the bag decoration: layout, the category and variant choices and the one-time completion.
#include "levels/BagDecorationView.h"

#include <algorithm>

#include "app/Sound.h"
#include "engine/audio.h"

using namespace gw;
using View = BagDecorationView;

namespace {
// Selection states tint the buttons with light washes of the art's own palette (lavender, pink, mint), so that
// a tinted button keeps its colours and shading instead of turning grey-olive or flat red.
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kClosedTint{228, 220, 245};
constexpr Color3B kSelectedTint{255, 170, 205};
constexpr Color3B kChosenTint{190, 240, 205};
// The panels wait this far beside their working places (design units): the main panel right, the sub panel left.
constexpr float kPanelPark = 1500;

// The press a chosen button or thumbnail gives: down with back-in easing, then up again.
ActionPtr PressDown() { return Seq(BackIn(ScaleTo(0.5f, 0.85f)), ScaleTo(0.3f, 1.0f)); }
}  // namespace

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

void View::AddLevelNodes() {
    // clang-format off
    static constexpr LayoutNode<View> kLayout[] = {
        {.name = "MainPanel", .asset = "BagView_MainPanel.png", .pos = {320 + kPanelPark, 265}, .slot = &View::MainPanel},
        {.name = "MainTool%d", .asset = "BagView_MainTool_%d.png", .pos = {114, 271}, .scale = {0, 0}, .count = 4,
         .step = {135, 0}, .series = &View::mainToolSprites_},
        {.name = "SubPanel", .asset = "BagView_SubPanel.png", .pos = {320 - kPanelPark, 96}, .slot = &View::SubPanel},
        {.name = "SubThumb%d", .asset = "BagView_SubThumb_1_%d.png", .pos = {80, 89}, .scale = {0, 0}, .count = 5,
         .step = {120, 0}, .series = &View::subThumbSprites_},
        // The bag hangs from its top edge; the decorations sit in the bag's own space, the patch and the
        // sticker side by side where every bag shape has room for them, the charm on the bag's left side.
        // Each shows at 254 until a variant is chosen for it, then fully.
        {.name = "UseItem1", .asset = "BagView_UseItems_1_1.png", .pos = {335, 870}, .opacity = kSpent, .scale = {0, 0},
         .slot = &View::bag_, .series = &View::UseItem},
        {.name = "UseItem2", .asset = "BagView_UseItems_2_1.png", .pos = {140, 180}, .opacity = kSpent, .scale = {0, 0},
         .parent = &View::bag_, .series = &View::UseItem},
        {.name = "UseItem3", .asset = "BagView_UseItems_3_1.png", .pos = {260, 150}, .opacity = kSpent, .scale = {0, 0},
         .parent = &View::bag_, .series = &View::UseItem},
        {.name = "UseItem4", .asset = "BagView_UseItems_4_1.png", .pos = {0, 132}, .opacity = kSpent, .scale = {0, 0},
         .parent = &View::bag_, .series = &View::UseItem},
    };
    // clang-format on
    BuildLayout<View>(this, kLayout);
    MainTool.Attach(mainToolSprites_, Choice::State::Waiting);
    SubThumb.Attach(subThumbSprites_, Choice::State::Live);
    bag_->setAnchorPoint({0.5f, 1.0f});
    for (Choice& button : MainTool) button.node()->setColor(kClosedTint);
}

// ---- entry ----

void View::ViewStart() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    MainPanel->run(Seq(MoveBy(0.5f, {-kPanelPark, 0}), Call([this] { BringInCategories(); }), Delay(1.0f),
                       Call([this] { OpenBagCategory(); })));
    SubPanel->run(Seq(Delay(0.3f), Sound("Tool Entry & Exit 1.mp3"), MoveBy(0.5f, {kPanelPark, 0})));
}

void View::BringInCategories() {
    // They arrive grey and spent; only the bag category opens after them.
    for (int k = 1; k <= 4; ++k)
        MainTool.node(k)->run(Seq(Delay(0.2f * k), Sound("Panel Entry.mp3"), ElasticInOut(ScaleTo(0.5f, 1.0f))));
}

void View::OpenBagCategory() { MainTool.node(1)->run(Seq(TintTo(1.0f, kWhite), MainTool.at(1).OpenHere())); }

void View::OpenDecorationCategories() {
    for (int k = 2; k <= 4; ++k) {
        MainTool.node(k)->run(TintTo(1.0f, kWhite));
        MainTool.at(k).Open();
    }
}

// ---- choices ----

void View::ChooseCategory(int k) {
    // Once a bag is on show every category may be switched to; before that the others stay closed.
    if (bag_->scaleX() != 0) {
        for (Choice& button : MainTool) {
            button.node()->stopAllActions();
            button.node()->setScale(1);
            button.node()->run(TintTo(0.5f, kWhite));
            button.Open();
        }
    }
    for (int t = 1; t <= 5; ++t) {
        Sprite* thumb = SubThumb.node(t);
        thumb->stopAllActions();
        thumb->setColor(kWhite);
        SubThumb.at(t).Open();
        thumb->setScale(0);
        thumb->setTexture(Numbered("BagView_SubThumb_%d_%d.png", k, t));
        thumb->run(Seq(Delay(0.2f * t), Sound("Tool Entry & Exit 1.mp3"), BackOut(ScaleTo(0.5f, 1.0f))));
    }
    SelectedMainTool = k;
    TapSound();
    LockInput(2.0f);
    Sprite* button = MainTool.node(k);
    button->run(TintTo(1.0f, kSelectedTint));
    button->run(RepeatForever(PressDown()));
    MainTool.at(k).Spend();
}

void View::ChooseVariant(int t) {
    TapSound();
    LockInput(1.0f);
    for (Choice& thumb : SubThumb) {
        thumb.Open();
        thumb.node()->setColor(kWhite);
    }
    Sprite* chosen = SubThumb.node(t);
    SubThumb.at(t).Spend();
    chosen->run(TintTo(1.0f, kChosenTint));
    chosen->run(PressDown());

    Sprite* item = UseItem[SelectedMainTool - 1];
    item->stopAllActions();
    item->setTexture(Numbered("BagView_UseItems_%d_%d.png", SelectedMainTool, t));
    chosenVariant_[SelectedMainTool - 1] = t;
    item->setOpacity(255);
    item->setScale(0);
    item->run(BackOut(ScaleTo(0.5f, 1.0f)));

    // Where each decoration's burst goes (content-layer units); the bag's is 250 below its top edge.
    static constexpr Vec2 kDecorationBurst[] = {{295, 650}, {415, 620}, {167, 610}};
    if (SelectedMainTool == 1) {
        if (!MainTool.at(2).IsLive()) OpenDecorationCategories();
        StepDoneAt(bag_->position() - Vec2{0, 250});
    } else {
        StepDoneAt(kDecorationBurst[SelectedMainTool - 2]);
    }

    if (AllItemsChosen() && !isBagComplete) {
        isBagComplete = true;
        LevelComplete();
    }
}

bool View::AllItemsChosen() const {
    return std::all_of(chosenVariant_.begin(), chosenVariant_.end(), [](int variant) { return variant != 0; });
}

// ---- touches ----

void View::TouchBegan(Vec2 p) {
    if (int k = MainTool.TakenAt(p)) {
        ChooseCategory(k);
        return;
    }
    // A thumbnail still at scale 0 (hidden or not yet popped in) is never hit.
    for (int t = 1; t <= 5; ++t) {
        if (SubThumb.node(t)->scaleX() != 0 && SubThumb.at(t).Takes(p)) {
            ChooseVariant(t);
            return;
        }
    }
}
