// Level 1, the cake-shaped make-up box: layout and the player's tasks in their seven steps. The oven that
// bakes in steps 1, 3 and 5 lives in levels/toolbox/Oven.cpp, the gas stove of step 4 in Stove.cpp.
#include "levels/ToolBoxMakingView.h"

#include "app/Globals.h"
#include "app/Sound.h"
#include "engine/audio.h"
#include "hud/SettingPanel.h"
#include "levels/toolbox/Oven.h"
#include "levels/toolbox/Stove.h"

using namespace gw;
using View = ToolBoxMakingView;

namespace {
// Tag of a pouring tool's back-and-forth motion, so that the pour can end it.
constexpr int kMotionTag = 77;

// Step 1: where each ingredient's panel tool works (index 1..7 at 0..6).
// The dish under the eight pieces of step 4: the egg plate widened to hold two rows of four.
constexpr Vec2 kPieceDishScale{1.6f, 1.2f};
// How far above the finger the hand blender is held (design units), its guard at the batter's surface.
constexpr float kBlenderLift = 145;
constexpr Vec2 kToolTarget[7] = {{512, 731}, {96, 707}, {485, 644}, {485, 644}, {487, 700}, {506, 745}, {400, 566}};

// Step 7: where the particles of a restyled decoration burst (decoration 2 uses the box itself).
constexpr Vec2 kStyleBurst[5] = {{468, 889}, {0, 0}, {321, 686}, {177, 522}, {345, 716}};

// Back-and-forth motions that repeat forever.
ActionPtr Forever(ActionPtr a, ActionPtr b) { return RepeatForever(Seq(std::move(a), std::move(b))); }
}  // namespace

Ptr<Scene> View::createScene() { return screen::SceneOf<View>(); }

Ptr<View> View::create() { return screen::Create<View>(); }

View::~ToolBoxMakingView() = default;

// ---- layout ----

