// The game in a real window on a virtual X display: the window opens, a real
// mouse click from the X server (not injected input) on the start button
// leads to the map, the window's picture looks like the headless picture of
// the same moment, and the window survives a resize and quits cleanly.
//
// Needs Xvfb and xdotool (scripts/setup installs them); without a virtual X
// server the test is skipped with a message saying why. The window runs on
// real time, so every wait here is a bounded wait for something the game
// shows or logs.
#include "engine/render/picture.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 960, kHeight = 540;
// The most the window's picture may differ from the headless one, in mean levels per channel and cell.
constexpr double kLooseLimit = 10;

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && ::access((fs::path(d) / tool).c_str(), X_OK) == 0) return true;
    return false;
}

// The environment with some variables replaced.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        bool replaced = false;
        for (const auto& [k, v] : set) replaced = replaced || kv.starts_with(k + "=");
        if (!replaced) env.push_back(kv);
    }
    for (const auto& [k, v] : set) env.push_back(k + "=" + v);
    return env;
}

// A child process; its output (both streams) goes to `output` when given.
class Process {
public:
    // Open descriptors without close-on-exec (a pipe's ends) are passed on.
    Process(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& output = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!output.empty()) {
            posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
        std::vector<char*> argv, envp;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (running()) {
            ::kill(pid_, SIGKILL);
            wait(std::chrono::seconds(5));
        }
    }
    bool started() const { return pid_ > 0; }
    bool running() {
        if (pid_ <= 0 || status_) return false;
        int st = 0;
        if (::waitpid(pid_, &st, WNOHANG) == pid_) status_ = st;
        return !status_;
    }
    // The wait status once it has ended, or nothing when it is still running after `limit`.
    std::optional<int> wait(Clock::duration limit) {
        const auto end = Clock::now() + limit;
        while (running() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return status_;
    }
    void signal(int sig) {
        if (running()) ::kill(pid_, sig);
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a tool to its end; its output, or nothing when it fails.
std::optional<std::string> runTool(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                   const fs::path& scratch) {
    const std::string out = (scratch / "tool-output.txt").string();
    Process p(args, env, out);
    std::optional<int> st = p.wait(std::chrono::seconds(20));
    if (!st || !WIFEXITED(*st) || WEXITSTATUS(*st) != 0) return std::nullopt;
    std::ifstream in(out);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Waits until `done` holds, at most `limit`.
template <typename F>
bool waitFor(F done, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A virtual X server on a display it chooses itself.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& scratch) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x720x24",
                                     "-nolisten", "tcp"},
            environmentWith({}), (scratch / "xvfb.txt").string());
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 15000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (server_) server_->signal(SIGTERM);
        if (server_) server_->wait(std::chrono::seconds(5));
    }
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<Process> server_;
    std::string name_;
};

// The window's picture, read from the X server.
std::optional<fl::Picture> windowPicture(const std::string& display, unsigned long window) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return std::nullopt;
    XWindowAttributes a;
    std::optional<fl::Picture> out;
    if (XGetWindowAttributes(d, window, &a) && a.width > 0 && a.height > 0) {
        if (XImage* img = XGetImage(d, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap)) {
            fl::Picture p(a.width, a.height);
            auto shift = [](unsigned long mask) {
                int s = 0;
                while (mask && !(mask & 1)) mask >>= 1, ++s;
                return s;
            };
            const int rs = shift(img->red_mask), gs = shift(img->green_mask), bs = shift(img->blue_mask);
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    unsigned long px = XGetPixel(img, x, y);
                    p.setPixel(x, y, fl::Rgba8{std::uint8_t((px & img->red_mask) >> rs),
                                               std::uint8_t((px & img->green_mask) >> gs),
                                               std::uint8_t((px & img->blue_mask) >> bs), 255});
                }
            XDestroyImage(img);
            out = std::move(p);
        }
    }
    XCloseDisplay(d);
    return out;
}

