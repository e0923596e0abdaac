// Level 5: the eyebrow kit. Cut two blanks with the knife, assemble and polish the base, restyle it twice;
// each task is a step object of its own (levels/eyebrow/).
#pragma once
#include <vector>

#include "levels/LevelBase.h"
#include "levels/Tool.h"

class EyeBrowToolMakerView : public LevelBase {
public:
    static gw::Ptr<gw::Scene> createScene();
    static gw::Ptr<EyeBrowToolMakerView> create();
    ~EyeBrowToolMakerView() override;
    std::string className() const override { return "EyeBrowToolMakerView"; }

private:
    void AddLevelNodes() override;
    void FirstStepEntry() override { WhichStepEnter(); }

    // The next step's tools come in, with the tool sound.
    void WhichStepEnter();
    // The current step's last callback: the next step enters half a second later.
    void AdvanceStep();

    // ---- the steps, in play order (levels/eyebrow/) ----
    class FirstBlank;
    class SecondBlank;
    class Assembly;
    class Restyle;

    // ---- shared by the steps ----
    // The knife cuts both blanks (the first blank's step makes it).
    Tool knife_{probe_};
    // The kit the assembly step builds and the two restyles change: its base, the outlines that become
    // the placed pieces, and the shine over it.
    gw::Sprite* base_ = nullptr;
    gw::Sprite* slot2_ = nullptr;
    gw::Sprite* slot3_ = nullptr;
    gw::Sprite* shine_ = nullptr;
    // The option panel both restyles raise (the first restyle makes it), and its options.
    gw::Sprite* toolPanel_ = nullptr;
    std::vector<gw::Sprite*> optionSprites_;  // as the layout makes them, for options_
    ChoiceRow options_;
    // Hints, made after every step's nodes.
    gw::Sprite* roundHint_ = nullptr;
    gw::Sprite* tapHint_ = nullptr;
};
