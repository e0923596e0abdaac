// The headless runner: script and flag parsing, the touch path from canvas points to listeners, the
// expectations and their messages, the dump, the session recorder, and the glitter binary's exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/Globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/trace.h"
#include "host/desktop/host_log.h"
#include "host/desktop/options.h"
#include "host/desktop/runner.h"
#include "host/desktop/scene_dump.h"
#include "host/desktop/scene_probe.h"
#include "host/desktop/script.h"
#include "host/desktop/touch_recorder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- script parsing

ScriptCommand parseOne(const std::string& line) {
    Script s;
    ScriptError e;
    EXPECT_TRUE(parseScript(line, s, e)) << line << ": " << e.message;
    EXPECT_EQ(s.commands.size(), 1u) << line;
    return s.commands.empty() ? ScriptCommand{} : s.commands[0];
}

TEST(ScriptParse, EveryCommandReadsItsArguments) {
    ScriptPoint p12{false, "", 1, 2}, p34{false, "", 3, 4}, named{true, "Play", 0, 0};
    struct Case {
        const char* line;
        ScriptOp op;
        int frames;
        ScriptPoint a, b;
        int moves;
        const char* path;
    };
    const Case cases[] = {
        {"wait 0.5", ScriptOp::Wait, 30, {}, {}, 20, ""},
        {"wait 1.01", ScriptOp::Wait, 61, {}, {}, 20, ""},  // rounded to whole frames
        {"wait 0", ScriptOp::Wait, 0, {}, {}, 20, ""},
        {"wait fade", ScriptOp::WaitFade, 0, {}, {}, 20, ""},
        {"down 1 2", ScriptOp::Down, 0, p12, {}, 20, ""},
        {"move 1 2  # trailing comment", ScriptOp::Move, 0, p12, {}, 20, ""},
        {"up @Play", ScriptOp::Up, 0, named, {}, 20, ""},
        {"tap 1 2", ScriptOp::Tap, 0, p12, {}, 20, ""},
        {"drag 1 2 3 4", ScriptOp::Drag, 0, p12, p34, 20, ""},
        {"drag @Play 3 4 7", ScriptOp::Drag, 0, named, p34, 7, ""},
        {"key back", ScriptOp::KeyBack, 0, {}, {}, 20, ""},
        {"background", ScriptOp::Background, 0, {}, {}, 20, ""},
        {"foreground", ScriptOp::Foreground, 0, {}, {}, 20, ""},
        {"dump out/title.json", ScriptOp::Dump, 0, {}, {}, 20, "out/title.json"},
        {"screenshot my shot.png", ScriptOp::Screenshot, 0, {}, {}, 20, "my shot.png"},
    };
    for (const Case& c : cases) {
        ScriptCommand cmd = parseOne(c.line);
        EXPECT_EQ(cmd.op, c.op) << c.line;
        EXPECT_EQ(cmd.frames, c.frames) << c.line;
        EXPECT_EQ(cmd.a, c.a) << c.line;
        EXPECT_EQ(cmd.b, c.b) << c.line;
        EXPECT_EQ(cmd.moves, c.moves) << c.line;
        EXPECT_EQ(cmd.path, c.path) << c.line;
    }
}

TEST(ScriptParse, TouchCommandsTakeAnOptionalFinger) {
    ScriptPoint p12{false, "", 1, 2}, p34{false, "", 3, 4}, named{true, "Knife", 0, 0};
    struct Case {
        const char* line;
        ScriptOp op;
        int finger;
        ScriptPoint a, b;
        int moves;
    };
    const Case cases[] = {
        {"down 1 2", ScriptOp::Down, 0, p12, {}, 20},
        {"down 1 2 finger 1", ScriptOp::Down, 1, p12, {}, 20},
        {"move @Knife finger 2", ScriptOp::Move, 2, named, {}, 20},
        {"up 1 2 finger 0", ScriptOp::Up, 0, p12, {}, 20},
        {"tap 1 2 finger 9  # the last one", ScriptOp::Tap, 9, p12, {}, 20},
        {"drag 1 2 3 4 finger 1", ScriptOp::Drag, 1, p12, p34, 20},
        {"drag 1 2 3 4 6 finger 3", ScriptOp::Drag, 3, p12, p34, 6},
    };
    for (const Case& c : cases) {
        ScriptCommand cmd = parseOne(c.line);
        EXPECT_EQ(cmd.op, c.op) << c.line;
        EXPECT_EQ(cmd.finger, c.finger) << c.line;
        EXPECT_EQ(cmd.a, c.a) << c.line;
        EXPECT_EQ(cmd.b, c.b) << c.line;
        EXPECT_EQ(cmd.moves, c.moves) << c.line;
    }
}

TEST(ScriptParse, ExpectKindsKeepSubjectsWithSpaces) {
    struct Case {
        const char* line;
        ExpectKind kind;
        const char* subject;
        const char* property;
        const char* value;
    };
    const Case cases[] = {
        {"expect scene MainScreen", ExpectKind::Scene, "MainScreen", "", ""},
        {"expect sound Tap Button.mp3", ExpectKind::Sound, "Tap Button.mp3", "", ""},
        {"expect nosound bubble pop.mp3", ExpectKind::NoSound, "bubble pop.mp3", "", ""},
        {"expect call AlertDialougeBox", ExpectKind::Call, "AlertDialougeBox", "", ""},
        {"expect nocall admob.show", ExpectKind::NoCall, "admob.show", "", ""},
        {"expect node Play opacity 254", ExpectKind::Node, "Play", "opacity", "254"},
        {"expect node \"Tap Hint.png\" visible false", ExpectKind::Node, "Tap Hint.png", "visible", "false"},
        {"expect node Bg texture Eye Step 1.png", ExpectKind::Node, "Bg", "texture", "Eye Step 1.png"},
        {"expect pref AdScale 0.9", ExpectKind::Pref, "AdScale", "", "0.9"},
        {"expect global IscomeFromMS true", ExpectKind::Global, "IscomeFromMS", "", "true"},
    };
    for (const Case& c : cases) {
        ScriptCommand cmd = parseOne(c.line);
        EXPECT_EQ(cmd.op, ScriptOp::Expect) << c.line;
        EXPECT_EQ(cmd.expect, c.kind) << c.line;
        EXPECT_EQ(cmd.subject, c.subject) << c.line;
        EXPECT_EQ(cmd.property, c.property) << c.line;
        EXPECT_EQ(cmd.value, c.value) << c.line;
    }
}

