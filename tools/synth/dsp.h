#pragma once
// The building blocks of every sound: oscillators, noise, a filter, envelopes.
#include "tools/synth/recipe.h"

#include <cstdint>

namespace fl::synth {

constexpr int kSampleRate = 44100;

// One sample of a waveform at `phase` (0..1), with its edges softened so high
// notes do not buzz. `step` is the phase advance per sample.
double oscillator(Wave wave, double phase, double step);

// Envelope level at `t` seconds into a layer whose gate lasts `gate` seconds.
double envelopeAt(const Envelope& env, double t, double gate);

// A repeatable random source (the same recipe always sounds the same).
class Random {
public:
    explicit Random(std::uint64_t seed);
    double uniform();  // [0, 1)
    double signedUnit() { return uniform() * 2.0 - 1.0; }

private:
    std::uint64_t state_;
};

// White noise, or pink noise (softer, more weight in the lows).
class Noise {
public:
    Noise(Color color, std::uint64_t seed) : color_(color), random_(seed) {}
    double next();

private:
    Color color_;
    Random random_;
    double b_[7] = {0, 0, 0, 0, 0, 0, 0};
};

// A two-pole state-variable filter: low-pass or high-pass with a resonance q.
class Filter {
public:
    enum class Mode { LowPass, HighPass };
    Filter(Mode mode, double q) : mode_(mode), k_(1.0 / q) {}
    void setCutoff(double hz);
    double process(double in);

private:
    Mode mode_;
    double k_;
    double cutoff_ = -1;
    double a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

std::uint64_t hashText(std::string_view text, std::uint64_t salt);

}  // namespace fl::synth
