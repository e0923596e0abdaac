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
    std::string prefsDir;   // empty: the preference store's default directory
    std::string assetsDir;  // empty: the "assets" folder next to the executable
    std::optional<uint32_t> seed;
    int level = 0;
    int blushStep = 1;
    std::string script;
    std::string audioLog;
    std::string hostLog;
    std::string screenshot;
    std::string record;
    double seconds = 5;  // game seconds of a headless run without a script
    bool render = false;
    bool offline = false;
    bool exitAnswerYes = false;
    std::string ads = "sim";
    bool bench = false;
    std::string benchJson;  // --bench also writes its rows here as JSON
    bool help = false;
};

// Default window sizes in pixels.
constexpr int kDesktopWidth = 540, kDesktopHeight = 960;
constexpr int kHeadlessWidth = 720, kHeadlessHeight = 1280;

// Applies the flags in order (a later flag wins over an earlier one). False with a message on a bad
// flag or value. allowScript false rejects --script (inside a script's own "#!" lines).
bool parseFlags(const std::vector<std::string>& args, HostOptions& opts, std::string& error,
                bool allowScript = true);

// The flags of the "#!" lines at the top of a script text, split at white space.
std::vector<std::string> scriptHeaderFlags(const std::string& scriptText);

// Command line and script header together: the header's flags first, then the command line's, so
// that the command line wins. Reads the script file named by --script.
bool resolveOptions(const std::vector<std::string>& commandLine, HostOptions& opts, std::string& error);

// The flag list printed by --help.
const char* usageText();
