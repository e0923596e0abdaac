// A tapped choice: what each state shows in the opacity the runner and play scripts read, which states
// take a tap, when a choice settling in opens, and which of a row a tap chooses.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"
#include "levels/Choice.h"

using namespace gw;

namespace {

constexpr float kFrame = 1.f / 60;

void frames(Node& n, int count) {
    for (int i = 0; i < count; ++i) n.tick(kFrame);
}

// A 100 x 100 sprite centred on `at`.
Ptr<Sprite> Square(Vec2 at) {
    auto s = Sprite::create();
    s->setContentSize({100, 100});
    s->setPosition(at);
    return s;
}

class ChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { Director::instance().reset(); }
    void TearDown() override { Director::instance().reset(); }
};

}  // namespace

TEST_F(ChoiceTest, EveryStateShowsInOpacityAndOnlyLiveTakesATap) {
    struct Case {
        const char* what;
        std::function<void(Choice&)> to;
        Choice::State state;
        int opacity;
        bool takes;
    };
    const Case cases[] = {
        {"waiting", [](Choice&) {}, Choice::State::Waiting, 254, false},
        {"opened", [](Choice& c) { c.Open(); }, Choice::State::Live, 255, true},
        {"spent", [](Choice& c) { c.Spend(); }, Choice::State::Spent, 254, false},
        {"opened again", [](Choice& c) { c.Open(); }, Choice::State::Live, 255, true},
        {"done", [](Choice& c) { c.Finish(); }, Choice::State::Done, 253, false},
    };
    auto sprite = Square({300, 300});
    sprite->setOpacity(255);
    Choice choice;
    choice.Attach(sprite.get(), Choice::State::Waiting);
    for (const Case& c : cases) {
        c.to(choice);
        EXPECT_EQ(choice.state(), c.state) << c.what;
        EXPECT_EQ(sprite->opacity(), c.opacity) << c.what;
        EXPECT_EQ(choice.Takes({300, 300}), c.takes) << c.what;
        EXPECT_FALSE(choice.Takes({400, 300})) << c.what << ", tapped beside it";
    }
}

// A choice opened at the end of a chain opens in the frame the chain gets there, not a frame later.
TEST_F(ChoiceTest, OpenHereOpensWhereTheChainHasGot) {
    auto sprite = Square({0, 0});
    Choice choice;
    choice.Attach(sprite.get(), Choice::State::Waiting);
    sprite->run(Seq(Delay(0.5f), choice.OpenHere()));
    frames(*sprite, 29);
    EXPECT_FALSE(choice.IsLive());
    frames(*sprite, 1);
    EXPECT_TRUE(choice.IsLive());
}

// A settling choice opens in the very frame a fade from 254 to full opacity of the same length, in the
// same place of the same chain, turns fully opaque, for the entries the levels give their choices; and,
// like that fade, it holds its state each frame of the settle, so a choice spent in its second half is
// live again in the next frame and one spent in its first half stays shut.
TEST_F(ChoiceTest, OpenHalfwayKeepsStepWithAFadeFrom254) {
    struct Entry {
        const char* what;
        std::function<ActionPtr()> head;
        float settle;
    };
    std::vector<Entry> entries;
    for (int k = 1; k <= 6; ++k)
        entries.push_back(
            {"option", [k] { return Seq(Delay(0.2f * float(k)), ElasticInOut(ScaleTo(1.0f, 1.0f))); }, 0.5f});
    for (int k = 1; k <= 4; ++k)
        entries.push_back({"cutter", [k] { return Seq(Delay(0.1f * float(k)), BackOut(ScaleTo(0.3f, 1))); }, 0.2f});
    entries.push_back({"bowl", [] { return ElasticInOut(MoveTo(1.0f, {446, 741})); }, 1.0f});

    for (const Entry& e : entries) {
        for (int spendAt : {-1, 20, 60, 75, 88, 100, 140}) {
            auto faded = Square({0, 0});
            faded->setOpacity(254);
            faded->run(Seq(e.head(), FadeTo(e.settle, 255)));
            auto sprite = Square({0, 0});
            Choice choice;
            choice.Attach(sprite.get(), Choice::State::Waiting);
            sprite->run(Seq(e.head(), choice.OpenHalfway(e.settle)));
            for (int f = 0; f < 240; ++f) {
                faded->tick(kFrame);
                sprite->tick(kFrame);
                if (f == spendAt) {
                    faded->setOpacity(254);
                    choice.Spend();
                }
                ASSERT_EQ(choice.IsLive(), faded->opacity() == 255)
                    << e.what << " settling " << e.settle << " s, spent at frame " << spendAt << ", frame " << f;
                ASSERT_EQ(sprite->opacity(), faded->opacity()) << e.what << ", frame " << f;
                ASSERT_EQ(sprite->runsAnyAction(), faded->runsAnyAction()) << e.what << ", frame " << f;
            }
        }
    }
}

TEST_F(ChoiceTest, ARowNumbersFromOneAndATapChoosesTheFirstLiveOneUnderIt) {
    // Items 1 and 2 overlap at x 150; item 3 lies apart.
    Ptr<Sprite> sprites[] = {Square({100, 100}), Square({180, 100}), Square({400, 100})};
    ChoiceRow row;
    row.Attach({sprites[0].get(), sprites[1].get(), sprites[2].get()}, Choice::State::Live);
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row.node(2), sprites[1].get());
    EXPECT_EQ(row.TakenAt({150, 100}), 1);
    EXPECT_EQ(row.TakenAt({400, 100}), 3);
    EXPECT_EQ(row.TakenAt({400, 100}, 2), 0) << "only items 1 and 2 may be chosen";
    EXPECT_EQ(row.TakenAt({300, 100}), 0) << "between the items";
    row.at(1).Spend();
    EXPECT_EQ(row.TakenAt({150, 100}), 2) << "a spent item lets the one under it be chosen";
    row.SpendAll();
    EXPECT_EQ(row.TakenAt({400, 100}), 0);
    EXPECT_EQ(sprites[2]->opacity(), 254);
    row.OpenAll();
    EXPECT_EQ(row.TakenAt({150, 100}), 1);
    EXPECT_EQ(sprites[1]->opacity(), 255);
}