TEST(ScriptParse, BadLinesNameTheirLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1 2", "unknown command"},
        {"wait", "wait wants"},
        {"wait -1", "wait wants"},
        {"wait soon", "wait wants"},
        {"tap 1", "a point is"},
        {"tap 1 2 3", "one point"},
        {"tap", "a point is missing"},
        {"tap @", "needs a node name"},
        {"drag 1 2", "a point is missing"},
        {"drag 1 2 3 4 0", "at least 1"},
        {"drag 1 2 3 4 5 6", "two points"},
        {"key home", "key back"},
        {"background now", "takes nothing"},
        {"dump", "file name"},
        {"expect", "kind and a subject"},
        {"expect scene", "kind and a subject"},
        {"expect colour red", "unknown expect kind"},
        {"expect node Play", "NAME PROPERTY VALUE"},
        {"expect node Play size 3", "unknown node property"},
        {"expect node Play visible 1", "true or false"},
        {"expect pref AdScale", "NAME VALUE"},
        {"snapshot", "one name"},
        {"snapshot two names", "one name"},
        {"expect pixels 1 2 0 same wall", "POINT RADIUS"},
        {"expect pixels 1 2 5 near wall", "POINT RADIUS"},
        {"expect pixels 1 2 5 same", "POINT RADIUS"},
        {"expect pixels 1 2 5 show pink", "POINT RADIUS"},
        {"expect pixels 1 2 5 lack e8b27", "POINT RADIUS"},
        {"expect pixels @Knife same wall", "POINT RADIUS"},
        {"tap 1 2 finger", "one point"},
        {"tap 1 2 finger x", "finger number"},
        {"tap 1 2 finger 10", "finger number"},
        {"tap 1 2 finger -1", "finger number"},
        {"drag 1 2 3 4 finger", "move count"},
        {"key back finger 1", "key back"},
        {"wait 1 finger 1", "wait wants"},
    };
    for (const Case& c : cases) {
        Script s;
        ScriptError e;
        // The bad line comes after a comment and a good line, so the reported line must be 3.
        std::string text = std::string("# header\nwait 1\n") + c.line + "\nwait 1\n";
        EXPECT_FALSE(parseScript(text, s, e)) << c.line;
        EXPECT_EQ(e.line, 3) << c.line;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.line << " -> " << e.message;
    }
}

TEST(ScriptParse, SnapshotsAndPixelExpectationsKeepTheirNamesPointsAndRadius) {
    EXPECT_EQ(parseOne("snapshot wall").op, ScriptOp::Snapshot);
    EXPECT_EQ(parseOne("snapshot wall").subject, "wall");
    struct Case {
        const char* line;
        ScriptPoint point;
        float radius;
        const char* property;
        const char* subject;
    };
    const Case cases[] = {
        {"expect pixels 320 700 20 same wall", {false, "", 320, 700}, 20, "same", "wall"},
        {"expect pixels @Knife+5,-2 7.5 differ before", {true, "Knife", 5, -2}, 7.5f, "differ", "before"},
        {"expect pixels 10 20 40 show e8B27a", {false, "", 10, 20}, 40, "show", "e8B27a"},
        {"expect pixels @Bite 3 lack 000000", {true, "Bite", 0, 0}, 3, "lack", "000000"},
    };
    for (const Case& c : cases) {
        ScriptCommand cmd = parseOne(c.line);
        EXPECT_EQ(cmd.expect, ExpectKind::Pixels) << c.line;
        EXPECT_EQ(cmd.a, c.point) << c.line;
        EXPECT_FLOAT_EQ(cmd.radius, c.radius) << c.line;
        EXPECT_EQ(cmd.property, c.property) << c.line;
        EXPECT_EQ(cmd.subject, c.subject) << c.line;
    }
}

TEST(ScriptParse, PointsInCanvasUnitsOrByName) {
    struct Case {
        const char* words;
        bool ok;
        ScriptPoint point;
        size_t consumed;
    };
    const Case cases[] = {
        {"10 20", true, {false, "", 10, 20}, 2},
        {"-5.5 1e2", true, {false, "", -5.5f, 100}, 2},
        {"@Play", true, {true, "Play", 0, 0}, 1},
        {"@Play+3,-4", true, {true, "Play", 3, -4}, 1},
        {"@Play+-2.5,0.5 99", true, {true, "Play", -2.5f, 0.5f}, 1},
        {"@a+b", true, {true, "a+b", 0, 0}, 1},  // '+' without numbers belongs to the name
        {"@C++,1", true, {true, "C++,1", 0, 0}, 1},
        {"@\"Tap Button.png\"+1,2", true, {true, "Tap Button.png", 1, 2}, 1},
        {"10", false, {}, 0},
        {"x 20", false, {}, 0},
        {"10 y", false, {}, 0},
        {"@", false, {}, 0},
        {"@+1,2", false, {}, 0},
    };
    for (const Case& c : cases) {
        auto words = splitWords(c.words);
        size_t i = 0;
        ScriptPoint p;
        std::string error;
        EXPECT_EQ(parsePoint(words, i, p, error), c.ok) << c.words;
        if (!c.ok) continue;
        EXPECT_EQ(p, c.point) << c.words;
        EXPECT_EQ(i, c.consumed) << c.words;
    }
}

// A NUL byte would end the name the file system sees ("dump end.json\0.x" writes end.json): the line
// is refused wherever the byte stands, comments included.
TEST(ScriptParse, ANulByteIsASyntaxErrorNamingItsLine) {
    const std::string lines[] = {std::string("dump end.json\0.x", 16), std::string("tap 1 2\0", 8),
                                 std::string("# a comment \0 too", 18), std::string("\0", 1)};
    for (const std::string& line : lines) {
        Script s;
        ScriptError e;
        EXPECT_FALSE(parseScript("wait 1\n" + line + "\nwait 1\n", s, e)) << line;
        EXPECT_EQ(e.line, 2) << line;
        EXPECT_NE(e.message.find("NUL byte"), std::string::npos) << e.message;
    }
}

// A huge or binary token is echoed cut to a readable length that says how long it was, control bytes
// spelled out; short words are echoed whole.
TEST(ScriptParse, EchoedTextIsCutToAReadableLength) {
    const std::string huge(5'000'000, 'x');
    struct Case {
        std::string line;
        std::string expected;  // the message's echo
    };
    const Case cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"jump" + huge, "unknown command '" + std::string("jump") + std::string(96, 'x') + "... (5000004 bytes)'"},
        {"expect " + huge + " x", "unknown expect kind '" + std::string(100, 'x') + "... (5000000 bytes)'"},
        {"expect node Play " + huge + " 3", "(5000000 bytes)'"},
        {"jump\x01\x1b[2J", "unknown command 'jump\\x01\\x1b[2J'"},
    };
    for (const Case& c : cases) {
        Script s;
        ScriptError e;
        EXPECT_FALSE(parseScript(c.line, s, e));
        EXPECT_EQ(e.line, 1);
        EXPECT_NE(e.message.find(c.expected), std::string::npos) << e.message.substr(0, 300);
        EXPECT_LT(e.message.size(), 300u);
    }
    HostOptions o;
    std::string error;
    EXPECT_FALSE(parseFlags({"--window", huge}, o, error));
    EXPECT_LT(error.size(), 300u);
    EXPECT_FALSE(parseFlags({"--" + huge}, o, error));
    EXPECT_LT(error.size(), 300u);
}

// ---------------------------------------------------------------- flags

