// Step 1 of the toolbox level: flour, sugar, an egg, two pieces of butter, spice and milk go into the
// mixing bowl one after another, the hand blender mixes them, the batter is poured into the baking tray
// and the oven bakes it.
#pragma once
#include <array>
#include <vector>

#include "levels/Tool.h"
#include "levels/ToolBoxMakingView.h"

class ToolBoxMakingView::Batter : public StepOf<ToolBoxMakingView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

    // The pieces on the egg and butter plates and in the spice jar, and the pouring streams: made after
    // every step's layout, where the level's order of nodes has them.
    void BuildPlatesAndStreams();

private:
    // The piece the finger takes out of the current panel tool (the butter plate's next piece).
    gw::Sprite* CarriedPiece() const;
    void ToolCome();
    void ArrivalHint();
    void PickPanelTool(gw::Vec2 p);
    void DragPanelTool(gw::Vec2 p);
    void Pour();
    void CrackEgg();
    void AddButter();
    void Blend();
    void FinishBlending();
    void DropPanelTool();
    void PickMixBowl();
    void DragMixBowl(gw::Vec2 p);
    void PourBatter();
    void DropMixBowl();

    int toolIndex_ = 1;    // current ingredient, 1..7
    int butterCount_ = 1;  // butter pieces done + 1
    int blendMoves_ = 0;   // counted blender moves at full mix

    gw::Sprite* mixBowlSprite_ = nullptr;  // as the layout makes it, for mixBowl_
    Tool mixBowl_{v.probe_};
    std::vector<gw::Sprite*> bowlItems_;
    gw::Sprite* bowlButter2_ = nullptr;
    gw::Sprite* mixAnim_ = nullptr;
    gw::Sprite* mixBowlFront_ = nullptr;
    gw::Sprite* eggAnim_ = nullptr;
    // The ingredients' tools, as the layout makes them and as tools.
    std::vector<gw::Sprite*> panelSprites_;
    std::vector<Tool> panelTools_;
    gw::Sprite* flourSpoon_ = nullptr;
    gw::Sprite* plateEgg_ = nullptr;
    std::vector<gw::Sprite*> plateButter_;
    gw::Sprite* spiceSpoon_ = nullptr;
    std::vector<gw::Sprite*> useTools_;
    gw::Sprite* bakeTraySprite_ = nullptr;  // as the layout makes it, for bakeTray_
    Tool bakeTray_{v.probe_};
    gw::Sprite* trayBatter1_ = nullptr;
    gw::Sprite* trayBatter2_ = nullptr;
    // By ingredient (index 1..7 at 0..6): the piece taken out of its panel tool, the stream it pours
    // (flour, sugar, spice, milk).
    std::array<gw::Sprite*, 7> pieces_{};
    std::array<gw::ParticleSystem*, 7> streams_{};
    gw::ParticleSystem* batterStream_ = nullptr;
};
