/*
 * Computes sound one sample at a time: waveforms, envelope levels, random numbers, noise and
 * filtering. Oscillator and envelope are pure functions of position, while Random, Noise and
 * Filter carry state from call to call, so their samples must be drawn in order. Filter needs
 * setCutoff() before its first process().
 */
#include "tools/synth/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fl::synth {
namespace {

// Softens the jump of a square or saw edge over one sample either side of it.
double edge(double t, double dt) {
    // Just after the jump the result runs from -1 to 0, and just before it from 0 to 1. A saw thus
    // meets at 0 from both sides: 1 - 1 and -1 + 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double oscillator(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine: return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw: return 2.0 * phase - 1.0 - edge(phase, step);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // A square jumps up at phase 0 and down at 0.5, so the second edge is shifted by half
            // a cycle and subtracted.
            return v + edge(phase, step) - edge(std::fmod(phase + 0.5, 1.0), step);
        }
    }
    return 0.0;
}

double envelopeAt(const Envelope& env, double t, double gate) {
    // Never start or stop in a single sample: that is a click.
    const double attack = std::max(env.attack, 0.001);
    const double release = std::max(env.release, 0.002);
    auto held = [&](double x) {
        if (x < attack) return x / attack;
        x -= attack;
        // With a decay of 0 this branch is not entered, so nothing is divided by zero.
        if (x < env.decay) return 1.0 - (1.0 - env.sustain) * (x / env.decay);
        return env.sustain;
    };
    if (t < 0) return 0.0;
    if (t < gate) return held(t);
    double r = t - gate;
    if (r >= release) return 0.0;
    // Release starts from the level reached at the gate: attack 0.1 with gate 0.05 fades from 0.5.
    return held(gate) * (1.0 - r / release);
}

// A zero state would stay zero for ever.
Random::Random(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}

double Random::uniform() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    std::uint64_t v = state_ * 0x2545f4914f6cdd1dull;
    // The top 53 bits over 2^53, so 1.0 is never reached.
    return static_cast<double>(v >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::next() {
    double white = random_.signedUnit();
    if (color_ == Color::White) return white;
    // A sum of gently filtered copies of white noise: roughly -3 dB per octave.
    b_[0] = 0.99886 * b_[0] + white * 0.0555179;
    b_[1] = 0.99332 * b_[1] + white * 0.0750759;
    b_[2] = 0.96900 * b_[2] + white * 0.1538520;
    b_[3] = 0.86650 * b_[3] + white * 0.3104856;
    b_[4] = 0.55000 * b_[4] + white * 0.5329522;
    b_[5] = -0.7616 * b_[5] - white * 0.0168980;
    double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + white * 0.5362;
    // Set after the sum, so it adds the previous sample's white noise.
    b_[6] = white * 0.115926;
    return pink * 0.2;
}

void Filter::setCutoff(double hz) {
    // The tangent below grows without bound towards half the sample rate.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    if (hz == cutoff_) return;
    cutoff_ = hz;
    double g = std::tan(std::numbers::pi * hz / kSampleRate);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

double Filter::process(double v0) {
    double v3 = v0 - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return mode_ == Mode::LowPass ? v2 : v0 - k_ * v1 - v2;
}

std::uint64_t hashText(std::string_view text, std::uint64_t salt) {
    std::uint64_t h = 1469598103934665603ull ^ (salt * 0x100000001b3ull);
    // Unsigned, so bytes above 127 are not sign-extended.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace fl::synth