struct TempDir {
    fs::path path;
    TempDir() {
        char tmpl[] = "/tmp/gw-runner-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) const {
        fs::path p = path / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
};

TEST(HostFlags, ScriptHeaderFlagsApplyButTheCommandLineWins) {
    TempDir dir;
    std::string script =
        dir.write("s.txt", "#! --level 4 --seed 3\n#! --offline --window 300x500\nwait 1\n#! --ads none\n");
    HostOptions o;
    std::string error;
    ASSERT_TRUE(resolveOptions({"--headless", "--seed", "9", "--script", script}, o, error)) << error;
    EXPECT_EQ(o.level, 4);
    EXPECT_EQ(*o.seed, 9u);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.windowWidth, 300);
    EXPECT_EQ(o.windowHeight, 500);
    EXPECT_EQ(adsMode(o), "sim") << "only the leading #! lines are flags";

    std::string nested = dir.write("n.txt", "#! --script other.txt\n");
    EXPECT_FALSE(resolveOptions({"--script", nested}, o, error));
    EXPECT_NE(error.find("n.txt"), std::string::npos) << error;
}

TEST(HostFlags, BlushStepNeedsTheBlushLevel) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--level", "2", "--blush-step", "4"}, true},
        {{"--blush-step", "4", "--level", "2"}, true},
        {{"--level", "3", "--blush-step", "4"}, false},
        {{"--blush-step", "4"}, false},
        {{"--script", dir.write("h.txt", "#! --level 5\nwait 1\n"), "--blush-step", "2"}, false},
        {{"--script", dir.write("b.txt", "#! --blush-step 3\nwait 1\n"), "--level", "2"}, true},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_EQ(resolveOptions(c.args, o, error), c.ok) << line;
        if (!c.ok) {
            EXPECT_NE(error.find("--blush-step"), std::string::npos) << error;
        }
    }
}

TEST(HostFlags, BadValuesAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--window", "540"},    {"--window", "0x960"}, {"--seed", "-1"},
        {"--seed", "x"},        {"--level", "8"},      {"--level", "0"},
        {"--blush-step", "11"}, {"--seconds", "-2"},   {"--exit-answer", "maybe"},
        {"--ads", "real"},      {"--prefs"},           {"--frobnicate"},
    };
    for (const auto& args : bad) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parseFlags(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    HostOptions o;
    std::string error;
    ASSERT_TRUE(
        parseFlags({"--window", "720x1280", "--exit-answer", "yes", "--ads", "fail", "--seconds", "2.5"}, o, error));
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_TRUE(o.exitAnswerYes);
    EXPECT_EQ(o.ads, "fail");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
}

// A family's desktop has no ad network: no banner or interstitial unless asked for. Headless runs keep
// the simulated plugin, which the play scripts and the ad schedule rely on.
TEST(Flags, AdsDefaultToNoneOnTheDesktopAndToTheSimulationHeadless) {
    struct Case {
        std::vector<std::string> args;
        const char* ads;
    };
    const Case cases[] = {
        {{}, "none"},
        {{"--headless"}, "sim"},
        {{"--ads", "sim"}, "sim"},
        {{"--headless", "--ads", "none"}, "none"},
        {{"--ads", "fail"}, "fail"},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        ASSERT_TRUE(parseFlags(c.args, o, error)) << error;
        EXPECT_EQ(adsMode(o), c.ads) << testing::PrintToString(c.args);
    }
}

// ---------------------------------------------------------------- the runner in-process

// A 1:2 window: the visible area is 640 x 1280 design units, so the canvas sits 72 units up.
class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gw::Director& d = gw::Director::instance();
        d.reset();
        d.setWindowSize({720, 1440});
        d.setDesignResolution({640, 1136}, gw::ResolutionPolicy::FixedWidth);
        GameLayerPositionX = 0;
        GameLayerPositionY = 72;
        scene = gw::Scene::create();
        auto layer = gw::Layer::create();
        scene->addChild(layer);
        content = gw::Layer::create();
        content->setPosition(GameLayerPositionX, GameLayerPositionY);
        layer->addChild(content);
        target = gw::Node::create();
        target->setName("target");
        target->setContentSize({100, 50});
        target->setAnchorPoint({0.5f, 0.5f});
        target->setPosition(300, 400);
        content->addChild(target);
        // A listener on the content layer that notes every touch in its own space.
        d.dispatcher().addTouchListener(
            content.get(), {[this](gw::Touch* t) {
                                events.push_back({'b', content->convertToNodeSpace(t->getLocation()), frame(), t->id});
                                return true;
                            },
                            [this](gw::Touch* t) {
                                events.push_back({'m', content->convertToNodeSpace(t->getLocation()), frame(), t->id});
                            },
                            [this](gw::Touch* t) {
                                events.push_back({'e', content->convertToNodeSpace(t->getLocation()), frame(), t->id});
                            },
                            false});
        d.runWithScene(scene);
    }
    void TearDown() override {
        gw::Director::instance().reset();
        GameLayerPositionY = 0;
    }
    static uint64_t frame() { return gw::Director::instance().frameCount(); }

    int run(const std::string& text, std::string* err = nullptr, gw::AudioRecorder* audio = nullptr,
            HostLog* log = nullptr) {
        Script s;
        ScriptError e;
        EXPECT_TRUE(parseScript(text, s, e)) << e.message;
        ScriptRunner::Context ctx;
        ctx.audio = audio;
        ctx.hostLog = log;
        ScriptRunner runner(ctx, "t.txt");
        testing::internal::CaptureStderr();
        int rc = runner.run(s);
        std::string captured = testing::internal::GetCapturedStderr();
        if (err) *err = captured;
        return rc;
    }

    struct Event {
        char kind;
        gw::Vec2 at;  // content-layer space
        uint64_t frame;
        int id;  // the touch id
    };
    gw::Ptr<gw::Scene> scene;
    gw::Ptr<gw::Layer> content;
    gw::Ptr<gw::Node> target;
    std::vector<Event> events;
};

TEST_F(RunnerFixture, TouchesArriveAtTheirCanvasPointSqueezedOrNot) {
    for (float squeeze : {1.f, 0.9f}) {
        scene->setScaleY(squeeze);
        events.clear();
        ASSERT_EQ(run("tap 100 200\ndown 10 1100\nmove 630 5\nup 630 5\n"), kRunOk);
        const gw::Vec2 want[] = {{100, 200}, {100, 200}, {10, 1100}, {630, 5}, {630, 5}};
        ASSERT_EQ(events.size(), 5u) << "squeeze " << squeeze;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(events[i].at.x, want[i].x, 0.01) << "event " << i << " squeeze " << squeeze;
            EXPECT_NEAR(events[i].at.y, want[i].y, 0.01) << "event " << i << " squeeze " << squeeze;
        }
    }
}

TEST_F(RunnerFixture, EveryTouchRunsOneFrameAndDragMovesOneFrameApart) {
    uint64_t start = frame();
    ASSERT_EQ(run("drag 0 100 100 100 4\n"), kRunOk);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events.front().kind, 'b');
    EXPECT_EQ(events.back().kind, 'e');
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(events[k].kind, 'm');
        EXPECT_NEAR(events[k].at.x, 25.f * k, 0.01) << "move " << k;
        EXPECT_EQ(events[k].frame, events[k - 1].frame + 1) << "move " << k;
    }
    EXPECT_EQ(frame() - start, 6u) << "down, four moves and up each run one frame";

    // In the background the director does not animate: frames pass no game time.
    start = frame();
    ASSERT_EQ(run("wait 0.5\n"), kRunOk);
    gw::Director::instance().stopAnimation();
    ASSERT_EQ(run("wait 1\ntap 1 1\n"), kRunOk);
    gw::Director::instance().startAnimation();
    ASSERT_EQ(run("wait 0.25\n"), kRunOk);
    EXPECT_EQ(frame() - start, 30u + 15);
}

