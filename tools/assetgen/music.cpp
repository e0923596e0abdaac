// Background tune: melody (triangle lead, bells in the second half), chord arpeggio, bass and soft drums.
#include "music.h"

#include <algorithm>
#include <vector>

namespace assetgen {
namespace {

// Renders the loop part by part: lead, bells, arpeggio, bass and drums each get a circular mono
// track as long as the whole tune. Start times are counted in beats and turned into seconds with
// kBeat, so 16 bars of 4 beats last 32 s. The lead and bells follow the melody's running time,
// while the other parts are built bar by bar from the chord table. The finished parts are panned
// into the left and right channels, and a shared gain then sets the loudest sample to 0.8.
constexpr double kBeat = 0.5;  // seconds (120 bpm)
constexpr int kBars = 16;
// Lies outside the MIDI range of 0 to 127, so it cannot clash with a real note.
constexpr int kRest = -1;

// A note has no start time of its own: it begins where the durations before it end.
struct Note {
    int midi;      // kRest for silence
    double beats;  // duration
};

// Chord per bar: root, third, fifth.
const int kChords[kBars][3] = {
    {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},  // C Am F G
    {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},  // C Am F G
    {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64},  // F G Em Am
    {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {55, 59, 62},  // F G C G (leads back to C)
};

// The durations must add up to 4 beats per bar and 64 in all, because the chords change by bar
// number and would drift away from the tune otherwise. Bar 1 is 1 + 1 + 0.5 + 0.5 + 1.
const std::vector<Note>& melody() {
    static const std::vector<Note> m = {
        // bars 1-4
        {76, 1},
        {79, 1},
        {76, 0.5},
        {74, 0.5},
        {72, 1},
        {72, 1},
        {76, 1},
        {81, 1.5},
        {79, 0.5},
        {77, 1},
        {81, 1},
        {79, 0.5},
        {77, 0.5},
        {76, 1},
        {74, 1.5},
        {76, 0.5},
        {74, 1},
        {kRest, 1},
        // bars 5-8
        {76, 1},
        {79, 1},
        {84, 1},
        {83, 0.5},
        {81, 0.5},
        {81, 1},
        {79, 1},
        {76, 1},
        {72, 1},
        {74, 0.5},
        {76, 0.5},
        {77, 1},
        {81, 1},
        {79, 1},
        {79, 2},
        {kRest, 1},
        {74, 1},
        // bars 9-12
        {81, 1.5},
        {79, 0.5},
        {77, 1},
        {81, 1},
        {83, 1.5},
        {81, 0.5},
        {79, 1},
        {74, 1},
        {76, 1},
        {79, 1},
        {83, 1},
        {79, 1},
        {81, 1},
        {84, 1},
        {81, 1},
        {76, 1},
        // bars 13-16
        {77, 1},
        {81, 1},
        {84, 1},
        {81, 1},
        {79, 1},
        {83, 1},
        {86, 1},
        {83, 1},
        {84, 1.5},
        {79, 0.5},
        {76, 1},
        {79, 1},
        {74, 1},
        {76, 0.5},
        {77, 0.5},
        {79, 1},
        {kRest, 1},
    };
    return m;
}

void pan(StereoTrack& out, const Track& t, double gain, double position)  // position -1 left .. 1 right
{
    out.left.mix(t, gain * (1 - position) * 0.5 * 1.4);
    out.right.mix(t, gain * (1 + position) * 0.5 * 1.4);
}

}  // namespace

StereoTrack renderBackgroundMusic() {
    const double total = kBars * 4 * kBeat;
    StereoTrack out{Track(total, true), Track(total, true)};
    // The fixed seed makes the drum noise repeatable between runs.
    Rng rng(20240601);

    Track lead(total, true);
    Track bells(total, true);
    double at = 0;
    for (const Note& n : melody()) {
        const double len = n.beats * kBeat;
        if (n.midi != kRest) {
            const double f = midiToHz(n.midi);
            lead.tone(at, len * 0.95, f, f, Wave::Triangle, 0.32, Envelope{0.012, 0.4, 0.35, 0.06}, 5.5, 0.004);
            lead.tone(at, len * 0.95, 2 * f, 2 * f, Wave::Sine, 0.06, Envelope{0.01, 0.2, 0.2, 0.05});
            // The bells enter at 8 * 4 * 0.5 = 16 s, the start of bar 9, an octave above the lead.
            if (at >= 8 * 4 * kBeat) bells.bell(at, 2 * f, 0.07, 0.25);
        }
        // Rests move the clock on too, otherwise later notes would come early.
        at += len;
    }

    Track arp(total, true);
    Track bass(total, true);
    Track drums(total, true);
    const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const double b0 = bar * 4 * kBeat;
        for (int i = 0; i < 8; ++i) {
            // The root returns an octave higher at i = 4, so a C bar runs 60 64 67 64 72 64 67 64.
            const int note = kChords[bar][pattern[i]] + (i >= 4 && pattern[i] == 0 ? 12 : 0);
            const double f = midiToHz(note);
            arp.tone(b0 + i * kBeat / 2, 0.4, f, f, Wave::Sine, 0.13, Envelope{0.004, 0.12, 0, 0.05});
        }
        const double root = midiToHz(kChords[bar][0] - 24);
        // Pairs of start and length in beats; the odd entries fall off the beat and are played an
        // octave up.
        const double bassBeats[4][2] = {{0, 1.0}, {1.5, 0.5}, {2, 1.0}, {3.5, 0.5}};
        for (int i = 0; i < 4; ++i) {
            const double f = (i % 2 == 1) ? root * 2 : root;
            bass.tone(b0 + bassBeats[i][0] * kBeat, bassBeats[i][1] * kBeat * 0.9, f, f, Wave::Triangle, 0.42,
                      Envelope{0.008, 0.3, 0.4, 0.04});
        }
        for (int beat = 0; beat < 4; ++beat) {
            const double t = b0 + beat * kBeat;
            if (beat % 2 == 0)
                drums.tone(t, 0.16, 130, 48, Wave::Sine, 0.55, Envelope{0.002, 0.06, 0, 0.02});
            else
                drums.noise(t, 0.12, 1800, 1400, 1.1, 0.28, Envelope{0.002, 0.04, 0, 0.02}, rng);
            drums.noise(t + kBeat / 2, 0.04, 8000, 8000, 1.5, 0.12, Envelope{0.001, 0.012, 0, 0.01}, rng);
        }
    }

    pan(out, lead, 1.0, 0.15);
    pan(out, bells, 1.0, -0.3);
    pan(out, arp, 1.0, -0.4);
    pan(out, bass, 1.0, 0.0);
    pan(out, drums, 1.0, 0.1);
    // One gain for both channels keeps the stereo image.
    const double peak = std::max(out.left.peak(), out.right.peak());
    // A silent mix has a peak of 0 and must not be divided by.
    if (peak > 0) {
        const double g = 0.8 / peak;
        for (float& s : out.left.samples()) s = static_cast<float>(s * g);
        for (float& s : out.right.samples()) s = static_cast<float>(s * g);
    }
    return out;
}

}  // namespace assetgen
