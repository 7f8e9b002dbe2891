/*
 * Turns command-line words into an Options value and writes the matching help text. The fixed
 * options are matched by name in one chain; any other word that starts with two dashes is looked
 * up in a process-wide list that other layers fill through registerExtraOption, so registration
 * has to come before parsing and before the help text is made. Parsing stops at the first error
 * and then returns a message and no options. Values of extra options are stored as given and read
 * back with extraOption.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace fl::app {
namespace {

// A static inside the function is built on first use, so a registration finds a ready list however
// early it comes.
std::vector<ExtraOption>& extras() {
    static std::vector<ExtraOption> e;
    return e;
}

// Takes "1280x720" apart at the first x. Both numbers must fill their side completely, so
// "1280x720p" and "x720" are refused, as is a side outside 64 to 8192. The outputs may already be
// changed when it returns false, so a caller must not use them then.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() && b.ptr == s.data() + s.size() &&
           w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

void registerExtraOption(ExtraOption opt) {
    // The first registration of a name wins and a later one is dropped.
    for (auto& e : extras())
        if (e.name == opt.name) return;
    extras().push_back(std::move(opt));
}

std::string usage() {
    std::ostringstream o;
    o << "Usage: fairyland [options]\n"
         "  --headless          run without a window, in fixed 1/60 s steps\n"
         "  --size WxH          screen size in pixels (default 1280x720)\n"
         "  --data-dir DIR      folder for stored progress and settings (default below)\n"
         "  --fresh             start with no stored progress: removes the game's store\n"
         "                      (prefs.sqlite and its -wal, -shm, -journal files) from\n"
         "                      the data folder, and nothing else\n"
         "  --script FILE       follow a play script (its \"#!\" lines add options);\n"
         "                      exit 1 when a check fails\n"
         "  --shot FILE         write the last frame as PNG\n"
         "  --shot-dir DIR      folder for the play script's pictures\n"
         "  --dump FILE         write every loaded object tree at the end\n"
         "  --frames N          stop after N frames (0 to 5184000)\n"
         "  --seconds S         stop after S seconds (0 to 86400)\n"
         "  --lang zh|en        language of the texts\n"
         "  --assets DIR        look for assets in DIR first\n"
         "  --scene NAME        start in this scene (game or demo scene)\n"
         "  --picture-cache DIR keep rasterised pictures in DIR\n";
    for (const auto& e : extras()) {
        std::string left = "--" + e.name + " " + e.valueName;
        // Pads to the column of the fixed list: "--publisher URL" has 15 characters and gets 5
        // spaces, while 20 characters or more get a single space.
        o << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ') << e.help << "\n";
    }
    o << "  --help              this list\n"
         "\n"
         "Progress and settings are stored in prefs.sqlite in the data folder:\n"
         "--data-dir DIR, else $FAIRYLAND_DATA_DIR, else $XDG_DATA_HOME/fairyland\n"
         "(by default ~/.local/share/fairyland).\n";
    return o.str();
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word whatever it looks like, even one with leading dashes, and moves i
        // past it so that the loop does not read it as an option.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--size") {
            if (!value(v) || !parseSize(v, o.width, o.height)) return fail("--size needs WxH, for example 1280x720");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return fail("--script needs a file");
        } else if (a == "--shot") {
            if (!value(o.shot) || o.shot.empty()) return fail("--shot needs a file");
        } else if (a == "--shot-dir") {
            if (!value(o.shotDir) || o.shotDir.empty()) return fail("--shot-dir needs a folder");
        } else if (a == "--dump") {
            if (!value(o.dump) || o.dump.empty()) return fail("--dump needs a file");
        } else if (a == "--assets") {
            std::error_code ec;
            if (!value(o.assets) || o.assets.empty()) return fail("--assets needs a folder");
            // With the error code the test does not throw; a path that cannot be examined counts
            // as no folder.
            if (!std::filesystem::is_directory(o.assets, ec)) return fail("--assets: no folder " + o.assets);
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (a == "--picture-cache") {
            if (!value(o.pictureCache) || o.pictureCache.empty()) return fail("--picture-cache needs a folder");
        } else if (a == "--lang") {
            if (!value(o.lang) || (o.lang != "zh" && o.lang != "en")) return fail("--lang takes zh or en");
        } else if (a == "--frames") {
            if (!value(v)) return fail("--frames needs a number");
            auto r = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            // The end check refuses "12abc" and the error code a number too big for int. Negative
            // counts are refused because -1 in Options means no limit.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || o.frames < 0 || o.frames > kMaxFrames)
                return fail("--frames needs a whole number of frames from 0 to " + std::to_string(kMaxFrames));
        } else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a number");
            auto r = std::from_chars(v.data(), v.data() + v.size(), o.seconds);
            // from_chars also reads "nan", which would slip through both range comparisons, as
            // each is false for it.
            if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(o.seconds) ||
                o.seconds < 0 || o.seconds > kMaxSeconds)
                return fail("--seconds needs a number of seconds from 0 to " + std::to_string(int(kMaxSeconds)));
        } else if (a.rfind("--", 0) == 0) {
            std::string name = a.substr(2);
            bool known = false;
            for (const auto& e : extras()) known = known || e.name == name;
            if (!known) return fail("unknown option " + a);
            if (!value(v)) return fail(a + " needs a value");
            // Repeats are kept in the order given; extraOption decides between them.
            o.extra.emplace_back(name, v);
        } else {
            return fail("unexpected argument " + a);
        }
    }
    return ParseResult{o, {}};
}

std::string extraOption(const Options& o, const std::string& name, const std::string& fallback) {
    // Searches from the back, so the last of several equal options counts: after "--publisher A
    // --publisher B" the value is B.
    for (auto it = o.extra.rbegin(); it != o.extra.rend(); ++it)
        if (it->first == name) return it->second;
    return fallback;
}

}  // namespace fl::app