TEST_F(RunnerFixture, ASecondFingerIsItsOwnTouchWhileTheFirstIsDown) {
    ASSERT_EQ(run("down 10 10\ntap 200 200 finger 1\nmove 20 20\ndrag 300 300 400 400 2 finger 2\nup 20 20\n"), kRunOk);
    struct Want {
        char kind;
        int id;
        gw::Vec2 at;
    };
    const Want want[] = {{'b', 0, {10, 10}},   {'b', 1, {200, 200}}, {'e', 1, {200, 200}},
                         {'m', 0, {20, 20}},   {'b', 2, {300, 300}}, {'m', 2, {350, 350}},
                         {'m', 2, {400, 400}}, {'e', 2, {400, 400}}, {'e', 0, {20, 20}}};
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(events[i].kind, want[i].kind) << "event " << i;
        EXPECT_EQ(events[i].id, want[i].id) << "event " << i;
        EXPECT_NEAR(events[i].at.x, want[i].at.x, 0.01) << "event " << i;
        EXPECT_NEAR(events[i].at.y, want[i].at.y, 0.01) << "event " << i;
    }
}

TEST_F(RunnerFixture, NamedPointsAimAtTheCentreOfTheFirstVisibleMatch) {
    scene->setScaleY(0.9f);
    ASSERT_EQ(run("tap @target+10,-5\n"), kRunOk);
    ASSERT_FALSE(events.empty());
    EXPECT_NEAR(events[0].at.x, 310, 0.01);
    EXPECT_NEAR(events[0].at.y, 395, 0.01);

    // A hidden parent hides the node from touches, but expectations still find it.
    auto decoy = gw::Node::create();
    decoy->setName("target");
    content->addChild(decoy, -1);  // drawn first, so it would win if it counted
    decoy->setVisible(false);
    events.clear();
    ASSERT_EQ(run("tap @target\nexpect node target visible false\n"), kRunOk);
    EXPECT_NEAR(events[0].at.x, 300, 0.01);

    target->setVisible(false);
    std::string err;
    EXPECT_EQ(run("tap @target\n", &err), kRunExpectFailed);
    EXPECT_NE(err.find("t.txt:1: error: no visible node named 'target'"), std::string::npos) << err;
}

TEST_F(RunnerFixture, ExpectationsHoldOrReportWhatWasFound) {
    gw::AudioRecorder audio;
    HostLog log("");
    log.install();
    target->setOpacity(254);
    target->setTag(1);
    target->setRotation(30);
    auto playTap = [&] { audio.playEffect("Tap Button.mp3"); };
    auto openPage = [] { gw::traceCall("openURL", "[\"https://example.org\"]"); };
    struct Case {
        std::function<void()> before;
        std::string script;
        int result;
        std::string message;
    };
    const Case cases[] = {
        {nullptr, "expect scene Layer", kRunOk, ""},
        {nullptr, "expect scene MainScreen", kRunExpectFailed, "t.txt:1: expect failed: scene MainScreen, found Layer"},
        {nullptr, "expect node target x 300.4\nexpect node target y 399.6", kRunOk, ""},
        {nullptr, "expect node target x 300.6", kRunExpectFailed, "expect failed: node target x 300.6, found 300"},
        {nullptr, "expect node target opacity 254\nexpect node target tag 1\nexpect node target rotation 30", kRunOk,
         ""},
        {nullptr, "expect node target actions 1", kRunExpectFailed, "found 0"},
        {nullptr, "expect node ghost visible true", kRunExpectFailed, "found no node named 'ghost'"},
        {playTap, "wait 0\nexpect sound Tap Button.mp3", kRunOk, ""},
        {nullptr, "expect nosound bubble pop.mp3\nexpect sound bubble pop.mp3", kRunExpectFailed,
         "t.txt:2: expect failed: sound bubble pop.mp3, found effects nothing"},
        {openPage, "expect call openURL", kRunOk, ""},
        {nullptr, "expect call openURL", kRunExpectFailed, "found calls nothing"},
        {nullptr, "expect global NoSuchGlobal 1", kRunExpectFailed, "no global named 'NoSuchGlobal'"},
        {nullptr, "expect pixels 1 2 5 same wall", kRunExpectFailed, "found no snapshot named 'wall'"},
        {nullptr, "wait 0\nsnapshot wall", kRunExpectFailed, "t.txt:2: error: snapshot wall: no view"},
    };
    for (const Case& c : cases) {
        if (c.before) c.before();
        std::string err;
        EXPECT_EQ(run(c.script, &err, &audio, &log), c.result) << c.script;
        if (c.result != kRunOk) {
            EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
        }
    }
    // nosound looks without starting a new period: the sound is still there for expect sound.
    audio.playEffect("PARTICLE1.mp3");
    EXPECT_EQ(run("expect nosound Tap Button.mp3\nexpect sound PARTICLE1.mp3", nullptr, &audio), kRunOk);
    audio.playEffect("PARTICLE1.mp3");
    std::string err;
    EXPECT_EQ(run("expect nosound PARTICLE1.mp3", &err, &audio), kRunExpectFailed);
    EXPECT_NE(err.find("expect failed: no sound PARTICLE1.mp3, found effects PARTICLE1.mp3"), std::string::npos) << err;
}

// A layer of its own class, so that scenes can be told apart by name.
class NextScreen : public gw::Layer {
public:
    std::string className() const override { return "NextScreen"; }
};

// During a fade the script looks at the incoming scene and a failure names both; `wait fade` runs
// frames until the scenes have handed over, for pictures taken at a settled state.
TEST_F(RunnerFixture, WaitFadeRunsUntilTheScenesHaveHandedOver) {
    auto next = gw::Scene::create();
    next->addChild(std::make_shared<NextScreen>());
    gw::Director::instance().replaceScene(gw::TransitionFade::create(1.0f, next));
    frame();
    std::string err;
    EXPECT_EQ(run("wait 0.1\nexpect scene NextScreen"), kRunOk);
    EXPECT_EQ(run("expect scene Layer", &err), kRunExpectFailed);
    EXPECT_NE(err.find("found NextScreen (fading in over Layer)"), std::string::npos) << err;
    const uint64_t before = frame();
    EXPECT_EQ(run("wait fade\nexpect scene NextScreen"), kRunOk);
    EXPECT_EQ(gw::Director::instance().runningScene(), next.get()) << "the fade is over";
    const uint64_t ran = frame() - before;
    EXPECT_GE(ran, 50u);
    EXPECT_LE(ran, 56u) << "it stops as the fade ends";
    // With no fade it runs no frame at all.
    EXPECT_EQ(run("wait fade"), kRunOk);
    EXPECT_EQ(frame(), before + ran);
}

