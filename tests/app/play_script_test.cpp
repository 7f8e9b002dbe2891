/*
 * Runs play scripts against a small scene and checks what the commands do, how they fail and which
 * line they name. PlayScript reaches the engine through the callbacks of a ScriptHost, which give
 * it frames, screen boxes, shots and scene state, and its touches go into the shared Input, where
 * TapCounter reads them as a game button would. Tests swap single callbacks to stage a cover, a
 * stuck load or a picture. The remaining tests cover the options a script carries in its #! lines
 * and the command line's own parser.
 */
#include "app/command_line.h"
#include "app/options.h"
#include "app/play_script.h"
#include "engine/ui/text.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/folders.h"
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace fl;
using namespace fl::app;

namespace {

// A button that counts clicks from raw input: pressed and released over its box.
class TapCounter : public Component {
    FL_COMPONENT(TapCounter, Component)
    int taps = 0;
    // Counts the frames in which the pointer was down over the box, so it grows during a press,
    // while taps grows only on a release.
    int held = 0;
    void update() override;
};
FL_REGISTER_COMPONENT(TapCounter) {}

// Screen boxes straight from world corners: 1 world unit = 1 pixel, y down.
std::optional<ScreenBox> boxOf(GameObject* o) {
    // The search starts from the first corner, so boxes that lie wholly at negative coordinates,
    // as these do in y, come out right.
    auto c = o->transform().worldCorners();
    float minx = c[0].x, maxx = c[0].x, miny = c[0].y, maxy = c[0].y;
    for (auto& p : c) {
        minx = std::min(minx, p.x);
        maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    // World y runs up and screen y runs down, so the highest world y becomes the top with its sign
    // changed: corners from y -250 to -150 give top 150 and height 100.
    return ScreenBox{minx, -maxy, maxx - minx, maxy - miny};
}

// Points on the edge count as inside, so a point on a border shared by two boxes belongs to both.
// The box is used unchecked because boxOf returns one for every object.
bool inside(GameObject* o, Vec2 p) {
    auto b = boxOf(o);
    return p.x >= b->left && p.x <= b->left + b->width && p.y >= b->top && p.y <= b->top + b->height;
}

// A tap needs only a release over the box; where the press began does not matter. A drag from A to
// B is therefore a tap on B and none on A.
void TapCounter::update() {
    Input& in = input();
    if (in.pointerHeld() && inside(&gameObject(), in.pointerPosition())) ++held;
    if (in.pointerReleasedThisFrame() && inside(&gameObject(), in.pointerPosition())) ++taps;
}

// Holds an engine that shows the Fixture scene and a temporary folder that serves for preferences,
// dumps and shots. The global store is pointed at that folder and emptied before each test, so
// values stored by one test cannot decide the result of another.
struct PlayScriptTest : ::testing::Test {
    Engine engine;
    std::filesystem::path dir;
    int shots = 0;
    PlayScriptTest() {
        dir = std::filesystem::temp_directory_path() / ("fairyland-script-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        setDataFolders(dir.string(), (dir / "cache").string());
        prefs().reopen(dir.string());
        prefs().removeAll();
        engine.registerScene("Fixture", [](Scene&) {
            GameObject* canvas = GameObject::createUI("Canvas");
            canvas->transform().setSizeDelta({400, 400});
            // Places the canvas so that its children fall on round screen boxes: A's centre is at
            // 200 - 100 = 100 across and 200 down, which makes its box (50,150 100x100), and B's
            // is (250,150 100x100). Several tests below spell out these numbers, so moving or
            // resizing anything here breaks them.
            canvas->transform().setLocalPosition({200, -200, 0});
            GameObject* a = GameObject::createUI("A", canvas);
            a->transform().setLocalPosition({-100, 0, 0});
            a->addComponent<TapCounter>();
            GameObject* b = GameObject::createUI("B", canvas);
            b->transform().setLocalPosition({100, 0, 0});
            b->addComponent<TapCounter>();
            // Exists but is inactive, so that a command on it can be told from one on a name that
            // is not there: the two fail with different messages.
            GameObject* hidden = GameObject::createUI("Hidden", canvas);
            hidden->setActive(false);
        });
        engine.registerScene("Other", [](Scene&) { GameObject::create("OtherRoot"); });
        engine.loadScene("Fixture");
    }
    ~PlayScriptTest() override { std::filesystem::remove_all(dir); }
    // Sets the callbacks that the common commands need. restart, covered, picture and clearColour
    // are left for single tests to fill in, and some tests rely on them being unset: restart then
    // fails, and expect-covered reports that there is no picture.
    ScriptHost host() {
        ScriptHost h;
        // The input's frame begins before the engine steps, so that components read this frame's
        // pointer state in their update. Sixty of these frames make one second of script time.
        h.frame = [this] {
            input().beginFrame();
            engine.step(1.0f / 60);
        };
        h.screenBox = boxOf;
        h.effectiveAlpha = [](GameObject*) { return 1.0f; };
        // Writes a few words in place of an image, since the tests look only at whether the file
        // exists and how many shots were taken.
        h.shot = [this](const std::string& f) {
            ++shots;
            std::ofstream(f) << "picture";
            return true;
        };
        h.loading = [] { return false; };
        h.input = &input();
        return h;
    }
    // Each call makes a new PlayScript, but the engine, the tap counters and the preferences stay,
    // so counts add up over several runs within one test.
    ScriptResult run(const std::string& text) { return PlayScript(host(), dir.string()).run(text); }
    TapCounter* counter(const char* path) { return engine.find(path)->getComponent<TapCounter>(); }
};

}  // namespace

TEST_F(PlayScriptTest, EveryCommandOnce) {
    // The script must still be busy before expect-log for at least half a second: its wait, move,
    // drag and rub take 0.1 + 0.2 + 0.2 + 0.3 = 0.8 s.
    engine.scheduler().run(0.5f, [] { log::info("half a second in"); });
    // Late enough that the dump still finds Fixture's objects, and early enough for the 5 s that
    // wait-scene allows.
    engine.scheduler().run(3.0f, [this] { engine.loadScene("Other"); });
    ScriptResult r = run(R"(# a comment line
wait 0.1
tap Canvas/A            # a path from a root
press B
release
move A 0.2
drag A B 0.2
rub "A" 0.3
key back
expect-visible A
expect-hidden Hidden
expect-hidden NoSuchThing
set-pref PassedLevel 2
set-pref xiGuaKey "Window1,Chimney2"
expect-pref PassedLevel 2
expect-pref xiGuaKey Window1,Chimney2
expect-log half a second in
shot frames/one.png
dump tree.txt
wait-scene Other 5
expect-scene Other
)");
    EXPECT_TRUE(r.ok) << "line " << r.failedLine << ": " << r.message;
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "frames" / "one.png"));
    std::ifstream tree(dir / "tree.txt");
    std::string text((std::istreambuf_iterator<char>(tree)), {});
    EXPECT_NE(text.find("Canvas active=1"), std::string::npos);
    // The two leading spaces show that A stands one level below Canvas, and the rectangle is the
    // box that boxOf gives.
    EXPECT_NE(text.find("  A active=1 alpha=1.00 rect=(50,150 100x100) [TapCounter]"), std::string::npos) << text;
    EXPECT_NE(text.find("Hidden active=0"), std::string::npos);
}

