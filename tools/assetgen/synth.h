// A small additive/subtractive synthesiser for the game's sound effects and music.
// Tracks are float sample buffers at 44.1 kHz; times are in seconds, frequencies in Hz.
#pragma once
#include <cstddef>
#include <vector>

#include "rng.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

// Attack / decay envelope: linear rise over `attack`, then exponential fall with time constant `decay`;
// `release` fades the last part linearly to silence so a note never ends on a click.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.0;  // level the decay settles to (0..1)
    double release = 0.02;
};

class Track {
public:
    explicit Track(double seconds, bool circular = false);
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // A pitched note; the frequency glides exponentially from f0 to f1 over the note.
    void tone(double start, double length, double f0, double f1, Wave wave, double amp, const Envelope& env,
              double vibratoHz = 0, double vibratoDepth = 0);
    // A bell-like note built from inharmonic sine partials.
    void bell(double start, double f, double amp, double decay);
    // A noise burst shaped by a band-pass that sweeps from centre c0 to c1 (q ~ 0.5..8).
    void noise(double start, double length, double c0, double c1, double q, double amp, const Envelope& env, Rng& rng);

    // Mixes another track in, with gain.
    void mix(const Track& other, double gain, double offset = 0);
    // Scales to meet both a peak ceiling and an RMS ceiling (whichever is lower), so no effect startles.
    void normalise(double peak, double rms);
    // Short linear fades at the edges (not for loops, which are rendered circularly instead).
    void fadeEdges(double in, double out);
    double peak() const;
    double rms() const;

private:
    void add(long index, double value);
    std::vector<float> samples_;
    bool circular_;
};

double midiToHz(double note);
double envelopeAt(const Envelope& env, double t, double length);

}  // namespace assetgen
