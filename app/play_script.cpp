/*
 * Reads play scripts and carries them out against the running game, one command a line.
 * parseScript checks the names and argument counts of a whole text first; then runCommands hands
 * the commands one by one to exec, which acts through the ScriptHost callbacks and its Input
 * object and moves time on through the host's frame callback. The pointer position and the stack
 * of script folders stay in PlayScript between commands. The first failure ends the run and
 * travels back as a line number and a message. The object-tree dump, which also serves callers
 * outside a script, is made here too.
 */
#include "app/play_script.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fl::app {
namespace {

// The whole word must be the number: "12" passes, while "12a", "+5" and an empty word do not. A
// number too big for int fails as well, so set-pref stores such a value as text.
bool isInteger(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A finite decimal number, the whole word.
bool isNumber(const std::string& s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// The lines of a script, without their line ends and without a UTF-8
// byte-order mark at the start.
std::vector<std::string> scriptLines(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
    std::istringstream in{std::string(text)};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a CRLF file on the line, where it would stick to
        // the last word and spoil every comparison with it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// Makes the folder a file is about to be written in.
void makeParentFolder(const std::string& path) {
    auto parentDir = std::filesystem::path(path).parent_path();
    // A bare file name such as "a.png" has an empty parent, so there is no folder to make.
    if (!parentDir.empty()) files::makeFolders(parentDir.string());
}

// Splits on spaces; "double quotes" keep spaces inside a word.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    std::string cur;
    // any tells an empty quoted word from no word at all: "" gives one empty word, while two
    // spaces in a row give none. Quotes may also open in the middle of a word, so a"b c"d becomes
    // the single word ab cd.
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (ch == ' ' || ch == '\t')) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += ch;
            any = true;
        }
    }
    // Words finished before the open quote are already in the caller's list at this point, so the
    // list is of use only after true.
    if (quoted) return false;
    if (any) words.push_back(cur);
    return true;
}

// How many arguments a command takes, both ends included and the command's name not counted.
struct Arity {
    const char* name;
    int min, max;
};
// A new command needs an entry here and a branch in exec. The limit of 1000 is for commands whose
// text may be written without quotes and so arrives as many words.
constexpr Arity kCommands[] = {
    {"wait", 1, 1},          {"wait-scene", 1, 2},  {"tap", 1, 1},          {"press", 1, 1},
    {"release", 0, 0},       {"move", 1, 2},        {"drag", 2, 3},         {"rub", 1, 2},
    {"key", 1, 1},           {"expect-scene", 1, 1}, {"expect-visible", 1, 1}, {"expect-hidden", 1, 1},
    {"expect-pref", 2, 2},   {"set-pref", 2, 2},    {"expect-log", 1, 1000}, {"shot", 1, 1},
    {"dump", 1, 1},          {"expect-covered", 0, 0}, {"expect-on-screen", 1, 1}, {"expect-apart", 2, 2},
    {"restart", 0, 0},       {"expect-text", 2, 1000}, {"include", 1, 2},     {"section", 1, 1},
    {"wait-fade-in", 1, 2},
};

// The first pixel of the clear colour on the picture's border, as a place
// to name ("top row at x 12"), or empty when there is none.
std::string clearOnBorder(const Picture& p, Rgba8 clear) {
    const int w = p.width(), h = p.height();
    int count = 0;
    std::string first;
    auto check = [&](int x, int y, const char* edge, int at) {
        if (p.pixel(x, y) != clear) return;
        // Later hits are still counted, but only the first one is described.
        if (count++ == 0) first = fmt::format("{} at {}", edge, at);
    };
    for (int x = 0; x < w; ++x) {
        check(x, 0, "top row", x);
        check(x, h - 1, "bottom row", x);
    }
    for (int y = 1; y + 1 < h; ++y) {  // the corners are in the rows
        check(0, y, "left column", y);
        check(w - 1, y, "right column", y);
    }
    // A 4x3 picture gives 8 + 2 = 10. With a single row the max keeps the side columns from
    // counting as negative, and that row counts twice, just as the loop above visits it twice.
    const int border = 2 * w + 2 * std::max(h - 2, 0);
    return count ? fmt::format("{} ({} of {} border pixels)", first, count, border) : std::string();
}

}  // namespace

