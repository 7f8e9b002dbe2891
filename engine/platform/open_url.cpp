/*
 * Checks an address against a short list of schemes and hands an accepted one to a launcher.
 * openUrl() asks allowedUrlScheme() first, then uses the replacement launcher if one is set and
 * xdg-open otherwise. The replacement is the only state kept between calls, and a mutex guards it.
 */
#include "engine/platform/open_url.h"

#include "engine/core/log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace fl {
namespace {

std::mutex g_openUrlMutex;
UrlLauncher g_launcher;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Letters, then letters, digits, '+', '-' or '.', up to the first ':'.
std::string schemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    return scheme;
}

}  // namespace

std::string allowedUrlScheme(std::string_view url, std::string* reason) {
    auto refuse = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return std::string();
    };
    if (url.empty()) return refuse("an empty address");
    const std::string scheme = schemeOf(url);
    // The reason quotes the scheme and not the address, whose control characters would otherwise
    // end up in the log.
    for (char c : url)
        if (isControl(static_cast<unsigned char>(c)))
            return refuse(fmt::format("control characters in an address with scheme '{}'", scheme));
    if (scheme.empty()) return refuse("no scheme");
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (scheme == "http" || scheme == "https") {
        if (!rest.starts_with("//") || rest.size() == 2 || rest[2] == '/')
            return refuse(fmt::format("no host after scheme '{}'", scheme));
        return scheme;
    }
    if (scheme == "market") {
        if (rest.empty()) return refuse("nothing after scheme 'market'");
        return scheme;
    }
    return refuse(fmt::format("scheme '{}' is not allowed", scheme));
}

bool openUrl(std::string_view url) {
    std::string reason;
    const std::string scheme = allowedUrlScheme(url, &reason);
    if (scheme.empty()) {
        log::warn("open url: refused: {}", reason);
        return false;
    }
    UrlLauncher launcher;
    {
        std::lock_guard lock(g_openUrlMutex);
        // The launcher is copied so that it runs without the lock and may itself call
        // setUrlLauncher().
        launcher = g_launcher;
    }
    const std::string address(url);
    const bool opened = launcher ? launcher(address) : launchWithXdgOpen(address);
    if (opened) {
        log::info("open url: {}", address);
    } else {
        log::warn("open url: could not open {}", address);
    }
    return opened;
}

void setUrlLauncher(UrlLauncher launcher) {
    std::lock_guard lock(g_openUrlMutex);
    g_launcher = std::move(launcher);
}

bool launchWithXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The spawn call wants writable character pointers, hence the local strings. The address stays
    // a single argument, whatever spaces or quotes it holds.
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp() returns the error number instead of setting errno, so rc goes to strerror().
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        log::warn("open url: cannot start xdg-open: {}", std::strerror(rc));
        return false;
    }
    // Collect the process when it ends so it does not linger as a zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace fl
