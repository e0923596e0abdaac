// The command-line flags of the glitter binary, for the desktop window and the headless runner alike.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    bool headless = false;
    bool fullscreen = false;
    // Window (or simulated screen) size in pixels; 0 picks the mode's default.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string prefsDir;   // empty: the preference store's default directory (headless: a fresh one)
    std::string assetsDir;  // empty: the "assets" folder next to the executable
    std::optional<uint32_t> seed;
    int level = 0;
    std::optional<int> blushStep;  // only with the blush level; it starts at step 1 without
    std::string script;
    std::string audioLog;
    std::string hostLog;
    std::string screenshot;
    std::string outputDir;  // where relative screenshot paths go; empty: "screenshots" next to the executable
    std::string record;
    double seconds = 5;  // game seconds of a headless run without a script
    bool render = false;
    bool offline = false;
    bool exitAnswerYes = false;
    // Headless: the exit dialog and share box stay up in the game for the script to tap (--dialogs show)
    // instead of being answered at once. The desktop always shows them.
    bool showDialogs = false;
    // The grown-up check in front of the title's ways out of the game; unset: the build's default.
    std::optional<bool> parentalGate;
    std::string ads;  // sim, none or fail; empty: the mode's default (see adsMode)
    bool bench = false;
    int soakEvents = 0;                   // headless: random events of a soak run (0: no soak)
    std::string soakScript = "soak.txt";  // where a soak run writes its script
    std::string benchJson;                // --bench also writes its rows here as JSON
    bool help = false;
};

// The level id of the blush level, the one level made of steps.
constexpr int kBlushLevel = 2;

// Default window sizes in pixels.
constexpr int kDesktopWidth = 540, kDesktopHeight = 960;
constexpr int kHeadlessWidth = 720, kHeadlessHeight = 1280;

// Applies the flags in order (a later flag wins over an earlier one). False with a message on a bad
// flag or value. allowScript false rejects --script (inside a script's own "#!" lines).
bool parseFlags(const std::vector<std::string>& args, HostOptions& opts, std::string& error, bool allowScript = true);

// The flags of the "#!" lines at the top of a script text, split at white space.
std::vector<std::string> scriptHeaderFlags(const std::string& scriptText);

// Command line and script header together: the header's flags first, then the command line's, so
// that the command line wins. Reads the script file named by --script (which must be a file). Refuses
// --blush-step without the blush level.
bool resolveOptions(const std::vector<std::string>& commandLine, HostOptions& opts, std::string& error);

// The ad plugin a run uses: the one asked for, else none on the desktop (a family's computer has no ad
// network) and the simulated one headless, which the play scripts and the ad schedule's tests rely on.
std::string adsMode(const HostOptions& opts);

// The flag list printed by --help.
const char* usageText();
