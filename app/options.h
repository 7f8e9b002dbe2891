#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

namespace fl::app {

// The longest run --frames and --seconds may ask for: a day (at 60 frames a second).
constexpr int kMaxFrames = 24 * 60 * 60 * 60;
constexpr float kMaxSeconds = 24 * 60 * 60;

struct Options {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string dataDir;   // empty: the usual folder
    bool fresh = false;    // start with no stored progress (removes only the game's store)
    std::string script;    // play script to follow
    std::string shot;      // picture of the last frame
    std::string shotDir;   // folder for the script's relative shot names
    std::string dump;      // object tree at the end of the run
    std::string assets;    // extra asset folder searched first
    std::string lang;      // "zh" or "en"; empty: from the system
    std::string scene;     // first scene (default: the first of the build list)
    std::string pictureCache;  // folder of rasterised pictures (default: "pictures" in the cache folder)
    int frames = -1;       // stop after this many frames
    float seconds = -1;    // stop after this much game time (headless) or real time
    bool help = false;
    // Options added by the game's own layers (ad back-end, brand, hosts...),
    // kept as given: "--name value".
    std::vector<std::pair<std::string, std::string>> extra;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

// Extra options the game layers accept, for --help and validation.
struct ExtraOption {
    std::string name;  // without the dashes
    std::string valueName;
    std::string help;
};
void registerExtraOption(ExtraOption opt);

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

// The value of an extra option, or `fallback`.
std::string extraOption(const Options& o, const std::string& name, const std::string& fallback = {});

}  // namespace fl::app