TEST(RunnerValues, PixelSquaresCompareChannelByChannelWithinTheTolerance) {
    // Two frames of 4 x 2 RGBA pixels; `after` changes single channels of some pixels.
    const int w = 4, h = 2;
    std::vector<uint8_t> before(w * h * 4, 100);
    auto pixelAt = [&](std::vector<uint8_t>& f, int x, int y) { return &f[(y * w + x) * 4]; };
    std::vector<uint8_t> after = before;
    pixelAt(after, 0, 0)[0] = 100 + kPixelTolerance;      // alike: at the tolerance
    pixelAt(after, 1, 0)[1] = 100 + kPixelTolerance + 1;  // differs: just beyond it
    pixelAt(after, 2, 0)[3] = 0;                          // differs: only in alpha
    pixelAt(after, 3, 1)[2] = 255;                        // differs
    struct Case {
        PixelSquare square;
        float share;
    };
    const Case cases[] = {
        {{0, 0, 4, 2}, 3.f / 8}, {{0, 0, 1, 1}, 0},      {{1, 0, 3, 1}, 1},
        {{2, 1, 4, 2}, 0.5f},    {{-5, -5, 2, 1}, 0.5f},  // cut to the frame: pixels (0,0) and (1,0)
        {{3, 1, 9, 9}, 1},       {{5, 5, 9, 9}, 0},       // nothing of the frame
    };
    for (const Case& c : cases) {
        const PixelSquare& q = c.square;
        EXPECT_FLOAT_EQ(differingShare(after, before, w, h, q), c.share)
            << q.x0 << "," << q.y0 << " .. " << q.x1 << "," << q.y1;
    }

    // A colour shows when one pixel of the square is alike to it; alpha does not count.
    const uint8_t grey[3] = {100, 100, 100};
    const uint8_t blue[3] = {100, 100, 255};
    const uint8_t nearBlue[3] = {100, 100, 255 - kPixelTolerance};
    const uint8_t farBlue[3] = {100, 100, 255 - kPixelTolerance - 1};
    EXPECT_TRUE(showsColour(after, w, h, {2, 0, 3, 1}, grey));
    EXPECT_TRUE(showsColour(after, w, h, {0, 0, 4, 2}, blue));
    EXPECT_TRUE(showsColour(after, w, h, {3, 1, 4, 2}, nearBlue));
    EXPECT_FALSE(showsColour(after, w, h, {3, 1, 4, 2}, farBlue));
    EXPECT_FALSE(showsColour(after, w, h, {0, 0, 3, 2}, blue)) << "the blue pixel lies outside";
    EXPECT_FALSE(showsColour(after, w, h, {4, 0, 9, 2}, grey)) << "nothing of the frame";
}

TEST(RunnerValues, GlobalsCompareAsNumbersOrText) {
    struct Case {
        const char* json;
        const char* expected;
        bool match;
    };
    const Case cases[] = {
        {"true", "true", true},       {"false", "true", false},       {"72", "72.00001", true},
        {"72", "72.1", false},        {"1", "true", false},           {"\"abc\"", "abc", true},
        {"\"abc\"", "\"abc\"", true}, {"[0, 0, 3]", "[0,0,3]", true}, {"[0, 0, 3]", "[0,0,4]", false},
    };
    for (const Case& c : cases) EXPECT_EQ(globalMatches(c.json, c.expected), c.match) << c.json << " vs " << c.expected;
}

// ---------------------------------------------------------------- dump

// A small JSON reader, enough to check that the dump is well-formed and to read values back.
struct Json {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool b = false;
    double n = 0;
    std::string s;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> fields;
    const Json& operator[](const std::string& key) const {
        for (auto& [k, v] : fields)
            if (k == key) return v;
        static const Json missing;
        ADD_FAILURE() << "no key " << key;
        return missing;
    }
};

class JsonReader {
public:
    explicit JsonReader(const std::string& t) : t_(t) {}
    bool read(Json& out) {
        bool ok = value(out);
        space();
        return ok && i_ == t_.size();
    }

private:
    void space() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    bool lit(const char* w) {
        size_t n = std::strlen(w);
        if (t_.compare(i_, n, w) != 0) return false;
        i_ += n;
        return true;
    }
    bool str(std::string& out) {
        if (t_[i_] != '"') return false;
        for (++i_; i_ < t_.size(); ++i_) {
            char c = t_[i_];
            if (c == '"') {
                ++i_;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c == '\\') {
                if (++i_ >= t_.size()) return false;
                char e = t_[i_];
                if (e == 'u') {
                    if (i_ + 4 >= t_.size()) return false;
                    i_ += 4;
                    out += '?';
                    continue;
                }
                if (!std::strchr("\"\\/bfnrt", e)) return false;
                out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                continue;
            }
            out += c;
        }
        return false;
    }
    bool value(Json& v) {
        space();
        if (i_ >= t_.size()) return false;
        char c = t_[i_];
        if (c == '{') {
            v.kind = Json::Object;
            ++i_;
            space();
            if (t_[i_] == '}') return ++i_, true;
            while (true) {
                space();
                std::string key;
                if (!str(key)) return false;
                space();
                if (t_[i_++] != ':') return false;
                Json item;
                if (!value(item)) return false;
                v.fields.push_back({key, item});
                space();
                if (t_[i_] == ',') {
                    ++i_;
                    continue;
                }
                return t_[i_++] == '}';
            }
        }
        if (c == '[') {
            v.kind = Json::Array;
            ++i_;
            space();
            if (t_[i_] == ']') return ++i_, true;
            while (true) {
                Json item;
                if (!value(item)) return false;
                v.items.push_back(item);
                space();
                if (t_[i_] == ',') {
                    ++i_;
                    continue;
                }
                return t_[i_++] == ']';
            }
        }
        if (c == '"') {
            v.kind = Json::String;
            return str(v.s);
        }
        if (lit("true")) return v.kind = Json::Bool, v.b = true, true;
        if (lit("false")) return v.kind = Json::Bool, true;
        if (lit("null")) return true;
        char* end = nullptr;
        v.n = std::strtod(t_.c_str() + i_, &end);
        if (end == t_.c_str() + i_) return false;
        v.kind = Json::Number;
        i_ = static_cast<size_t>(end - t_.c_str());
        return true;
    }
    const std::string& t_;
    size_t i_ = 0;
};