void View::AddLevelNodes() {
    oven_ = std::make_unique<Oven>(*this);
    stove_ = std::make_unique<Stove>(*this);
    static constexpr Idle kToolPulse = Pulse(0.85f);
    // clang-format off
    static constexpr LayoutNode<View> kLayout[] = {
        // Shared hints.
        {.name = "HandHint", .asset = hint::kHandAsset, .pos = kParked, .z = 10, .slot = &View::handHint_},
        {.name = "DropArrow", .asset = hint::kArrowAsset, .pos = {309, 496}, .z = 10, .hidden = true,
         .idle = Bounce(30, 1), .flipY = true, .slot = &View::dropArrow_},
        {.name = "RoundHint", .asset = hint::kRoundAsset, .pos = {329, 550}, .z = 10, .hidden = true,
         .idle = Pulse(0.9f), .slot = &View::roundHint_},
        {.name = "TapHint", .asset = hint::kTapAsset, .pos = {418, 450}, .z = 20, .hidden = true,
         .idle = hint::kTapIdle, .slot = &View::tapHint_},

        // Step 1: the mixing bowl and what grows in it.
        {.name = "MixBowl", .asset = "BoxMk_Bowl_1.png", .pos = {310 - 1000, 410}, .opacity = kSpent,
         .slot = &View::mixBowl_},
        {.name = "BowlItem1", .asset = "BoxMk_Bowl_Use_Item_1.png", .pos = {235, 128}, .scale = {0, 0},
         .parent = &View::mixBowl_, .series = &View::bowlItems_},
        {.name = "BowlItem2", .asset = "BoxMk_Bowl_Use_Item_2.png", .pos = {244, 121}, .scale = {0, 0},
         .parent = &View::mixBowl_, .series = &View::bowlItems_},
        {.name = "BowlItem3", .asset = "BoxMk_Bowl_Use_Item_3.png", .pos = {255, 132}, .scale = {0, 0},
         .parent = &View::mixBowl_, .series = &View::bowlItems_},
        {.name = "BowlItem4", .asset = "BoxMk_Bowl_Use_Item_4.png", .pos = {175, 129}, .z = 1, .scale = {0, 0},
         .parent = &View::mixBowl_, .series = &View::bowlItems_},
        {.name = "BowlItem5", .asset = "BoxMk_Bowl_Use_Item_5.png", .pos = {230, 133}, .z = 1, .scale = {0, 0},
         .parent = &View::mixBowl_, .series = &View::bowlItems_},
        {.name = "BowlItem6", .asset = "BoxMk_Bowl_Use_Item_6.png", .pos = {229, 141}, .z = 1, .scale = {0, 0},
         .parent = &View::mixBowl_, .series = &View::bowlItems_},
        {.name = "BowlButter2", .asset = "BoxMk_Bowl_Use_Item_4.png", .pos = {299, 156}, .scale = {0, 0},
         .slot = &View::bowlButter2_, .parent = &View::mixBowl_},
        {.name = "MixAnim", .asset = "BoxMk_Mix_Anim_1.png", .pos = {229, 141}, .z = 1, .opacity = 0,
         .slot = &View::mixAnim_, .parent = &View::mixBowl_},
        {.name = "MixBowlFront", .asset = "BoxMk_Bowl_2.png", .pos = {}, .z = 1, .slot = &View::mixBowlFront_,
         .parent = &View::mixBowl_},
        {.name = "EggAnim", .asset = "BoxMk_Egg_Anim_1.png", .pos = {303, 586}, .hidden = true,
         .slot = &View::eggAnim_},

        // Step 1: the ingredients, parked 1000 right of where they work.
        {.name = "PanelTool1", .asset = "BoxMk_PanelTool_Flour.png", .pos = {512 + 1000, 731}, .opacity = kSpent,
         .series = &View::panelTools_},
        {.name = "PanelTool2", .asset = "BoxMk_PanelTool_Sugar.png", .pos = {96 + 1000, 707}, .opacity = kSpent,
         .series = &View::panelTools_},
        {.name = "PanelTool3", .asset = "BoxMk_PanelTool_EggPlat.png", .pos = {485 + 1000, 644}, .opacity = kSpent,
         .series = &View::panelTools_},
        {.name = "PanelTool4", .asset = "BoxMk_PanelTool_EggPlat.png", .pos = {485 + 1000, 644}, .opacity = kSpent,
         .series = &View::panelTools_},
        {.name = "PanelTool5", .asset = "BoxMk_PanelTool_Hot_Masala.png", .pos = {487 + 1000, 700}, .opacity = kSpent,
         .series = &View::panelTools_},
        {.name = "PanelTool6", .asset = "BoxMk_PanelTool_Milk.png", .pos = {506 + 1000, 745}, .opacity = kSpent,
         .series = &View::panelTools_},
        {.name = "PanelTool7", .asset = "BoxMk_Use_Blander_1.png", .pos = {400 + 1000, 566}, .opacity = kSpent,
         .series = &View::panelTools_},
        {.name = "FlourSpoon", .asset = "BoxMk_PanelTool_Flour_Spoon.png", .pos = {543 + 1000, 851},
         .slot = &View::flourSpoon_},
        {.name = "UseTool1", .asset = "BoxMk_PanelTool_Flour_Spoon.png", .pos = kParked, .series = &View::useTools_},
        {.name = "UseTool2", .asset = "BoxMk_PanelTool_Sugar.png", .pos = kParked, .series = &View::useTools_},
        {.name = "UseTool3", .asset = "BoxMk_UseTool_Egg.png", .pos = kParked, .series = &View::useTools_},
        {.name = "UseTool4", .asset = "BoxMk_Bowl_Use_Item_4.png", .pos = kParked, .series = &View::useTools_},
        {.name = "UseTool5", .asset = "BoxMk_PanelTool_Hot_Masala_Spoon.png", .pos = kParked,
         .series = &View::useTools_},
        {.name = "UseTool6", .asset = "BoxMk_UseTool_Milk.png", .pos = kParked, .series = &View::useTools_},
        {.name = "UseTool7", .asset = "BoxMk_Use_Blander_1.png", .pos = kParked, .series = &View::useTools_},
        {.name = "BakeTray", .asset = "BoxMk_Step8_Bowl_1.png", .pos = {325 + 1000, 389}, .z = 2, .opacity = kSpent,
         .slot = &View::bakeTray_},
        {.name = "TrayBatter1", .asset = "BoxMk_Step8_Box_Liq_1.png", .pos = {299, 215}, .opacity = 0,
         .slot = &View::trayBatter1_, .parent = &View::bakeTray_},
        {.name = "TrayBatter2", .asset = "BoxMk_Step8_Box_Liq_2.png", .pos = {299, 215}, .opacity = 0,
         .slot = &View::trayBatter2_, .parent = &View::bakeTray_},

    };
    // clang-format on
    BuildLayout<View>(this, kLayout);
    oven_->Build();

    // clang-format off
    static constexpr LayoutNode<View> kCakeAndOn[] = {
        // Step 2: table, cake layers, cream, knife and decorations.
        {.name = "CakeTable", .asset = "BlushMake_Table.png", .pos = {320, 496 - 1500}, .slot = &View::cakeTable_},
        {.name = "CakeLayer1", .asset = "BoxMk_CakeFirst.png", .pos = {308 - 1500, 516 + 300},
         .slot = &View::cakeLayer1_},
        {.name = "CakeLayer2", .asset = "BoxMk_CakeFirst.png", .pos = {307 - 1500, 615 + 300}, .z = 2,
         .slot = &View::cakeLayer2_},
        {.name = "Cream1", .asset = "BoxMk_CakeCream_1.png", .pos = {306, 558}, .opacity = 0, .slot = &View::cream1_},
        {.name = "Cream2", .asset = "BoxMk_CakeCream_2.png", .pos = {306, 565}, .z = 2, .opacity = 0,
         .slot = &View::cream2_},
        {.name = "CreamKnife", .asset = "BlushMake_Knief.png", .pos = {426 + 1000, 906}, .z = 4, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::creamKnife_},
        {.name = "BoxDecor1", .asset = "Step9_BoxUseItm_1.png", .pos = {408, 524}, .z = -1, .scale = {0, 0},
         .parent = &View::cream2_, .series = &View::boxDecors_},
        {.name = "BoxDecor2", .asset = "Step9_BoxUseItm_2.png", .pos = {92, 524}, .z = -1, .scale = {0, 0},
         .parent = &View::cream2_, .series = &View::boxDecors_},
        {.name = "BoxDecor3", .asset = "Step9_BoxUseItm_3.png", .pos = {251, 340}, .z = 2, .scale = {0, 0},
         .parent = &View::cream2_, .series = &View::boxDecors_},
        {.name = "BoxDecor4", .asset = "Step9_BoxUseItm_4.png", .pos = {152, 171}, .z = 2, .scale = {0, 0},
         .parent = &View::cream2_, .series = &View::boxDecors_},
        {.name = "BoxDecor5", .asset = "Step9_BoxUseItm_5.png", .pos = {372, 330}, .z = 2, .scale = {0, 0},
         .parent = &View::cream2_, .series = &View::boxDecors_},
        {.name = "BoxDecor6", .asset = "Step9_BoxUseItm_6.png", .pos = {407, 182}, .z = 2, .scale = {0, 0},
         .parent = &View::cream2_, .series = &View::boxDecors_},
        {.name = "DecorPanel", .asset = "Step6_Panel.png", .pos = {320, 155 - 1000}, .slot = &View::decorPanel_},
        {.name = "Decor1", .asset = "Step9_BoxPanelItm_1.png", .pos = {107, 154}, .z = 5, .scale = {0, 0},
         .series = &View::decors_},
        {.name = "Decor2", .asset = "Step9_BoxPanelItm_2.png", .pos = {319, 155}, .z = 5, .scale = {0, 0},
         .series = &View::decors_},
        {.name = "Decor3", .asset = "Step9_BoxPanelItm_3.png", .pos = {510, 154}, .z = 5, .scale = {0, 0},
         .series = &View::decors_},
        {.name = "Decor4", .asset = "Step9_BoxPanelItm_4.png", .pos = {120, 152}, .z = 5, .scale = {0, 0},
         .series = &View::decors_},
        {.name = "Decor5", .asset = "Step9_BoxPanelItm_5.png", .pos = {359, 143}, .z = 5, .scale = {0, 0},
         .series = &View::decors_},

        // Step 3: lollipops, mortar and hammer, the melting bowl over a candle, the lipstick mould.
        {.name = "Lollipop1", .asset = "BoxMk_Step11_Select_Lolipop_1.png", .pos = {185, 592}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &View::lollipops_},
        {.name = "Lollipop2", .asset = "BoxMk_Step11_Select_Lolipop_2.png", .pos = {467, 592}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &View::lollipops_},
        {.name = "Lollipop3", .asset = "BoxMk_Step11_Select_Lolipop_3.png", .pos = {185, 338}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &View::lollipops_},
        {.name = "Lollipop4", .asset = "BoxMk_Step11_Select_Lolipop_4.png", .pos = {467, 338}, .z = 5, .hidden = true,
         .opacity = kSpent, .series = &View::lollipops_},
        {.name = "Mortar", .asset = "BoxMk_Step11_Kothdi.png", .pos = {316 + 1500, 489}, .z = 3, .opacity = kSpent,
         .slot = &View::mortar_},
        {.name = "MortarCandy", .asset = "BoxMk_Step11_Kothdi_Lolipop_1_1.png", .pos = {}, .z = -1, .slot = &View::mortarCandy_,
         .parent = &View::mortar_},
        {.name = "Hammer", .asset = "BoxMk_Step11_Hummer.png", .pos = {629 + 1000, 411}, .z = 10, .opacity = kSpent,
         .slot = &View::hammer_},
        {.name = "MeltBowl", .asset = "BoxMk_Step12_Fire_Stand_Bowl.png", .pos = {325 + 1000, 738}, .opacity = kSpent,
         .slot = &View::meltBowl_},
        {.name = "MeltColor1", .asset = "BoxMk_Step12_Bowl_Color_1_1.png", .pos = {229, 137}, .opacity = 0,
         .slot = &View::meltColor1_, .parent = &View::meltBowl_},
        {.name = "MeltColor2", .asset = "BoxMk_Step12_Bowl_Color_1_2.png", .pos = {225, 136}, .opacity = 0,
         .slot = &View::meltColor2_, .parent = &View::meltBowl_},
        {.name = "Burner", .asset = "BoxMk_Step12_Fire_Stand.png", .pos = {334 + 1000, 515}, .slot = &View::burner_},
        {.name = "Candle", .asset = "BoxMk_Step12_Minbati.png", .pos = {212, 154}, .slot = &View::candle_,
         .parent = &View::burner_},
        {.name = "CandleFlame", .asset = "BoxMk_Step12_Minbati_Fire.png", .pos = {215, 241}, .hidden = true,
         .slot = &View::candleFlame_, .parent = &View::burner_},
        {.name = "Lighter", .asset = "BoxMk_Step12_Liter.png", .pos = {131 - 1000, 365}, .opacity = kSpent,
         .slot = &View::lighter_},
        {.name = "LighterFlame", .asset = "BoxMk_Step12_Liter_Fire.png", .pos = {252, 268}, .z = -1, .hidden = true,
         .slot = &View::lighterFlame_, .parent = &View::lighter_},
        {.name = "Lipstick", .asset = "BoxMk_Step13_Lipstick.png", .pos = {318 + 1000, 565}, .z = 5, .opacity = kSpent,
         .slot = &View::lipstick_},
        {.name = "LipstickLiquid", .asset = "BoxMk_Step13_LipsTick_Liq_1.png", .pos = {97, 439}, .opacity = 0,
         .slot = &View::lipstickLiquid_, .parent = &View::lipstick_},
        {.name = "LipstickTop", .asset = "BoxMk_Step13_Lipstick_TopPart_1.png", .pos = {95, 539}, .opacity = 0,
         .slot = &View::lipstickTop_, .parent = &View::lipstick_},

    };
    // clang-format on
    BuildLayout<View>(this, kCakeAndOn);
    stove_->Build();

    // clang-format off
    static constexpr LayoutNode<View> kStoveBowlAndOn[] = {
        // Step 4: the bowl on the stove, the pieces and the spoon.
        {.name = "StoveBowl", .asset = "Blush_Step3_Bowl_1.png", .pos = {312 + 1000, 638}, .opacity = kSpent,
         .slot = &View::stoveBowl_},
        {.name = "StoveBowlFront", .asset = "Blush_Step3_Bowl_2.png", .pos = {}, .slot = &View::stoveBowlFront_,
         .parent = &View::stoveBowl_},
        {.name = "BowlPiece1", .asset = "BoxMk_Step_14_Piese.png", .pos = {112, 120}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "BowlPiece2", .asset = "BoxMk_Step_14_Piese.png", .pos = {203, 118}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "BowlPiece3", .asset = "BoxMk_Step_14_Piese.png", .pos = {272, 122}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "BowlPiece4", .asset = "BoxMk_Step_14_Piese.png", .pos = {345, 118}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "BowlPiece5", .asset = "BoxMk_Step_14_Piese.png", .pos = {131, 138}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "BowlPiece6", .asset = "BoxMk_Step_14_Piese.png", .pos = {190, 104}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "BowlPiece7", .asset = "BoxMk_Step_14_Piese.png", .pos = {265, 117}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "BowlPiece8", .asset = "BoxMk_Step_14_Piese.png", .pos = {343, 133}, .hidden = true,
         .parent = &View::stoveBowl_, .series = &View::bowlPieces_},
        {.name = "StoveMix", .asset = "BoxMk_Step_14_Mixer_1.png", .pos = {225, 129}, .opacity = 0,
         .slot = &View::stoveMix_, .parent = &View::stoveBowl_},
        // The eight pieces wait on a dish (the egg plate, widened) rather than in the air.
        {.name = "PieceDish", .asset = "BoxMk_PanelTool_EggPlat.png", .pos = {296, 846}, .scale = {0, 0},
         .slot = &View::pieceDish_},
        {.name = "TopPiece1", .asset = "BoxMk_Step_14_Piese.png", .pos = {170, 886}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "TopPiece2", .asset = "BoxMk_Step_14_Piese.png", .pos = {254, 886}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "TopPiece3", .asset = "BoxMk_Step_14_Piese.png", .pos = {337, 886}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "TopPiece4", .asset = "BoxMk_Step_14_Piese.png", .pos = {422, 886}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "TopPiece5", .asset = "BoxMk_Step_14_Piese.png", .pos = {170, 822}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "TopPiece6", .asset = "BoxMk_Step_14_Piese.png", .pos = {254, 822}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "TopPiece7", .asset = "BoxMk_Step_14_Piese.png", .pos = {337, 822}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "TopPiece8", .asset = "BoxMk_Step_14_Piese.png", .pos = {422, 822}, .opacity = kSpent,
         .scale = {0, 0}, .series = &View::topPieces_},
        {.name = "Spoon", .asset = "Blush_Step3_Mixing_Spoon.png", .pos = {485 + 1000, 939}, .z = 10, .opacity = kSpent,
         .idle = kToolPulse, .slot = &View::spoon_},

        // Step 5: the colour bowl (its layers in drawing order, the front last), colour drop and powder tool.
        {.name = "ColorBowl", .asset = "BoxMk_Bowl_1.png", .pos = {318 + 1000, 394}, .opacity = kSpent,
         .slot = &View::colorBowl_},
        {.name = "ColorBase", .asset = "BoxMk_Step_14_Mixer_4.png", .pos = {}, .scale = {0, 0}, .slot = &View::colorBase_,
         .parent = &View::colorBowl_},
        {.name = "ColorInBowl", .asset = "BoxMk_Step_15_ColorInBowl.png", .pos = {244, 172}, .scale = {0, 0},
         .slot = &View::colorInBowl_, .parent = &View::colorBowl_},
        {.name = "ColorSwirl", .asset = "BoxMk_Step_15_Color_anim_1.png", .pos = {235, 157}, .opacity = 0,
         .slot = &View::colorSwirl_, .parent = &View::colorBowl_},
        {.name = "ColorPowder", .asset = "BoxMk_Step_15_Color_Powder.png", .pos = {228, 133}, .opacity = 0,
         .slot = &View::colorPowder_, .parent = &View::colorBowl_},
        {.name = "ColorBowlFront", .asset = "BoxMk_Bowl_2.png", .pos = {}, .slot = &View::colorBowlFront_,
         .parent = &View::colorBowl_},
        {.name = "ColorTool", .asset = "BoxMk_Step_15_ColorTool.png", .pos = {389 + 1000, 647}, .opacity = kSpent,
         .slot = &View::colorTool_},
        {.name = "ColorDrop", .asset = "BoxMk_Step_15_ColorDrop.png", .pos = {336, 548}, .scale = {0, 0},
         .slot = &View::colorDrop_},
        {.name = "PowderTool", .asset = "BoxMk_Step_15_Color_Powder_Tool.png", .pos = {522 + 1000, 762}, .z = 10,
         .opacity = kSpent, .slot = &View::powderTool_},

        // Step 6: the blush pan, the cleaner and the colour panel.
        {.name = "BlushBase", .asset = "BoxMk_Step_16_BlushBottom.png", .pos = {313 + 1000, 453},
         .slot = &View::blushBase_},
        {.name = "BlushPowder1", .asset = "BoxMk_Step_16_BlushBottom_Powder_1.png", .pos = {225, 196},
         .slot = &View::blushPowder1_, .parent = &View::blushBase_},
        {.name = "BlushPowder2", .asset = "BoxMk_Step_16_BlushBottom_Powder_2.png", .pos = {229, 169}, .opacity = 0,
         .slot = &View::blushPowder2_, .parent = &View::blushBase_},
        {.name = "BlushDust", .asset = "BoxMk_Step_16_BlushBottom_Dust.png", .pos = {225, 100},
         .slot = &View::blushDust_, .parent = &View::blushBase_},
        {.name = "BlushColorLayer", .asset = "BoxMk_Step_16_UseColor_1.png", .pos = {}, .hidden = true,
         .slot = &View::blushColorLayer_, .parent = &View::blushBase_},
        {.name = "Cleaner", .asset = "BoxMk_Step_16_BlushBottom_Cleaner.png", .pos = {545 + 1000, 614},
         .opacity = kSpent, .slot = &View::cleaner_},
        {.name = "ColorPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - 1000}, .z = 5,
         .slot = &View::colorPanel_},

        // Step 7: the box panel with the lipstick and the blush, their slots in the box, the style panel.
        {.name = "BoxPanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - 1000}, .z = 5,
         .slot = &View::boxPanel_},
        {.name = "BoxLipstick", .asset = "BoxMk_Step13_Lipstick.png", .pos = {140, 112}, .z = 5, .opacity = kSpent,
         .scale = {0, 0}, .slot = &View::boxLipstick_},
        {.name = "BoxLipstickTop", .asset = "BoxMk_Step13_Lipstick_TopPart_1.png", .pos = {95, 539},
         .slot = &View::boxLipstickTop_, .parent = &View::boxLipstick_},
        {.name = "BoxBlush", .asset = "BoxMk_Step_16_PanelColor_1.png", .pos = {430, 95}, .z = 5, .opacity = kSpent,
         .scale = {0, 0}, .slot = &View::boxBlush_},
        // On the box's top: the lipstick lies on its side, the blush pan beside it, clear of the decorations.
        {.name = "LipstickSlot", .asset = "BoxMk_Step13_Lipstick.png", .pos = {248, 712}, .z = 5, .hidden = true,
         .scale = {0.35f, 0.35f}, .rotation = 90, .slot = &View::lipstickSlot_},
        {.name = "LipstickSlotTop", .asset = "BoxMk_Step13_Lipstick_TopPart_1.png", .pos = {95, 539},
         .slot = &View::lipstickSlotTop_, .parent = &View::lipstickSlot_},
        {.name = "BlushSlot", .asset = "BoxMk_Step_16_PanelColor_1.png", .pos = {425, 708}, .z = 5, .hidden = true,
         .scale = {1.1f, 1.1f}, .slot = &View::blushSlot_},
        {.name = "StylePanel", .asset = "Step7_ShapColor_Panel.png", .pos = {319, 100 - 1000}, .z = 5,
         .slot = &View::stylePanel_},
    };
    // clang-format on
    BuildLayout<View>(this, kStoveBowlAndOn);

    // Overlays that sit at the centre of their parent.
    mixBowlFront_->setPosition(Centre(mixBowl_));
    mortarCandy_->setPosition(Centre(mortar_));
    stoveBowlFront_->setPosition(Centre(stoveBowl_));
    colorBase_->setPosition(Centre(colorBowl_) - Vec2{0, 40});
    colorBowlFront_->setPosition(Centre(colorBowl_));
    blushColorLayer_->setPosition(Centre(blushBase_));

    // The hammer swings about its lower right corner; the flame grows up from its wick.
    hammer_->setAnchorPoint({1, 0});
    candleFlame_->setAnchorPoint({0.5f, 0});

    // Idle motions that are more than a plain pulse or a two-frame loop.
    useTools_[6]->run(RepeatForever(
        Animate({"BoxMk_Use_Blander_1.png", "BoxMk_Use_Blander_2.png", "BoxMk_Use_Blander_3.png"}, 0.1f)));
    for (int n = 1; n <= 4; ++n) {
        lollipops_[n - 1]->run(RepeatForever(Seq(Delay(0.3f * n), BackOut(ScaleTo(0.5f, 1.05f)), ScaleTo(0.3f, 1.0f))));
    }
    candleFlame_->run(Forever(BackOut(ScaleTo(0.3f, 1, 1.1f)), ScaleTo(0.3f, 1, 1)));
    candleFlame_->run(RepeatForever(Seq(RotateBy(1, -10), RotateBy(1, 10), RotateBy(1, 10), RotateBy(1, -10))));
    lighterFlame_->run(Forever(ScaleTo(0.2f, 1.17f, 1), ScaleTo(0.2f, 1, 1)));
    stoveMix_->run(RepeatForever(Squash(0.98f, 1.015f)));
    stoveMix_->run(RepeatForever(
        Animate({"BoxMk_Step_14_Mixer_1.png", "BoxMk_Step_14_Mixer_2.png", "BoxMk_Step_14_Mixer_3.png"}, 0.4f)));
    colorSwirl_->run(RepeatForever(Animate(
        {"BoxMk_Step_15_Color_anim_1.png", "BoxMk_Step_15_Color_anim_2.png", "BoxMk_Step_15_Color_anim_3.png"}, 0.4f)));
    for (Sprite* slot : {lipstickSlot_, blushSlot_})
        slot->run(Forever(TintTo(0.5f, {100, 100, 100}), TintTo(0.5f, {255, 255, 255})));

    // Plates carry their pieces; the spice jar its spoon.
    auto piece = [](Sprite* parent, const char* name, const char* asset, Vec2 pos) {
        auto s = Sprite::create(asset);
        s->setName(name);
        s->setPosition(pos);
        s->setTag(0);
        parent->addChild(s);
        return s.get();
    };
    plateEgg_ = piece(panelTools_[2], "PlateEgg", "BoxMk_UseTool_Egg.png", {136, 96});
    plateButter_.push_back(piece(panelTools_[3], "PlateButter1", "BoxMk_PanelTool_Butter.png", {189, 93}));
    plateButter_.push_back(piece(panelTools_[3], "PlateButter2", "BoxMk_PanelTool_Butter.png", {92, 79}));
    spiceSpoon_ = piece(panelTools_[4], "SpiceSpoon", "BoxMk_PanelTool_Hot_Masala_Spoon.png", {140, 159});

    // Streams (stopped until a pour starts them) and the oven's steam.
    auto stream = [this](Node* parent, const char* file, Vec2 pos) {
        return AddParticles(parent, file, pos, ArtScale(), 30, false);
    };
    flourStream_ = stream(content_, "pourFlour.plist", {374, 587});
    sugarStream_ = stream(useTools_[1], "SugarParticle.plist", {103, 274});
    sugarStream_->setRotation(-150);
    spiceStream_ = stream(content_, "HotPowderPart.plist", {374, 550});
    milkStream_ = stream(content_, "MilkDrop.plist", {330, 651});
    batterStream_ = stream(content_, "BowlLiqDropPart.plist", {240, 504});
    oven_->BuildSteam();

    // Scrolling panels: they show their right end until they arrive.
    colorStrip_ = MakeItemPanel(colorPanel_, {.name = "ColorScroll",
                                              .pos = {10, 0},
                                              .contentWidth = 1050,
                                              .offset = {-(1050 - 609), 0},
                                              .itemAsset = "BoxMk_Step_16_PanelColor_%d.png",
                                              .itemName = "ColorChoice%d",
                                              .count = 8,
                                              .firstX = 90,
                                              .spacing = 150,
                                              .firstTag = 2001});
    styleStrip_ = MakeItemPanel(stylePanel_, {.name = "StyleScroll",
                                              .pos = {10, 0},
                                              .contentWidth = 1000,
                                              .offset = {-(1000 - 609), 0},
                                              .itemAsset = "Step9_BoxPanelItm_%d.png",
                                              .itemName = "StyleChoice%d",
                                              .count = 6,
                                              .firstX = 90,
                                              .spacing = 200,
                                              .firstTag = 2001});
    for (Sprite* style : styleStrip_.items) style->setScale(0.85f);
}

