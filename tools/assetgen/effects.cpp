// The effect kinds. Each aims at the action it accompanies: short and soft for taps, airy for panels,
// bright bells for rewards, textured noise for pouring, cutting and rubbing.
#include "effects.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace assetgen {
namespace {

using Maker = std::function<void(Track&, Rng&, double)>;

// Shape for struck sounds: the zero in third place leaves nothing sustained after the decay, and
// the release is a fixed 10 ms, so decay alone sets how long the hit rings.
Envelope perc(double decay, double attack = 0.002) { return Envelope{attack, decay, 0, 0.01}; }
// Counterpart of perc for steady layers: the level stays at 1 after the attack, so the long decay
// value has nothing to fall to. The loops pass 1 or 10 ms at both ends, enough to avoid a hard
// edge.
Envelope pad(double attack, double release) { return Envelope{attack, 10, 1, release}; }

void tap(Track& t, Rng& rng, double pitch) {
    t.tone(0, 0.09, 1100 * pitch, 620 * pitch, Wave::Sine, 0.9, perc(0.03));
    t.tone(0, 0.05, 2200 * pitch, 1800 * pitch, Wave::Sine, 0.25, perc(0.012));
    t.noise(0, 0.02, 3000, 3000, 1.5, 0.25, perc(0.004), rng);
}

// Glides upwards, where tap falls, and that rise is what makes it read as a bubble bursting. The 1
// ms attack keeps the start crisp.
void pop(Track& t, Rng& rng, double pitch) {
    t.tone(0, 0.11, 280 * pitch, 1300 * pitch, Wave::Sine, 1.0, perc(0.04, 0.001));
    t.noise(0.0, 0.015, 2500, 2500, 2, 0.3, perc(0.004), rng);
}

// Only the sign of the parameter matters here: 1 and 0.5 take the same branch, and 0 counts as
// falling.
void whoosh(Track& t, Rng& rng, double up) {
    const bool rising = up > 0;
    t.noise(0, 0.55, rising ? 300 : 2600, rising ? 2600 : 300, 1.2, 1.2, Envelope{0.22, 0.25, 0, 0.12}, rng);
    const double base = rising ? 880 : 660;
    // Rising, the bells come late, at 0.28 and 0.36 s, and step up from 880 to 1320. Falling, they
    // come early, at 0.05 and 0.13 s, and step down from 660 to 440.
    t.bell(rising ? 0.28 : 0.05, base, 0.18, 0.12);
    t.bell(rising ? 0.36 : 0.13, rising ? base * 1.5 : base / 1.5, 0.14, 0.12);
}

// The unnamed parameter has no influence on this sound; it is there because table() stores makers
// under the single Maker signature.
void toolSlide(Track& t, Rng& rng, double) {
    t.noise(0, 0.35, 500, 1800, 1.5, 0.9, Envelope{0.08, 0.12, 0, 0.08}, rng);
    t.tone(0.02, 0.3, 300, 700, Wave::Triangle, 0.25, perc(0.12, 0.02));
}

void chime(Track& t, Rng&, double pitch) {
    // Rising sparkle arpeggio (major pentatonic).
    const int steps[] = {0, 4, 7, 12, 16, 19};
    // The steps are semitones above MIDI note 79, so the last bell is note 98. It starts at 0.3 s,
    // which leaves about 0.65 s of the 0.95 s track for its tail.
    for (int i = 0; i < 6; ++i) t.bell(i * 0.06, midiToHz(79 + steps[i]) * pitch, 0.3, 0.18);
}

// Lower and slower than chime: notes 72, 79, 84 and 88, 90 ms apart, over a quiet glide that ties
// them together.
void fillChime(Track& t, Rng&, double pitch) {
    const int steps[] = {0, 7, 12, 16};
    for (int i = 0; i < 4; ++i) t.bell(i * 0.09, midiToHz(72 + steps[i]) * pitch, 0.32, 0.22);
    t.tone(0, 0.5, 300 * pitch, 900 * pitch, Wave::Triangle, 0.12, Envelope{0.05, 0.2, 0, 0.1});
}

void glitterLoop(Track& t, Rng& rng, double) {
    // Random twinkles across the loop; the circular track wraps their tails into the start.
    const int scale[] = {84, 86, 88, 91, 93, 96, 98};
    // The argument of below() has to equal the number of notes in scale, so change both together.
    for (int i = 0; i < 26; ++i)
        t.bell(rng.range(0, t.seconds()), midiToHz(scale[rng.below(7)]), rng.range(0.08, 0.18), 0.07);
    // A very quiet bed over the full length keeps the gaps between twinkles from falling silent.
    t.noise(0, t.seconds(), 6000, 6000, 2, 0.04, pad(0.01, 0.01), rng);
}

void cheer(Track& t, Rng& rng, double) {
    // A small crowd of children: gliding "yay" voices with vibrato, formant-filtered, plus claps.
    for (int v = 0; v < 7; ++v) {
        // A separate pitch and start per voice keeps the seven from merging into one. With f at
        // 400 the glide runs from 320 to 500.
        const double f = rng.range(330, 520);
        const double start = rng.range(0, 0.15);
        // Rendering each voice on its own track lets mix scale and delay it as a whole. The latest
        // start, 0.15 s, plus 1.4 s ends at 1.55 s, inside the 2 s that lengthOf gives.
        Track voice(1.4);
        voice.tone(0, 1.2, f * 0.8, f * 1.25, Wave::Saw, 0.5, Envelope{0.06, 0.5, 0.3, 0.3}, rng.range(5, 7), 0.03);
        t.mix(voice, 0.35, start);
    }
    // The last clap can start at 1.6 s and lasts 50 ms, so the claps also finish before the track
    // does.
    for (int c = 0; c < 30; ++c)
        t.noise(rng.range(0.1, 1.6), 0.05, 1500, 1200, 1.0, rng.range(0.3, 0.6), perc(0.012), rng);
    const int steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) t.bell(0.1 + i * 0.08, midiToHz(84 + steps[i]), 0.25, 0.25);
}

