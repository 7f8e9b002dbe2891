/*
 * Turns recipe text into a list of sounds, or into one error with its line number. parse() walks
 * the lines and keeps the sound being read open until its "end"; readSound() and readLayer()
 * handle the words of one line, and a Reader checks each value against its range. The helpers
 * report a Failure without a line, and parse() adds it. The first failure stops everything and
 * drops the sounds already read.
 */
#include "tools/synth/recipe.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace fl::synth {
namespace {

// These limits hold for filter cutoffs as well as pitches. As the lower one is above zero, a
// frequency of 0 can stand for "not given" in checkLayer().
constexpr double kMinFreq = 20;
constexpr double kMaxFreq = 20000;

// Only the message; the helpers do not know which line they are on.
struct Failure {
    std::string message;
};

// The words are views into the line, so they last only as long as the text given to parse(). Runs
// of blanks give no empty words, which is why words[0] can be used whenever the list is not empty.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Unlike splitWords() it keeps empty pieces: "C5:1," gives "C5:1" and an empty one, which then
// fails as a note. There is always at least one piece, so pieces[0] exists.
std::vector<std::string_view> splitOn(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = text.find(sep, start);
        pieces.push_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + 1;
    }
    return pieces;
}

// The blank matters because '#' is also the sharp sign: "seq=C#5:1 # lead" keeps the first one and
// loses the rest of the line from the second.
std::string_view stripComment(std::string_view line) {
    // A '#' at the start of a line or after a blank begins a comment.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

std::optional<double> number(std::string_view text) {
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be used up, so "1.5x" is no number. from_chars also reads "inf" and
    // "nan", which would slip through range checks, hence the test for a finite value.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Reads the value of one key=value word, checking it lies in [lo, hi].
struct Reader {
    std::string_view key;
    std::string_view value;
    // Set by the first problem. The reading methods then return fillers such as 0, so a value
    // counts only if this is still empty after reading.
    std::optional<Failure> failure;

    double num(double lo, double hi) {
        auto v = number(value);
        if (!v) return fail(fmt::format("\"{}\" is not a number", value));
        // Both ends of the range are allowed.
        if (*v < lo || *v > hi) return fail(fmt::format("{} must be between {} and {}", key, lo, hi));
        return *v;
    }
    int integer(int lo, int hi) {
        double v = num(lo, hi);
        // After a failed num() v is just the filler 0, so it is not judged. Otherwise 2.5 is
        // refused here, and the cast below cannot overflow because v lies between two ints.
        if (!failure && v != std::floor(v)) fail(fmt::format("{} must be a whole number", key));
        return static_cast<int>(v);
    }
    // One or more numbers separated by commas, e.g. "6,0.3".
    std::vector<double> list(std::size_t count, const std::vector<std::pair<double, double>>& ranges) {
        // `ranges` needs one entry for each of the `count` numbers, as both are walked with the
        // same index.
        auto pieces = splitOn(value, ',');
        if (pieces.size() != count) {
            fail(fmt::format("{} needs {} numbers separated by commas", key, count));
            // Even a failed list has `count` entries, so callers can index the result before they
            // look at failure.
            return std::vector<double>(count, 0.0);
        }
        std::vector<double> out;
        for (std::size_t i = 0; i < count; ++i) {
            auto v = number(pieces[i]);
            if (!v) {
                fail(fmt::format("\"{}\" is not a number", pieces[i]));
                out.push_back(0);
            } else if (*v < ranges[i].first || *v > ranges[i].second) {
                fail(fmt::format("{} value {} must be between {} and {}", key, i + 1, ranges[i].first, ranges[i].second));
                out.push_back(0);
            } else {
                out.push_back(*v);
            }
        }
        return out;
    }
    // A pitch: a note name or Hz.
    std::optional<double> pitch(std::string_view text) {
        // A plain number is tried first. Note names start with a letter, so the two forms do not
        // clash: "440" is read here and "A4" below.
        if (auto hz = number(text)) {
            if (*hz < kMinFreq || *hz > kMaxFreq) return failOpt(fmt::format("{} Hz is outside {}..{} Hz", text, kMinFreq, kMaxFreq));
            return hz;
        }
        if (auto hz = noteFrequency(text)) {
            if (*hz < kMinFreq || *hz > kMaxFreq) return failOpt(fmt::format("note {} is outside {}..{} Hz", text, kMinFreq, kMaxFreq));
            return hz;
        }
        return failOpt(fmt::format("\"{}\" is neither a note name nor a frequency", text));
    }
    // "A" or "A>B": a pitch or cutoff that may glide.
    Glide glide() {
        // "200>800" gives a glide from 200 to 800, and "200" alone one from 200 to 200. In "200>"
        // the second piece is empty and fails as a pitch.
        auto pieces = splitOn(value, '>');
        if (pieces.size() > 2) {
            fail(fmt::format("{} takes one value or FROM>TO", key));
            return {};
        }
        auto a = pitch(pieces[0]);
        auto b = pieces.size() == 2 ? pitch(pieces[1]) : a;
        if (!a || !b) return {};
        return Glide{*a, *b};
    }

    double fail(std::string message) {
        // Keeps the first message, since later ones may just follow from it.
        if (!failure) failure = Failure{std::move(message)};
        // Returns a number so that num() can report and leave in one statement.
        return 0;
    }
    std::optional<double> failOpt(std::string message) {
        fail(std::move(message));
        return std::nullopt;
    }
};

std::optional<Wave> waveNamed(std::string_view s) {
    if (s == "sine") return Wave::Sine;
    if (s == "square") return Wave::Square;
    if (s == "triangle") return Wave::Triangle;
    if (s == "saw") return Wave::Saw;
    return std::nullopt;
}

// "C5:1,E5+G5:2,_:1" -> steps. `_` is a rest.
std::vector<Step> sequence(Reader& r) {
    // On an error the steps read so far are returned; the caller learns of it from r.failure.
    std::vector<Step> steps;
    for (std::string_view item : splitOn(r.value, ',')) {
        auto colon = item.find(':');
        if (colon == std::string_view::npos) {
            r.fail(fmt::format("note \"{}\" needs a length in beats, like C5:1", item));
            return steps;
        }
        Step step;
        auto beats = number(item.substr(colon + 1));
        // Zero beats are refused, so each step takes some time.
        if (!beats || *beats <= 0 || *beats > 64) {
            r.fail(fmt::format("note \"{}\" has a bad length (beats must be above 0 and at most 64)", item));
            return steps;
        }
        step.beats = *beats;
        std::string_view pitches = item.substr(0, colon);
        // A rest keeps its length but has no frequencies. "E5+G5:2" gives one step of 2 beats with
        // two frequencies.
        if (pitches != "_") {
            for (std::string_view p : splitOn(pitches, '+')) {
                auto hz = r.pitch(p);
                if (!hz) return steps;
                step.freqs.push_back(*hz);
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// Each condition also tests the kind of layer, so a key that exists but belongs to another kind,
// such as freq= in a noise layer, ends in the last branch and is refused. Values are stored before
// r.failure is looked at, which does no harm because a failed layer is not kept.
std::optional<Failure> readLayerKey(Layer& layer, std::string_view key, std::string_view value) {
    Reader r{key, value, std::nullopt};
    const bool tone = layer.kind == LayerKind::Tone;
    const bool notes = layer.kind == LayerKind::Notes;
    const bool noise = layer.kind == LayerKind::Noise;
    if (key == "wave" && !noise) {
        auto w = waveNamed(value);
        if (!w) return Failure{fmt::format("unknown wave \"{}\" (sine, square, triangle or saw)", value)};
        layer.wave = *w;
    } else if (key == "color" && noise) {
        if (value == "white") layer.color = Color::White;
        else if (value == "pink") layer.color = Color::Pink;
        else return Failure{fmt::format("unknown noise colour \"{}\" (white or pink)", value)};
    } else if (key == "freq" && tone) {
        layer.freq = r.glide();
    } else if (key == "seq" && notes) {
        layer.seq = sequence(r);
    } else if (key == "beat" && notes) {
        layer.beat = r.num(0.01, 10);
    } else if (key == "legato" && notes) {
        layer.legato = r.num(0.05, 8);
    } else if (key == "slide" && notes) {
        layer.slide = r.num(-48, 48);
    } else if (key == "at") {
        layer.at = r.num(0, 60);
    } else if (key == "dur" && !notes) {
        layer.dur = r.num(0.001, 60);
    } else if (key == "vol") {
        layer.vol = r.num(0, 1);
    } else if (key == "env") {
        // Takes four numbers such as "0.01,0.1,0.6,0.2"; the third may go only up to 1, the others
        // up to 10.
        auto v = r.list(4, {{0, 10}, {0, 10}, {0, 1}, {0, 10}});
        layer.env = Envelope{v[0], v[1], v[2], v[3]};
    } else if (key == "vib" && !noise) {
        auto v = r.list(2, {{0, 100}, {0, 12}});
        layer.vibRate = v[0];
        layer.vibDepth = v[1];
    } else if (key == "trem") {
        auto v = r.list(2, {{0, 200}, {0, 1}});
        layer.tremRate = v[0];
        layer.tremDepth = v[1];
    } else if (key == "lowpass") {
        layer.lowpass = r.glide();
    } else if (key == "highpass") {
        layer.highpass = r.glide();
    } else if (key == "q") {
        layer.q = r.num(0.3, 20);
    } else if (key == "repeat") {
        layer.repeat = r.integer(1, 1000);
    } else if (key == "every") {
        // The minimum is above zero, as it is for dur=, so a 0 in checkLayer() can only mean that
        // the key was left out.
        layer.every = r.num(0.001, 60);
    } else if (key == "spread" && !noise) {
        layer.spread = r.num(0, 24);
    } else if (key == "fade") {
        layer.fade = r.num(0, 1);
    } else {
        return Failure{fmt::format("\"{}\" is not a setting of this kind of layer", key)};
    }
    return r.failure;
}

// Runs after the last key of the line, because keys may come in any order and repeat= may stand
// before every=.
std::optional<Failure> checkLayer(const Layer& layer) {
    if (layer.kind == LayerKind::Tone && layer.freq.from == 0) return Failure{"a tone needs freq="};
    if (layer.kind == LayerKind::Notes && layer.seq.empty()) return Failure{"notes need seq="};
    if (layer.kind != LayerKind::Notes && layer.dur == 0) return Failure{"this layer needs dur="};
    // A single play needs no interval, so every= is required only from a repeat of 2 on.
    if (layer.repeat > 1 && layer.every == 0) return Failure{"repeat= needs every="};
    return std::nullopt;
}

std::optional<Failure> readLayer(Layer& layer, const std::vector<std::string_view>& words) {
    std::set<std::string_view> seen;
    // words[0] is the kind of layer, which parse() has already used.
    for (std::size_t i = 1; i < words.size(); ++i) {
        auto eq = words[i].find('=');
        // The word is cut at its first '=', and "=5" is refused for having no key.
        if (eq == std::string_view::npos || eq == 0) return Failure{fmt::format("expected key=value, found \"{}\"", words[i])};
        std::string_view key = words[i].substr(0, eq);
        // A repeated key is an error, so a later value never silently replaces an earlier one.
        if (!seen.insert(key).second) return Failure{fmt::format("\"{}\" is given twice", key)};
        if (auto f = readLayerKey(layer, key, words[i].substr(eq + 1))) return f;
    }
    return checkLayer(layer);
}

std::optional<Failure> checkName(std::string_view name) {
    // front() needs a name that is not empty, which holds because splitWords() returns no empty
    // words.
    if (name.front() == '.') return Failure{fmt::format("sound name \"{}\" may not start with a dot", name)};
    // Read as unsigned so that the bytes of UTF-8 letters count as 128 and above, not as negative
    // numbers, and pass the test for control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ';' || c == '=' || c == '#' || c == 0x7f)
            return Failure{fmt::format("sound name \"{}\" has a character that cannot be in a file name", name)};
    return std::nullopt;
}

std::optional<Failure> readSound(Sound& sound, const std::vector<std::string_view>& words) {
    if (words.size() < 2) return Failure{"sound needs a name"};
    sound.name = std::string(words[1]);
    if (auto f = checkName(words[1])) return f;
    std::set<std::string_view> seen;
    for (std::size_t i = 2; i < words.size(); ++i) {
        // Tested before the search for '=', because loop is the one setting without a value.
        if (words[i] == "loop") {
            sound.loop = true;
            continue;
        }
        auto eq = words[i].find('=');
        if (eq == std::string_view::npos) return Failure{fmt::format("expected key=value or loop, found \"{}\"", words[i])};
        // A new Reader for each word, so its failure always belongs to that word.
        Reader r{words[i].substr(0, eq), words[i].substr(eq + 1), std::nullopt};
        if (!seen.insert(r.key).second) return Failure{fmt::format("\"{}\" is given twice", r.key)};
        if (r.key == "peak") sound.peakDb = r.num(-60, -1);
        else if (r.key == "length") sound.length = r.num(0.01, 60);
        else return Failure{fmt::format("\"{}\" is not a setting of a sound", r.key)};
        if (r.failure) return r.failure;
    }
    // Checked after the loop, as length= may follow loop. Its minimum is 0.01, so 0 means it was
    // not given.
    if (sound.loop && sound.length == 0) return Failure{"a looping sound needs length="};
    return std::nullopt;
}

}  // namespace

std::optional<double> noteFrequency(std::string_view name) {
    // Semitones above C within one octave. The names are upper case, which leaves a lower-case 'b'
    // free to mean flat.
    static const std::map<char, int> semis{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2) return std::nullopt;
    auto it = semis.find(name[0]);
    if (it == semis.end()) return std::nullopt;
    int semi = it->second;
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semi;
        ++i;
    } else if (name[i] == 'b') {
        // This may go below C: "Cb4" has -1 semitones and comes out as the same note number as
        // "B3", 59.
        --semi;
        ++i;
    }
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    // The octave must be one number from 0 to 9 that reaches the end of the name, so "C#", "C4x"
    // and "C10" are refused.
    if (ec != std::errc() || end != name.data() + name.size() || i == name.size() || octave < 0 || octave > 9)
        return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69 and so exactly 440 Hz. "Bb4" gives 70, one semitone higher, about
    // 466.16 Hz.
    int midi = 12 * (octave + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

ParseResult parse(std::string_view text) {
    ParseResult result;
    // The sound between its "sound" line and its "end"; empty outside one.
    std::optional<Sound> open;
    // Remembers the name of each sound from its first line on, so a second use is reported where
    // it starts.
    std::set<std::string> names;
    auto failAt = [&](int line, std::string message) {
        result.error = ParseError{line, std::move(message)};
        // A result with an error never carries sounds, so a caller cannot use half a recipe.
        result.sounds.clear();
        return result;
    };
    // Empty lines are kept as pieces, so the index plus one is the line number in the file.
    auto lines = splitOn(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        std::string_view line = lines[i];
        // Files with Windows line ends leave a '\r' here, which would otherwise become part of the
        // last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = splitWords(stripComment(line));
        if (words.empty()) continue;
        std::string_view word = words[0];
        if (word == "sound") {
            if (open) return failAt(lineNo, fmt::format("sound \"{}\" (line {}) has no end before this one", open->name, open->line));
            Sound sound;
            sound.line = lineNo;
            // The sound is opened only once its line has passed all checks.
            if (auto f = readSound(sound, words)) return failAt(lineNo, f->message);
            if (!names.insert(sound.name).second) return failAt(lineNo, fmt::format("sound \"{}\" is defined twice", sound.name));
            open = std::move(sound);
        } else if (word == "tone" || word == "notes" || word == "noise") {
            if (!open) return failAt(lineNo, fmt::format("\"{}\" outside a sound", word));
            Layer layer;
            layer.line = lineNo;
            layer.kind = word == "tone" ? LayerKind::Tone : word == "notes" ? LayerKind::Notes : LayerKind::Noise;
            if (auto f = readLayer(layer, words)) return failAt(lineNo, f->message);
            open->layers.push_back(std::move(layer));
        } else if (word == "end") {
            if (!open) return failAt(lineNo, "end without a sound");
            if (words.size() > 1) return failAt(lineNo, "end takes nothing after it");
            // Only "end" can tell that a sound has no layers, since they come on the lines after
            // its name.
            if (open->layers.empty()) return failAt(lineNo, fmt::format("sound \"{}\" has no layers", open->name));
            result.sounds.push_back(std::move(*open));
            // Moving the value out leaves the optional filled, so without the reset the next
            // "sound" line would be refused as nested.
            open.reset();
        } else {
            return failAt(lineNo, fmt::format("unknown word \"{}\" (sound, tone, notes, noise or end)", word));
        }
    }
    // Reported at the line where the sound began, since the missing "end" has no line of its own.
    if (open) return failAt(open->line, fmt::format("sound \"{}\" has no end", open->name));
    return result;
}

}  // namespace fl::synth