TEST_F(PlayScriptTest, ExpectTextComparesTheWordsAnObjectShows) {
    auto* label = GameObject::createUI("Label", engine.find("Canvas"))->addComponent<ui::Text>();
    label->text = "Hello there!";
    // The rest of the line is the expected text, with or without quotes. Canvas has no text of its
    // own: the one found belongs to the Label below it.
    ScriptResult ok = run("expect-text Label Hello there!\nexpect-text Canvas \"Hello there!\"\n");
    EXPECT_TRUE(ok.ok) << ok.message;
    struct Case {
        const char* script;
        const char* message;
    };
    // The whole text must match, so the beginning "Hello" is not enough. An object without text
    // and a name that is not found have messages of their own.
    for (const Case& c : {Case{"expect-text Label Hello\n", "\"Label\" shows \"Hello there!\", not \"Hello\""},
                          Case{"expect-text Canvas/A Hello\n", "\"Canvas/A\" has no text"},
                          Case{"expect-text Nowhere Hello\n", "no object \"Nowhere\""}}) {
        ScriptResult r = run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.message, c.message) << c.script;
    }
}

TEST_F(PlayScriptTest, TapsAndDragsGoThroughTheInputPath) {
    ScriptResult r = run("tap A\ntap A\ndrag A B 0.3\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(counter("Canvas/A")->taps, 2);
    EXPECT_EQ(counter("Canvas/B")->taps, 1) << "a drag releases over its target";
    // The pointer was down over B for more than one frame, so the drag arrives there before it
    // lets go.
    EXPECT_GT(counter("Canvas/B")->held, 1);
}

TEST_F(PlayScriptTest, RestartAsksTheHostToStartTheGameAgain) {
    ScriptHost h = host();
    int restarts = 0;
    // Counts the request and reports success in one expression. Returning true lets the script go
    // on to its next line.
    h.restart = [&] { return ++restarts > 0; };
    ScriptResult r = PlayScript(h, dir.string()).run("tap A\nrestart\nwait 0.1\nrestart\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(restarts, 2);
}

TEST_F(PlayScriptTest, FailingCheckGivesItsLine) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect-scene Map\n", 2, "active scene is \"Fixture\", not \"Map\""},
        {"\n\ntap Nowhere\n", 3, "no object \"Nowhere\""},
        {"tap Hidden\n", 1, "\"Hidden\" is inactive"},
        {"expect-visible Hidden\n", 1, "\"Hidden\" is hidden"},
        {"expect-hidden A\n", 1, "\"A\" is visible"},
        {"expect-pref Nothing 1\n", 1, "no stored value \"Nothing\""},
        {"set-pref LastLevel 3\nexpect-pref LastLevel 4\n", 2, "stored \"LastLevel\" is \"3\", not \"4\""},
        {"expect-log never written anywhere\n", 1, "no log line contains \"never written anywhere\""},
        {"wait-scene Other 0.2\n", 1, "scene \"Other\" not reached"},
        {"wait soon\n", 1, "\"soon\" is not a number of seconds"},
        {"wait 0.1\nwait 1e30\n", 2, "\"1e30\" is not a number of seconds from 0 to 3600"},
        {"wait inf\n", 1, "\"inf\" is not a number of seconds"},
        {"wait nan\n", 1, "\"nan\" is not a number of seconds"},
        {"wait -0.5\n", 1, "\"-0.5\" is not a number of seconds"},
        {"wait 3600.5\n", 1, "\"3600.5\" is not a number of seconds"},
        {"wait 0x10\n", 1, "\"0x10\" is not a number of seconds"},
        {"move A nan\n", 1, "\"nan\" is not a number of seconds"},
        {"rub A NAN\n", 1, "\"NAN\" is not a number of seconds"},
        {"drag A B -inf\n", 1, "\"-inf\" is not a number of seconds"},
        {"wait-scene Other 1e30\n", 1, "\"1e30\" is not a number of seconds"},
        {"set-pref Volume 0.5\nexpect-pref Volume 0.25\n", 2, "stored \"Volume\" is \"0.5\", not \"0.25\""},
        {"jump A\n", 1, "unknown command \"jump\""},
        {"drag A\n", 1, "\"drag\" takes 2 to 3 arguments"},
        {"tap \"A\n", 1, "unclosed quote"},
        {"key home\n", 1, "unknown key \"home\""},
        {"restart\n", 1, "the game could not start again"},
        {"restart now\n", 1, "\"restart\" takes 0 arguments"},
    };
    // The rows run one after another in the same engine and against the same store. A row that
    // needs a value to be absent must not use a name that another row sets, such as LastLevel or
    // Volume.
    for (const Case& c : cases) {
        ScriptResult r = run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.failedLine, c.line) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.script << " gave: " << r.message;
    }
}