void knife(Track& t, Rng& rng, double) {
    // Whoosh of the stroke, then a bright metallic "shing".
    t.noise(0, 0.25, 800, 5000, 1.5, 0.6, Envelope{0.08, 0.08, 0, 0.05}, rng);
    // The ring and its hiss share the start time 0.16 s, while the stroke noise is still running
    // until 0.25 s, so the two parts join without a gap.
    t.bell(0.16, 2600, 0.22, 0.14);
    t.noise(0.16, 0.3, 7000, 5000, 3, 0.35, perc(0.08), rng);
}

void scissorsLoop(Track& t, Rng& rng, double) {
    // Two snips per half second: a blade scrape and a click.
    const int snips = static_cast<int>(std::lround(t.seconds() / 0.25));
    for (int i = 0; i < snips; ++i) {
        const double at = i * 0.25;
        t.noise(at, 0.09, 2500, 6000, 2.5, 0.6, perc(0.03), rng);
        // The click lands 70 ms into the 90 ms scrape, as the blades meet.
        t.tone(at + 0.07, 0.03, 3200, 2800, Wave::Sine, 0.3, perc(0.008));
    }
}

// Each swish lasts 0.35 s but the next begins after 0.3 s, so they overlap slightly. The third
// ends at 0.95 s, just inside the 1 s track.
void spread(Track& t, Rng& rng, double) {
    // Soft rubbing: slow swishes of low noise.
    for (int i = 0; i < 3; ++i) t.noise(i * 0.3, 0.35, 400, 900, 0.8, 0.8, Envelope{0.12, 0.15, 0, 0.1}, rng);
}

