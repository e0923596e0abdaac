// The random-play soak: what counts as a stuck game, a soak's script replaying to the very same run,
// and the driver telling crashes, sanitizer reports and stuck runs from good ones and keeping the
// failing run's script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/action.h"
#include "engine/director.h"
#include "host/desktop/soak.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, just as an empty file does, so a caller
// that needs the file to exist has to check the content as well.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each case declares its own inside the loop, so its files are gone at the end of that pass, even
// when an ASSERT returns from the test early. The template has to be a writable array because
// mkdtemp fills in the X's in place.
struct TempDir {
    fs::path path;
    TempDir() {
        char tmpl[] = "/tmp/gw-soak-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
};

// A scene that answers a given class name, as the game's screens do.
class NamedScene : public gw::Scene {
public:
    explicit NamedScene(std::string cls) : cls_(std::move(cls)) {}
    std::string className() const override { return cls_; }

private:
    std::string cls_;
};

// The Director is one instance shared by the whole process, so it is reset on both sides of a test
// to keep scenes and input state from leaking into the next one.
class StuckWatchFixture : public ::testing::Test {
protected:
    void SetUp() override { gw::Director::instance().reset(); }
    void TearDown() override { gw::Director::instance().reset(); }
};

TEST_F(StuckWatchFixture, StatesTheGameCannotLeaveAreReportedAndBriefOnesAreNot) {
    using Setup = std::function<void(gw::Scene&)>;
    // Imitates a screen's input lock as an action running on a child named Background. The lock
    // lasts as long as the action: RepeatForever never ends, while Delay(2) is over after about
    // 120 of its case's 3720 ticks.
    auto lockFor = [](gw::ActionPtr action) {
        return [action](gw::Scene& s) {
            auto bg = gw::Node::create();
            bg->setName("Background");
            s.addChild(bg);
            bg->run(action);
        };
    };
    struct Case {
        const char* what;
        const char* scene;
        Setup setup;
        float seconds;
        const char* stuck;  // a part of the report; empty: nothing is stuck
    };
    // Long and short forms of the same state are paired, so the watch has to tell them apart by
    // duration. The durations give it room to decide: 31 s is 1860 ticks, enough to report the
    // splash and loading screens, while the title may stay that long without a report.
    const Case cases[] = {
        {"input off on the title", "MainScreen",
         [](gw::Scene&) { gw::Director::instance().dispatcher().setEnabled(false); }, 6, "touch input stays off"},
        {"input off for Home's wait", "MainScreen",
         [](gw::Scene& s) {
             gw::Director::instance().dispatcher().setEnabled(false);
             // Input comes back after 0.4 s, about 24 of the 360 ticks, so this case must stay
             // quiet where the one above it is reported.
             s.run(gw::Seq(gw::Delay(0.4f), gw::Call([] { gw::Director::instance().dispatcher().setEnabled(true); })));
         },
         6, ""},
        {"a fade that never hands over", "MainScreen",
         [](gw::Scene&) { gw::Director::instance().replaceScene(gw::TransitionFade::create(1, nullptr)); }, 7,
         "a fade runs"},
        {"the splash screen that stays", "SplashScreen", [](gw::Scene&) {}, 31, "SplashScreen has not moved on"},
        {"the loading screen that stays", "LoadingScreen", [](gw::Scene&) {}, 31, "LoadingScreen has not moved on"},
        {"the title that stays", "MainScreen", [](gw::Scene&) {}, 31, ""},
        {"an input lock for ever", "EyeLashToolMakerView", lockFor(gw::RepeatForever(gw::Delay(1))), 62,
         "the input lock of EyeLashToolMakerView"},
        {"a 2 s input lock", "EyeLashToolMakerView", lockFor(gw::Delay(2)), 62, ""},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, not per table row, so each case resets the
        // Director by hand.
        SetUp();
        auto scene = std::make_shared<NamedScene>(c.scene);
        gw::Director& d = gw::Director::instance();
        d.runWithScene(scene);
        // Setup comes after runWithScene because some cases act on the running scene, such as the
        // fade that replaces it.
        c.setup(*scene);
        StuckWatch watch;
        std::string report;
        // Steps the game at 60 ticks a second, checking after each tick and stopping at the first
        // report. A 6 s case gets at most 360 ticks.
        for (int f = 0; f < static_cast<int>(c.seconds * 60) && report.empty(); ++f) {
            d.tick(1.f / 60);
            report = watch.check(false);
        }
        // A case that is still quiet gets one last check as at the end of an event, so the cases
        // expecting no report must pass both forms of the check.
        if (report.empty()) report = watch.check(true);
        if (*c.stuck)
            EXPECT_NE(report.find(c.stuck), std::string::npos) << c.what << ": " << report;
        else
            EXPECT_EQ(report, "") << c.what;
        // The first case leaves input switched off, so it is turned on again before the next one.
        d.dispatcher().setEnabled(true);
    }
}

// The same stopped state is accepted with false and reported with true, and the report goes away
// once animation starts again.
TEST_F(StuckWatchFixture, TheGameLeftInTheBackgroundIsStuckOnceTheEventIsOver) {
    gw::Director& d = gw::Director::instance();
    d.runWithScene(std::make_shared<NamedScene>("MainScreen"));
    d.stopAnimation();
    StuckWatch watch;
    EXPECT_EQ(watch.check(false), "") << "in the middle of an event the game may be in the background";
    EXPECT_NE(watch.check(true).find("background"), std::string::npos);
    d.startAnimation();
    EXPECT_EQ(watch.check(true), "");
}

// Runs a shell command line; its exit status.
int shell(const std::string& command) {
    int status = std::system(command.c_str());
    // A shell that was itself ended by a signal has no exit status, so it counts as 128, which the
    // callers see as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST(SoakRun, ItsScriptReplaysToTheSameRun) {
    // Every effect the game plays, with its game time, is the same in the soak and in the replay.
    for (const char* start : {"", "--level 2 --blush-step 5", "--level 4"}) {
        TempDir dir;
        std::string common = std::string(GW_GLITTER) + " --headless --assets " + GW_ASSET_DIR + " ";
        std::string soak = common + "--prefs " + (dir.path / "p1").string() + " --seed 21 " + start +
                           " --soak 400 --soak-script " + (dir.path / "soak.txt").string() + " --audio-log " +
                           (dir.path / "soak.jsonl").string() + " > " + (dir.path / "out.txt").string() + " 2>&1";
        ASSERT_EQ(shell(soak), 0) << start << "\n" << readFile(dir.path / "out.txt");
        EXPECT_NE(readFile(dir.path / "out.txt").find("soak: 400 events, 0 faults"), std::string::npos);
        // The replay gets neither the seed nor the start options, so the script alone has to bring
        // them back. Its own preferences directory keeps anything the soak saved from changing the
        // run.
        std::string replay = common + "--prefs " + (dir.path / "p2").string() + " --script " +
                             (dir.path / "soak.txt").string() + " --audio-log " + (dir.path / "replay.jsonl").string() +
                             " > /dev/null 2>&1";
        ASSERT_EQ(shell(replay), 0) << start;
        std::string played = readFile(dir.path / "soak.jsonl");
        // Without this, two missing or empty logs would compare equal below and the test would
        // pass on nothing.
        EXPECT_GT(played.size(), 1000u) << start << ": the soak played next to nothing";
        EXPECT_EQ(played, readFile(dir.path / "replay.jsonl")) << start;
    }
}

// The driver with a stand-in for glitter: every run writes its script and passes, except the run with
// seed 104, which does what the case says.
TEST(SoakDriver, FaultsAreCountedAndTheirScriptsKept) {
    struct Case {
        const char* what;
        const char* failure;  // shell code of the failing run
        const char* reason;   // in the driver's fault line
    };
    // The failures differ in how they show: some only by exit code, some by text on stderr. The
    // undefined-behaviour run prints a good summary and exits 0, so its output has to be searched
    // too. An empty reason marks the case that must pass.
    const Case cases[] = {
        {"a crash", "kill -SEGV $$", "exit code"},
        {"an address-sanitizer report", "echo '==9==ERROR: AddressSanitizer: heap-use-after-free' >&2; exit 1",
         "AddressSanitizer"},
        {"a leak report", "echo '==9==ERROR: LeakSanitizer: detected memory leaks' >&2; exit 23", "LeakSanitizer"},
        {"an undefined-behaviour report the run survived",
         "echo 'a.cpp:3:9: runtime error: signed integer overflow' >&2; echo \"soak: $n events, 0 faults\"",
         "runtime error"},
        {"a stuck game", "echo 'soak: fault: s.txt: line 9: a fade runs for 6 s' >&2; exit 4", "a fade runs"},
        {"a run its wall timeout ended", "exit 124", "hang: no end within"},
        {"nothing", "echo \"soak: $n events, 0 faults\"", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::path fake = dir.path / "fake-glitter";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the driver runs it. The script picks out three options and skips the
        // rest. Its exit 0 after the failure code is reached only when that code doesn't end the
        // shell itself.
        std::ofstream(fake)
            << "#!/bin/sh\n"
               "while [ $# -gt 0 ]; do\n"
               "  case $1 in --seed) seed=$2; shift;; --soak) n=$2; shift;; --soak-script) out=$2; shift;; esac\n"
               "  shift\ndone\n"
               "echo \"tap 1 $seed\" > \"$out\"\n"
               "if [ \"$seed\" = 104 ]; then "
            << c.failure
            << "; exit 0; fi\n"
               "echo \"soak: $n events, 0 faults\"\n";
        fs::permissions(fake, fs::perms::owner_all);
        fs::path out = dir.path / "soak";
        std::string log = (dir.path / "driver.txt").string();
        // The first seed argument is 100 and run 4 gets seed 104, which is how the fake's failure
        // ends up in the files named run-4.
        int status = shell("sh " + std::string(GW_SOAK_DRIVER) + " " + fake.string() + " /nowhere " + out.string() +
                           " 1700 100 4 > " + log + " 2>&1");
        std::string said = readFile(log);
        bool fails = *c.reason != 0;
        EXPECT_EQ(status != 0, fails) << c.what << "\n" << said;
        // The total is 1760 in both outcomes, so the failing run's events still count, even when
        // it crashed before printing a number.
        EXPECT_NE(said.find(fails ? "1760 events, 1 faults" : "1760 events, 0 faults"), std::string::npos)
            << c.what << "\n"
            << said;
        if (!fails) {
            EXPECT_FALSE(fs::exists(out / "failures")) << c.what;
            continue;
        }
        EXPECT_NE(said.find(c.reason), std::string::npos) << c.what << "\n" << said;
        // Only the failing run's script is kept, as it was written.
        EXPECT_EQ(readFile(out / "failures" / "run-4.txt"), "tap 1 104\n") << c.what;
        // Directory order is unspecified, so the names go into a set. Comparing the whole set also
        // catches files left by other runs.
        std::set<std::string> kept;
        for (auto& e : fs::directory_iterator(out / "failures")) kept.insert(e.path().filename().string());
        EXPECT_EQ(kept, (std::set<std::string>{"run-4.log", "run-4.txt"})) << c.what;
        EXPECT_FALSE(fs::exists(out / "run-5.txt")) << "a passing run's script is not kept";
    }
}

}  // namespace