// Lines are numbered from 1 with blank and comment lines counted, so a reported line matches the
// file. Option lines that start with "#!" vanish here as comments. On failure the commands before
// the bad line are already in out.
ScriptResult parseScript(const std::string& text, std::vector<Command>& out) {
    int n = 0;
    for (std::string& line : scriptLines(text)) {
        ++n;
        std::size_t hash = line.find('#');
        // A '#' inside quotes belongs to the text.
        if (hash != std::string::npos) {
            bool quoted = false;
            // Cuts the line at the first '#' outside quotes: tap "A#1" # go keeps tap "A#1" and
            // loses the remark.
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '"') quoted = !quoted;
                if (line[i] == '#' && !quoted) {
                    line.resize(i);
                    break;
                }
            }
        }
        std::vector<std::string> words;
        if (!splitWords(line, words)) return {false, n, "unclosed quote"};
        if (words.empty()) continue;
        Command c;
        c.line = n;
        c.name = words[0];
        c.args.assign(words.begin() + 1, words.end());
        std::size_t start = line.find(c.name) + c.name.size();
        // rest keeps the text after the name with its spacing, which the split words lose:
        // expect-log a  b searches for both spaces.
        c.rest = line.substr(std::min(start, line.size()));
        // When nothing but blanks follows, the search returns npos and erase clears the whole
        // string.
        c.rest.erase(0, c.rest.find_first_not_of(" \t"));
        while (!c.rest.empty() && (c.rest.back() == ' ' || c.rest.back() == '\t')) c.rest.pop_back();
        if (c.rest.size() >= 2 && c.rest.front() == '"' && c.rest.back() == '"') c.rest = c.rest.substr(1, c.rest.size() - 2);
        const Arity* a = nullptr;
        for (const auto& k : kCommands)
            if (c.name == k.name) a = &k;
        if (!a) return {false, n, "unknown command \"" + c.name + "\""};
        int argc = static_cast<int>(c.args.size());
        if (argc < a->min || argc > a->max)
            return {false, n, "\"" + c.name + "\" takes " + std::to_string(a->min) +
                                  (a->max != a->min ? " to " + std::to_string(std::min(a->max, 9)) : "") + " arguments"};
        out.push_back(std::move(c));
    }
    return {};
}

ScriptResult scriptOptionWords(const std::string& text, std::vector<std::string>& out) {
    int n = 0;
    for (const std::string& line : scriptLines(text)) {
        ++n;
        // A "#!/" on the first line is the interpreter line of an executable script and holds no
        // game options.
        if (!line.starts_with("#!") || (n == 1 && line.starts_with("#!/"))) continue;
        // "#!~ NAME OPTIONS" names one run of the script for the test runner,
        // which passes those options on the command line; "#!> FILE" tells it
        // which run this one follows.
        if (line.starts_with("#!~") || line.starts_with("#!>")) continue;
        // Words of several option lines are appended in order, as if typed on one command line:
        // "#! --headless --size 640x480" adds three words.
        if (!splitWords(line.substr(2), out)) return {false, n, "unclosed quote in the options"};
    }
    return {};
}

PlayScript::PlayScript(ScriptHost host, std::string shotDir) : m_host(std::move(host)), m_shotDir(std::move(shotDir)) {}

ScriptResult PlayScript::runFile(const std::string& path) {
    auto bytes = files::readText(path);
    if (!bytes) return {false, 0, "cannot read play script " + path};
    m_folders.push_back(std::filesystem::path(path).parent_path().string());
    ScriptResult r = run(*bytes);
    m_folders.pop_back();
    return r;
}

// The whole text is parsed before the first command runs, so a misspelt command on the last line
// fails the script without touching the game.
ScriptResult PlayScript::run(const std::string& text) {
    std::vector<Command> cmds;
    ScriptResult parsed = parseScript(text, cmds);
    if (!parsed.ok) return parsed;
    return runCommands(cmds);
}

ScriptResult PlayScript::runCommands(const std::vector<Command>& cmds) {
    for (const Command& c : cmds) {
        std::string error;
        // The caller reports the failure (the game logs it once, with its line).
        if (!exec(c, error)) return {false, c.line, error};
    }
    return {};
}

