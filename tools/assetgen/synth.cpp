// Synthesiser primitives. A circular track wraps writes past its end to the start, so a loop's tails
// flow into its beginning and the loop point has no gap or click.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Builds sounds by adding enveloped oscillators and filtered noise into a buffer of float samples.
// The generators compute one value per sample and pass it to Track::add, which alone decides
// whether a position wraps, is dropped or is summed, so layers may overlap freely. Levels are not
// limited while mixing; normalise sets them once the layers are in. Pitches are in hertz, and
// midiToHz maps note 69 to 440 and note 81, an octave up, to 880.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Linear attack, exponential fall towards the sustain level, and a linear release laid over the
// end of the length. With length 1 and release 0.2, t = 0.9 leaves a tail of 0.1 and halves the
// value. A zero attack skips the first branch, so nothing is divided by zero.
double envelopeAt(const Envelope& env, double t, double length) {
    if (t < 0 || t >= length) return 0;
    double v;
    if (t < env.attack)
        v = t / env.attack;
    else
        v = env.sustain + (1 - env.sustain) * std::exp(-(t - env.attack) / std::max(env.decay, 1e-4));
    const double tail = length - t;
    if (tail < env.release) v *= tail / env.release;
    return v;
}

Track::Track(double seconds, bool circular)
    : samples_(static_cast<std::size_t>(std::lround(std::max(seconds, 0.001) * kSampleRate)), 0.0f),
      circular_(circular) {}

void Track::add(long index, double value) {
    const long n = static_cast<long>(samples_.size());
    // The remainder keeps the sign of the index, hence the second step: with n = 100, -5 becomes
    // 95 and 205 becomes 5.
    if (circular_)
        index = ((index % n) + n) % n;
    else if (index < 0 || index >= n)
        return;
    samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

namespace {
double waveAt(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * M_PI * p);
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < 0.5 ? 0.8 : -0.8;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}
}  // namespace

void Track::tone(double start, double length, double f0, double f1, Wave wave, double amp, const Envelope& env,
                 double vibratoHz, double vibratoDepth) {
    const long s0 = std::lround(start * kSampleRate);
    const long n = std::lround(length * kSampleRate);
    double phase = 0;
    // Brighter waves are softened with a one-pole low-pass so they sound round, not buzzy.
    double lp = 0;
    // A factor of 1.0 makes the filter output equal its input, so sines pass unchanged.
    const double cut = wave == Wave::Sine ? 1.0 : 0.35;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double k = length > 0 ? t / length : 0;
        // The glide is even in pitch rather than in hertz: from 200 to 800 it passes 400 halfway.
        // Both frequencies must be above zero.
        double f = f0 * std::pow(f1 / f0, k);
        if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(2 * M_PI * vibratoHz * t);
        // Summing the phase step by step keeps the wave continuous while the frequency moves.
        phase += f / kSampleRate;
        const double raw = waveAt(wave, phase);
        lp += cut * (raw - lp);
        add(s0 + i, amp * envelopeAt(env, t, length) * lp);
    }
}

void Track::bell(double start, double f, double amp, double decay) {
    static const double kRatios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static const double kGains[] = {1.0, 0.45, 0.3, 0.15, 0.08};
    for (int p = 0; p < 5; ++p) {
        // Higher partials die sooner: the fifth has its decay divided by 3.4. Four decay times let
        // the lowest fall to about 2 percent before the release.
        Envelope env{0.002, decay / (1 + p * 0.6), 0, 0.01};
        tone(start, decay * 4, f * kRatios[p], f * kRatios[p], Wave::Sine, amp * kGains[p], env);
    }
}

void Track::noise(double start, double length, double c0, double c1, double q, double amp, const Envelope& env,
                  Rng& rng) {
    const long s0 = std::lround(start * kSampleRate);
    const long n = std::lround(length * kSampleRate);
    // State-variable band-pass filter.
    double low = 0, band = 0;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double k = length > 0 ? t / length : 0;
        const double c = c0 * std::pow(c1 / c0, k);
        // Capping the centre at a sixth of the sample rate keeps this coefficient at 1 or below,
        // since 2 * sin(pi / 6) is 1.
        const double fq = 2 * std::sin(M_PI * std::min(c, kSampleRate / 6.0) / kSampleRate);
        const double in = rng.range(-1, 1);
        low += fq * band;
        const double high = in - low - band / q;
        band += fq * high;
        add(s0 + i, amp * envelopeAt(env, t, length) * band);
    }
}

void Track::mix(const Track& other, double gain, double offset) {
    const long s0 = std::lround(offset * kSampleRate);
    for (std::size_t i = 0; i < other.samples_.size(); ++i) add(s0 + static_cast<long>(i), gain * other.samples_[i]);
}

double Track::peak() const {
    double p = 0;
    for (float s : samples_) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double Track::rms() const {
    double sum = 0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return samples_.empty() ? 0 : std::sqrt(sum / samples_.size());
}

void Track::normalise(double peakTarget, double rmsTarget) {
    const double p = peak();
    const double r = rms();
    // A silent track is left as it is, which also avoids dividing by zero.
    if (p <= 0) return;
    double g = peakTarget / p;
    // The smaller gain wins, so neither target is exceeded. Peak 0.5 and RMS 0.2 with targets 0.7
    // and 0.14 give 1.4 and 0.7, so 0.7 is used.
    if (r > 0) g = std::min(g, rmsTarget / r);
    for (float& s : samples_) s = static_cast<float>(s * g);
}

void Track::fadeEdges(double in, double out) {
    const std::size_t n = samples_.size();
    const std::size_t ni = std::min(n, static_cast<std::size_t>(in * kSampleRate));
    const std::size_t no = std::min(n, static_cast<std::size_t>(out * kSampleRate));
    // The outermost sample at each end becomes exactly 0. On a track shorter than both fades
    // together, the ramps overlap and multiply.
    for (std::size_t i = 0; i < ni; ++i) samples_[i] *= static_cast<float>(i) / ni;
    for (std::size_t i = 0; i < no; ++i) samples_[n - 1 - i] *= static_cast<float>(i) / no;
}

}  // namespace assetgen