// ---- frame ----

void View::WhichStepEnter() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    switch (StepCount) {
        case 1:
            mixBowl_->run(Seq(BackOut(MoveBy(0.5f, {1000, 0})), Call([this] { ToolCome(); })));
            break;
        case 2:
            EnterCake();
            break;
        case 3:
            EnterLollipops();
            break;
        case 4:
            EnterStove();
            break;
        case 5:
            EnterColourBowl();
            break;
        case 6:
            EnterBlush();
            break;
        case 7:
            EnterBox();
            break;
        default:
            break;
    }
}

void View::NextPressed() {
    if (StepCount == 6) {
        colorStrip_.view->setContentOffset({-(1050 - 609), 0});
        colorStrip_.view->setTouchEnabled(false);
        blushBase_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
        colorPanel_->run(Seq(BackIn(MoveBy(0.5f, {0, -1000})), Call([this] {
                                 StepCount = 7;
                                 WhichStepEnter();
                             })));
    } else if (StepCount == 7) {
        FinishLevel();
    }
}

// ---- step 1: batter ----

void View::ToolCome() {
    audio().playEffect("Tool Entry & Exit 1.mp3");
    if (ToolIndex == 1) flourSpoon_->run(BackOut(MoveTo(0.5f, {543, 851})));
    panelTools_[ToolIndex - 1]->run(
        Seq(BackOut(MoveTo(0.5f, kToolTarget[ToolIndex - 1])), Call([this] { ArrivalHint(); }), FadeTo(0, 255)));
}

