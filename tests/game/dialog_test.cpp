// The in-game dialogs of the host (exit question, share box) and the grown-up check: they open at once
// without stopping the game, take every touch and Back while they are up, answer as their buttons say,
// and never stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Globals.h"
#include "app/HostConfig.h"
#include "bridge/GameDialog.h"
#include "bridge/HostCalls.h"
#include "bridge/HostServices.h"
#include "bridge/ParentalGate.h"
#include "engine/action.h"
#include "engine/director.h"
#include "host/desktop/host_services.h"
#include "host/desktop/options.h"
#include "tests/game/game_fixture.h"

using namespace gw;

namespace {

class Dialogs : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        // Quitting is replaced by a counter, so that a "yes" can be checked without ending the
        // test process, and the clipboard by a string whose success each test chooses.
        setHostServices(createDialogHostServices(
            true, [this] { ++quits_; },
            [this](const std::string& text) {
                // Recorded even when the clipboard is set to fail, so a test can see that the copy
                // was tried.
                copied_ = text;
                return clipboardWorks_;
            }));
        // A scene that animates and listens, to see what reaches it while a dialog is up.
        auto scene = Scene::create();
        spinner_ = Node::create();
        scene->addChild(spinner_);
        // One full turn per second: a quarter of a second of running game shows as 90 degrees.
        spinner_->run(RepeatForever(RotateBy(1, 360)));
        auto& events = Director::instance().dispatcher();
        // Returning true claims the touch, as a real game layer would, so the count tells whether
        // the dialog let one through.
        events.addTouchListener(scene.get(), {.onBegan = [this](Touch*) {
                                    ++sceneTouches_;
                                    return true;
                                }});
        events.addKeyListener(scene.get(), {.onReleased = [this](KeyCode) { ++sceneKeys_; }});
        Director::instance().runWithScene(scene);
        Run(kFrame);
    }
    void TearDown() override {
        // A failed check can leave a dialog up, so it is closed before the base fixture takes down
        // what it stands on. The gate setting belongs to the whole process and goes back to its
        // default as well.
        GameDialog::CloseCurrent();
        hostConfig().parentalGate = kParentalGateByDefault;
        GameFixture::TearDown();
    }

    static void TouchAt(Vec2 design) {
        Director& d = Director::instance();
        // The dispatcher expects window pixels, as the host delivers them, so the design point is
        // converted first.
        Vec2 px = d.convertToView(design);
        d.dispatcher().touchBegan(0, px);
        d.dispatcher().touchEnded(0, px);
        Run(kFrame);
    }
    // A tap on a picture of the dialog that is up.
    static void TapPart(const std::string& image) {
        GameDialog* dialog = GameDialog::Current();
        // A fatal check here leaves only this helper; the calling test continues and fails at its
        // own next check.
        ASSERT_NE(dialog, nullptr);
        Node* part = dialog->part(image);
        ASSERT_NE(part, nullptr) << image;
        TouchAt(part->boundingBox().center());
    }
    // Back, then the frame that follows it.
    static void BackKey() {
        // The qualified name is needed: a plain BackKey() would call this function again without
        // end.
        GameFixture::BackKey();
        Run(kFrame);
    }
    // Giving "no dialog" a name of its own lets tests compare strings without a null check.
    static std::string Shown() { return GameDialog::Current() ? GameDialog::Current()->name() : "none"; }
    // Current() can name just one dialog, so a second one stacked on it would show up only by
    // counting the overlay's children.
    static int DialogsInOverlay() {
        int n = 0;
        for (const auto& child : Director::instance().overlay()->children())
            if (std::string(child->typeName()) == "GameDialog") ++n;
        return n;
    }

    std::string dir_;
    Ptr<Node> spinner_;
    int quits_ = 0, sceneTouches_ = 0, sceneKeys_ = 0;
    std::string copied_;
    bool clipboardWorks_ = true;
};

