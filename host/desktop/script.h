// The play-script language of the headless runner: parsing text into commands.
#pragma once
#include <string>
#include <vector>

// A point in a script: canvas coordinates, or the centre of a named node's box plus an offset.
struct ScriptPoint {
    bool named = false;
    std::string name;    // node name or texture file name when named
    float x = 0, y = 0;  // canvas position, or the offset from the named node's centre (design units)
    bool operator==(const ScriptPoint& o) const { return named == o.named && name == o.name && x == o.x && y == o.y; }
};

enum class ScriptOp {
    Wait,
    WaitFade,
    Down,
    Move,
    Up,
    Tap,
    Drag,
    KeyBack,
    Background,
    Foreground,
    Dump,
    Screenshot,
    Snapshot,
    Expect
};

// What an `expect` line checks.
enum class ExpectKind { Scene, Node, Sound, NoSound, Pref, Global, Call, NoCall, Pixels };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;
    int frames = 0;    // wait: round(seconds * 60)
    ScriptPoint a, b;  // down/move/up/tap, expect pixels: a; drag: a to b
    int moves = 20;    // drag: number of moves
    int finger = 0;    // down/move/up/tap/drag: the touch id (0 unless a trailing `finger N`)
    std::string path;  // dump, screenshot
    ExpectKind expect = ExpectKind::Scene;
    std::string subject;   // expect: class, node name, sound file, key, global name, call name, or
                           // (pixels) a snapshot's name or an RRGGBB colour; snapshot: its name
    std::string property;  // expect node: the property; expect pixels: same, differ, show or lack
    float radius = 0;      // expect pixels: half the side of the square around a (canvas units)
    std::string value;     // expect node/pref/global: the expected value
};

struct Script {
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Words of a line: split at white space; double quotes group words into one ("Tap Button.png").
std::vector<std::string> splitWords(const std::string& line);
// One point from words[i...]; advances i past it.
bool parsePoint(const std::vector<std::string>& words, size_t& i, ScriptPoint& out, std::string& error);
// The whole script; false with the first error's line and message.
bool parseScript(const std::string& text, Script& out, ScriptError& error);

// Text from a script or a command line as a message shows it: control bytes as \xNN, and anything
// longer than a message line cut short with its full length said, so that a huge line cannot flood
// the terminal.
std::string shownText(const std::string& text);

// The expect properties of a node, as `expect node` accepts them.
bool isNodeProperty(const std::string& prop);