TEST_F(PlayScriptTest, WaitSceneWaitsUntilTheSceneTakesTouches) {
    // The loader's cover lies over the scene for 45 frames: the scene is
    // reached only when it has gone, so that a tap straight after reaches it.
    ScriptHost h = host();
    int frames = 0;
    // Keeps a copy of the host's own frame callback, because the new one replaces it in h and
    // would otherwise call itself without end.
    auto step = h.frame;
    h.frame = [&] {
        ++frames;
        step();
    };
    // True up to frame 44, so the earliest moment at which wait-scene can return is after frame
    // 45.
    h.covered = [&] { return frames < 45; };
    ScriptResult r = PlayScript(h, dir.string()).run("wait-scene Fixture 5\ntap A\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(frames, 47) << "45 frames under the cover, then the tap's two";
    EXPECT_EQ(counter("Canvas/A")->taps, 1);

    // wait-fade-in does not wait for the cover: the opening can be watched.
    frames = 0;
    // The frame count is back at 0, so the cover counts as up again. The command still succeeds
    // without asking for one frame, because it looks before it waits.
    r = PlayScript(h, dir.string()).run("wait-fade-in Fixture 5\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(frames, 0);

    // What a failure says, on one line: the scene waited for, the scene
    // there, the time waited and what still stands in the way.
    struct Case {
        const char* script;
        bool loading, covered;
        const char* message;
    };
    // Messages are compared whole here. Without a time the limit is 30 s, as the first row shows.
    // When a load is running and the cover is up as well, only the load is named, and wait-fade-in
    // leaves the cover out because it does not wait for it.
    const Case cases[] = {
        {"wait-scene Other\n", false, false, "scene \"Other\" not reached in 30 s: the active scene is \"Fixture\""},
        {"wait-scene Fixture 0.5\n", false, true,
         "scene \"Fixture\" not reached in 0.5 s: the active scene is \"Fixture\", the loader's cover still takes the touches"},
        {"wait-scene Fixture 0.25\n", true, true,
         "scene \"Fixture\" not reached in 0.25 s: the active scene is \"Fixture\", a load is running"},
        {"wait-fade-in Other 0.5\n", false, true, "scene \"Other\" not reached in 0.5 s: the active scene is \"Fixture\""},
    };
    for (const Case& c : cases) {
        ScriptHost stuck = host();
        stuck.loading = [&c] { return c.loading; };
        stuck.covered = [&c] { return c.covered; };
        ScriptResult failed = PlayScript(stuck, dir.string()).run(c.script);
        EXPECT_FALSE(failed.ok) << c.script;
        EXPECT_EQ(failed.message, c.message) << c.script;
    }
}

TEST_F(PlayScriptTest, FloatsAreStoredAsFloatsAndComparedClosely) {
    // The form of the value decides how it is stored: 0.5 and 1. become floats, 2 a whole number,
    // and a.b stays text although it has a dot. Floats are compared with a tolerance, so 0.50001
    // matches a stored 0.5.
    ScriptResult r = run("set-pref BGMVol 0.5\nexpect-pref BGMVol 0.5\nexpect-pref BGMVol 0.50001\n"
                         "set-pref Level 2\nset-pref Name a.b\nset-pref Dot 1.\n");
    ASSERT_TRUE(r.ok) << "line " << r.failedLine << ": " << r.message;
    EXPECT_FLOAT_EQ(prefs().getFloat("BGMVol", -1), 0.5f);
    EXPECT_EQ(prefs().getInt("Level", -1), 2);
    EXPECT_EQ(prefs().getString("Name"), "a.b");
    EXPECT_FLOAT_EQ(prefs().getFloat("Dot", -1), 1.0f);
}

TEST_F(PlayScriptTest, AByteOrderMarkIsIgnoredAndDumpMakesItsFolder) {
    // The three bytes are the UTF-8 byte order mark; if kept, they would become part of the first
    // word and wait would be unknown. The last escape ends only because w is no hex digit, so a
    // command that begins with a letter from a to f, such as dump, could not follow it directly in
    // this literal.
    ScriptResult r = run("\xEF\xBB\xBFwait 0.1\ndump new/deeper/tree.txt\n");
    ASSERT_TRUE(r.ok) << "line " << r.failedLine << ": " << r.message;
    EXPECT_TRUE(std::filesystem::exists(dir / "new" / "deeper" / "tree.txt"));
    for (const auto& f : std::filesystem::directory_iterator(dir / "new" / "deeper"))
        EXPECT_EQ(f.path().filename(), "tree.txt") << "no temporary file is left beside it";
}

// Words are gathered from each line that begins with #! and a space, wherever it stands in the
// script, even after commands. Another character right after the mark, such as / or ~ or >, makes
// the line give no words. Quotes hold a word with spaces together and are dropped, and a carriage
// return at the line's end does not stick to the last word.
TEST(ScriptOptions, TheHashBangLinesGiveTheWordsInOrder) {
    struct Case {
        const char* script;
        std::vector<std::string> words;
    } cases[] = {
        {"#! --scene Demo_X\nwait 1\n#!  --size 720x1280 \"--lang\"  zh\r\n", {"--scene", "Demo_X", "--size", "720x1280", "--lang", "zh"}},
        {"#!/usr/bin/env fairyland\n#! --lang en\n", {"--lang", "en"}},
        {"\xEF\xBB\xBF#! --fresh\n", {"--fresh"}},
        {"# #! not at the start\nwait 1 #! nor here\n", {}},
        {"#! --scene \"Demo X\"\n", {"--scene", "Demo X"}},
        // Runs named for the test runner are not the game's options.
        {"#! --scene Demo_X\n#!~ zh --lang zh\n#!~ en --lang en\n", {"--scene", "Demo_X"}},
        // Nor is the run a script follows.
        {"#!> game/whole_game.play\n#! --lang en\n", {"--lang", "en"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        ScriptResult r = scriptOptionWords(c.script, words);
        EXPECT_TRUE(r.ok) << c.script;
        EXPECT_EQ(words, c.words) << c.script;
    }
    std::vector<std::string> words;
    // The line number counts all lines of the script: the bad line is its first #! line but the
    // second line overall.
    ScriptResult r = scriptOptionWords("wait 1\n#! --scene \"Demo\n", words);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedLine, 2);
}

TEST(ScriptOptions, TheGameReadsTheScriptsOptionsAndTheCommandLineWins) {
    // This test does not use the fixture, so it makes a folder of its own and removes it at the
    // end.
    const auto dir = std::filesystem::temp_directory_path() / ("fairyland-options-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto script = [&](const std::string& name, const std::string& text) {
        std::ofstream((dir / name).string()) << text;
        return (dir / name).string();
    };
    // --frames stands in the script as 5 and on the command line as 7, so one of them has to give
    // way. --scene and --lang stand only here, so their values prove that the script was read.
    const std::string demo = script("demo.play", "#! --scene Demo_X --frames 5\n#! --lang zh\nwait 1\n");
    ParseResult r = parseCommandLine({"--headless", "--script", demo, "--frames", "7"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->scene, "Demo_X");
    EXPECT_EQ(r.options->lang, "zh");
    EXPECT_EQ(r.options->frames, 7) << "the command line wins";
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->script, demo);

    // Errors are matched in part because the folder in front of the file name differs between
    // machines. Options in a script pass the same checks as typed ones, with the script's name put
    // before the message. The script files are written while this table is being built, so they
    // exist before the loop parses anything.
    struct Bad {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--script", script("nested.play", "#! --script other.play\n")}, "a script cannot name another script"},
        {{"--script", script("size.play", "#! --size huge\n")}, "size.play: #! options: --size needs WxH"},
        {{"--script", script("quote.play", "wait 1\n#! --scene \"X\n")}, "quote.play: line 2: unclosed quote"},
        {{"--script", (dir / "missing.play").string()}, "missing.play: cannot be read"},
        {{"--script", ""}, "--script needs a file"},
    };
    for (const Bad& b : bad) {
        ParseResult p = parseCommandLine(b.args);
        EXPECT_FALSE(p.options) << b.error;
        EXPECT_NE(p.error.find(b.error), std::string::npos) << p.error;
    }
    std::filesystem::remove_all(dir);
}

TEST(Options, ParseAndRefuse) {
    auto ok = parseOptions({"--headless", "--size", "720x1280", "--frames", "30", "--lang", "zh", "--seconds", "2.5"});
    ASSERT_TRUE(ok.options);
    EXPECT_TRUE(ok.options->headless);
    EXPECT_EQ(ok.options->width, 720);
    EXPECT_EQ(ok.options->height, 1280);
    EXPECT_EQ(ok.options->frames, 30);
    EXPECT_FLOAT_EQ(ok.options->seconds, 2.5f);
    // Several rows lie just past a limit: 86401 seconds and 5184001 frames are refused, while
    // 86400 and 5184000 are accepted below. Empty values are refused too, and --assets must name a
    // folder that exists, which is why /tmp passes and /no/such/folder does not.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "big"}, {"--size", "10x10"}, {"--frames", "-1"}, {"--frames"}, {"--lang", "fr"},
        {"--seconds", "x"}, {"--bogus"}, {"stray"},
        {"--seconds", "1e30"}, {"--seconds", "inf"}, {"--seconds", "nan"}, {"--seconds", "-1"}, {"--seconds", ""},
        {"--seconds", "86401"}, {"--seconds", " 2"}, {"--frames", "5184001"}, {"--frames", "99999999999"},
        {"--script", ""}, {"--shot", ""}, {"--dump", ""}, {"--shot-dir", ""}, {"--assets", ""},
        {"--assets", "/no/such/folder"},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(parseOptions(args).options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    auto limits = parseOptions({"--seconds", "86400", "--frames", "5184000", "--assets", "/tmp"});
    ASSERT_TRUE(limits.options) << limits.error;
    EXPECT_EQ(limits.options->assets, "/tmp");
    EXPECT_NE(usage().find("FAIRYLAND_DATA_DIR"), std::string::npos) << "--help names where progress is kept";
    // The option has to be registered before parsing, because an unknown name is refused, as
    // --bogus was above. Its value is then read by name through extraOption, not from a field of
    // its own.
    registerExtraOption({"ad", "NAME", "ad back-end"});
    auto extra = parseOptions({"--ad", "Google"});
    ASSERT_TRUE(extra.options);
    EXPECT_EQ(extraOption(*extra.options, "ad"), "Google");
    EXPECT_NE(usage().find("--ad NAME"), std::string::npos);
}

TEST_F(PlayScriptTest, ExpectCoveredFailsOnAnyBorderPixelOfTheClearColour) {
    const Rgba8 clear{0, 0, 0, 255};
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> clearPixels;  // of a 40 x 30 frame
        const char* failure;                           // empty: passes
    };
    // A 40 x 30 frame has 2 x 40 + 2 x 30 - 4 = 136 border pixels, with each corner counted once.
    // Pixels one step inside, such as (1,1) and (38,28), do not count. The position is that of the
    // first clear pixel on the named side, so a bar over rows 10 to 12 is reported at 10, and a
    // corner goes to its row, not its column.
    const Case cases[] = {
        {"covered", {}, ""},
        {"a gap inside only", {{20, 15}, {1, 1}, {38, 28}}, ""},
        {"the top-left corner", {{0, 0}}, "top row at 0 (1 of 136 border pixels)"},
        {"a bar down the right", {{39, 10}, {39, 11}, {39, 12}}, "right column at 10 (3 of 136 border pixels)"},
        {"one pixel of the bottom row", {{17, 29}}, "bottom row at 17 (1 of 136 border pixels)"},
        {"the bottom-left corner", {{0, 29}}, "bottom row at 0 (1 of 136 border pixels)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptHost h = host();
        h.clearColour = clear;
        // Each call paints a fresh frame in a colour unlike the clear one and then puts the clear
        // colour at this row's pixels.
        h.picture = [&c, clear]() -> std::optional<Picture> {
            Picture p(40, 30, Rgba8{120, 200, 90, 255});
            for (auto [x, y] : c.clearPixels) p.setPixel(x, y, clear);
            return p;
        };
        ScriptResult r = PlayScript(h, dir.string()).run("wait 0.1\nexpect-covered\n");
        if (std::string(c.failure).empty()) {
            EXPECT_TRUE(r.ok) << r.message;
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.failedLine, 2);
            EXPECT_EQ(r.message, std::string("the clear colour shows on the screen's border: ") + c.failure);
        }
    }
    // A colour only near the clear one is covered; no picture at all is a failure.
    ScriptHost h = host();
    // The comparison has no tolerance: one step of red is enough for a pixel to count as covered.
    h.picture = [] { return std::optional<Picture>(Picture(8, 8, Rgba8{1, 0, 0, 255})); };
    EXPECT_TRUE(PlayScript(h, dir.string()).run("expect-covered\n").ok);
    // Goes through the plain host, which has no picture callback.
    ScriptResult none = run("expect-covered\n");
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.message, "there is no picture of the frame");
    EXPECT_FALSE(run("expect-covered now\n").ok);  // takes no argument
}

TEST_F(PlayScriptTest, ExpectOnScreenAndApartCompareScreenBoxes) {
    // A is the box (50,150 100x100), B (250,150 100x100).
    screen().setSize(400, 300);
    EXPECT_TRUE(run("expect-on-screen A\nexpect-on-screen Canvas/B\nexpect-apart A B\n").ok);

    screen().setSize(300, 300);
    ScriptResult cut = run("expect-on-screen A\nexpect-on-screen B\n");
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.failedLine, 2);
    EXPECT_EQ(cut.message, "\"B\" (250,150 100x100) reaches past the 300x300 screen");

    // Touching edges are apart; a box reaching over the other is not.
    engine.find("Canvas/B")->transform().setLocalPosition({0, 0, 0});
    // B's centre is now at 200, so its box begins at 150, exactly where A's ends. Moved to -60, it
    // begins at 200 - 60 - 50 = 90 and covers 60 pixels of A.
    EXPECT_TRUE(run("expect-apart A B\n").ok);
    engine.find("Canvas/B")->transform().setLocalPosition({-60, 0, 0});
    ScriptResult over = run("expect-apart A B\n");
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.message, "\"A\" (50,150 100x100) overlaps \"B\" (90,150 100x100)");

    ScriptResult missing = run("expect-apart A Nowhere\n");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "no object \"Nowhere\"");
    EXPECT_FALSE(run("expect-on-screen\n").ok);
    // The screen size is shared by the whole process, so it has to be put back for the tests that
    // follow. The checks above are EXPECTs, which do not leave the test, so this line is reached
    // even when one fails.
    screen().reset();
}