bool PlayScript::include(const Command& c, std::string& error) {
    // The folders of the including scripts stand one a level: the first is
    // the outermost script's (none when it was given as text).
    if (static_cast<int>(m_folders.size()) > kMaxIncludeDepth) {
        error = fmt::format("includes nest deeper than {} (does a script include itself?)", kMaxIncludeDepth);
        return false;
    }
    std::filesystem::path path(c.args[0]);
    // Relative paths start at the including script's folder and not at the working directory.
    // Without a known folder the path is used as written.
    if (path.is_relative() && !m_folders.empty() && !m_folders.back().empty())
        path = std::filesystem::path(m_folders.back()) / path;
    const std::string file = path.lexically_normal().string();
    auto bytes = files::readText(file);
    if (!bytes) {
        error = "cannot read play script " + file;
        return false;
    }
    std::vector<Command> all;
    ScriptResult parsed = parseScript(*bytes, all);
    if (!parsed.ok) {
        error = fmt::format("{} line {}: {}", file, parsed.failedLine, parsed.message);
        return false;
    }
    std::vector<Command> cmds;
    if (c.args.size() < 2) {
        // Without a section name the whole file runs, and its section markers do nothing when exec
        // meets them.
        cmds = std::move(all);
    } else {
        const std::string& name = c.args[1];
        auto isSection = [](const Command& k) { return k.name == "section"; };
        auto first = std::find_if(all.begin(), all.end(), [&](const Command& k) { return isSection(k) && k.args[0] == name; });
        if (first == all.end()) {
            error = "no section \"" + name + "\" in " + file;
            return false;
        }
        // A name that occurs twice is refused, since it would not be clear which of the two is
        // meant.
        if (std::any_of(first + 1, all.end(), [&](const Command& k) { return isSection(k) && k.args[0] == name; })) {
            error = "section \"" + name + "\" stands twice in " + file;
            return false;
        }
        // A section reaches from the command after its marker to the next marker of any name, or
        // to the end of the file.
        cmds.assign(first + 1, std::find_if(first + 1, all.end(), isSection));
    }
    // Pictures belong to the included script's own runs.
    std::erase_if(cmds, [](const Command& k) { return k.name == "shot" || k.name == "dump"; });
    // From here on the included file's own includes resolve against its folder.
    m_folders.push_back(path.parent_path().string());
    ScriptResult r = runCommands(cmds);
    m_folders.pop_back();
    if (r.ok) return true;
    error = fmt::format("{} line {}: {}", file, r.failedLine, r.message);
    return false;
}

void PlayScript::frames(int n) {
    for (int i = 0; i < n; ++i) m_host.frame();
}

// A name with a slash is searched as a path, any other by name alone. The plain search is asked
// first and its answer wins; the second search, with true, runs only when the first finds nothing.
GameObject* PlayScript::resolve(const std::string& name) const {
    Engine& e = Engine::instance();
    if (name.find('/') != std::string::npos) {
        if (GameObject* o = e.find(name)) return o;
        return e.find(name, true);
    }
    if (GameObject* o = e.findByName(name)) return o;
    return e.findByName(name, true);
}

// Gives the centre of the object's screen box. out is written only on success, and a host without
// a screenBox callback counts as an object with no place.
bool PlayScript::pointerAt(const std::string& obj, Vec2& out, std::string& error) {
    GameObject* o = resolve(obj);
    if (!o) {
        error = "no object \"" + obj + "\"";
        return false;
    }
    if (!o->activeInHierarchy()) {
        error = "\"" + obj + "\" is inactive";
        return false;
    }
    auto box = m_host.screenBox ? m_host.screenBox(o) : std::nullopt;
    if (!box) {
        error = "\"" + obj + "\" has no place on the screen";
        return false;
    }
    out = box->center();
    return true;
}

std::string PlayScript::shotPath(const std::string& file) const {
    std::filesystem::path p(file);
    // With the folder "out", "a/b.png" becomes "out/a/b.png"; an absolute path ignores the folder.
    // Dump files go through here as well.
    if (p.is_absolute() || m_shotDir.empty()) return file;
    return (std::filesystem::path(m_shotDir) / p).string();
}

