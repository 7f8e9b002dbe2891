/*
 * Checks which addresses fl::openUrl hands to its launcher and which it refuses, then runs the
 * desktop launcher against a small script. The fixture installs a launcher that records each
 * address and answers with launcherResult, so the first three tests start no program. The last two
 * get past that recorder and decide through PATH what xdg-open is found. Besides return values,
 * the tests read the log, which is cleared before each test.
 */
#include "engine/platform/open_url.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        fl::log::clear();
        // The launcher captures this fixture by address, so it must be taken out again before the
        // fixture is destroyed; TearDown does that.
        fl::setUrlLauncher([this](const std::string& url) {
            launched.push_back(url);
            return launcherResult;
        });
    }
    void TearDown() override { fl::setUrlLauncher({}); }
    std::vector<std::string> launched;
    bool launcherResult = true;
};

TEST_F(OpenUrlTest, AllowedAddressesReachTheLauncherUnchanged) {
    const std::vector<std::string> allowed = {
        "https://example.org/games?id=1&lang=zh",
        "http://example.org",
        "HTTPS://EXAMPLE.ORG/",
        "https://例子.测试/路径",
        "https://example.org/it's;$(not a shell)&`x`",
        "market://details?id=org.example.game",
        "market:search?q=pub:Example",
    };
    for (const std::string& url : allowed) {
        SCOPED_TRACE(url);
        launched.clear();
        EXPECT_TRUE(fl::openUrl(url));
        EXPECT_EQ(launched, std::vector<std::string>{url});
    }
}

TEST_F(OpenUrlTest, OtherAddressesAreRefusedNamingTheScheme) {
    struct Case {
        std::string url;
        std::string logged;  // part of the warning
    };
    // The length 22 in the NUL case counts the 20 characters up to the last slash, the NUL and the
    // x. Without it the string would end at the NUL and be an ordinary address.
    const Case refused[] = {
        {"", "an empty address"},
        {"file:///etc/passwd", "scheme 'file'"},
        {"javascript:alert(1)", "scheme 'javascript'"},
        {"JavaScript:alert(1)", "scheme 'javascript'"},
        {"data:text/html,<b>hi</b>", "scheme 'data'"},
        {"intent://scan/#Intent;end", "scheme 'intent'"},
        {"tel:123", "scheme 'tel'"},
        {"https://example.org/\nrm -rf", "control characters in an address with scheme 'https'"},
        {"http://example.org/\t", "control characters in an address with scheme 'http'"},
        {std::string("https://example.org/\0x", 22), "control characters"},
        {"https://example.org/\x7f", "control characters"},
        {"example.org/page", "no scheme"},
        {"--help", "no scheme"},
        {" https://example.org", "no scheme"},
        {"://example.org", "no scheme"},
        {"ht tp://example.org", "no scheme"},
        {"https:", "no host after scheme 'https'"},
        {"https:example.org", "no host after scheme 'https'"},
        {"http:///etc/passwd", "no host after scheme 'http'"},
        {"market:", "nothing after scheme 'market'"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.url);
        // Several cases expect the same words, such as "no scheme", so a warning left from the
        // case before could hide a missing one.
        fl::log::clear();
        EXPECT_FALSE(fl::openUrl(c.url));
        EXPECT_TRUE(fl::log::contains("open url: refused: " + c.logged));
        EXPECT_EQ(fl::allowedUrlScheme(c.url), "");
    }
    // The list is not cleared inside the loop, so this one check covers every refused address.
    EXPECT_TRUE(launched.empty());
}

TEST_F(OpenUrlTest, LauncherFailureIsReported) {
    launcherResult = false;
    EXPECT_FALSE(fl::openUrl("https://example.org"));
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_TRUE(fl::log::contains("could not open https://example.org"));
}

// Waits for a condition that another process brings about; gives up after a
// generous while so a broken launcher fails the test instead of hanging it.
template <typename F>
bool eventually(F condition) {
    // 1000 rounds of 10 ms give the other process about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// Linux lists the child processes of each thread in its "children" file. A finished child stays
// there until it is waited for, which is how a zombie shows.
bool hasChildren() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "children");
        std::string pids;
        std::getline(in, pids);
        if (!pids.empty()) return true;
    }
    return false;
}

// The real launcher, against a stand-in xdg-open placed first on PATH that
// writes down the one argument it was given.
TEST_F(OpenUrlTest, DesktopLauncherPassesTheAddressAsOneArgumentAndReapsIt) {
    fl::test::TempFolder bin;
    const std::string out = bin / "opened";
    // The script writes to a .part file and renames it, so "opened" appears with its full content
    // and the polling test cannot read half of it. printf '%s' adds no newline, which keeps the
    // comparison exact.
    ASSERT_TRUE(fl::files::writeText(bin / "xdg-open", "#!/bin/sh\n[ $# -eq 1 ] || exit 1\nprintf '%s' \"$1\" > \"" +
                                                           out + ".part\" && mv \"" + out + ".part\" \"" + out +
                                                           "\"\n"));
    ASSERT_EQ(::chmod((bin / "xdg-open").c_str(), 0755), 0);
    fl::test::EnvGuard env;
    const char* path = std::getenv("PATH");
    // The rest of PATH is kept because the script itself needs mv.
    env.set("PATH", bin.path() + ":" + (path ? path : "/usr/bin:/bin"));
    fl::setUrlLauncher({});

    // A shell would split this at the space, semicolon and pipe and expand $HOME; the script must
    // receive it as it stands.
    const std::string url = "https://example.org/a b;echo \"$HOME\"|x";
    EXPECT_TRUE(fl::openUrl(url));
    ASSERT_TRUE(eventually([&] { return fl::files::exists(out); }));
    EXPECT_EQ(fl::files::readText(out), url);
    EXPECT_TRUE(eventually([] { return !hasChildren(); })) << "the finished xdg-open was left as a zombie";
}

TEST_F(OpenUrlTest, DesktopLauncherReportsAMissingProgram) {
    fl::test::TempFolder empty;
    fl::test::EnvGuard env;
    // With an empty folder as the whole PATH there is no xdg-open to find. The launcher is called
    // directly, so the recorder from SetUp plays no part.
    env.set("PATH", empty.path());
    EXPECT_FALSE(fl::launchWithXdgOpen("https://example.org"));
    EXPECT_TRUE(fl::log::contains("cannot start xdg-open"));
}

}  // namespace