TEST_F(RunnerFixture, DumpListsTheSceneFirstThenDrawingOrderWithCanvasBoxes) {
    scene->setScaleY(0.5f);
    auto behind = gw::Node::create();
    behind->setName("behind \"quoted\"\n");
    behind->setContentSize({10, 20});
    behind->setPosition(5, 6);
    target->addChild(behind, -3);
    auto front = gw::Node::create();
    front->setName("front");
    target->addChild(front, 2);
    target->setTag(7);
    target->setOpacity(254);
    target->setVisible(false);

    std::string text = sceneDumpJson(scene.get(), 1.5, {{"isMusicOn", "true"}, {"BlushColorMaintain", "[0, 1]"}});
    Json doc;
    ASSERT_TRUE(JsonReader(text).read(doc)) << text;
    EXPECT_EQ(doc["scene"].s, "Layer");
    EXPECT_DOUBLE_EQ(doc["time"].n, 1.5);
    EXPECT_TRUE(doc["globals"]["isMusicOn"].b);
    EXPECT_EQ(doc["globals"]["BlushColorMaintain"].items.size(), 2u);
    EXPECT_TRUE(doc["overlay"].items.empty());

    const auto& nodes = doc["nodes"].items;
    std::vector<std::string> names;
    for (const auto& n : nodes) names.push_back(n["type"].s + ":" + n["name"].s);
    const std::vector<std::string> order = {"Scene:",      "Layer:",    "Layer:", "Node:behind \"quoted\"\n",
                                            "Node:target", "Node:front"};
    ASSERT_EQ(names, order);
    EXPECT_EQ(nodes[0]["parent"].kind, Json::Null);
    EXPECT_DOUBLE_EQ(nodes[3]["parent"].n, static_cast<double>(target->id()));
    EXPECT_DOUBLE_EQ(nodes[4]["parent"].n, static_cast<double>(content->id()));

    const Json& t = nodes[4];
    EXPECT_DOUBLE_EQ(t["tag"].n, 7);
    EXPECT_DOUBLE_EQ(t["opacity"].n, 254);
    EXPECT_FALSE(t["visible"].b);
    EXPECT_DOUBLE_EQ(t["x"].n, 300);
    // Canvas boxes undo the squeeze: the same as unsqueezed, 100 x 50 around (300, 400).
    const double box[] = {250, 375, 100, 50};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(t["box"].items[i].n, box[i], 1e-3) << i;
    const double inner[] = {255, 381, 10, 20};  // child at (5, 6) of the target's lower-left corner
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(nodes[3]["box"].items[i].n, inner[i], 1e-3) << i;
}

// ---------------------------------------------------------------- full disks

// Holds every file this process (and what it starts meanwhile) writes to `bytes`, as a disk that fills
// up does: writes past it fail (EFBIG) instead of raising SIGXFSZ. Restored when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// ---------------------------------------------------------------- recording

// The bytes of a recording sit in a buffer until the file is closed: a full disk shows only there.
TEST(TouchRecording, ARecordingThatDoesNotReachTheDiskIsAFailure) {
    char tmpl[] = "/tmp/gw-record-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    TouchRecorder rec((dir / "session.txt").string(), " --seed 5");
    for (int i = 0; i < 40; ++i) rec.down(i * 0.5, {10.f + i, 20});
    std::string error;
    {
        FileSizeLimit full(256);
        EXPECT_FALSE(rec.flush(error)) << "a recording cut at 256 bytes was taken for written";
    }
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(rec.flush(error)) << error;
    std::ifstream in(dir / "session.txt", std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), rec.text());
    fs::remove_all(dir);
}

TEST(TouchRecording, ReplaysWithTheSameTimingInWholeFrames) {
    const double f = 1.0 / 60;
    TouchRecorder rec("", " --seed 5");
    rec.down(1.0, {10, 20});
    rec.move(1.0 + f, {11, 20});
    rec.move(1.0 + f, {12, 21});         // same frame: replaces the previous move
    rec.move(1.0 + 2 * f, {12.2f, 21});  // under half a unit: dropped
    rec.move(1.0 + 3 * f, {40, 21});
    rec.up(2.0, {40, 21});
    rec.background(2.5);
    rec.foreground(3.0);
    rec.keyBack(3.0);

    std::string text = rec.text();
    EXPECT_EQ(scriptHeaderFlags(text), (std::vector<std::string>{"--seed", "5"}));
    Script s;
    ScriptError e;
    ASSERT_TRUE(parseScript(text, s, e)) << e.message << "\n" << text;
    std::vector<std::string> ops;
    double replay = 0;  // game time a replay reaches, frame by frame
    std::vector<double> at;
    for (const auto& c : s.commands) {
        if (c.op == ScriptOp::Wait) {
            replay += c.frames * f;
            continue;
        }
        at.push_back(replay);
        bool framed = c.op != ScriptOp::Background && c.op != ScriptOp::Foreground;
        if (framed) replay += f;
        ops.push_back(c.op == ScriptOp::Down         ? "down"
                      : c.op == ScriptOp::Move       ? "move"
                      : c.op == ScriptOp::Up         ? "up"
                      : c.op == ScriptOp::KeyBack    ? "key"
                      : c.op == ScriptOp::Background ? "bg"
                                                     : "fg");
    }
    EXPECT_EQ(ops, (std::vector<std::string>{"down", "move", "move", "up", "bg", "fg", "key"}));
    const double when[] = {1.0, 1.0 + f, 1.0 + 3 * f, 2.0, 2.5, 3.0, 3.0};
    ASSERT_EQ(at.size(), 7u);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], when[i], f / 2) << ops[i];
    EXPECT_EQ(s.commands[2].a, (ScriptPoint{false, "", 12, 21}));
}

// ---------------------------------------------------------------- the glitter binary

struct SpawnResult {
    int status = -1;
    std::string err;
};

struct SpawnOptions {
    bool freshPrefs = true;        // --prefs DIR/prefs; false gives none
    std::vector<std::string> env;  // NAME=VALUE pairs added to (and winning over) this environment
};