void View::ArrivalHint() {
    Sprite* tool = panelTools_[ToolIndex - 1];
    if (ToolIndex == 7) {
        handHint_->stopAllActions();
        handHint_->setRotation(0);
        handHint_->setPosition(484, 530);
        handHint_->run(Forever(MoveBy(1, {-300, 0}), MoveBy(1, {300, 0})));
    } else if (ToolIndex == 3) {
        CallIndication(tool->position(), {531, 454}, kHand);
    } else {
        CallIndication(tool->position(), mixBowl_->position() + Vec2{0, 70}, kHand);
    }
}

void View::PickPanelTool(Vec2 p) {
    Sprite* tool = panelTools_[ToolIndex - 1];
    TapSound();
    tool->setTag(1);
    useTools_[ToolIndex - 1]->setPosition(p);
    HideIndication();
    switch (ToolIndex) {
        case 1:
            dropArrow_->setVisible(true);
            flourSpoon_->setVisible(false);
            break;
        case 3:
            plateEgg_->setVisible(false);
            break;
        case 4:
            dropArrow_->setVisible(true);
            plateButter_[ButterCount - 1]->setVisible(false);
            break;
        case 5:
            dropArrow_->setVisible(true);
            spiceSpoon_->setVisible(false);
            break;
        case 7:
            audio().playEffect("GlanderSoundEffect.mp3", true);
            [[fallthrough]];
        default:  // sugar, milk, blender: the tool itself is in the hand
            dropArrow_->setVisible(true);
            tool->setVisible(false);
            break;
    }
}

void View::DragPanelTool(Vec2 p) {
    Sprite* use = useTools_[ToolIndex - 1];
    // The hand blender is held above the finger so that its blade guard dips into the batter where the
    // finger rubs; the other tools ride just above the finger.
    use->setPosition(p + Vec2{0, ToolIndex == 7 ? kBlenderLift : 50.f});
    bool hit = false;
    switch (ToolIndex) {
        case 3:
            hit = use->boundingBox().intersectsRect({{494, 422}, {50, 50}});
            break;
        case 7:
            MoveProbe(p + Vec2{-70, -50});
            if (ProbeMeets({{113, 370}, {300, 100}})) Blend();
            return;
        default:
            hit = Meets(use, dropArrow_);
            break;
    }
    if (!hit) return;
    dropArrow_->setVisible(false);
    Sprite* tool = panelTools_[ToolIndex - 1];
    AcceptJob(tool);
    if (ToolIndex == 3)
        CrackEgg();
    else if (ToolIndex == 4)
        AddButter();
    else
        Pour(ToolIndex);
}

void View::Pour(int tool) {
    Sprite* use = useTools_[tool - 1];
    Vec2 dropped = use->position();
    ParticleSystem* stream = tool == 1   ? flourStream_
                             : tool == 2 ? sugarStream_
                             : tool == 5 ? spiceStream_
                                         : milkStream_;
    ActionPtr toPourPoint;
    ActionPtr motion;
    if (tool == 2) {
        toPourPoint = Seq(MoveTo(0.5f, {210, 672}), RotateBy(0.5f, 150));
        motion = Forever(MoveBy(0.5f, {-50, 50}), MoveBy(0.5f, {50, -50}));
    } else if (tool == 6) {
        toPourPoint = Spawn(MoveTo(0.5f, {477, 635}), RotateBy(0.5f, -75));
    } else {
        toPourPoint = MoveTo(0.5f, {412, 616});
        motion = Forever(RotateBy(0.5f, -10), RotateBy(0.5f, 10));
    }
    const char* sound = tool == 6 ? "add_water.mp3" : "washing powder.mp3";
    Sprite* item = bowlItems_[tool - 1];
    use->run(Seq(toPourPoint, Call([use, motion, stream, sound, item] {
                     if (motion) use->run(motion)->setTag(kMotionTag);
                     stream->start();
                     audio().playEffect(sound, true);
                     item->run(ScaleTo(4, 1));
                 }),
                 Delay(4), Call([this, use, stream, tool] {
                     use->stopActionByTag(kMotionTag);
                     stream->stopSystem();
                     audio().stopAllEffects();
                     StepDoneAt(mixBowl_->position() + Vec2{0, 20});
                     if (tool == 1 || tool == 2 || tool == 5)
                         panelTools_[tool - 1]->run(BackIn(MoveBy(0.5f, {1000, 0})));
                 }),
                 RotateTo(0.3f, 0), BackIn(MoveTo(0.5f, dropped - Vec2{1000, 0})), Call([this] {
                     ++ToolIndex;
                     ToolCome();
                 })));
}

void View::CrackEgg() {
    Sprite* egg = useTools_[2];
    panelTools_[2]->run(MoveBy(0.5f, {1000, 0}));
    egg->run(JumpBy(1, {0, 0}, 30, 3));
    egg->run(
        Seq(Place({527, 492}), Delay(1), Sound("egg_crack.mp3"), MoveTo(0.5f, {314, 667}), Call([this, egg] {
                egg->setVisible(false);
                eggAnim_->setVisible(true);
                eggAnim_->run(Animate({"BoxMk_Egg_Anim_1.png", "BoxMk_Egg_Anim_2.png", "BoxMk_Egg_Anim_3.png"}, 0.3f));
                bowlItems_[2]->run(BackOut(ScaleTo(0.5f, 1)));
            }),
            Delay(1), Call([this] {
                eggAnim_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                StepDoneAt(mixBowl_->position() + Vec2{0, 20});
                ++ToolIndex;
                ToolCome();
            })));
}

void View::AddButter() {
    Sprite* butter = useTools_[3];
    butter->setPosition(320, 592);
    butter->run(Seq(MoveTo(0.5f, {317, 401}), Place(kParked), Call([this] {
                        Tool_Complete_Particle(mixBowl_->position() + Vec2{0, 20}, false);
                        (ButterCount == 1 ? bowlItems_[3] : bowlButter2_)->run(BackOut(ScaleTo(0.5f, 1)));
                        ++ButterCount;
                        Sprite* plate = panelTools_[3];
                        if (ButterCount > 2) {
                            hud_->play_vocal();
                            plate->run(Seq(MoveBy(0.5f, {1000, 0}), Call([this] {
                                               ++ToolIndex;
                                               ToolCome();
                                           })));
                        } else {
                            plate->setOpacity(255);
                            CallIndication(plate->position(), mixBowl_->position() + Vec2{0, 70}, kHand);
                        }
                    })));
}

void View::Blend() {
    dropArrow_->setVisible(false);
    if (!Rub(mixAnim_, 5, 250)) return;
    mixAnim_->setOpacity(255);
    if (++BlendMoves == 150) {
        FinishBlending();
        return;
    }
    if (!mixAnim_->runsAnyAction()) {
        mixAnim_->run(Animate(
            {"BoxMk_Mix_Anim_1.png", "BoxMk_Mix_Anim_2.png", "BoxMk_Mix_Anim_3.png", "BoxMk_Mix_Anim_4.png"}, 0.3f));
    }
}

