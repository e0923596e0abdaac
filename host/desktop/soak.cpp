// Seeded random play: each event is made as play-script text, appended to the run's script file, then
// parsed and run by the same runner a replay uses, so a replay of the file does exactly what the soak did.
#include "host/desktop/soak.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "engine/director.h"
#include "host/desktop/scene_probe.h"
#include "host/desktop/script.h"

namespace {

// Wall-clock seconds one command may take before the run counts as hung: a loop that never ends is
// caught all the same, and a sanitizer build drawing every frame on a busy machine stays under it.
constexpr double kHangSeconds = 300;
// Game seconds after which a state counts as stuck.
constexpr double kInputOffLimit = 5;     // the dispatcher off while no fade runs (Home takes 0.4 s)
constexpr double kFadeLimit = 5;         // one fade (fades last 1 s)
constexpr double kSelfMovingLimit = 30;  // splash and loading move on by themselves within 5 s
constexpr double kLockLimit = 60;        // the input lock on the background without a break

// One run's random choices; the game's own random engines are seeded apart by --seed.
class Gestures {
public:
    explicit Gestures(uint32_t seed) : rng_(seed) {}

    // The script lines of one event.
    std::vector<std::string> next() {
        std::vector<std::string> out;
        int kind = weighted({30, 8, 18, 8, 6, 8, 5, 3, 14});
        switch (kind) {
            case 0:  // a tap on something
                out.push_back("tap " + text(onNode()));
                break;
            case 1:  // a tap anywhere
                out.push_back("tap " + text(anywhere()));
                break;
            case 2:  // a drag from something to something or anywhere
                out.push_back("drag " + text(onNode()) + " " + text(chance(0.6) ? onNode() : anywhere()) + " " +
                              std::to_string(between(2, 30)));
                break;
            case 3: {  // a long press, sometimes wiggled, sometimes interrupted by Back or the background
                gw::Vec2 p = onNode();
                out.push_back("down " + text(p));
                out.push_back("wait " + seconds(0.4, 2.0));
                if (chance(0.4)) out.push_back("move " + text(p + gw::Vec2{uniform(-8, 8), uniform(-8, 8)}));
                if (chance(0.15)) out.push_back("key back");
                if (chance(0.1)) {
                    out.push_back("background");
                    out.push_back("foreground");
                }
                out.push_back("wait " + seconds(0.0, 1.0));
                out.push_back("up " + text(p));
                break;
            }
            case 4:  // a fast fling across the screen
                out.push_back("drag " + text(onNode()) + " " + text(anywhere()) + " " + std::to_string(between(1, 3)));
                break;
            case 5: {  // a second finger while the first holds something
                gw::Vec2 p = onNode(), q = chance(0.5) ? onNode() : anywhere();
                out.push_back("down " + text(p));
                out.push_back("move " + text((p + q) * 0.5f));
                if (chance(0.5))
                    out.push_back("tap " + text(onNode()) + " finger 1");
                else
                    out.push_back("drag " + text(onNode()) + " " + text(onNode()) + " " +
                                  std::to_string(between(2, 12)) + " finger 1");
                out.push_back("move " + text(q));
                out.push_back("up " + text(q));
                break;
            }
            case 6:
                out.push_back("key back");
                break;
            case 7:
                out.push_back("background");
                out.push_back("wait " + seconds(0.0, 1.0));
                out.push_back("foreground");
                break;
            default:
                out.push_back("wait " + seconds(0.05, 2.5));
                break;
        }
        return out;
    }

private:
    int weighted(std::initializer_list<double> weights) {
        std::discrete_distribution<int> d(weights);
        return d(rng_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    std::string seconds(double lo, double hi) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", std::uniform_real_distribution<double>(lo, hi)(rng_));
        return buf;
    }
    static std::string text(gw::Vec2 p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f %.1f", static_cast<double>(p.x), static_cast<double>(p.y));
        return buf;
    }

    // The visible window in canvas units.
    static gw::Rect screen() {
        gw::Scene* scene = probedScene();
        gw::Size px = gw::Director::instance().windowSize();
        gw::Vec2 a = viewToCanvas({0, px.height}, scene), b = viewToCanvas({px.width, 0}, scene);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
    }

    gw::Vec2 anywhere() {
        gw::Rect s = screen();
        return {uniform(s.minX(), s.maxX()), uniform(s.minY(), s.maxY())};
    }

    // A point inside a visible node's box (its part on the screen), or anywhere when none shows.
    gw::Vec2 onNode() {
        gw::Scene* scene = probedScene();
        gw::Rect s = screen();
        std::vector<gw::Rect> boxes;
        for (gw::Node* root : {static_cast<gw::Node*>(scene), gw::Director::instance().overlay()}) {
            for (gw::Node* n : nodesInDrawOrder(root)) {
                if (n == root || !n->isVisibleInTree() || n->opacity() == 0) continue;
                gw::Rect box = canvasBox(n, scene);
                float x0 = std::max(box.minX(), s.minX()), x1 = std::min(box.maxX(), s.maxX());
                float y0 = std::max(box.minY(), s.minY()), y1 = std::min(box.maxY(), s.maxY());
                // Whole-screen layers would make every point a node point.
                if (x1 - x0 < 2 || y1 - y0 < 2 || (x1 - x0) * (y1 - y0) > 0.8f * s.size.width * s.size.height) continue;
                boxes.push_back({{x0, y0}, {x1 - x0, y1 - y0}});
            }
        }
        if (boxes.empty()) return anywhere();
        const gw::Rect& b = boxes[static_cast<size_t>(between(0, static_cast<int>(boxes.size()) - 1))];
        return {uniform(b.minX(), b.maxX()), uniform(b.minY(), b.maxY())};
    }

    std::mt19937 rng_;
};

// Ends the process when one command takes longer than kHangSeconds on the wall clock.
class HangWatch {
public:
    HangWatch() : thread_([this] { watch(); }) {}
    ~HangWatch() {
        done_ = true;
        thread_.join();
    }
    void started(int line) {
        line_ = line;
        since_ = clock();
    }

private:
    static double clock() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void watch() {
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (clock() - since_ > kHangSeconds) {
                std::fprintf(stderr, "soak: fault: hang: line %d has run for over %.0f s\n", line_.load(),
                             kHangSeconds);
                _exit(kRunSoakFault);
            }
        }
    }
    std::atomic<bool> done_{false};
    std::atomic<int> line_{0};
    std::atomic<double> since_{clock()};
    std::thread thread_;
};

}  // namespace