// How far two pictures of the same size are apart, loosely: the mean colour
// of each cell of a 24 x 12 grid, compared channel by channel; the mean
// difference in levels over all cells.
double looseDifference(const fl::Picture& a, const fl::Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 255;
    constexpr int kCols = 24, kRows = 12;
    double total = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const int x0 = c * a.width() / kCols, x1 = (c + 1) * a.width() / kCols;
            const int y0 = r * a.height() / kRows, y1 = (r + 1) * a.height() / kRows;
            double sa[3] = {}, sb[3] = {};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    fl::Rgba8 pa = a.pixel(x, y), pb = b.pixel(x, y);
                    sa[0] += pa.r, sa[1] += pa.g, sa[2] += pa.b;
                    sb[0] += pb.r, sb[1] += pb.g, sb[2] += pb.b;
                }
            const double n = double(x1 - x0) * (y1 - y0);
            for (int k = 0; k < 3; ++k) total += std::fabs(sa[k] - sb[k]) / n;
        }
    return total / (kRows * kCols * 3);
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// An object's place on the screen in a dump of the object trees.
std::optional<Box> placeInDump(const std::string& dump, const std::string& name) {
    std::smatch m;
    std::regex line("\\n *" + name + " active=1 alpha=[0-9.]+ rect=\\((-?[0-9]+),(-?[0-9]+) ([0-9]+)x([0-9]+)\\)");
    if (!std::regex_search(dump, m, line)) return std::nullopt;
    return Box{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = fs::temp_directory_path() / ("fairyland-window-" + std::to_string(::getpid()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        for (const char* tool : {"Xvfb", "xdotool"})
            if (!onPath(tool))
                GTEST_SKIP() << "no virtual X server to try the window on: " << tool << " is not installed "
                                "(scripts/setup installs xvfb and xdotool)";
        display = std::make_unique<VirtualDisplay>(scratch);
        if (display->name().empty())
            GTEST_SKIP() << "no virtual X server to try the window on: Xvfb did not start ("
                         << readAll(scratch / "xvfb.txt") << ")";
    }
    void TearDown() override {
        display.reset();
        fs::remove_all(scratch);
    }
    // The game as a player starts it, past the privacy consent (which has
    // tests of its own), so the start button is the first thing to click.
    std::vector<std::string> game(const std::string& data) const {
        return {FAIRYLAND_GAME, "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir",
                (scratch / data).string(), "--fresh", "--picture-cache", (scratch / "pictures").string(),
                "--consent", "off"};
    }
    // The same moments headless: `script` played with its dumps and shots in
    // scratch/headless; the log of the run when it fails, else empty.
    std::optional<std::string> headlessFails(const std::string& script, const std::vector<std::string>& extra = {}) {
        std::ofstream(scratch / "reference.play") << script;
        std::vector<std::string> args = game("headless-data");
        args.insert(args.end(), extra.begin(), extra.end());
        for (const char* a : {"--headless", "--script"}) args.push_back(a);
        args.push_back((scratch / "reference.play").string());
        args.push_back("--shot-dir");
        args.push_back((scratch / "headless").string());
        Process reference(args, environmentWith({{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}),
                          (scratch / "headless.txt").string());
        std::optional<int> status = reference.wait(std::chrono::seconds(120));
        if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return std::nullopt;
        return readAll(scratch / "headless.txt");
    }
    // What the game in a window on the virtual display runs with.
    std::vector<std::string> windowEnv() const {
        return environmentWith({{"DISPLAY", display->name()},
                                {"SDL_VIDEODRIVER", "x11"},
                                {"SDL_AUDIODRIVER", "dummy"},
                                {"ASAN_OPTIONS", "detect_leaks=0"}});
    }
    // The id of the game's window once it is on the screen (empty when none came).
    std::string windowId() const {
        std::optional<std::string> found = runTool(
            {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Fairyland Builders"}, windowEnv(), scratch);
        return found ? found->substr(0, found->find('\n')) : std::string();
    }
    fs::path scratch;
    std::unique_ptr<VirtualDisplay> display;
};

TEST_F(WindowTest, ARealClickOnTheStartButtonLeadsToTheMapAndTheWindowSurvivesAResize) {
    // The same moments headless: where the start button is, and the settled map.
    std::optional<std::string> failed =
        headlessFails("wait 1.5\ndump start.txt\nshot start.png\ntap StartBtn\nwait-scene Map\nwait 3\nshot map.png\n");
    ASSERT_FALSE(failed) << *failed;
    std::optional<Box> button = placeInDump(readAll(scratch / "headless" / "start.txt"), "StartBtn");
    ASSERT_TRUE(button) << readAll(scratch / "headless" / "start.txt");
    std::optional<fl::Picture> headlessMap = fl::loadPng((scratch / "headless" / "map.png").string());
    std::optional<fl::Picture> headlessStart = fl::loadPng((scratch / "headless" / "start.png").string());
    ASSERT_TRUE(headlessMap && headlessStart);
    ASSERT_GT(looseDifference(*headlessStart, *headlessMap), 3 * kLooseLimit)
        << "the comparison tells the start screen from the map";

    // The game in a window.
    const auto env = windowEnv();
    const fs::path log = scratch / "window.txt";
    Process window(game("window-data"), env, log.string());
    ASSERT_TRUE(window.started());
    auto logged = [&](const std::string& text) { return readAll(log).find(text) != std::string::npos; };
    const std::string id = windowId();
    ASSERT_FALSE(id.empty()) << "no window appeared\n" << readAll(log);
    ASSERT_TRUE(waitFor([&] { return logged("scene \"Start\" loaded") || !window.running(); }, std::chrono::seconds(30)))
        << readAll(log);

    // Real clicks through the X server on the middle of the start button,
    // until the map is reached (the first one lands unless the machine is slow).
    const int cx = button->x + button->w / 2, cy = button->y + button->h / 2;
    bool reached = false;
    for (int attempt = 0; attempt < 10 && !reached && window.running(); ++attempt) {
        ASSERT_TRUE(runTool({"xdotool", "mousemove", "--window", id, std::to_string(cx), std::to_string(cy), "click",
                             "1"},
                            env, scratch));
        reached = waitFor([&] { return logged("scene \"Map\" loaded"); }, std::chrono::seconds(3));
    }
    ASSERT_TRUE(reached) << "the map was not reached\n" << readAll(log);

    // The window's picture against the headless one, once the map has settled.
    // FAIRYLAND_WINDOW_SHOTS=DIR keeps both pictures there to look at.
    const char* keep = std::getenv("FAIRYLAND_WINDOW_SHOTS");
    double best = 255;
    waitFor(
        [&] {
            if (auto shot = windowPicture(display->name(), std::stoul(id))) {
                const double d = looseDifference(*shot, *headlessMap);
                if (d < best && keep) fl::savePng(*shot, (fs::path(keep) / "window_map.png").string());
                best = std::min(best, d);
            }
            return best < kLooseLimit;
        },
        std::chrono::seconds(15));
    if (keep) fs::copy_file(scratch / "headless" / "map.png", fs::path(keep) / "headless_map.png",
                            fs::copy_options::overwrite_existing);
    RecordProperty("mean_difference", std::to_string(best));
    EXPECT_LT(best, kLooseLimit) << "the window does not show what the headless game draws (mean difference "
                                 << best << " levels)";

    // A resize, then a clean quit.
    ASSERT_TRUE(runTool({"xdotool", "windowsize", id, "800", "600"}, env, scratch));
    EXPECT_TRUE(waitFor([&] { return logged("window: drawing at 800x600") || !window.running(); },
                        std::chrono::seconds(15)))
        << readAll(log);
    EXPECT_TRUE(window.running()) << "the game ended after the resize\n" << readAll(log);
    window.signal(SIGTERM);
    std::optional<int> status = window.wait(std::chrono::seconds(30));
    ASSERT_TRUE(status) << "the game did not quit";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readAll(log);
}

TEST_F(WindowTest, ALevelIsPlayedWithTheMouseTheTalkTappedThroughAndTheHarpToolClicked) {
    // Headless, where the harp tool stands once the strip has come in.
    std::optional<std::string> failed = headlessFails(
        "wait 7\ntap Canvas_Main/Plot1/nextBtn\nwait 2.5\ntap Canvas_Main/Plot1/nextBtn\nwait 2.5\n"
        "tap Canvas_Main/Plot1/nextBtn\nwait 4\ndump lv1.txt\n",
        {"--scene", "Lv1"});
    ASSERT_FALSE(failed) << *failed;
    std::optional<Box> harp = placeInDump(readAll(scratch / "headless" / "lv1.txt"), "ShuQinUI");
    ASSERT_TRUE(harp) << readAll(scratch / "headless" / "lv1.txt");

    const auto env = windowEnv();
    const fs::path log = scratch / "window.txt";
    std::vector<std::string> args = game("window-data");
    args.push_back("--scene");
    args.push_back("Lv1");
    Process window(args, env, log.string());
    ASSERT_TRUE(window.started());
    auto logged = [&](const std::string& text) { return readAll(log).find(text) != std::string::npos; };
    const std::string id = windowId();
    ASSERT_FALSE(id.empty()) << "no window appeared\n" << readAll(log);
    auto click = [&](int x, int y) {
        return runTool({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y), "click", "1"},
                       env, scratch)
            .has_value();
    };

    // The spirits talk: a click anywhere goes on, until the tool strip comes in.
    ASSERT_TRUE(waitFor([&] { return logged("Lv1 step Play") || !window.running(); }, std::chrono::seconds(30)))
        << readAll(log);
    bool strip = false;
    for (int attempt = 0; attempt < 16 && !strip && window.running(); ++attempt) {
        waitFor([&] { return logged("Lv1 step ShowUI"); }, std::chrono::milliseconds(2600));
        strip = logged("Lv1 step ShowUI");
        if (!strip) {
            ASSERT_TRUE(click(kWidth / 2, kHeight / 2));
        }
    }
    ASSERT_TRUE(strip) << "the talk did not end\n" << readAll(log);

    // A real click on the harp tool starts the harp step.
    bool harpStep = false;
    for (int attempt = 0; attempt < 10 && !harpStep && window.running(); ++attempt) {
        ASSERT_TRUE(click(harp->x + harp->w / 2, harp->y + harp->h / 2));
        harpStep = waitFor([&] { return logged("Lv1 step ShowShuQin"); }, std::chrono::seconds(3));
    }
    EXPECT_TRUE(harpStep) << "the harp tool did not take the click\n" << readAll(log);
    window.signal(SIGTERM);
    std::optional<int> status = window.wait(std::chrono::seconds(30));
    ASSERT_TRUE(status) << "the game did not quit";
}

}  // namespace
