// The nail polish level's first three steps, in the bowl: a piece of cake scooped in, water poured in,
// the mixture stirred. The bowl is the level's; each step's tool is its own.
#pragma once
#include "levels/NailPoliseMakerView.h"

class NailPoliseMakerView::Scoop : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickScoopSpoon();
    void MoveScoopSpoon(gw::Vec2 p);
    void ScoopCake();
    void DropScoopSpoon();

    gw::Sprite* plate_ = nullptr;
    gw::Sprite* cake_ = nullptr;
    gw::Sprite* ring_ = nullptr;   // CakeRing: where the spoon scoops
    gw::Sprite* piece_ = nullptr;  // the piece of cake on the spoon
    // As the layout makes them, for the level's bowl and for spoon_.
    gw::Sprite* bowlSprite_ = nullptr;
    gw::Sprite* bowlCake_ = nullptr;
    gw::Sprite* bowlWater_ = nullptr;
    gw::Sprite* bowlMix_ = nullptr;
    gw::Sprite* spoonSprite_ = nullptr;
    Tool spoon_{v.probe_};
};

class NailPoliseMakerView::Water : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickWaterJug();
    void MoveWaterJug(gw::Vec2 p);
    void PourWater();
    void DropWaterJug();

    gw::Sprite* jugSprite_ = nullptr;  // as the layout makes it, for jug_
    gw::ParticleSystem* tapWaterFx_ = nullptr;
    Tool jug_{v.probe_};
};

class NailPoliseMakerView::Mixing : public StepOf<NailPoliseMakerView> {
public:
    using StepOf::StepOf;
    void Build() override;
    void Enter() override;
    void Began(gw::Vec2 p) override;
    void Moved(gw::Vec2 p) override;
    void Ended(gw::Touch* touch, gw::Vec2 p) override;

private:
    void PickMixSpoon();
    void StirMixture(gw::Vec2 p);
    void MixtureDone();
    void DropMixSpoon();

    gw::Sprite* spoonSprite_ = nullptr;  // as the layout makes it, for spoon_
    Tool spoon_{v.probe_};
    int stirs_ = 1;  // counts up to kStirsToFinish, one for each stirring move that mixes
};
