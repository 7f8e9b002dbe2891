#pragma once
// Play scripts: how play-through tests, demos and checks drive the real game
// through the same input path as a child's finger. One command a line, `#`
// starts a comment, "double quotes" keep spaces in a word:
//
//   wait S                  advance S seconds of game time
//   wait-scene NAME [S]     until NAME is the active scene, no load is running and the loader's cover
//                           has gone, so the scene takes touches (at most S, default 30)
//   wait-fade-in NAME [S]   until NAME is the active scene and no load is running, while it may still
//                           fade in under the cover (to look at how a scene opens; at most S, default 30)
//   tap OBJ                 press and release on OBJ's centre
//   press OBJ / release     hold the finger down on OBJ / lift it where it is
//   move OBJ [S]            slide the finger to OBJ over S seconds (default 0.5)
//   drag OBJ OBJ [S]        press on the first, slide to the second over S seconds (default 0.5), release
//   rub OBJ [S]             press and sweep back and forth across OBJ for S seconds (default 1), release
//   key back                press the back key
//   expect-scene NAME       the active scene is NAME
//   expect-visible OBJ      active in the hierarchy with an effective alpha of at least 0.5
//   expect-hidden OBJ       not visible (also when it does not exist)
//   expect-pref KEY VALUE   the stored value (int when VALUE is an integer, float with a point, else text)
//   set-pref KEY VALUE      stores an int when VALUE is an integer, a float when it has a point, else a text
//   expect-log TEXT         some log line since the run began contains TEXT (the rest of the line)
//   expect-text OBJ TEXT    OBJ's text (its own or the first below it) is exactly TEXT (the words after OBJ)
//   shot FILE               writes the current frame as PNG (relative names go to the shot folder)
//   expect-covered          no pixel of the frame's outermost rows and columns is the clear colour
//                           (the scene covers the whole screen)
//   expect-on-screen OBJ    OBJ's box lies wholly on the screen (nothing of it is cut off)
//   expect-apart OBJ OBJ    the two boxes do not overlap (neither covers the other)
//   dump FILE               writes every loaded object tree as text (relative names go to the shot folder)
//   restart                 quits the game and starts it again on the same data folder
//   include FILE [SECTION]  runs another script's commands here: FILE is relative to this script's
//                           folder; with SECTION, only its commands from the line "section SECTION"
//                           to its next section line (or its end). Its checks all run; its shot and
//                           dump lines are skipped (pictures belong to its own runs), and its "#!"
//                           options are not read (the game already runs with this script's).
//   section NAME            marks where a section starts for include; does nothing in a run
//
// Every number of seconds (S) is finite, from 0 to kMaxScriptSeconds; any
// other is an error naming the line.
//
// Lines starting "#!" give the game options the script needs ("#! --scene
// Demo_X --size 720x1280"); the game reads them when it is given the script,
// and options on the command line win over them. A first line "#!/..." is an
// ordinary interpreter line and ignored. A byte-order mark at the start is ignored.
// Lines "#!~ NAME OPTIONS" are for the test runner (one run of the script per
// NAME, with those options on the command line); a line "#!> FILE" tells the
// test runner to run the script after FILE (relative to tests/play), on the
// data folder FILE's run left, without clearing it. The game skips both.
//
// OBJ is a path of names from a root ("Canvas/StartBtn") or a bare name found
// anywhere in the loaded scenes, first in tree order (active objects first).
#include "engine/core/math.h"
#include "engine/render/picture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fl {
class GameObject;
class Input;
}  // namespace fl

namespace fl::app {

// A rectangle on the screen in pixels, origin top-left, y down.
struct ScreenBox {
    float left = 0, top = 0, width = 0, height = 0;
    Vec2 center() const { return {left + width / 2, top + height / 2}; }
};

// What the script runs against: the game's frame loop and views of its state.
struct ScriptHost {
    std::function<void()> frame;  // one frame of frameStep seconds
    float frameStep = 1.0f / 60.0f;
    std::function<std::optional<ScreenBox>(GameObject*)> screenBox;
    std::function<float(GameObject*)> effectiveAlpha;
    std::function<bool(const std::string& file)> shot;
    // The frame as it stands now (drawn first when it was not), and the
    // colour the screen is cleared to before anything is drawn.
    std::function<std::optional<Picture>()> picture;
    Rgba8 clearColour{0, 0, 0, 255};
    std::function<bool()> loading;  // a scene change is running
    // The loader's cover lies over the screen and takes every touch (while
    // a new scene fades in, say).
    std::function<bool()> covered;
    std::function<bool()> restart;  // quit and start again; false when it cannot
    Input* input = nullptr;
};

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::string rest;  // everything after the command word, as written
};

struct ScriptResult {
    bool ok = true;
    int failedLine = 0;
    std::string message;
};

constexpr float kMaxScriptSeconds = 3600.0f;
// How deep includes may nest (a script that includes itself stops here).
constexpr int kMaxIncludeDepth = 8;

// Splits a script into commands; a line that does not parse is a failure.
ScriptResult parseScript(const std::string& text, std::vector<Command>& out);

// The words of the script's "#!" option lines, in order; a line that does not
// parse (an unclosed quote) is a failure naming it.
ScriptResult scriptOptionWords(const std::string& text, std::vector<std::string>& out);

class PlayScript {
public:
    PlayScript(ScriptHost host, std::string shotDir = {});
    ScriptResult runFile(const std::string& path);
    ScriptResult run(const std::string& text);
    // The object a script names, or null.
    GameObject* resolve(const std::string& name) const;

private:
    ScriptResult runCommands(const std::vector<Command>& cmds);
    bool include(const Command& c, std::string& error);
    bool exec(const Command& c, std::string& error);
    void frames(int n);
    bool pointerAt(const std::string& obj, Vec2& out, std::string& error);
    std::string shotPath(const std::string& file) const;
    ScriptHost m_host;
    std::string m_shotDir;
    bool m_pressed = false;
    Vec2 m_pointer;
    std::vector<std::string> m_folders;  // the folder of each script running, innermost last
};

// The object trees of every loaded scene, one object a line.
std::string dumpTrees(const ScriptHost& host);
// Writes dumpTrees() to `file` (making its folder); false with `error` set when it cannot.
bool writeDump(const ScriptHost& host, const std::string& file, std::string& error);

}  // namespace fl::app