void colourSpread(Track& t, Rng& rng, double) {
    // Reuses the plain rubbing sound, so a change to spread is heard here too. The bells follow 50
    // ms after the first and second swish begin.
    spread(t, rng, 1);
    t.bell(0.05, 1568, 0.12, 0.15);
    t.bell(0.35, 1760, 0.1, 0.15);
}

void grains(Track& t, Rng& rng, double density) {
    // A rattle of tiny grains hitting a bowl.
    const int count = static_cast<int>(t.seconds() * 220 * density);
    for (int i = 0; i < count; ++i)
        t.noise(rng.range(0, t.seconds()), 0.008, rng.range(2500, 7000), 4000, 2, rng.range(0.1, 0.35), perc(0.002),
                rng);
    t.noise(0, t.seconds(), 1500, 1500, 0.7, 0.06, pad(0.01, 0.01), rng);
}

// Two clicks 70 ms apart, the second lower and softer, like a lever going down and settling.
// Unlike tap, pitch shifts the noise as well as the tones.
void switchClick(Track& t, Rng& rng, double pitch) {
    t.noise(0, 0.02, 2000 * pitch, 2000 * pitch, 3, 0.9, perc(0.004), rng);
    t.tone(0, 0.05, 900 * pitch, 700 * pitch, Wave::Square, 0.3, perc(0.012));
    t.noise(0.07, 0.02, 1400 * pitch, 1400 * pitch, 3, 0.6, perc(0.004), rng);
    t.tone(0.07, 0.05, 500 * pitch, 420 * pitch, Wave::Square, 0.25, perc(0.012));
}

void steam(Track& t, Rng& rng, double) {
    // Hiss whose loudness breathes twice per loop (loop-safe: whole cycles).
    Track hiss(t.seconds(), true);
    hiss.noise(0, t.seconds(), 5000, 5000, 0.9, 1.0, pad(0.01, 0.01), rng);
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        // The phase runs from 0 to just under 1, and the gain swings between 0.2 and 1.0: it is
        // 1.0 at phase 0.125 and 0.2 at 0.375. It starts and ends near 0.6, so the seam makes no
        // jump.
        const double ph = static_cast<double>(i) / hiss.size();
        hiss.samples()[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * M_PI * 2 * ph));
    }
    t.mix(hiss, 1.0);
    // These low puffs go straight into t after the mix, so they keep their level while the hiss
    // breathes.
    for (int i = 0; i < 6; ++i) t.tone(rng.range(0, t.seconds()), 0.12, 220, 160, Wave::Sine, 0.1, perc(0.05, 0.01));
}

void liquid(Track& t, Rng& rng, double) {
    // Bubbly pouring: rising "bloop"s over a soft stream.
    t.noise(0, t.seconds(), 900, 900, 0.6, 0.25, pad(0.01, 0.01), rng);
    // Fourteen bubbles per second, so 28 in the 2 s loop. Each climbs to 1.8 times its start, for
    // example from 500 to 900.
    const int count = static_cast<int>(t.seconds() * 14);
    for (int i = 0; i < count; ++i) {
        const double f = rng.range(350, 900);
        t.tone(rng.range(0, t.seconds()), 0.06, f, f * 1.8, Wave::Sine, rng.range(0.2, 0.4), perc(0.02, 0.004));
    }
}

void squash(Track& t, Rng& rng, double) {
    // Cartoon squish: a wobbling falling tone and a wet smack.
    t.tone(0, 0.45, 520, 160, Wave::Triangle, 0.8, perc(0.25, 0.01), 14, 0.08);
    t.noise(0, 0.12, 600, 300, 0.8, 0.6, perc(0.05), rng);
}