// Each branch either returns true or fills error and returns false. The host must supply input,
// frame and a frameStep above zero; the other callbacks are tested before use. The engine is
// fetched for each command because a restart builds a new one.
bool PlayScript::exec(const Command& c, std::string& error) {
    Engine& e = Engine::instance();
    Input& in = *m_host.input;
    const float step = m_host.frameStep;
    // Rounds up and gives at least one frame. The small amount taken off absorbs float error: 0.5
    // s at 1/60 s could come out just above 30 and would then cost 31 frames. A time of 0.52 s is
    // 31.2 steps and becomes 32.
    auto framesFor = [&](float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-4f))); };
    // A missing argument takes the fallback, so the optional times of the commands need no check
    // of their own.
    auto seconds = [&](std::size_t i, float fallback, float& out) {
        if (c.args.size() <= i) {
            out = fallback;
            return true;
        }
        if (!isNumber(c.args[i], out) || out < 0 || out > kMaxScriptSeconds) {
            error = "\"" + c.args[i] + "\" is not a number of seconds from 0 to " +
                    fmt::format("{}", kMaxScriptSeconds);
            return false;
        }
        return true;
    };
    // Moves the pointer in equal steps, one a frame, so that the game sees the way and not just
    // the end. At 0.1 s that is 6 frames, each covering a sixth, and the last lands on the target.
    // The start is m_pointer, which must be right beforehand.
    auto slideTo = [&](Vec2 target, float s) {
        int n = framesFor(s);
        Vec2 from = m_pointer;
        for (int i = 1; i <= n; ++i) {
            m_pointer = Vec2::lerp(from, target, static_cast<float>(i) / n);
            in.pointerMove(m_pointer.x, m_pointer.y);
            frames(1);
        }
    };

    if (c.name == "wait") {
        float s;
        if (!seconds(0, 0, s)) return false;
        // framesFor never gives 0, so "wait 0" is handled apart and runs no frame.
        frames(s > 0 ? framesFor(s) : 0);
        return true;
    }
    if (c.name == "wait-scene" || c.name == "wait-fade-in") {
        float limit;
        if (!seconds(1, 30, limit)) return false;
        // wait-scene: the scene counts as reached once a child could tap it;
        // wait-fade-in: as soon as it fades in.
        auto loading = [&] { return m_host.loading && m_host.loading(); };
        auto covered = [&] { return c.name == "wait-scene" && m_host.covered && m_host.covered(); };
        int n = framesFor(limit);
        // Tests once more than it steps: a scene already reached costs no frame, and the state
        // after the last frame is still looked at. The default of 30 s means 1800 frames and up to
        // 1801 tests.
        for (int i = 0; i <= n; ++i) {
            if (e.activeScene()->name() == c.args[0] && !loading() && !covered()) return true;
            if (i < n) frames(1);
        }
        error = fmt::format("scene \"{}\" not reached in {} s: the active scene is \"{}\"{}", c.args[0], limit,
                            e.activeScene()->name(),
                            loading()   ? ", a load is running"
                            : covered() ? ", the loader's cover still takes the touches"
                                        : "");
        return false;
    }
    if (c.name == "tap") {
        Vec2 p;
        if (!pointerAt(c.args[0], p, error)) return false;
        m_pointer = p;
        in.pointerMove(p.x, p.y);
        in.pointerDown(p.x, p.y);
        // The press and the release fall in different frames, and the frame after the release lets
        // the game react before the next command runs.
        frames(1);
        in.pointerUp(p.x, p.y);
        frames(1);
        return true;
    }
    if (c.name == "press") {
        Vec2 p;
        if (!pointerAt(c.args[0], p, error)) return false;
        m_pointer = p;
        in.pointerMove(p.x, p.y);
        in.pointerDown(p.x, p.y);
        // The pointer stays down when the command ends, so press, move and release together make a
        // drag with other commands in between.
        m_pressed = true;
        frames(1);
        return true;
    }
    if (c.name == "release") {
        // Lets go where the pointer last was, which is why release names no object.
        in.pointerUp(m_pointer.x, m_pointer.y);
        m_pressed = false;
        frames(1);
        return true;
    }
    if (c.name == "move") {
        Vec2 p;
        float s;
        if (!pointerAt(c.args[0], p, error) || !seconds(1, 0.5f, s)) return false;
        slideTo(p, s);
        return true;
    }
    if (c.name == "drag") {
        Vec2 a, b;
        float s;
        // Both ends are looked up before the pointer goes down, so a wrong name leaves nothing
        // pressed. The target's place is fixed here too: if the object moves during the drag, the
        // pointer still goes to where it was.
        if (!pointerAt(c.args[0], a, error) || !pointerAt(c.args[1], b, error) || !seconds(2, 0.5f, s)) return false;
        m_pointer = a;
        in.pointerMove(a.x, a.y);
        in.pointerDown(a.x, a.y);
        frames(1);
        slideTo(b, s);
        in.pointerUp(m_pointer.x, m_pointer.y);
        frames(1);
        return true;
    }
    if (c.name == "rub") {
        float s;
        if (!seconds(1, 1.0f, s)) return false;
        GameObject* o = resolve(c.args[0]);
        // Needs the whole box and not just its centre, so it does not use pointerAt. An inactive
        // object ends up with the "no place" message.
        auto box = o && o->activeInHierarchy() && m_host.screenBox ? m_host.screenBox(o) : std::nullopt;
        if (!box) {
            error = o ? "\"" + c.args[0] + "\" has no place on the screen" : "no object \"" + c.args[0] + "\"";
            return false;
        }
        // Back and forth across the middle 80 %, a little lower on each pass.
        float x0 = box->left + box->width * 0.1f, x1 = box->left + box->width * 0.9f;
        // A box at top 50 with height 100 gives heights from 80 to 120.
        float y0 = box->top + box->height * 0.3f, y1 = box->top + box->height * 0.7f;
        int n = framesFor(s);
        // One crossing takes 6 frames, so the default second at 1/60 s makes ten crossings.
        const int strokeFrames = 6;
        m_pointer = {x0, y0};
        in.pointerMove(x0, y0);
        in.pointerDown(x0, y0);
        frames(1);
        for (int i = 1; i <= n; ++i) {
            int stroke = i / strokeFrames;
            float t = static_cast<float>(i % strokeFrames) / strokeFrames;
            // Odd strokes run backwards, which joins the turns without a jump: frames 5, 6 and 7
            // stand at 5/6, 1 and 5/6 of the way.
            if (stroke % 2 == 1) t = 1 - t;
            // The height follows a sine between y0 and y1, with a full swing about every 30
            // frames, so the strokes spread over the band instead of retracing one line.
            float y = y0 + (y1 - y0) * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 0.21f));
            m_pointer = {x0 + (x1 - x0) * t, y};
            in.pointerMove(m_pointer.x, m_pointer.y);
            frames(1);
        }
        in.pointerUp(m_pointer.x, m_pointer.y);
        frames(1);
        return true;
    }
    if (c.name == "key") {
        if (c.args[0] != "back") {
            error = "unknown key \"" + c.args[0] + "\" (only back)";
            return false;
        }
        // The back key is sent as Escape, with down and up a frame apart as in a tap.
        in.keyDown(SDLK_ESCAPE);
        frames(1);
        in.keyUp(SDLK_ESCAPE);
        frames(1);
        return true;
    }
    if (c.name == "expect-scene") {
        if (e.activeScene()->name() == c.args[0]) return true;
        error = "active scene is \"" + e.activeScene()->name() + "\", not \"" + c.args[0] + "\"";
        return false;
    }
    if (c.name == "expect-visible" || c.name == "expect-hidden") {
        GameObject* o = resolve(c.args[0]);
        // Visible from an effective alpha of 0.5 up; without the callback being active is enough.
        // A name that finds nothing counts as hidden, so expect-hidden also passes for an object
        // that is gone, or whose name is misspelt.
        bool visible = o && o->activeInHierarchy() && (!m_host.effectiveAlpha || m_host.effectiveAlpha(o) >= 0.5f);
        bool want = c.name == "expect-visible";
        if (visible == want) return true;
        if (!o)
            error = "no object \"" + c.args[0] + "\"";
        else
            error = "\"" + c.args[0] + "\" is " + (visible ? "visible" : "hidden") + " (active " +
                    (o->activeInHierarchy() ? "yes" : "no") + ", alpha " +
                    fmt::format("{:.2f}", m_host.effectiveAlpha ? m_host.effectiveAlpha(o) : 1.0f) + ")";
        return false;
    }
    if (c.name == "expect-pref") {
        const std::string& key = c.args[0];
        const std::string& want = c.args[1];
        Prefs& p = prefs();
        if (!p.has(key)) {
            error = "no stored value \"" + key + "\"";
            return false;
        }
        int wi;
        float wf;
        std::string got;
        bool same;
        // The way the wanted value is written picks the type to read: 5 reads an int, 5.0 a float
        // and anything else a string. set-pref chooses by the same rule, so a value it stored is
        // read back as the same type.
        if (isInteger(want, wi)) {
            // The default differs from the wanted value on purpose: for 5 it is 4, so an answer
            // that is only the default cannot pass. The float branch adds 1 for the same reason.
            int gi = p.getInt(key, wi ^ 1);
            same = gi == wi;
            got = std::to_string(gi);
        } else if (want.find('.') != std::string::npos && isNumber(want, wf)) {
            float gf = p.getFloat(key, wf + 1);
            same = std::fabs(gf - wf) < 1e-4f;
            got = fmt::format("{}", gf);
        } else {
            got = p.getString(key, "");
            same = got == want;
        }
        if (same) return true;
        error = "stored \"" + key + "\" is \"" + got + "\", not \"" + want + "\"";
        return false;
    }
    if (c.name == "set-pref") {
        int v;
        float f;
        if (isInteger(c.args[1], v))
            prefs().setInt(c.args[0], v);
        else if (c.args[1].find('.') != std::string::npos && isNumber(c.args[1], f))
            prefs().setFloat(c.args[0], f);
        else
            prefs().setString(c.args[0], c.args[1]);
        return true;
    }
    if (c.name == "expect-text") {
        GameObject* o = resolve(c.args[0]);
        auto* text = o ? o->getComponentInChildren<ui::Text>(true) : nullptr;
        std::string want = c.args[1];
        // Words are joined with single spaces, so Level 3 needs no quotes, but a text with other
        // spacing does. The comparison with the shown text is exact.
        for (std::size_t i = 2; i < c.args.size(); ++i) want += " " + c.args[i];
        if (text && text->text == want) return true;
        error = !o      ? "no object \"" + c.args[0] + "\""
                : !text ? "\"" + c.args[0] + "\" has no text"
                        : "\"" + c.args[0] + "\" shows \"" + text->text + "\", not \"" + want + "\"";
        return false;
    }
    if (c.name == "expect-log") {
        if (log::contains(c.rest)) return true;
        error = "no log line contains \"" + c.rest + "\"";
        return false;
    }
    if (c.name == "shot") {
        std::string path = shotPath(c.args[0]);
        makeParentFolder(path);
        if (m_host.shot && m_host.shot(path)) return true;
        error = "could not write picture " + path;
        return false;
    }
    if (c.name == "dump") return writeDump(m_host, shotPath(c.args[0]), error);
    if (c.name == "expect-covered") {
        std::optional<Picture> p = m_host.picture ? m_host.picture() : std::nullopt;
        if (!p || p->empty()) {
            error = "there is no picture of the frame";
            return false;
        }
        // The test goes by colour alone: a border pixel that the scene itself paints in the clear
        // colour is reported as well.
        const std::string gap = clearOnBorder(*p, m_host.clearColour);
        if (gap.empty()) return true;
        error = "the clear colour shows on the screen's border: " + gap;
        return false;
    }
    if (c.name == "expect-on-screen" || c.name == "expect-apart") {
        std::vector<ScreenBox> boxes;
        // Unlike pointerAt this does not ask whether the object is active; having a box is enough.
        for (const std::string& name : c.args) {
            GameObject* o = resolve(name);
            std::optional<ScreenBox> b = o && m_host.screenBox ? m_host.screenBox(o) : std::nullopt;
            if (!b) {
                error = o ? "\"" + name + "\" has no box on the screen" : "no object \"" + name + "\"";
                return false;
            }
            boxes.push_back(*b);
        }
        auto describe = [](const ScreenBox& b) {
            return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", b.left + 0.0f, b.top + 0.0f, b.width + 0.0f,
                               b.height + 0.0f);
        };
        constexpr float kSlack = 0.5f;  // rounding of the layout, in pixels
        if (c.name == "expect-on-screen") {
            const ScreenBox& b = boxes[0];
            const float w = static_cast<float>(screen().width()), h = static_cast<float>(screen().height());
            // A left edge at -0.4 still passes and one at -0.6 does not.
            if (b.left >= -kSlack && b.top >= -kSlack && b.left + b.width <= w + kSlack && b.top + b.height <= h + kSlack)
                return true;
            error = fmt::format("\"{}\" {} reaches past the {:.0f}x{:.0f} screen", c.args[0], describe(b), w, h);
            return false;
        }
        const ScreenBox& a = boxes[0];
        const ScreenBox& b = boxes[1];
        // Boxes overlap only when they share more than the slack both across and down, so touching
        // edges are apart. If a ends at x 100, b may start at 99.6, but a start at 99 overlaps
        // when the heights meet too.
        const bool overlap = a.left + a.width > b.left + kSlack && b.left + b.width > a.left + kSlack &&
                             a.top + a.height > b.top + kSlack && b.top + b.height > a.top + kSlack;
        if (!overlap) return true;
        error = fmt::format("\"{}\" {} overlaps \"{}\" {}", c.args[0], describe(a), c.args[1], describe(b));
        return false;
    }
    if (c.name == "include") return include(c, error);
    if (c.name == "section") return true;
    if (c.name == "restart") {
        // The host destroys the engine and its objects here. The script can go on because it keeps
        // names and a pointer position between commands, not object pointers.
        if (m_host.restart && m_host.restart()) return true;
        error = "the game could not start again";
        return false;
    }
    // A parsed script gets here only when kCommands lists a name that has no branch above.
    error = "unknown command \"" + c.name + "\"";
    return false;
}

