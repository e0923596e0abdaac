// Flag parsing for the glitter binary, including the "#!" flag lines of play scripts.
#include "host/desktop/options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/desktop/script.h"
#include "root/LevelRegistry.h"

namespace {

bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && out >= lo && out <= hi;
}

bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && out >= 0 && out < 1e7;
}

bool parseWindow(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!parseInt(s.substr(0, x), 16, 16384, a) || !parseInt(s.substr(x + 1), 16, 16384, b)) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

bool parseFlags(const std::vector<std::string>& args, HostOptions& o, std::string& error, bool allowScript) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--render") {
            o.render = true;
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--bench") {
            o.bench = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--window") {
            if (!value(v)) return false;
            if (!parseWindow(v, o.windowWidth, o.windowHeight)) {
                error = "--window wants WIDTHxHEIGHT in pixels, got '" + shownText(v) + "'";
                return false;
            }
        } else if (flag == "--seed") {
            if (!value(v)) return false;
            if (!parseInt(v, 0, 0xffffffffLL, n)) {
                error = "--seed wants an unsigned 32-bit number, got '" + shownText(v) + "'";
                return false;
            }
            o.seed = static_cast<uint32_t>(n);
        } else if (flag == "--level") {
            if (!value(v)) return false;
            if (!parseInt(v, 1, kLevelCount, n)) {
                error = "--level wants a level id 1.." + std::to_string(kLevelCount) + ", got '" + shownText(v) + "'";
                return false;
            }
            o.level = static_cast<int>(n);
        } else if (flag == "--blush-step") {
            if (!value(v)) return false;
            if (!parseInt(v, 1, 10, n)) {
                error = "--blush-step wants a step 1..10, got '" + shownText(v) + "'";
                return false;
            }
            o.blushStep = static_cast<int>(n);
        } else if (flag == "--seconds") {
            if (!value(v)) return false;
            if (!parseDouble(v, o.seconds)) {
                error = "--seconds wants a non-negative number, got '" + shownText(v) + "'";
                return false;
            }
        } else if (flag == "--exit-answer") {
            if (!value(v)) return false;
            if (v != "yes" && v != "no") {
                error = "--exit-answer wants yes or no, got '" + shownText(v) + "'";
                return false;
            }
            o.exitAnswerYes = v == "yes";
        } else if (flag == "--dialogs") {
            if (!value(v)) return false;
            if (v != "answer" && v != "show") {
                error = "--dialogs wants answer or show, got '" + shownText(v) + "'";
                return false;
            }
            o.showDialogs = v == "show";
        } else if (flag == "--parental-gate") {
            if (!value(v)) return false;
            if (v != "on" && v != "off") {
                error = "--parental-gate wants on or off, got '" + shownText(v) + "'";
                return false;
            }
            o.parentalGate = v == "on";
        } else if (flag == "--ads") {
            if (!value(v)) return false;
            if (v != "sim" && v != "none" && v != "fail") {
                error = "--ads wants sim, none or fail, got '" + shownText(v) + "'";
                return false;
            }
            o.ads = v;
        } else if (flag == "--soak") {
            if (!value(v)) return false;
            if (!parseInt(v, 1, 100000000, n)) {
                error = "--soak wants a number of events from 1 to 100000000, got '" + shownText(v) + "'";
                return false;
            }
            o.soakEvents = static_cast<int>(n);
        } else if (flag == "--soak-script") {
            if (!value(o.soakScript)) return false;
        } else if (flag == "--script") {
            if (!allowScript) {
                error = "--script cannot be given inside a script";
                return false;
            }
            if (!value(o.script)) return false;
        } else if (flag == "--json") {
            if (!value(o.benchJson)) return false;
        } else if (flag == "--prefs") {
            if (!value(o.prefsDir)) return false;
        } else if (flag == "--assets") {
            if (!value(o.assetsDir)) return false;
        } else if (flag == "--audio-log") {
            if (!value(o.audioLog)) return false;
        } else if (flag == "--host-log") {
            if (!value(o.hostLog)) return false;
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (flag == "--output-dir") {
            if (!value(o.outputDir)) return false;
        } else if (flag == "--record") {
            if (!value(o.record)) return false;
        } else {
            error = "unknown flag '" + shownText(flag) + "' (see --help)";
            return false;
        }
    }
    return true;
}