void View::FinishBlending() {
    for (Sprite* item : bowlItems_) item->setVisible(false);
    bowlButter2_->setScale(0);
    Sprite* blender = panelTools_[6];
    AcceptJob(blender);
    mixAnim_->stopAllActions();
    mixAnim_->setTexture("BoxMk_Mix_Anim_5.png");
    Sprite* use = useTools_[6];
    use->stopAllActions();
    audio().stopAllEffects();
    Tool_Complete_Particle(mixBowl_->position() + Vec2{0, 20}, false);
    use->run(BackIn(MoveTo(0.5f, use->position() - Vec2{1000, 0})));
    // The full bowl waits by the tray it is poured into.
    mixBowl_->run(Seq(Delay(1), Sound("Panel Entry.mp3"), Call([this] {
                          bakeTray_->run(MoveBy(0.5f, {-1000, 0}));
                      }),
                      MoveTo(0.5f, {227, 655}),
                      Spawn(FadeTo(1, 255), Seq(Delay(0.5f), Call([this] {
                                                    CallIndication(mixBowl_->position(), bakeTray_->position(), kHand);
                                                })))));
}

void View::DropPanelTool() {
    Sprite* tool = panelTools_[ToolIndex - 1];
    switch (ToolIndex) {
        case 1:
            flourSpoon_->setVisible(true);
            break;
        case 3:
            plateEgg_->setVisible(true);
            break;
        case 4:
            plateButter_[ButterCount - 1]->setVisible(true);
            break;
        case 5:
            spiceSpoon_->setVisible(true);
            break;
        case 7:
            audio().stopAllEffects();
            break;
        default:
            break;
    }
    tool->setTag(0);
    tool->setVisible(true);
    useTools_[ToolIndex - 1]->setPosition(kParked);
    dropArrow_->setVisible(false);
    ArrivalHint();
}

void View::PickMixBowl() {
    dropArrow_->setPosition(320, 482);
    dropArrow_->setVisible(true);
    TapSound();
    mixBowl_->setTag(1);
    mixBowl_->setLocalZOrder(3);
    HideIndication();
}

void View::PourBatter() {
    dropArrow_->setVisible(false);
    AcceptJob(mixBowl_);
    Vec2 dropped = mixBowl_->position();
    mixBowl_->run(Seq(Spawn(MoveTo(0.5f, {190, 713}), RotateBy(0.5f, 90)), Call([this] {
                          batterStream_->start();
                          audio().playEffect("add_water.mp3", true);
                          mixAnim_->run(FadeTo(4, 0));
                          trayBatter1_->run(FadeTo(4, 255));
                      }),
                      Delay(4), Call([this] {
                          batterStream_->stopSystem();
                          audio().stopAllEffects();
                          Tool_Complete_Particle(mixBowl_->position() + Vec2{0, 20}, false);
                      }),
                      RotateTo(0.3f, 0), BackIn(MoveTo(0.5f, dropped - Vec2{1000, 0})),
                      Call([this] { oven_->Arrive(0.8f); })));
}

void View::DropMixBowl() {
    dropArrow_->setVisible(false);
    mixBowl_->setTag(0);
    mixBowl_->setLocalZOrder(1);
    mixBowl_->setPosition(227, 655);
    CallIndication(mixBowl_->position(), bakeTray_->position(), kHand);
}

// ---- step 2: cake ----

void View::EnterCake() {
    cakeTable_->run(Seq(
        Elastic(MoveBy(1, {0, 1500})), Call([this] {
            audio().playEffect("Panel Entry.mp3");
            cakeLayer1_->run(Seq(MoveTo(0.5f, {308, cakeLayer1_->position().y}), Delay(0.5f), MoveTo(0.5f, {308, 516}),
                                 Squash(0.98f, 1.05f)));
            creamKnife_->run(Seq(Delay(1), Sound("Panel Entry.mp3"), Elastic(MoveBy(1, {-1000, 0})), FadeTo(0, 255)));
        })));
}

void View::PickKnife() {
    Pick(creamKnife_, 0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::SpreadCream(Vec2 p) {
    creamKnife_->setPosition(p + Vec2{-50, 50});
    MoveProbe(p + Vec2{-50, 50});
    ToolStar()->setPosition(p + Vec2{-150, 50});
    Sprite* cream = CreamLayer == 1 ? cream1_ : cream2_;
    if (!Meets(probe_, cream)) return;
    RubSound("Mask Spread.mp3");
    if (Rub(cream, 3, 250)) CreamDone(cream);
}

void View::CreamDone(Sprite* cream) {
    audio().stopAllEffects();
    StepDone(cream);
    ParkToolStar();
    cream->setOpacity(255);
    AcceptJob(creamKnife_);
    if (CreamLayer == 1) {
        creamKnife_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(MoveTo(0.5f, {1426, 906})), Call([this] {
                                 CreamLayer = 2;
                                 audio().playEffect("Panel Entry.mp3");
                                 cakeLayer2_->run(Seq(MoveTo(0.5f, {307, cakeLayer2_->position().y}), Delay(0.5f),
                                                      MoveTo(0.5f, {307, 615}), Squash(0.98f, 1.05f)));
                             }),
                             Delay(1), Elastic(MoveTo(1, {426, 906})), FadeTo(0, 255)));
        return;
    }
    creamKnife_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(MoveTo(0.5f, {1426, 906})), Call([this] {
                             CreamLayer = 3;
                             creamKnife_->stopAllActions();
                             audio().playEffect("Well_Done.mp3");
                             background_->run(Seq(Delay(1), Call([this] {
                                                      for (Sprite* s : {cream1_, cakeLayer1_, cakeLayer2_})
                                                          s->setOpacity(0);
                                                      decorPanel_->run(
                                                          Seq(BackInOut(MoveBy(1, {0, 1000})), Call([this] {
                                                                  for (int k = 1; k <= 3; ++k)
                                                                      decors_[k - 1]->run(Seq(
                                                                          Delay(0.1f * k), Elastic(ScaleTo(0.5f, 1))));
                                                              })));
                                                  })));
                         })));
}

void View::DropKnife() {
    audio().stopAllEffects();
    ParkToolStar();
    SendHome(creamKnife_, {415, 947}, PopUp());
}

void View::PickDecoration(int n) {
    TapSound();
    DecorSel = n;
    DecorDragging = true;
}

void View::DragDecoration(Vec2 p) {
    Sprite* decor = decors_[DecorSel - 1];
    if (DragWithProbe(decor, p + Vec2{0, 50}, {{128, 626}, {300, 158}})) PlaceDecoration();
}

void View::PlaceDecoration() {
    StepDone(cream1_);
    DecorDragging = false;
    decors_[DecorSel - 1]->setOpacity(0);
    boxDecors_[DecorSel - 1]->run(Elastic(ScaleTo(1, 1)));
    if (DecorSel == 2) boxDecors_[5]->run(Elastic(ScaleTo(1, 1)));
    if (ProgressCount++ == 2) {
        for (int k = 4; k <= 5; ++k) decors_[k - 1]->run(BackOut(ScaleTo(0.5f, 1)));
    }
    if (ProgressCount != 5) return;
    // The emptied panel leaves at once; the decorated cake stays on show until the table goes.
    decorPanel_->run(Seq(Delay(0.5f), Sound("Panel Exit.mp3"), BackIn(MoveBy(0.5f, {0, -1000}))));
    background_->run(Seq(Delay(5.5f), Call([this] {
                             cakeTable_->run(Elastic(MoveBy(1, {-1000, 0})));
                             audio().playEffect("Panel Exit.mp3");
                             cream2_->run(BackIn(MoveBy(0.5f, {1000, 0})));
                         }),
                         Delay(0.5f), Call([this] {
                             ProgressCount = 0;
                             ++StepCount;
                             WhichStepEnter();
                         })));
}

void View::DropDecoration() {
    DecorDragging = false;
    Sprite* decor = decors_[DecorSel - 1];
    static constexpr Vec2 kHome[5] = {{107, 154}, {319, 155}, {510, 154}, {120, 152}, {359, 143}};
    decor->setScale(0);
    decor->setPosition(kHome[DecorSel - 1]);
    decor->run(BackOut(ScaleTo(0.5f, 1)));
}

// ---- step 3: lipstick ----

void View::EnterLollipops() {
    for (int n = 1; n <= 4; ++n) lollipops_[n - 1]->run(Seq(Delay(0.1f * n), Show()));
    background_->run(Seq(Delay(1), Call([this] {
                             for (Sprite* l : lollipops_) l->setOpacity(255);
                         })));
}

void View::ChooseLollipop(int n) {
    TapSound();
    LollipopColor = n;
    for (Sprite* l : lollipops_) {
        Spend(l);
        l->stopAllActions();
        l->setScale(1);
    }
    meltColor1_->setTexture(Numbered("BoxMk_Step12_Bowl_Color_%d_1.png", n));
    meltColor2_->setTexture(Numbered("BoxMk_Step12_Bowl_Color_%d_2.png", n));
    lipstickLiquid_->setTexture(Numbered("BoxMk_Step13_LipsTick_Liq_%d.png", n));
    for (Sprite* top : {lipstickTop_, boxLipstickTop_, lipstickSlotTop_})
        top->setTexture(Numbered("BoxMk_Step13_Lipstick_TopPart_%d.png", n));
    mortarCandy_->setTexture(Numbered("BoxMk_Step11_Kothdi_Lolipop_%d_1.png", n));

    lollipops_[n - 1]->run(Seq(ScaleTo(0.5f, 0.9f), ScaleTo(0.3f, 1.0f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                                   for (Sprite* l : lollipops_) l->run(BackIn(ScaleTo(0.5f, 0)));
                               }),
                               Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                                   mortar_->run(Elastic(MoveBy(1, {-1500, 0})));
                                   hammer_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"),
                                                    Elastic(MoveBy(1, {-1000, 0})), Call([this] {
                                                        tapHint_->setPosition(505, 482);
                                                        tapHint_->setVisible(true);
                                                    }),
                                                    FadeTo(0, 255)));
                               })));
}

