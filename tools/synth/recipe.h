#pragma once
// The sound recipes: what each named sound is made of. The text format is
// described at the top of assets/sounds/recipes.txt; parse() turns that text
// into Sound values or tells which line is wrong and why.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl::synth {

enum class Wave { Sine, Square, Triangle, Saw };
enum class Color { White, Pink };
enum class LayerKind { Tone, Notes, Noise };

// A value that may glide from `from` to `to` over a layer's gate ("400>2000").
struct Glide {
    double from = 0;
    double to = 0;
};

struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.8;
    double release = 0.05;
};

// One step of a note sequence: the pitches sounding together (none: a rest)
// and how many beats the step lasts.
struct Step {
    std::vector<double> freqs;
    double beats = 1;
};

struct Layer {
    LayerKind kind = LayerKind::Tone;
    int line = 0;

    Wave wave = Wave::Sine;    // tone, notes
    Color color = Color::White;  // noise
    Glide freq;                // tone: pitch in Hz
    std::vector<Step> seq;     // notes
    double beat = 1;           // notes: seconds per beat
    double legato = 1;         // notes: gate = step length x legato
    double slide = 0;          // notes: semitones each note glides by

    double at = 0;    // seconds from the start of the sound
    double dur = 0;   // gate length in seconds (tone, noise)
    double vol = 0.5;
    Envelope env;
    double vibRate = 0, vibDepth = 0;    // Hz, semitones
    double tremRate = 0, tremDepth = 0;  // Hz, 0..1
    std::optional<Glide> lowpass, highpass;
    double q = 0.707;

    int repeat = 1;     // copies of the layer...
    double every = 0;   // ...this many seconds apart,
    double spread = 0;  // each shifted by a random pitch within +-spread semitones,
    double fade = 1;    // and each this much quieter than the one before.
};

struct Sound {
    std::string name;
    int line = 0;
    double peakDb = -4;   // the finished sound is scaled so its loudest sample sits here
    double length = 0;    // seconds; 0: as long as the layers ring
    bool loop = false;    // the tail wraps round to the start, so the sound loops seamlessly
    std::vector<Layer> layers;
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct ParseResult {
    std::vector<Sound> sounds;
    std::optional<ParseError> error;
};

ParseResult parse(std::string_view text);

// Hz of a note name such as "A4", "C#5" or "Bb3", or nothing if it is not one.
std::optional<double> noteFrequency(std::string_view name);

}  // namespace fl::synth