std::vector<std::string> scriptHeaderFlags(const std::string& text) {
    std::vector<std::string> flags;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("#!", 0) != 0) break;
        std::istringstream words(line.substr(2));
        std::string w;
        while (words >> w) flags.push_back(w);
    }
    return flags;
}

namespace {

// Flags that only make sense together, checked once every flag is known.
bool checkCombination(const HostOptions& o, std::string& error) {
    if (o.blushStep && o.level != kBlushLevel) {
        error = "--blush-step chooses a step of the blush level: it needs --level " + std::to_string(kBlushLevel);
        return false;
    }
    return true;
}

}  // namespace

std::string adsMode(const HostOptions& opts) {
    if (!opts.ads.empty()) return opts.ads;
    return opts.headless ? "sim" : "none";
}

bool resolveOptions(const std::vector<std::string>& commandLine, HostOptions& opts, std::string& error) {
    HostOptions first;
    if (!parseFlags(commandLine, first, error)) return false;
    if (first.script.empty()) {
        if (!checkCombination(first, error)) return false;
        opts = first;
        return true;
    }
    // A folder opens as a stream too, and reads as an empty script.
    std::error_code ec;
    if (std::filesystem::exists(first.script, ec) && !std::filesystem::is_regular_file(first.script, ec)) {
        error = "the script " + first.script + " is not a file";
        return false;
    }
    std::ifstream in(first.script, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + first.script;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    HostOptions merged;
    if (!parseFlags(scriptHeaderFlags(text.str()), merged, error, false)) {
        error = first.script + ": " + error;
        return false;
    }
    if (!parseFlags(commandLine, merged, error)) return false;
    if (!checkCombination(merged, error)) return false;
    opts = merged;
    return true;
}

const char* usageText() {
    return "usage: glitter [flags]\n"
           "  --window WxH         window size in pixels (desktop 540x960, headless 720x1280);\n"
           "                       wider than tall shows the game in a centred 9:16 column\n"
           "  --fullscreen         desktop: fill the screen\n"
           "  --headless           no window, no audio device, 1/60 s of game time per frame\n"
           "  --prefs DIR          preference folder (default: the user's data folder; headless: a\n"
           "                       fresh folder of its own, removed at exit)\n"
           "  --assets DIR         asset folder (default: 'assets' next to the executable)\n"
           "  --seed N             seed rand() and the engine's random engine (headless default 1)\n"
           "  --level N            open making level N (1..7) instead of the splash screen\n"
           "  --blush-step K       with --level 2: the blush level's step (1..10)\n"
           "  --script FILE        headless: run a play script\n"
           "  --audio-log FILE     headless: every audio call as JSON Lines\n"
           "  --host-log FILE      every host, open-URL and ad call as JSON Lines\n"
           "  --screenshot FILE    headless: PNG of the last frame\n"
           "  --output-dir DIR     where screenshots with a relative path go (default: 'screenshots'\n"
           "                       next to the executable)\n"
           "  --seconds S          headless without a script: game seconds to run (default 5)\n"
           "  --render             headless: draw every frame\n"
           "  --record FILE        desktop: write the player's touches as a play script\n"
           "  --offline            the network check answers false\n"
           "  --exit-answer yes|no headless: the exit dialog's answer (default no)\n"
           "  --dialogs answer|show headless: answer the exit dialog and share box at once\n"
           "                       (default) or leave them up for the script to tap\n"
           "  --parental-gate on|off  a grown-up check before Rate, More Apps, Share and Privacy\n"
           "                       (default: off, on in the Android build)\n"
           "  --ads sim|none|fail  ad plugin (default: none on the desktop, sim headless)\n"
           "  --bench              headless: time every scene and print a table\n"
           "  --soak N             headless: N seeded random events (with --seed), written as a script\n"
           "  --soak-script FILE   where --soak writes that script (default soak.txt)\n"

           "  --json FILE          with --bench: also write the rows as JSON\n";
}