// ---- StuckWatch ----

std::optional<int> StuckWatch::over(double& since, bool on, double now, double limit) {
    if (!on) {
        since = -1;
        return std::nullopt;
    }
    if (since < 0) since = now;
    if (now - since > limit) return static_cast<int>(now - since);
    return std::nullopt;
}

std::string StuckWatch::check(bool eventDone) {
    gw::Director& d = gw::Director::instance();
    double now = d.totalTime();
    gw::Scene* running = d.runningScene();
    bool fading = dynamic_cast<gw::TransitionFade*>(running) != nullptr;
    if (eventDone && !d.isAnimating()) return "the game stays in the background after foreground";
    if (auto s = over(inputOff_, !d.dispatcher().isEnabled() && !fading, now, kInputOffLimit))
        return "touch input stays off outside a fade for " + std::to_string(*s) + " s";
    if (auto s = over(fade_, fading, now, kFadeLimit)) return "a fade runs for " + std::to_string(*s) + " s";
    std::string cls = running && !fading ? running->className() : "";
    if (cls != sceneClass_) {
        sceneClass_ = cls;
        sceneSince_ = now;
        if (!cls.empty() && std::find(visited_.begin(), visited_.end(), cls) == visited_.end()) visited_.push_back(cls);
    }
    bool selfMoving = cls == "SplashScreen" || cls == "LoadingScreen";
    if (selfMoving && now - sceneSince_ > kSelfMovingLimit)
        return cls + " has not moved on after " + std::to_string(static_cast<int>(now - sceneSince_)) + " s";
    gw::Node* lock = running && !fading ? findNode(running, "Background", false) : nullptr;
    if (auto s = over(locked_, lock && lock->runsAnyAction(), now, kLockLimit))
        return "the input lock of " + cls + " runs for " + std::to_string(*s) + " s";
    return {};
}

std::string soakHeader(const HostOptions& o) {
    std::string h = "#! --seed " + std::to_string(o.seed.value_or(1)) + " --window " + std::to_string(o.windowWidth) +
                    "x" + std::to_string(o.windowHeight);
    if (o.level) h += " --level " + std::to_string(o.level);
    if (o.level == 2 && o.blushStep) h += " --blush-step " + std::to_string(*o.blushStep);
    if (adsMode(o) != "sim") h += " --ads " + adsMode(o);
    if (o.offline) h += " --offline";
    return h;
}

int runSoak(const HostOptions& opts, ScriptRunner& runner) {
    std::ofstream out(opts.soakScript, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "glitter: cannot write the soak script %s\n", opts.soakScript.c_str());
        return kRunOutputFailed;
    }
    out << soakHeader(opts) << "\n# A seeded random soak; replay with glitter --headless --script and fresh --prefs.\n";
    out.flush();
    int line = 2;

    Gestures gestures(opts.seed.value_or(1));
    StuckWatch stuck;
    HangWatch hang;
    std::string fault;
    int events = 0;
    for (; events < opts.soakEvents && fault.empty() && !runner.quit(); ++events) {
        std::vector<std::string> lines = gestures.next();
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string& text = lines[k];
            // Written before it runs: a crash in this command still leaves it in the file.
            out << text << "\n";
            out.flush();
            ++line;
            Script one;
            ScriptError error;
            if (!parseScript(text, one, error)) {
                fault = "the soak made a line the runner refuses: " + text + " (" + error.message + ")";
                break;
            }
            one.commands[0].line = line;
            hang.started(line);
            runner.execute(one.commands[0]);
            fault = stuck.check(k + 1 == lines.size());
            if (!fault.empty() || runner.quit()) break;
        }
    }
    if (!fault.empty()) {
        out << "# fault after line " << line << ": " << fault << "\n";
        std::fprintf(stderr, "soak: fault: %s: line %d: %s\n", opts.soakScript.c_str(), line, fault.c_str());
    }
    std::string scenes;
    for (const std::string& cls : stuck.visited()) scenes += (scenes.empty() ? "" : ", ") + cls;
    std::printf("soak: %d events, %d faults\n", events, fault.empty() ? 0 : 1);
    std::printf("soak: %.0f s of game time, scenes %s\n", gw::Director::instance().totalTime(), scenes.c_str());
    // Each line was flushed as it went: a full disk has left the stream failed by now.
    bool written = static_cast<bool>(out.flush());
    if (!written) std::fprintf(stderr, "glitter: cannot write the soak script %s\n", opts.soakScript.c_str());
    return !fault.empty() ? kRunSoakFault : written ? kRunOk : kRunOutputFailed;
}