void View::Crush() {
    TapSound();
    Spend(hammer_);
    tapHint_->setVisible(false);
    auto strike = [this] {
        return Seq(
            RotateBy(0.5f, 90), BackIn(RotateBy(0.5f, -90)), Call([this] {
                ++HammerHits;
                mortarCandy_->setTexture(Numbered("BoxMk_Step11_Kothdi_Lolipop_%d_%d.png", LollipopColor, HammerHits));
                audio().playEffect("Hummer.mp3");
            }));
    };
    hammer_->run(Seq(strike(), strike()));
    background_->run(Seq(Delay(3), Call([this] {
                             StepDone(mortar_);
                             audio().playEffect("Tool Entry & Exit 1.mp3");
                             hammer_->run(BackIn(MoveBy(0.5f, {1000, 0})));
                             mortar_->run(Seq(Spawn(MoveBy(1, {0, 500}), ScaleTo(1, 0.7f)), Call([this] {
                                                  tapHint_->setPosition(331, 928);
                                                  tapHint_->setVisible(true);
                                              }),
                                              FadeTo(0, 255)));
                             for (Sprite* s : {meltBowl_, burner_})
                                 s->run(Seq(Delay(0.5f), BackOut(MoveBy(0.5f, {-1000, 0}))));
                         })));
}

void View::DropCandy() {
    TapSound();
    Spend(mortar_);
    tapHint_->setVisible(false);
    mortarCandy_->run(Seq(MoveBy(1, {0, -200}), Call([this] {
                              meltColor1_->setOpacity(255);
                              mortarCandy_->setVisible(false);
                              StepDoneAt({326, 762});
                              mortar_->run(BackIn(MoveBy(0.5f, {-1000, 0})));
                              lighter_->run(Seq(Delay(0.5f), Sound("Tool Entry & Exit 1.mp3"),
                                                BackIn(MoveBy(0.5f, {1000, 0})), FadeTo(1, 255)));
                          })));
}

void View::PickLighter() {
    TapSound();
    lighter_->setTag(1);
    lighterFlame_->setVisible(true);
    roundHint_->setVisible(true);
}

void View::DragLighter(Vec2 p) {
    lighter_->setPosition(p + Vec2{0, 50});
    MoveProbe(p + Vec2{120, 180});
    if (Meets(probe_, roundHint_)) LightCandle();
}

void View::LightCandle() {
    roundHint_->setVisible(false);
    StepDone(roundHint_);
    AcceptJob(lighter_);
    candleFlame_->setVisible(true);
    lighter_->run(BackIn(MoveTo(0.5f, lighter_->position() - Vec2{1000, 0})));
    background_->run(Seq(Delay(1), Call([this] {
                             meltColor1_->run(FadeTo(4, 0));
                             meltColor2_->run(FadeTo(4, 255));
                         }),
                         Delay(4), Call([this] {
                             StepDoneAt({324, 769});
                             burner_->run(Seq(Delay(0.5f), BackIn(MoveBy(0.5f, {1000, 0}))));
                             meltBowl_->run(Seq(Delay(0.5f), Spawn(MoveTo(0.5f, {137, 649}), ScaleTo(0.5f, 0.55f)),
                                                Call([this] {
                                                    CallIndication(meltBowl_->position(), {322, 768}, kHand);
                                                }),
                                                FadeTo(0, 255)));
                             lipstick_->run(Seq(Delay(0.5f), BackOut(MoveBy(0.5f, {-1000, 0}))));
                         })));
}

void View::DropLighter() {
    SendHome(lighter_, {131, 365}, PopUp(), Running::Keep);
    lighterFlame_->setVisible(false);
    roundHint_->setVisible(false);
}

void View::PickMeltBowl() {
    TapSound();
    meltBowl_->setTag(1);
    HideIndication();
    meltBowl_->setLocalZOrder(5);
}

void View::DragMeltBowl(Vec2 p) {
    meltBowl_->setPosition(p + Vec2{0, 50});
    MoveProbe(p + Vec2{50, 50});
    if (ProbeMeets({{278, 761}, {90, 26}})) PourIntoMould();
}

void View::PourIntoMould() {
    AcceptJob(meltBowl_);
    meltBowl_->setPosition(237, 881);
    meltBowl_->run(Seq(Delay(0.3f), RotateBy(0.5f, 75), Call([this] {
                           audio().playEffect("add_water.mp3", true);
                           meltColor2_->run(FadeTo(4, 0));
                           lipstickLiquid_->run(FadeTo(4, 255));
                       }),
                       Delay(4), Call([this] {
                           audio().stopAllEffects();
                           StepDone(lipstick_);
                       }),
                       RotateBy(0.5f, -75), BackIn(MoveTo(0.5f, {237 - 1000, 881})), Call([this] {
                           oven_->SetBake(2);
                           oven_->Arrive(0.5f);
                       })));
}

void View::DropMeltBowl() {
    meltBowl_->setLocalZOrder(0);
    meltBowl_->setTag(0);
    meltBowl_->setPosition(137, 649);
    CallIndication(meltBowl_->position(), {322, 768}, kHand);
}

// ---- step 4: stove ----

void View::EnterStove() {
    audio().playEffect("Panel Entry.mp3");
    stove_->Arrive();
    stoveBowl_->run(Seq(Elastic(MoveBy(1, {-1000, 0})), Call([this] {
                            tapHint_->setPosition(388, 353);
                            tapHint_->setVisible(true);
                            stove_->ArmOn();
                        })));
}

void View::GasOn() {
    stove_->SwitchOn();
    tapHint_->setVisible(false);
    background_->run(Seq(Delay(0.3f), Call([this] {
                             audio().playEffect("steam machine.mp3", true);
                             pieceDish_->run(BackOut(ScaleTo(0.3f, kPieceDishScale.x, kPieceDishScale.y)));
                             for (int i = 1; i <= 8; ++i) {
                                 topPieces_[i - 1]->run(
                                     Seq(Delay(0.1f * i), Sound("Tool Entry & Exit 1.mp3"), BackOut(ScaleTo(0.3f, 1))));
                             }
                         }),
                         Delay(2), Call([this] {
                             tapHint_->setPosition(300, 845);
                             tapHint_->setVisible(true);
                             for (Sprite* piece : topPieces_) piece->setOpacity(255);
                         })));
}

void View::AddPiece(int i) {
    tapHint_->setVisible(false);
    TapSound();
    Sprite* piece = topPieces_[i - 1];
    Spend(piece);
    piece->run(Seq(Delay(0.3f), Sound("Panel Entry.mp3"), MoveTo(0.5f, {piece->position().x, 660}), Call([this, i] {
                       Tool_Complete_Particle(stoveBowl_->position(), false);
                       Sprite* inBowl = bowlPieces_[i - 1];
                       inBowl->setVisible(true);
                       inBowl->run(JumpBy(0.5f, {0, 0}, 15, 1));
                       if (++ProgressCount == 8) {
                           hud_->play_vocal();
                           pieceDish_->run(BackIn(ScaleTo(0.3f, 0)));
                           spoon_->run(Seq(Elastic(MoveBy(1, {-1000, 0})), FadeTo(0, 255)));
                       }
                   }),
                   Hide()));
}

