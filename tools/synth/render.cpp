/*
 * A Sound is first flattened into voices, one per repeat of a tone or noise layer and one per
 * pitch of each note step, and the voices are then synthesised one after another into a single
 * buffer of doubles. The buffer's length is settled before any mixing, because addVoice relies on
 * it to drop or wrap late samples. Only once all voices are summed do the end fade, the peak
 * measurement and the scaling to 16 bits follow, in that order. Seeds are hashed from the sound's
 * name and the layer's position, not taken from a clock.
 */
#include "tools/synth/render.h"

#include "tools/synth/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fl::synth {
namespace {

constexpr double kEndFade = 0.005;  // seconds faded out at the very end of a one-shot sound
constexpr double kTail = 0.01;      // quiet seconds after the last voice has rung out
constexpr long kCutoffStep = 32;    // samples between filter cutoff updates

// One continuous sounding thing: a tone, a note of a sequence, a noise burst.
struct Voice {
    // Borrowed from the Sound being rendered, whose layers must stay in place while voices exist.
    const Layer* layer = nullptr;
    double start = 0;
    double gate = 0;
    Glide freq;
    double vol = 0;
    std::uint64_t seed = 0;

    // At least 2 ms of release is counted even if the envelope asks for less: a gate of 0.1 s with
    // release 0 ends 0.102 s after the start.
    double end() const { return start + gate + std::max(layer->env.release, 0.002); }
};

// Interpolates by ratio, so a pitch glide covers equal musical intervals in equal times: 400 to
// 1600 passes 800 halfway. Equal ends return early, which also spares 0 to 0 the division; a real
// glide needs two positive ends. After the gate the target value is held through the release.
double glideAt(const Glide& g, double t, double gate) {
    if (g.from == g.to) return g.from;
    double x = std::clamp(gate > 0 ? t / gate : 1.0, 0.0, 1.0);
    return g.from * std::pow(g.to / g.from, x);
}

double semitones(double s) { return std::exp2(s / 12.0); }

std::vector<Voice> voicesOf(const Sound& sound) {
    std::vector<Voice> voices;
    for (std::size_t li = 0; li < sound.layers.size(); ++li) {
        const Layer& layer = sound.layers[li];
        // One generator per layer, drawn from once per repeat, keeps the pitch shifts of one layer
        // independent of edits to another.
        Random random(hashText(sound.name, li + 1));
        for (int r = 0; r < layer.repeat; ++r) {
            const double offset = layer.at + r * layer.every;
            const double shift = layer.spread > 0 ? semitones(layer.spread * random.signedUnit()) : 1.0;
            const double vol = layer.vol * std::pow(layer.fade, r);
            // The large factor keeps the seeds of different layers apart, while r separates the
            // repeats, so that noise copies do not share one seed.
            const std::uint64_t seed = hashText(sound.name, (li + 1) * 1000003 + r);
            if (layer.kind == LayerKind::Notes) {
                // Legato changes only the gate, not when the next step starts. With beat 0.5,
                // legato 0.8 and steps of 1 and 2 beats, the notes start at 0 and 0.5 s with gates
                // of 0.4 and 0.8 s. A rest adds no voice but still moves the beat count on.
                double beats = 0;
                for (std::size_t si = 0; si < layer.seq.size(); ++si) {
                    const Step& step = layer.seq[si];
                    for (double f : step.freqs) {
                        Voice v{&layer, offset + beats * layer.beat, step.beats * layer.beat * layer.legato,
                                {f * shift, f * shift * semitones(layer.slide)}, vol, seed + si};
                        voices.push_back(v);
                    }
                    beats += step.beats;
                }
            } else {
                Glide f = layer.freq;
                f.from *= shift;
                f.to *= shift;
                voices.push_back(Voice{&layer, offset, layer.dur, f, vol, seed});
            }
        }
    }
    return voices;
}

// Adds one voice into the mix. Samples past the end wrap round for a loop and
// are dropped otherwise.
void addVoice(const Voice& v, bool loop, std::vector<double>& mix) {
    const Layer& l = *v.layer;
    const auto n = static_cast<long>(mix.size());
    const long first = std::lround(v.start * kSampleRate);
    const long count = std::lround((v.end() - v.start) * kSampleRate);
    std::optional<Filter> low, high;
    if (l.lowpass) low.emplace(Filter::Mode::LowPass, l.q);
    if (l.highpass) high.emplace(Filter::Mode::HighPass, l.q);
    Noise noise(l.color, v.seed);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= n) {
            if (!loop) break;
            // The modulo copes with tails longer than the whole loop: in a 1000-sample loop,
            // sample 2300 lands on 300.
            at %= n;
        }
        const double t = static_cast<double>(i) / kSampleRate;
        double s;
        if (l.kind == LayerKind::Noise) {
            s = noise.next();
        } else {
            double f = glideAt(v.freq, t, v.gate);
            if (l.vibDepth > 0) f *= semitones(l.vibDepth * std::sin(2.0 * std::numbers::pi * l.vibRate * t));
            // Phase is counted in cycles, so this is the part of a cycle one sample covers; 0.5
            // caps the pitch at half the sample rate.
            const double step = std::min(f / kSampleRate, 0.5);
            s = oscillator(l.wave, phase, step);
            phase += step;
            phase -= std::floor(phase);
        }
        // A gliding cutoff moves in small steps: often enough to be smooth, rarely enough to be cheap.
        const bool retune = i % kCutoffStep == 0;
        // Sample 0 counts as a retune, so each filter has its cutoff before it processes anything.
        if (high) {
            if (retune) high->setCutoff(glideAt(*l.highpass, t, v.gate));
            s = high->process(s);
        }
        if (low) {
            if (retune) low->setCutoff(glideAt(*l.lowpass, t, v.gate));
            s = low->process(s);
        }
        double amp = v.vol * envelopeAt(l.env, t, v.gate);
        // The factor starts at 1 and dips to 1 - tremDepth half a period later; a depth of 0.4
        // swings between 1 and 0.6.
        if (l.tremDepth > 0) amp *= 1.0 - l.tremDepth * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * l.tremRate * t));
        mix[static_cast<std::size_t>(at)] += s * amp;
    }
}

}  // namespace