TEST_F(Dialogs, ExitDialogAnswersByItsButtonsOrBackWhileTheGameRunsOn) {
    struct Case {
        const char* answer;  // a picture to tap, or "back"
        int quits;
    };
    const Case cases[] = {{"Dialog_Yes.png", 1}, {"Dialog_No.png", 0}, {"back", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The cases share one fixture, so each starts its counts from zero.
        quits_ = sceneTouches_ = sceneKeys_ = 0;
        // "(I)V" is the JNI signature of a method that takes one int and returns nothing; the 0 is
        // that int.
        CallHostVoidMethod("AlertDialougeBox", "(I)V", 0);
        ASSERT_EQ(Shown(), "ExitDialog");
        // The call returned at once and the game keeps animating under the dialog.
        float before = spinner_->rotation();
        Run(0.25f);
        EXPECT_NEAR(spinner_->rotation() - before, 90, 1);
        // A second call while it is up does nothing.
        CallHostVoidMethod("AlertDialougeBox", "(I)V", 0);
        EXPECT_EQ(DialogsInOverlay(), 1);
        // Touches anywhere belong to the dialog alone.
        TouchAt({320, 300});
        TouchAt({20, 20});
        EXPECT_EQ(sceneTouches_, 0);
        EXPECT_EQ(Shown(), "ExitDialog");
        if (std::string(c.answer) == "back")
            BackKey();
        else
            TapPart(c.answer);
        EXPECT_EQ(Shown(), "none");
        // Back closes the dialog just as "no" does, without quitting.
        EXPECT_EQ(quits_, c.quits);
        // The key that closed the dialog must not also reach the scene, where it would count as a
        // second Back.
        EXPECT_EQ(sceneKeys_, 0);
        // Closed, the game hears its touches again.
        TouchAt({320, 300});
        EXPECT_EQ(sceneTouches_, 1);
    }
}

TEST_F(Dialogs, AButtonAnswersOnlyWhenTheFingerIsLiftedOnIt) {
    CallHostVoidMethod("AlertDialougeBox", "(I)V", 0);
    Node* yes = GameDialog::Current()->part("Dialog_Yes.png");
    Director& d = Director::instance();
    d.dispatcher().touchBegan(0, d.convertToView(yes->boundingBox().center()));
    // The finger goes down on "yes" and up elsewhere. The dialog must stay open and unanswered, so
    // that a slip can be taken back.
    d.dispatcher().touchEnded(0, d.convertToView({320, 100}));
    Run(kFrame);
    EXPECT_EQ(Shown(), "ExitDialog");
    EXPECT_EQ(quits_, 0);
}

TEST_F(Dialogs, ShareBoxSaysTheTextIsOnTheClipboardOnlyWhenItIs) {
    struct Case {
        bool clipboardWorks;
        std::string shown;
    };
    const Case cases[] = {{true, "ShareBox"}, {false, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboardWorks);
        clipboardWorks_ = c.clipboardWorks;
        copied_.clear();
        CallHostVoidMethod("callShare", "()V");
        // Copying is tried in both cases; its result decides whether the box appears.
        EXPECT_EQ(copied_, shareText());
        EXPECT_NE(copied_.find(GW_STORE_PAGE_URL), std::string::npos);
        EXPECT_EQ(Shown(), c.shown);
        // With the clipboard failing there is no box, so the steps below would have nothing to
        // tap.
        if (c.shown == "none") continue;
        // The exit dialog cannot come on top of it.
        CallHostVoidMethod("AlertDialougeBox", "(I)V", 0);
        EXPECT_EQ(Shown(), "ShareBox");
        TapPart("Dialog_OK.png");
        EXPECT_EQ(Shown(), "none");
        EXPECT_EQ(sceneTouches_, 0);
    }
}

// The gate's question as a grown-up reads it: the two number words.
int GateSum() {
    int sum = 0;
    for (const auto& child : GameDialog::Current()->children()) {
        const std::string t = child->textureName();
        // The prefix is 12 characters long, so substr(12) starts at the number, and stoi stops at
        // the dot: "Gate_Number_7.png" gives 7. With a second picture for 5 the sum is 12, and
        // "Gate_Answer_12.png" is the right answer.
        if (t.rfind("Gate_Number_", 0) == 0) sum += std::stoi(t.substr(12));
    }
    return sum;
}

std::string WrongAnswer() {
    for (const auto& child : GameDialog::Current()->children()) {
        const std::string t = child->textureName();
        // Takes the first answer picture whose number differs from the sum. The dialog must be up,
        // since its children are read without a check.
        if (t.rfind("Gate_Answer_", 0) == 0 && std::stoi(t.substr(12)) != GateSum()) return t;
    }
    return {};
}

TEST_F(Dialogs, ParentalGateRunsTheActionOnlyForTheRightAnswer) {
    struct Case {
        bool gateOn;
        const char* answer;  // "right", "wrong", "cross", "back"; unused with the gate off
        bool runs;
    };
    const Case cases[] = {{false, "", true}, {true, "right", true}, {true, "cross", false}, {true, "back", false}};
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        ParentalGate::Seed(seed);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(seed) + (c.gateOn ? std::string(" on, ") + c.answer : " off"));
            hostConfig().parentalGate = c.gateOn;
            int runs = 0;
            ParentalGate::Guard([&] { ++runs; });
            if (!c.gateOn) {
                EXPECT_EQ(Shown(), "none");
                EXPECT_EQ(runs, 1);
                continue;
            }
            ASSERT_EQ(Shown(), "ParentalGate");
            EXPECT_EQ(runs, 0);
            // Another guarded button while the gate is up opens nothing more.
            ParentalGate::Guard([&] { runs += 10; });
            EXPECT_EQ(DialogsInOverlay(), 1);
            std::string a = c.answer;
            if (a == "right")
                TapPart("Gate_Answer_" + std::to_string(GateSum()) + ".png");
            else if (a == "wrong")
                TapPart(WrongAnswer());
            else if (a == "cross")
                TapPart("Dialog_Close.png");
            else
                BackKey();
            EXPECT_EQ(Shown(), "none");
            EXPECT_EQ(runs, c.runs ? 1 : 0);
            EXPECT_EQ(sceneTouches_, 0);
        }
    }
}