std::string dumpTrees(const ScriptHost& host) {
    std::ostringstream out;
    Engine& e = Engine::instance();
    auto dumpScene = [&](const Scene& s, const char* title) {
        out << "# " << title << " \"" << s.name() << "\"\n";
        for (GameObject* r : s.roots()) {
            // A std::function is used because the visitor calls itself for the children. Each
            // parent is written before its children, which stand two spaces further in.
            std::function<void(GameObject*, int)> visit = [&](GameObject* o, int depth) {
                out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o->name() << " active="
                    << (o->activeInHierarchy() ? 1 : 0);
                out << fmt::format(" alpha={:.2f}", host.effectiveAlpha ? host.effectiveAlpha(o) : 1.0f);
                // An object without a screen box gets no rect entry, which differs from a rect of
                // size zero.
                if (auto b = host.screenBox ? host.screenBox(o) : std::nullopt)
                    out << fmt::format(" rect=({:.0f},{:.0f} {:.0f}x{:.0f})", b->left + 0.0f, b->top + 0.0f,
                                       b->width + 0.0f, b->height + 0.0f);  // + 0 turns -0 into 0
                out << " [";
                bool first = true;
                for (const auto& c : o->components()) {
                    // A component can still be in the list after it has stopped being alive; such
                    // ones are left out.
                    if (!c->alive()) continue;
                    out << (first ? "" : " ") << c->typeName();
                    first = false;
                }
                out << "]\n";
                for (GameObject* k : o->children()) visit(k, depth + 1);
            };
            visit(r, 0);
        }
    };
    // Objects kept across scenes belong to a scene of their own and would be missing from a dump
    // of the active one.
    dumpScene(*e.activeScene(), "scene");
    dumpScene(e.persistentScene(), "kept across scenes");
    return out.str();
}

// Serves both the dump command and the --dump option; error is set only when the result is false.
bool writeDump(const ScriptHost& host, const std::string& file, std::string& error) {
    makeParentFolder(file);
    if (files::writeText(file, dumpTrees(host))) return true;
    error = "could not write " + file;
    return false;
}

}  // namespace fl::app