// Starts build/glitter headless (with fresh preferences unless told otherwise); stderr is kept in
// DIR/stderr.txt. 0 if it cannot start.
pid_t startGlitter(const std::vector<std::string>& extra, const TempDir& dir, const SpawnOptions& how = {}) {
    std::vector<std::string> args = {GW_GLITTER, "--headless", "--assets", GW_ASSET_DIR};
    if (how.freshPrefs) args.insert(args.end(), {"--prefs", (dir.path / "prefs").string()});
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = how.env;
    for (char** e = environ; *e; ++e) {
        std::string name = std::string(*e).substr(0, std::string(*e).find('='));
        bool replaced = false;
        for (const std::string& mine : how.env) replaced = replaced || mine.rfind(name + "=", 0) == 0;
        if (!replaced) envText.push_back(*e);
    }
    std::vector<char*> envp;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string errPath = (dir.path / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, GW_GLITTER, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
}

std::string readStderr(const TempDir& dir) {
    std::ifstream in(dir.path / "stderr.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

SpawnResult spawnGlitter(const std::vector<std::string>& extra, const TempDir& dir, const SpawnOptions& how = {}) {
    SpawnResult r;
    pid_t pid = startGlitter(extra, dir, how);
    if (pid == 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.err = readStderr(dir);
    return r;
}

TEST(GlitterBinary, AFailingExpectExitsOneNamingFileAndLine) {
    TempDir dir;
    std::string script = std::string(GW_SCRIPT_DIR) + "/failing/expect_fails.txt";
    SpawnResult r = spawnGlitter({"--script", script}, dir);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("expect_fails.txt:6: expect failed: scene NoSuchScreen, found "), std::string::npos) << r.err;
}

TEST(GlitterBinary, ExitCodesForSyntaxErrorsAndPassingScripts) {
    TempDir dir;
    struct Case {
        const char* text;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\ntap 1 2 3\n", 2, "bad.txt:2: tap takes one point"},
        {"#! --level 99\nwait 1\n", 2, "--level wants a level id"},
        {"wait 0.2\nexpect pref AdScale 1\n", 0, ""},
        // The frame count of a longer wait would not fit an int and wrap to nothing.
        {"wait 1e10\n", 2, "bad.txt:1: wait is at most a day"},
        {"wait 0.1\nwait 40000000\n", 2, "bad.txt:2: wait is at most a day"},
        {"wait 1e39\n", 2, "bad.txt:1: wait"},
        {"#! --level 3 --blush-step 4\nwait 1\n", 2, "--blush-step chooses a step of the blush level"},
        {"#! --level 2 --blush-step 4\nwait 0.1\nexpect global ViewNumber 4\n", 0, ""},
    };
    for (const Case& c : cases) {
        std::string script = dir.write("bad.txt", c.text);
        SpawnResult r = spawnGlitter({"--script", script}, dir);
        EXPECT_EQ(r.status, c.status) << c.text << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.text << " -> " << r.err;
    }
}

TEST(GlitterBinary, AFolderGivenAsTheScriptIsRefused) {
    TempDir dir;
    SpawnResult r = spawnGlitter({"--script", dir.path.string()}, dir);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("the script " + dir.path.string() + " is not a file"), std::string::npos) << r.err;
}

TEST(GlitterBinary, EveryOutputThatCannotBeWrittenExitsThree) {
    TempDir dir;
    const std::string nowhere = (dir.path / "no-such-folder" / "out").string();
    const std::string script = dir.write("run.txt", "wait 0.1\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--script", dir.write("dump.txt", "wait 0.1\ndump " + nowhere + "\n")}, "cannot write the dump"},
        {{"--script", script, "--screenshot", nowhere}, "screenshot"},
        {{"--script", script, "--audio-log", nowhere}, "cannot write the audio log"},
        {{"--script", script, "--host-log", nowhere}, "cannot write the host log"},
        {{"--seconds", "0.1", "--audio-log", nowhere}, "cannot write the audio log"},
    };
    for (const Case& c : cases) {
        SpawnResult r = spawnGlitter(c.args, dir);
        EXPECT_EQ(r.status, 3) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(GlitterBinary, AMissingAssetFolderIsToldOnce) {
    TempDir dir;
    const std::string missing = (dir.path / "no-assets").string();
    // Splash, title and a level: well over a hundred images, sounds and particle files.
    for (const std::vector<std::string>& run :
         {std::vector<std::string>{"--seconds", "12"},
          std::vector<std::string>{"--level", "1", "--seconds", "3", "--render"}}) {
        std::vector<std::string> args = {"--assets", missing};
        args.insert(args.end(), run.begin(), run.end());
        SpawnResult r = spawnGlitter(args, dir);
        ASSERT_EQ(r.status, 0) << r.err;
        std::istringstream lines(r.err);
        std::vector<std::string> warnings;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("warning:", 0) == 0) warnings.push_back(line);
        ASSERT_EQ(warnings.size(), 1u) << r.err;
        EXPECT_NE(warnings[0].find("asset folder is missing (looked in " + missing + ")"), std::string::npos)
            << warnings[0];
    }
}

TEST(GlitterBinary, ScreenshotAfterSecondsIsAPng) {
    TempDir dir;
    std::string png = (dir.path / "out.png").string();
    std::string dump = (dir.path / "d.json").string();
    std::string script = dir.write("shot.txt", "wait 0.5\ndump " + dump + "\n");
    SpawnResult r = spawnGlitter({"--script", script, "--screenshot", png}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(png, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::ifstream d(dump);
    std::stringstream ss;
    ss << d.rdbuf();
    Json doc;
    std::string text = ss.str();
    ASSERT_TRUE(JsonReader(text).read(doc)) << text;
    EXPECT_NEAR(doc["time"].n, 0.5, 1e-6);
    EXPECT_FALSE(doc["nodes"].items.empty());
}

// CI stops runs with SIGTERM: a run that draws every frame must end by itself, with the usual code,
// not linger until SIGKILL. The signal goes out once the script is under way (its dump is written).
TEST(GlitterBinary, SigtermEndsARunningScriptWithExitCode143) {
    const std::vector<std::vector<std::string>> modes = {{}, {"--render"}};
    for (const auto& mode : modes) {
        TempDir dir;
        std::string dump = (dir.path / "started.json").string();
        std::string script = dir.write("long.txt", "wait 0.1\ndump " + dump + "\nwait 80000\n");
        std::vector<std::string> args = mode;
        args.insert(args.end(), {"--script", script});
        pid_t pid = startGlitter(args, dir);
        ASSERT_NE(pid, 0);
        // The polls bound a hang, not a speed: generous on any machine.
        for (int i = 0; i < 600 && !std::filesystem::exists(dump); ++i) usleep(50 * 1000);
        kill(pid, SIGTERM);
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 200 && !ended; ++i) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) usleep(50 * 1000);
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        std::string name = mode.empty() ? "logic only" : "--render";
        EXPECT_TRUE(ended) << name << ": still running after SIGTERM\n" << readStderr(dir);
        EXPECT_TRUE(WIFEXITED(status)) << name << ": killed instead of ending";
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 143) << name;
        }
    }
}

// A full disk fails an output only when its buffered bytes go out: every output checks that too. The
// limit lets the settings (about 200 bytes) and the messages through and cuts every output here.
TEST(GlitterBinary, AnOutputCutShortByAFullDiskExitsThree) {
    TempDir dir;
    const std::string out = (dir.path / "out").string();
    const std::string script = dir.write("run.txt", "wait 0.1\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--script", dir.write("dump.txt", "wait 0.1\ndump " + out + "\n")}, "cannot write the dump"},
        {{"--script", script, "--screenshot", out}, "screenshot"},
        {{"--seconds", "12", "--audio-log", out}, "cannot write the audio log"},
        {{"--seconds", "12", "--host-log", out}, "cannot write the host log"},
        {{"--soak", "20", "--soak-script", out}, "cannot write the soak script"},
    };
    for (const Case& c : cases) {
        SpawnResult r;
        {
            FileSizeLimit full(400);
            r = spawnGlitter(c.args, dir);
        }
        EXPECT_EQ(r.status, 3) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// --record follows a player's fingers on the desktop; a headless run has none, and says so.
TEST(GlitterBinary, RecordingIsRefusedHeadless) {
    TempDir dir;
    const std::string session = (dir.path / "session.txt").string();
    SpawnResult r = spawnGlitter({"--record", session, "--seconds", "0.1"}, dir);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("--record"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(session));
}

// A 5 MB line is told in a line of its own length, with the script's name and line number.
TEST(GlitterBinary, AHugeBadLineIsEchoedCutWithItsLineNumber) {
    TempDir dir;
    const std::string huge(5'000'000, 'q');
    const std::string cases[] = {"wait 0.1\n" + huge + "\n", "wait 0.1\ntap @" + huge + "\n",
                                 "wait 0.1\nexpect scene " + huge + "\n"};
    for (const std::string& text : cases) {
        SpawnResult r = spawnGlitter({"--script", dir.write("big.txt", text)}, dir);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find("big.txt:2: "), std::string::npos) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find("(5000000 bytes)"), std::string::npos) << r.err.substr(0, 400);
        EXPECT_LT(r.err.size(), 2000u);
    }
}