// A wrong answer is answered: the card shakes and a new question comes, which the right answer then
// passes; the action runs once, for the right answer only.
TEST_F(Dialogs, AWrongGateAnswerShakesTheCardAndAsksAgain) {
    hostConfig().parentalGate = true;
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        ParentalGate::Seed(seed);
        int runs = 0;
        ParentalGate::Guard([&] { ++runs; });
        ASSERT_EQ(Shown(), "ParentalGate");
        std::vector<std::string> asked;
        for (const auto& child : GameDialog::Current()->children()) asked.push_back(child->textureName());
        TapPart(WrongAnswer());
        ASSERT_EQ(Shown(), "ParentalGate");
        EXPECT_EQ(runs, 0);
        std::vector<std::string> now;
        for (const auto& child : GameDialog::Current()->children()) now.push_back(child->textureName());
        EXPECT_NE(now, asked) << "a new question";
        // The card moves while it shakes and comes back to rest where it was.
        gw::Node* title = GameDialog::Current()->part("Gate_Title.png");
        ASSERT_NE(title, nullptr);
        float furthest = 0;
        for (int i = 0; i < 30; ++i) {
            gw::Director::instance().tick(1.f / 60);
            furthest =
                std::max(furthest, std::abs(title->position().x - gw::Director::instance().visibleSize().width / 2));
        }
        EXPECT_GT(furthest, 5.f);
        EXPECT_NEAR(title->position().x, gw::Director::instance().visibleSize().width / 2, 0.01f);
        TapPart("Gate_Answer_" + std::to_string(GateSum()) + ".png");
        EXPECT_EQ(Shown(), "none");
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(sceneTouches_, 0);
    }
}

TEST(DialogFlags, DialogsAndTheGateAreSetByFlagsOrLeftToTheBuild) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        bool showDialogs;
        // An empty optional means the flag was not given and the build's default stands, which
        // differs from an explicit "off".
        std::optional<bool> gate;
    };
    // The failing cases cover a wrong word for each flag and a flag with its value missing. "yes"
    // is refused because the gate takes "on" or "off".
    const Case cases[] = {
        {{}, true, false, std::nullopt},
        {{"--dialogs", "show", "--parental-gate", "on"}, true, true, true},
        {{"--dialogs", "answer", "--parental-gate", "off"}, true, false, false},
        {{"--dialogs", "maybe"}, false, false, std::nullopt},
        {{"--parental-gate", "yes"}, false, false, std::nullopt},
        {{"--parental-gate"}, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "none" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        HostOptions o;
        std::string error;
        EXPECT_EQ(parseFlags(c.args, o, error), c.ok) << error;
        if (!c.ok) {
            // A refused command line has to come with a message; the options are not looked at in
            // that case.
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o.showDialogs, c.showDialogs);
        EXPECT_EQ(o.parentalGate, c.gate);
    }
}

}  // namespace