void View::PickSpoon() {
    Pick(spoon_, 0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::StirStove(Vec2 p) {
    spoon_->setPosition(p + Vec2{-50, 50});
    MoveProbe(p + Vec2{-120, -30});
    ToolStar()->setPosition(p + Vec2{-150, 0});
    if (!ProbeMeets({{154, 630}, {250, 100}})) {
        stoveMix_->pause();
        return;
    }
    if (Rub(stoveMix_, 2, 250, bowlPieces_)) {
        stoveMix_->setOpacity(255);
        for (Sprite* piece : bowlPieces_) piece->setScale(0);
        stoveMix_->resume();
        if (++ProgressCount == 50) StoveStirred();
    }
}

void View::StoveStirred() {
    stoveMix_->setTexture("BoxMk_Step_14_Mixer_4.png");
    audio().stopAllEffects();
    ParkToolStar();
    stoveMix_->stopAllActions();
    stoveMix_->setScale(1);
    StepDone(stoveBowl_);
    AcceptJob(spoon_);
    spoon_->run(Seq(BackIn(MoveTo(0.5f, {485 + 1000, 939})), Call([this] {
                        ProgressCount = 0;
                        tapHint_->setPosition(273, 368);
                        tapHint_->setVisible(true);
                        stove_->ArmOff();
                    })));
}

void View::DropSpoon() {
    audio().stopAllEffects();
    ParkToolStar();
    Sprite* mix = StepCount == 4 ? stoveMix_ : colorSwirl_;
    mix->pause();
    SendHome(spoon_, StepCount == 4 ? Vec2{485, 939} : Vec2{485, 766}, PopUp());
}

void View::GasOff() {
    stove_->SwitchOff();
    tapHint_->setVisible(false);
    audio().playEffect("Well_Done.mp3");
    background_->run(Seq(Delay(0.5f), Call([this] {
                             stove_->Leave();
                             ++StepCount;
                             scheduleOnce([this] { WhichStepEnter(); }, 0.5f);
                         })));
}

// ---- step 5: colour powder ----

void View::EnterColourBowl() {
    oven_->SetBake(3);
    audio().playEffect("Panel Entry.mp3");
    stoveBowl_->run(Seq(Spawn(MoveTo(0.5f, {146, 627}), ScaleTo(0.5f, 0.6f)),
                        Call([this] { CallIndication(stoveBowl_->position(), colorBowl_->position(), kHand); }),
                        FadeTo(0, 255)));
    colorBowl_->run(Elastic(MoveBy(0.5f, {-1000, 0})));
}

void View::PickStoveBowl() {
    TapSound();
    HideIndication();
    stoveBowl_->setTag(1);
    stoveBowl_->setLocalZOrder(5);
}

void View::DragStoveBowl(Vec2 p) {
    stoveBowl_->setPosition(p + Vec2{0, 50});
    MoveProbe(p + Vec2{0, 50});
    if (ProbeMeets({{174, 350}, {262, 170}})) PourMixture();
}

void View::PourMixture() {
    AcceptJob(stoveBowl_);
    Vec2 dropped = stoveBowl_->position();
    stoveBowl_->run(Seq(Spawn(MoveTo(0.5f, {166, 536}), RotateBy(0.5f, 70)), Call([this] {
                            stoveMix_->run(Seq(Spawn(JumpBy(0.5f, {0, 0}, 30, 1), MoveTo(0.5f, {475, 311})),
                                               Call([this] {
                                                   colorBase_->run(BackOut(ScaleTo(0.5f, 1)));
                                                   StepDone(colorBowl_);
                                               }),
                                               Hide()));
                        }),
                        Delay(0.8f), RotateBy(0.5f, -70), BackIn(MoveTo(0.5f, dropped - Vec2{1000, 0})), Call([this] {
                            colorTool_->run(Seq(Elastic(MoveBy(1, {-1000, 0})), Call([this] {
                                                    tapHint_->setPosition(colorTool_->position());
                                                    tapHint_->setVisible(true);
                                                }),
                                                FadeTo(1, 255)));
                        })));
}

void View::DropStoveBowl() {
    stoveBowl_->setTag(0);
    stoveBowl_->setPosition(146, 627);
    CallIndication(stoveBowl_->position(), colorBowl_->position(), kHand);
}

void View::AddColour() {
    TapSound();
    tapHint_->setVisible(false);
    Spend(colorTool_);
    colorDrop_->run(
        Seq(Spawn(ScaleTo(0.5f, 1), MoveBy(0.5f, {0, -50})), Call([this] {
                audio().playEffect("Drop.mp3");
                colorInBowl_->run(BackOut(ScaleTo(0.5f, 1)));
                StepDone(colorBowl_);
                colorTool_->run(Seq(Delay(0.3f), Sound("Panel Entry.mp3"), BackIn(MoveBy(0.5f, {-1000, 0}))));
                spoon_->setPosition(485 + 1000, 939);
                spoon_->run(Seq(Delay(0.3f), BackIn(MoveTo(0.5f, {485, 766})), FadeTo(0, 255)));
            }),
            Hide()));
}

void View::StirColour(Vec2 p) {
    spoon_->setPosition(p + Vec2{-50, 50});
    MoveProbe(p + Vec2{-120, -30});
    ToolStar()->setPosition(p + Vec2{-150, 0});
    if (!ProbeMeets({{137, 355}, {380, 130}})) {
        colorSwirl_->pause();
        return;
    }
    if (Rub(colorSwirl_, 2, 250, {colorInBowl_, colorBase_})) {
        colorSwirl_->setOpacity(255);
        colorInBowl_->setScale(0);
        colorBase_->setScale(0);
        colorSwirl_->resume();
        if (++ProgressCount == 50) ColourStirred();
    }
}

void View::ColourStirred() {
    colorSwirl_->setTexture("BoxMk_Step_15_Color_anim_4.png");
    audio().stopAllEffects();
    ParkToolStar();
    colorSwirl_->stopAllActions();
    colorSwirl_->setScale(1);
    StepDone(colorBowl_);
    AcceptJob(spoon_);
    spoon_->run(Seq(BackIn(MoveTo(0.5f, {485 + 1000, 939})), Call([this] {
                        ProgressCount = 0;
                        oven_->Arrive(0.8f);
                    })));
}

void View::PickPowderTool() {
    HideIndication();
    Pick(powderTool_, 0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::DragPowderTool(Vec2 p) {
    powderTool_->setPosition(p + Vec2{0, 50});
    MoveProbe(p + Vec2{-80, -30});
    ToolStar()->setPosition(p + Vec2{-80, -30});
    if (StepCount == 5) {
        if (ProbeMeets({{126, 363}, {362, 114}})) MakePowder();
    } else if (Meets(probe_, blushBase_)) {
        PressBlush();
    }
}

void View::MakePowder() {
    if (!Rub(colorPowder_, 2, 250, {colorSwirl_})) return;
    colorPowder_->setOpacity(255);
    colorSwirl_->setScale(0);
    audio().stopAllEffects();
    ParkToolStar();
    colorPowder_->stopAllActions();
    colorPowder_->setScale(1);
    StepDone(colorBowl_);
    AcceptJob(powderTool_);
    colorBowl_->run(MoveTo(0.5f, colorBowl_->position() - Vec2{1000, 0}));
    powderTool_->run(Seq(BackIn(MoveTo(0.5f, {522 + 1000, 762})), Call([this] {
                             ProgressCount = 0;
                             ++StepCount;
                             WhichStepEnter();
                         })));
}

void View::PressBlush() {
    if (!Rub(blushPowder2_, 2, 250, {blushPowder1_})) return;
    blushPowder2_->setOpacity(255);
    blushPowder1_->setScale(0);
    audio().stopAllEffects();
    ParkToolStar();
    StepDone(blushBase_);
    AcceptJob(powderTool_);
    powderTool_->run(Seq(BackIn(MoveTo(0.5f, {522 + 1000, 762})), Call([this] {
                             ProgressCount = 0;
                             cleaner_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), Elastic(MoveBy(0.5f, {-1000, 0})),
                                               Call([this] {
                                                   CallIndication(cleaner_->position(), {324, 343}, kHand);
                                               }),
                                               FadeTo(0.5f, 255)));
                         })));
}

void View::DropPowderTool() {
    audio().stopAllEffects();
    ParkToolStar();
    SendHome(powderTool_, {522, 762}, PopUp());
    CallIndication(powderTool_->position(), StepCount == 6 ? blushBase_->position() : colorBowl_->position(), kHand);
}

// ---- step 6: blush ----

void View::EnterBlush() {
    audio().playEffect("Panel Entry.mp3");
    blushBase_->run(Elastic(MoveBy(0.5f, {-1000, 0})));
    powderTool_->run(Seq(Delay(0.5f), Sound("Panel Entry.mp3"), Elastic(MoveBy(0.5f, {-1000, 0})),
                         Call([this] { CallIndication(powderTool_->position(), blushBase_->position(), kHand); }),
                         FadeTo(0.5f, 255)));
}

void View::PickCleaner() {
    HideIndication();
    Pick(cleaner_, 0.2f);
    audio().playEffect("GlitterSound.mp3", true);
}

void View::DragCleaner(Vec2 p) {
    cleaner_->setPosition(p + Vec2{0, 50});
    MoveProbe(p + Vec2{0, 80});
    ToolStar()->setPosition(p + Vec2{0, 80});
    if (ProbeMeets({{96, 320}, {430, 145}})) CleanDust();
}

void View::CleanDust() {
    if (!Rub(blushDust_, -2, 10)) return;
    blushDust_->setOpacity(0);
    audio().stopAllEffects();
    ParkToolStar();
    StepDone(blushBase_);
    AcceptJob(cleaner_);
    cleaner_->run(
        Seq(BackIn(MoveBy(0.5f, {1000, 0})), Call([this] {
                blushBase_->run(MoveBy(1, {0, 80}));
                audio().playEffect("Panel Entry.mp3");
                colorPanel_->run(Seq(BackOut(MoveBy(0.5f, {0, 1000})), Call([this] { PeekStrip(colorStrip_.view); })));
            })));
}

void View::DropCleaner() {
    audio().stopAllEffects();
    ParkToolStar();
    SendHome(cleaner_, {545, 614}, PopUp());
    CallIndication(cleaner_->position(), {324, 343}, kHand);
}

void View::ChooseColour(int e) {
    TapSound();
    LockInput(1);
    colorStrip_.items[e - 1]->run(Seq(ScaleTo(0.3f, 0.85f), ScaleTo(0.3f, 1)));
    for (Sprite* s : {boxBlush_, blushSlot_}) s->setTexture(Numbered("BoxMk_Step_16_PanelColor_%d.png", e));
    auto flying = Sprite::create(Numbered("BoxMk_Step_16_UseColor_%d.png", e));
    flying->setName("FlyingColor");
    // It flies from the swatch that was tapped, wherever the strip has been scrolled to.
    Sprite* swatch = colorStrip_.items[e - 1];
    flying->setPosition(content_->convertToNodeSpace(swatch->parent()->convertToWorldSpace(swatch->position())));
    flying->setScale(0);
    content_->addChild(flying);
    flying->run(Seq(Spawn(ScaleTo(0.5f, 1), JumpBy(0.5f, {0, 0}, 80, 1), MoveTo(0.5f, blushBase_->position())),
                    Call([this, e] {
                        ShowNext();
                        blushBase_->run(Squash(1.05f, 0.98f));
                        blushColorLayer_->setVisible(true);
                        blushColorLayer_->setTexture(Numbered("BoxMk_Step_16_UseColor_%d.png", e));
                        StepDone(blushBase_);
                    }),
                    RemoveSelf()));
}

// ---- step 7: box ----

void View::EnterBox() {
    audio().playEffect("Panel Entry.mp3");
    cream2_->run(Elastic(MoveTo(1, {306, 565})));
    boxPanel_->run(Seq(Elastic(MoveBy(0.5f, {0, 1000})), Sound("Tool Entry & Exit 1.mp3"), Call([this] {
                           boxLipstick_->run(Seq(BackOut(ScaleTo(0.3f, 0.3f)), FadeTo(0, 255)));
                           boxBlush_->run(Seq(BackOut(ScaleTo(0.3f, 1.3f)), FadeTo(0, 255)));
                       })));
}

void View::PickBoxItem(Sprite* item, Sprite* slot) {
    TapSound();
    item->setTag(1);
    slot->setVisible(true);
}

void View::DragBoxItem(Sprite* item, Sprite* slot, Vec2 p) {
    item->setPosition(p + Vec2{0, 50});
    if (!Meets(item, slot)) return;
    item->setTag(0);
    if (item == boxLipstick_) boxLipstickTop_->setVisible(false);
    item->setOpacity(0);
    slot->setVisible(true);
    slot->stopAllActions();
    slot->setColor({255, 255, 255});
    StepDone(slot);
    if (boxLipstick_->opacity() == 0 && boxBlush_->opacity() == 0) BoxFilled();
}

void View::DropBoxItem(Sprite* item, Sprite* slot, Vec2 home) {
    item->setTag(0);
    slot->setVisible(false);
    item->setPosition(home);
}

void View::BoxFilled() {
    boxPanel_->run(
        Seq(Delay(1), Sound("Tool Entry & Exit 1.mp3"), BackIn(MoveBy(0.5f, {0, -1000})), Delay(0.5f),
            Sound("Panel Entry.mp3"), Call([this] {
                stylePanel_->run(Seq(BackOut(MoveBy(0.5f, {0, 1000})), Call([this] { PeekStrip(styleStrip_.view); })));
            })));
}

void View::ChooseStyle(int f) {
    TapSound();
    LockInput(1);
    styleStrip_.items[f - 1]->run(Seq(ScaleTo(0.3f, 0.75f), ScaleTo(0.3f, 0.85f)));
    StyleVariant = StyleVariant < 7 ? StyleVariant + 1 : 1;
    if (f == 2) boxDecors_[5]->setTexture(Numbered("BoxMk_Step_17_BoxUseItm_6_%d.png", StyleVariant));
    Sprite* decor = boxDecors_[f - 1];
    decor->setTexture(Numbered("BoxMk_Step_17_BoxUseItm_%d_%d.png", f, StyleVariant));
    Spend(decor);
    StepDoneAt(f == 2 ? cream2_->position() : kStyleBurst[f - 1]);
    for (int k = 0; k < 5; ++k)
        if (!IsSpent(boxDecors_[k])) return;
    if (!nextButton_->isVisible()) nextButton_->setVisible(true);
}

void View::FinishLevel() {
    styleStrip_.view->setContentOffset({-(1000 - 609), 0});
    styleStrip_.view->setTouchEnabled(false);
    stylePanel_->run(Seq(BackIn(MoveBy(0.5f, {0, -1000})), Call([this] {
                             LevelComplete();
                             hud_->play_vocal();
                         })));
}

// ---- touches ----

// Each handler lists what the current step takes; the oven's bakes belong to steps 1, 3 and 5, the
// spoon to steps 4 and 5, the powder tool to steps 5 and 6.
void View::TouchBegan(Vec2 p) {
    auto hit = [p](Sprite* s) { return IsLive(s) && Contains(s, p); };
    switch (StepCount) {
        case 1:
            if (hit(panelTools_[ToolIndex - 1])) PickPanelTool(p);
            if (hit(mixBowl_)) PickMixBowl();
            oven_->Tapped(p);
            if (hit(bakeTray_)) oven_->Pick();
            break;
        case 2:
            if (hit(creamKnife_)) PickKnife();
            if (int n = LiveItemAt(decors_, p)) PickDecoration(n);
            break;
        case 3:
            oven_->Tapped(p);
            if (int n = LiveItemAt(lollipops_, p)) ChooseLollipop(n);
            if (hit(hammer_)) Crush();
            if (hit(mortar_)) DropCandy();
            if (hit(lighter_)) PickLighter();
            if (hit(meltBowl_)) PickMeltBowl();
            if (hit(lipstick_)) oven_->Pick();
            break;
        case 4:
            if (stove_->OnTapped(p)) GasOn();
            if (int i = LiveItemAt(topPieces_, p)) AddPiece(i);
            if (hit(spoon_))
                PickSpoon();
            else if (stove_->OffTapped(p))
                GasOff();
            break;
        case 5:
            oven_->Tapped(p);
            if (hit(spoon_)) PickSpoon();
            if (hit(stoveBowl_)) PickStoveBowl();
            if (hit(colorTool_)) AddColour();
            if (hit(colorBowl_)) oven_->Pick();
            if (hit(powderTool_)) PickPowderTool();
            break;
        case 6:
            if (hit(powderTool_)) PickPowderTool();
            if (hit(cleaner_)) PickCleaner();
            break;
        case 7:
            if (hit(boxLipstick_)) PickBoxItem(boxLipstick_, lipstickSlot_);
            if (hit(boxBlush_)) PickBoxItem(boxBlush_, blushSlot_);
            break;
        default:
            break;
    }
}

void View::TouchMoved(Vec2 p) {
    p = FingerFloor(p);
    switch (StepCount) {
        case 1:
            if (Held(panelTools_[ToolIndex - 1])) DragPanelTool(p);
            if (Held(mixBowl_)) {
                mixBowl_->setPosition(p + Vec2{0, 50});
                if (Meets(mixBowl_, dropArrow_)) PourBatter();
            }
            if (Held(oven_->Item())) oven_->Drag(p);
            break;
        case 2:
            if (Held(creamKnife_)) SpreadCream(p);
            if (DecorDragging) DragDecoration(p);
            break;
        case 3:
            if (Held(oven_->Item())) oven_->Drag(p);
            if (Held(lighter_)) DragLighter(p);
            if (Held(meltBowl_)) DragMeltBowl(p);
            break;
        case 4:
            if (Held(spoon_)) StirStove(p);
            break;
        case 5:
            if (Held(oven_->Item())) oven_->Drag(p);
            if (Held(spoon_)) StirColour(p);
            if (Held(stoveBowl_)) DragStoveBowl(p);
            if (Held(powderTool_)) DragPowderTool(p);
            break;
        case 6:
            if (Held(powderTool_)) DragPowderTool(p);
            if (Held(cleaner_)) DragCleaner(p);
            break;
        case 7:
            if (Held(boxLipstick_)) DragBoxItem(boxLipstick_, lipstickSlot_, p);
            if (Held(boxBlush_)) DragBoxItem(boxBlush_, blushSlot_, p);
            break;
        default:
            break;
    }
}

void View::TouchEnded(Touch* touch, Vec2 p) {
    switch (StepCount) {
        case 1:
            if (Held(panelTools_[ToolIndex - 1])) DropPanelTool();
            if (Held(mixBowl_)) DropMixBowl();
            if (Held(oven_->Item())) oven_->Drop();
            break;
        case 2:
            if (Held(creamKnife_)) DropKnife();
            if (DecorDragging) DropDecoration();
            break;
        case 3:
            if (Held(oven_->Item())) oven_->Drop();
            if (Held(lighter_)) DropLighter();
            if (Held(meltBowl_)) DropMeltBowl();
            break;
        case 4:
            if (Held(spoon_)) DropSpoon();
            break;
        case 5:
            if (Held(oven_->Item())) oven_->Drop();
            if (Held(spoon_)) DropSpoon();
            if (Held(stoveBowl_)) DropStoveBowl();
            if (Held(powderTool_)) DropPowderTool();
            break;
        case 6:
            if (Held(powderTool_)) DropPowderTool();
            if (Held(cleaner_)) DropCleaner();
            // Colours 1 to 7 lie within the strip's content and can be chosen.
            if (auto at = TapOnStrip(touch, colorStrip_.view)) {
                std::vector<Sprite*> choosable(colorStrip_.items.begin(), colorStrip_.items.begin() + 7);
                if (int e = LiveItemAt(choosable, *at)) ChooseColour(e);
            }
            break;
        case 7:
            if (Held(boxLipstick_)) DropBoxItem(boxLipstick_, lipstickSlot_, {140, 112});
            if (Held(boxBlush_)) DropBoxItem(boxBlush_, blushSlot_, {430, 95});
            // Styles 1 to 5 lie within the strip's content and can be chosen.
            if (auto at = TapOnStrip(touch, styleStrip_.view)) {
                std::vector<Sprite*> choosable(styleStrip_.items.begin(), styleStrip_.items.begin() + 5);
                if (int f = LiveItemAt(choosable, *at)) ChooseStyle(f);
            }
            break;
        default:
            break;
    }
}
