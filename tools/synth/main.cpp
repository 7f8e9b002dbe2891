// fairyland_synth RECIPES OUT_FOLDER [--report]
//
// Writes OUT_FOLDER/<name>.wav for every sound in the recipe file. A recipe
// that cannot be read stops the tool before anything is written, with the file
// and line that is wrong, and a non-zero exit, so the build fails loudly.
#include "engine/core/log.h"
#include "tools/synth/dsp.h"
#include "tools/synth/recipe.h"
#include "tools/synth/render.h"
#include "tools/synth/wav_writer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int run(int argc, char** argv) {
    using namespace fl::synth;
    bool report = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--report") report = true;
        else args.push_back(a);
    }
    if (args.size() != 2) {
        fl::log::error("usage: fairyland_synth RECIPES OUT_FOLDER [--report]");
        return 2;
    }
    const std::string& recipePath = args[0];
    const std::filesystem::path outDir = args[1];

    std::ifstream in(recipePath, std::ios::binary);
    if (!in) {
        fl::log::error("{}: cannot open the recipe file", recipePath);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    ParseResult parsed = parse(text.str());
    if (parsed.error) {
        fl::log::error("{}:{}: {}", recipePath, parsed.error->line, parsed.error->message);
        return 1;
    }

    // Render everything first: a bad recipe writes nothing.
    std::vector<Rendered> rendered;
    for (const Sound& sound : parsed.sounds) {
        std::string problem;
        auto r = render(sound, problem);
        if (!r) {
            fl::log::error("{}:{}: sound \"{}\": {}", recipePath, sound.line, sound.name, problem);
            return 1;
        }
        rendered.push_back(std::move(*r));
    }

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        fl::log::error("cannot create {}: {}", outDir.string(), ec.message());
        return 1;
    }
    double seconds = 0;
    for (std::size_t i = 0; i < parsed.sounds.size(); ++i) {
        const Sound& sound = parsed.sounds[i];
        const Rendered& r = rendered[i];
        const std::string path = (outDir / (sound.name + ".wav")).string();
        std::string problem;
        if (!writeWav(path, r.samples, kSampleRate, problem)) {
            fl::log::error("cannot write {}: {}", path, problem);
            return 1;
        }
        const double length = static_cast<double>(r.samples.size()) / kSampleRate;
        seconds += length;
        if (report)
            fl::log::info("{:<16} {:6.2f} s  peak {:6.1f} dBFS  rms {:6.1f} dBFS", sound.name, length, r.peakDb, r.rmsDb);
    }
    fl::log::info("synth: {} sounds, {:.1f} s of audio, in {}", parsed.sounds.size(), seconds, outDir.string());
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