std::optional<Rendered> render(const Sound& sound, std::string& problem) {
    auto voices = voicesOf(sound);
    double length = sound.length;
    if (length == 0) {
        for (const Voice& v : voices) length = std::max(length, v.end());
        length += kTail;
    }
    std::vector<double> mix(static_cast<std::size_t>(std::lround(length * kSampleRate)), 0.0);
    if (mix.empty()) {
        problem = "the sound is shorter than one sample";
        return std::nullopt;
    }
    for (const Voice& v : voices) addVoice(v, sound.loop, mix);

    if (!sound.loop) {
        // The last sample is multiplied by 0 and earlier ones by rising fractions, so a cut-off
        // voice ends without a click. A loop skips this, since a fade would be heard at the seam.
        const std::size_t fade = std::min(mix.size(), static_cast<std::size_t>(kEndFade * kSampleRate));
        for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<double>(i) / fade;
    }

    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Also protects the division by peak below.
    if (peak < 1e-9) {
        problem = "the recipe makes no sound";
        return std::nullopt;
    }
    // Decibels to amplitude: -4 dB gives a factor of about 0.631, so the loudest sample lands near
    // 20675.
    const double target = 32767.0 * std::pow(10.0, sound.peakDb / 20.0);
    const double gain = target / peak;
    Rendered out;
    out.samples.reserve(mix.size());
    double sumSquares = 0;
    double outPeak = 0;
    for (double s : mix) {
        // The clamp matters when peakDb is above 0, where the scaled peak would not fit in 16
        // bits.
        const double v = std::clamp(std::round(s * gain), -32767.0, 32767.0);
        out.samples.push_back(static_cast<std::int16_t>(v));
        sumSquares += v * v;
        outPeak = std::max(outPeak, std::abs(v));
    }
    // Both levels are measured on the rounded, clamped samples, so they describe what is really
    // delivered.
    out.peakDb = 20.0 * std::log10(outPeak / 32768.0);
    out.rmsDb = 20.0 * std::log10(std::max(std::sqrt(sumSquares / mix.size()), 1e-9) / 32768.0);
    return out;
}

}  // namespace fl::synth