void crunch(Track& t, Rng& rng, double) {
    // The bursts are 35 ms apart with up to 10 ms of jitter, which avoids a mechanical rattle. The
    // last one ends by 0.34 s.
    for (int i = 0; i < 9; ++i)
        t.noise(i * 0.035 + rng.range(0, 0.01), 0.05, rng.range(1200, 3500), 1500, 1.2, rng.range(0.5, 0.9),
                perc(0.012), rng);
    t.tone(0, 0.12, 180, 120, Wave::Sine, 0.4, perc(0.05));
}

void blender(Track& t, Rng& rng, double) {
    // Motor hum (loop-safe frequency: whole cycles per loop) with whirring noise.
    const double f = std::round(110 * t.seconds()) / t.seconds();
    t.tone(0, t.seconds(), f, f, Wave::Saw, 0.45, pad(0.001, 0.001), 6, 0.01);
    t.tone(0, t.seconds(), 2 * f, 2 * f, Wave::Square, 0.15, pad(0.001, 0.001));
    t.noise(0, t.seconds(), 1800, 1800, 1.0, 0.5, pad(0.001, 0.001), rng);
}

void eggCrack(Track& t, Rng& rng, double) {
    t.noise(0, 0.03, 3000, 2500, 2, 1.0, perc(0.008), rng);
    // Five smaller cracks trail the first, ending at 0.15 s, which leaves a short pause before the
    // yolk.
    for (int i = 0; i < 5; ++i) t.noise(0.03 + i * 0.025, 0.02, rng.range(2000, 5000), 3000, 2, 0.5, perc(0.005), rng);
    t.tone(0.25, 0.15, 400, 900, Wave::Sine, 0.5, perc(0.05));  // the yolk plops out
}

void doorClose(Track& t, Rng& rng, double) {
    t.tone(0, 0.3, 110, 70, Wave::Sine, 1.0, perc(0.09));
    t.noise(0, 0.05, 1500, 800, 1.5, 0.6, perc(0.015), rng);
    t.tone(0.02, 0.2, 1200, 1200, Wave::Sine, 0.15, perc(0.06));
}

void hammer(Track& t, Rng& rng, double) {
    t.tone(0, 0.25, 160, 90, Wave::Sine, 1.0, perc(0.07, 0.001));
    t.noise(0, 0.04, 2000, 1000, 1.2, 0.8, perc(0.01), rng);
    // Delayed by 5 ms so the low thud leads and the metal rings out of it.
    t.bell(0.005, 1900, 0.25, 0.09);
}

void drop(Track& t, Rng&, double pitch) {
    t.tone(0, 0.12, 500 * pitch, 1500 * pitch, Wave::Sine, 0.9, perc(0.05, 0.002));
    // Picks up quietly at the pitch where the first glide ends and rings on until 0.33 s.
    t.tone(0.03, 0.3, 1500 * pitch, 1450 * pitch, Wave::Sine, 0.25, perc(0.1));
}

// The "crunch" kind maps to this function, not to crunch(), so it includes the closing tone, which
// starts once the last burst has begun.
void bite(Track& t, Rng& rng, double) {
    crunch(t, rng, 1);
    t.tone(0.3, 0.15, 300, 500, Wave::Sine, 0.3, perc(0.06));  // a happy "mm"
}

void jingle(Track& t, Rng&, double) {
    // Title flourish: glissando up, then a bright major chord with sparkles.
    const int run[] = {60, 64, 67, 72, 76, 79, 84};
    for (int i = 0; i < 7; ++i)
        t.tone(i * 0.07, 0.25, midiToHz(run[i]), midiToHz(run[i]), Wave::Triangle, 0.3, perc(0.12));
    // The chord repeats the upper run notes and enters at 0.5 s, while the last run note, started
    // at 0.42 s, is still sounding.
    const int chord[] = {72, 76, 79, 84};
    for (int n : chord)
        t.tone(0.5, 1.2, midiToHz(n), midiToHz(n), Wave::Triangle, 0.22, Envelope{0.01, 0.5, 0.2, 0.4}, 5, 0.004);
    // The modulo cycles through notes 91, 96 and 101 twice.
    for (int i = 0; i < 6; ++i) t.bell(0.55 + i * 0.1, midiToHz(91 + (i % 3) * 5), 0.15, 0.15);
}