TEST_F(PlayScriptTest, IncludeRunsAnotherScriptsStepsOrOneOfItsSections) {
    // Makes the parent folders first, because an ofstream does not create them, and returns the
    // full path that runFile takes.
    auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream((dir / name).string()) << text;
        return (dir / name).string();
    };
    // What stands before the first section runs only when the whole script is included, so the
    // stored value Before shows which of the two happened.
    write("levels/level.play",
          "#! --lang zh\nset-pref Before 1\nsection from-map\ntap A\nshot inner.png\ndump inner.txt\n"
          "section later\ntap B\ntap B\n");
    // A section runs to the next section line; the included shots are skipped,
    // the including script's own are taken.
    const std::string part = write("game/part.play", "include ../levels/level.play from-map\nshot outer.png\n");
    // runFile gives the script a folder of its own, here game, and the ../levels path in the
    // include is resolved from there.
    ScriptResult r = PlayScript(host(), dir.string()).runFile(part);
    ASSERT_TRUE(r.ok) << "line " << r.failedLine << ": " << r.message;
    EXPECT_EQ(counter("Canvas/A")->taps, 1);
    EXPECT_EQ(counter("Canvas/B")->taps, 0);
    EXPECT_FALSE(prefs().has("Before"));
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "inner.txt"));

    // The last section runs to the end; without a section, the whole script.
    const std::string rest = write("game/rest.play", "include ../levels/level.play later\ninclude ../levels/level.play\n");
    // The counters carry on from the first run. The section later taps B twice, and the whole
    // script taps A once and B twice, which makes 1 + 1 = 2 for A and 2 + 2 = 4 for B.
    r = PlayScript(host(), dir.string()).runFile(rest);
    ASSERT_TRUE(r.ok) << "line " << r.failedLine << ": " << r.message;
    EXPECT_EQ(counter("Canvas/A")->taps, 2);
    EXPECT_EQ(counter("Canvas/B")->taps, 4);
    EXPECT_EQ(prefs().getInt("Before", 0), 1);
    EXPECT_EQ(shots, 1);

    // Includes nest, each relative to its own script's folder.
    write("levels/more/inner.play", "tap B\n");
    write("levels/outer.play", "include more/inner.play\n");
    // The first path is taken from the test folder and the second from levels, so the innermost
    // file is found in levels/more. Its one tap brings B from 4 to 5.
    r = PlayScript(host(), dir.string()).runFile(write("nest.play", "include levels/outer.play\n"));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(counter("Canvas/B")->taps, 5);
}