// Whether the settings folder holds only what the store writes whole: no half file, nothing moved aside.
void expectValidSettings(const fs::path& prefsDir, const std::string& when) {
    std::vector<std::string> warnings;
    gw::LogSink old = gw::setLogSink([&](gw::LogLevel level, const std::string&, const std::string& line) {
        if (level == gw::LogLevel::Warning) warnings.push_back(line);
    });
    gw::Preferences store;
    store.open(prefsDir.string(), "glitter-workshop");
    gw::setLogSink(old);
    EXPECT_TRUE(warnings.empty()) << when << ": " << (warnings.empty() ? "" : warnings[0]);
}

// SDL starts its own handlers with its video; a signal between that and the run's own used to be taken
// for a quit nobody polled, and the run played on to its end. Signals at every moment from the start
// on end the run with the shell's code for them (also when it dies before its own handlers exist, as
// a shell sees that) and leave whole settings.
TEST(GlitterBinary, ASignalAtAnyMomentEndsTheRunWithItsCode) {
    const int moments[] = {0, 1, 2, 3, 5, 8, 10, 12, 15, 18, 21, 25, 30, 40, 56, 80, 120, 160, 200};  // ms
    int k = 0;
    for (int ms : moments) {
        ++k;
        for (const std::vector<std::string>& mode : {std::vector<std::string>{}, {"--render"}}) {
            // Both signals at every moment, each with and without drawing, in turn.
            const int sig = (k + static_cast<int>(mode.size())) % 2 ? SIGTERM : SIGINT;
            const std::string when = std::to_string(ms) + " ms, " + (sig == SIGTERM ? "SIGTERM" : "SIGINT") +
                                     (mode.empty() ? "" : ", --render");
            TempDir dir;
            std::vector<std::string> args = mode;
            args.insert(args.end(), {"--script", dir.write("long.txt", "wait 0.1\nwait 80000\n")});
            pid_t pid = startGlitter(args, dir);
            ASSERT_NE(pid, 0);
            usleep(static_cast<useconds_t>(ms) * 1000);
            kill(pid, sig);
            int status = 0;
            bool ended = false;
            // The polls bound a hang, not a speed: generous on any machine.
            for (int k = 0; k < 400 && !ended; ++k) {
                ended = waitpid(pid, &status, WNOHANG) == pid;
                if (!ended) usleep(50 * 1000);
            }
            if (!ended) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
            }
            EXPECT_TRUE(ended) << when << ": the signal was swallowed\n" << readStderr(dir);
            if (!ended) continue;
            int code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
            EXPECT_EQ(code, 128 + sig) << when;
            expectValidSettings(dir.path / "prefs", when);
        }
    }
}

// Without --prefs a headless run (the README's own example) reads and writes a fresh folder of its
// own, says so first, and removes it at exit, also when a signal ends it; the player's folder is
// never made or touched.
TEST(GlitterBinary, AHeadlessRunWithoutPrefsKeepsToAFolderOfItsOwn) {
    TempDir dir;
    fs::create_directories(dir.path / "tmp");
    const SpawnOptions own{false,
                           {"XDG_DATA_HOME=" + (dir.path / "data").string(), "HOME=" + (dir.path / "home").string(),
                            "TMPDIR=" + (dir.path / "tmp").string()}};
    const std::string started = (dir.path / "started.json").string();
    const std::string longScript = dir.write("long.txt", "wait 0.5\ndump " + started + "\nwait 80000\n");
    const std::string prefsScript = dir.write("pref.txt", "wait 3\nexpect pref AdScale 1\n");
    for (const std::string way : {"to the end", "stopped by SIGTERM"}) {
        SCOPED_TRACE(way);
        std::string err;
        if (way == "to the end") {
            SpawnResult r = spawnGlitter({"--script", prefsScript}, dir, own);
            EXPECT_EQ(r.status, 0) << r.err;
            err = r.err;
        } else {
            fs::remove(started);
            pid_t pid = startGlitter({"--script", longScript}, dir, own);
            ASSERT_NE(pid, 0);
            for (int i = 0; i < 600 && !fs::exists(started); ++i) usleep(50 * 1000);
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 143);
            err = readStderr(dir);
        }
        std::string first = err.substr(0, err.find('\n'));
        EXPECT_NE(first.find("fresh preferences in " + (dir.path / "tmp").string() + "/glitter-prefs-"),
                  std::string::npos)
            << err;
        EXPECT_NE(first.find("removed at exit"), std::string::npos) << first;
        EXPECT_TRUE(fs::is_empty(dir.path / "tmp")) << "the run's own folder is left behind";
        EXPECT_FALSE(fs::exists(dir.path / "data")) << "the player's data folder was made";
        EXPECT_FALSE(fs::exists(dir.path / "home")) << "the player's home was touched";
    }
}

// A screenshot named without a folder goes under the output folder (--output-dir, by default
// "screenshots" next to the executable), not wherever the run was started; an absolute path stays.
TEST(GlitterBinary, RelativeScreenshotsGoUnderTheOutputFolder) {
    TempDir dir;
    const fs::path out = dir.path / "out";
    const std::string absolute = (dir.path / "kept.png").string();
    const std::string script =
        dir.write("shots.txt", "wait 0.2\nscreenshot sub/line.png\nscreenshot " + absolute + "\n");
    SpawnResult r = spawnGlitter({"--script", script, "--screenshot", "end.png", "--output-dir", out.string()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(out / "sub" / "line.png"));
    EXPECT_TRUE(fs::is_regular_file(out / "end.png"));
    EXPECT_TRUE(fs::is_regular_file(absolute));
    EXPECT_FALSE(fs::exists("sub/line.png")) << "written where the test runs";

    const std::string name = "runner-test-" + std::to_string(getpid()) + ".png";
    const fs::path byDefault = fs::path(GW_GLITTER).parent_path() / "screenshots" / name;
    r = spawnGlitter({"--seconds", "0.2", "--screenshot", name}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(byDefault)) << byDefault;
    EXPECT_FALSE(fs::exists(name)) << "written where the test runs";
    fs::remove(byDefault);
    fs::remove(name);
}

// The peak resident set of a finished child, in MiB.
double peakOfRun(const std::vector<std::string>& args, const TempDir& dir, int& status) {
    pid_t pid = startGlitter(args, dir);
    rusage usage{};
    status = -1;
    if (pid == 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A drawing run that nothing paces hands frames to the GL driver faster than it draws them; unless the
// run waits for the driver, the queue of frames grows with the run (30 s of game time once took
// 0.9 GB). Six seconds and thirty: the same scenes' memory, give or take far less than a queue.
TEST(GlitterBinary, ADrawingRunsMemoryDoesNotGrowWithItsLength) {
    TempDir dir;
    int shortStatus = 0, longStatus = 0;
    double shortPeak = peakOfRun({"--render", "--seconds", "6"}, dir, shortStatus);
    double longPeak = peakOfRun({"--render", "--seconds", "30"}, dir, longStatus);
    ASSERT_EQ(shortStatus, 0) << readStderr(dir);
    ASSERT_EQ(longStatus, 0) << readStderr(dir);
    EXPECT_LT(longPeak - shortPeak, 400) << "peak " << shortPeak << " MiB after 6 s, " << longPeak << " MiB after 30 s";
}

}  // namespace