// Built on the first call and constant afterwards; C++ initialises a local static once even if
// threads arrive together. A new kind also needs a length in lengthOf, and its name must end in
// "_loop" to be circular.
const std::map<std::string, std::pair<Maker, double>>& table() {
    // kind -> (maker, default parameter)
    static const std::map<std::string, std::pair<Maker, double>> t = {
        {"tap", {tap, 1.0}},
        {"pop", {pop, 1.0}},
        {"whoosh_in", {whoosh, 1.0}},
        {"whoosh_out", {whoosh, -1.0}},
        {"tool_slide", {toolSlide, 1}},
        {"chime", {chime, 1.0}},
        {"fill_chime", {fillChime, 1}},
        {"glitter_loop", {glitterLoop, 1}},
        {"cheer", {cheer, 1}},
        {"knife", {knife, 1}},
        {"scissors_loop", {scissorsLoop, 1}},
        {"spread", {spread, 1}},
        {"colour_spread", {colourSpread, 1}},
        {"grains_loop", {grains, 1.0}},
        {"switch", {switchClick, 1.0}},
        {"steam_loop", {steam, 1}},
        {"liquid_loop", {liquid, 1}},
        {"squash", {squash, 1}},
        {"crunch", {bite, 1}},
        {"blender_loop", {blender, 1}},
        {"egg_crack", {eggCrack, 1}},
        {"door", {doorClose, 1}},
        {"hammer", {hammer, 1}},
        {"drop", {drop, 1.0}},
        {"jingle", {jingle, 1}},
    };
    return t;
}

// For loops this is also the period. A kind without an entry silently gets 0.5 s, so choose a
// length that covers the latest sound its maker places.
double lengthOf(const std::string& kind) {
    static const std::map<std::string, double> lengths = {
        {"tap", 0.15},          {"pop", 0.16},        {"whoosh_in", 0.7},     {"whoosh_out", 0.7},
        {"tool_slide", 0.45},   {"chime", 0.95},      {"fill_chime", 1.0},    {"glitter_loop", 2.0},
        {"cheer", 2.0},         {"knife", 0.7},       {"scissors_loop", 1.0}, {"spread", 1.0},
        {"colour_spread", 1.0}, {"grains_loop", 1.5}, {"switch", 0.2},        {"steam_loop", 2.0},
        {"liquid_loop", 2.0},   {"squash", 0.55},     {"crunch", 0.55},       {"blender_loop", 2.0},
        {"egg_crack", 0.5},     {"door", 0.4},        {"hammer", 0.45},       {"drop", 0.4},
        {"jingle", 2.2},
    };
    const auto it = lengths.find(kind);
    return it == lengths.end() ? 0.5 : it->second;
}

}  // namespace

// The size test comes first because size() - 5 would wrap around for shorter names and make
// compare throw. A bare "_loop" does not count.
bool isLoopEffect(const std::string& kind) { return kind.size() > 5 && kind.compare(kind.size() - 5, 5, "_loop") == 0; }

// An unknown kind returns before out is touched.
bool renderEffect(const std::string& kind, const std::string& param, Track& out) {
    const auto it = table().find(kind);
    if (it == table().end()) return false;
    // The default applies only to an empty parameter; text that atof cannot read becomes 0.
    const double p = param.empty() ? it->second.second : std::atof(param.c_str());
    // Replaces whatever out held. The track must have its length and loop mode before the maker
    // runs, because several makers place sounds by t.seconds().
    out = Track(lengthOf(kind), isLoopEffect(kind));
    Rng rng = Rng::fromName(kind, static_cast<std::uint64_t>(p * 1000));
    it->second.first(out, rng, p);
    return true;
}

}  // namespace assetgen