TEST_F(PlayScriptTest, IncludeFailuresNameTheIncludingLineAndTheIncludedOne) {
    auto write_ = [&](const std::string& name, const std::string& text) { std::ofstream((dir / name).string()) << text; };
    // Section one fails at the third line of the file, counted from the file's top and not from
    // the section. The name two is given twice on purpose, since a section that cannot be told
    // from another is refused.
    write_("checks.play", "section one\ntap A\nexpect-scene Map\nsection two\nwait 0.1\nsection two\n");
    write_("broken.play", "tap A\njump B\n");
    write_("loop.play", "include loop.play\n");
    struct Case {
        std::string script;
        int line;
        std::string message;
    };
    const std::string d = dir.string() + "/";
    const Case cases[] = {
        {"wait 0.1\ninclude missing.play\n", 2, "cannot read play script " + d + "missing.play"},
        {"include checks.play three\n", 1, "no section \"three\" in " + d + "checks.play"},
        {"include checks.play two\n", 1, "section \"two\" stands twice in " + d + "checks.play"},
        {"\ninclude checks.play one\n", 2, d + "checks.play line 3: active scene is \"Fixture\", not \"Map\""},
        {"include broken.play\n", 1, d + "broken.play line 2: unknown command \"jump\""},
        {"include loop.play\n", 1, "includes nest deeper than 8"},
        {"include\n", 1, "\"include\" takes 1 to 2 arguments"},
        {"section\n", 1, "\"section\" takes 1 argument"},
    };
    for (const Case& c : cases) {
        const std::string main = d + "main.play";
        // The file is written anew for each row. The unnamed stream closes at the end of this
        // statement, so the text is complete before runFile reads it.
        std::ofstream(main) << c.script;
        ScriptResult r = PlayScript(host(), dir.string()).runFile(main);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.failedLine, c.line) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.script << " gave: " << r.message;
    }
}
