/*
 * Works out the data, cache, home and pictures folders from overrides, environment variables and
 * fallbacks. The data and cache paths are built by resolve() and then made by created(), both
 * under one mutex. They are worked out afresh at each call, so a change through setDataFolders()
 * shows at the next one. The home and pictures lookups use none of that shared state.
 */
#include "engine/platform/folders.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>

namespace fl {
namespace {

// Guards the two overrides and the set below. resolve() and created() take no lock themselves, so
// their callers must hold it.
std::mutex g_foldersMutex;
std::string g_dataOverride;
std::string g_cacheOverride;
std::set<std::string> g_created;  // folders already made (or tried) this run

// An environment value, or empty when unset. Relative values are ignored, as
// the XDG rules ask.
std::string absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || v[0] != '/') return {};
    return v;
}

// "/a//" becomes "/a", while "/" stays as it is because the loop stops at one character.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The first source that is set wins. The override and the game's variable name the folder itself,
// but the XDG variable names a parent shared by programs: with "/x/", gameEnv gives "/x" and
// xdgEnv gives "/x/fairyland".
std::string resolve(const std::string& override, const char* gameEnv, const char* xdgEnv,
                    const char* homeRelative) {
    if (!override.empty()) return withoutTrailingSlash(override);
    if (std::string v = absoluteEnv(gameEnv); !v.empty()) return withoutTrailingSlash(v);
    if (std::string v = absoluteEnv(xdgEnv); !v.empty()) return withoutTrailingSlash(v) + "/fairyland";
    return homePath() + "/" + homeRelative + "/fairyland";
}

// Makes the folder the first time it is handed out; a failure is logged once.
std::string created(std::string path) {
    // insert() reports true only for a path not yet in the set, so a failed folder is not tried
    // again until the set is cleared. The path is returned even then.
    if (g_created.insert(path).second && !files::makeFolders(path))
        log::error("folders: cannot create {}", path);
    return path;
}

}  // namespace

std::string homePath() {
    if (std::string home = absoluteEnv("HOME"); !home.empty()) return withoutTrailingSlash(home);
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/')
        return withoutTrailingSlash(pw->pw_dir);
    return "/tmp";
}

std::string persistentDataPath() {
    std::lock_guard lock(g_foldersMutex);
    return created(resolve(g_dataOverride, "FAIRYLAND_DATA_DIR", "XDG_DATA_HOME", ".local/share"));
}

std::string temporaryCachePath() {
    std::lock_guard lock(g_foldersMutex);
    return created(resolve(g_cacheOverride, "FAIRYLAND_CACHE_DIR", "XDG_CACHE_HOME", ".cache"));
}

void setDataFolders(const std::string& data, const std::string& cache) {
    std::lock_guard lock(g_foldersMutex);
    g_dataOverride = data;
    g_cacheOverride = cache;
    // Forgetting the earlier attempts lets a folder that failed or was deleted be made again when
    // it is next asked for.
    g_created.clear();
    log::info("folders: data {}, cache {}", data.empty() ? "(usual)" : data,
              cache.empty() ? "(usual)" : cache);
}

std::string picturesPath() {
    const std::string home = homePath();
    std::string config = absoluteEnv("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    const auto text = files::readText(withoutTrailingSlash(config) + "/user-dirs.dirs");
    std::string_view rest = text ? std::string_view(*text) : std::string_view();
    // Lines look like: XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute path).
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a line break leaves rest empty, which ends the loop after that line.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        if (line.size() < 2 || line.front() != '"' || line.find('"', 1) == std::string_view::npos) continue;
        std::string_view value = line.substr(1, line.find('"', 1) - 1);
        std::string path;
        if (value.starts_with("$HOME")) {
            value.remove_prefix(5);
            // Only a whole "$HOME" counts: "$HOMEWORK/x" leaves "WORK/x" and is skipped. With the
            // home "/home/u", "$HOME/Bilder" leaves "/Bilder" and becomes "/home/u/Bilder".
            if (!value.empty() && value.front() != '/') continue;
            path = home + std::string(value);
        } else if (value.starts_with("/")) {
            path = std::string(value);
        } else {
            continue;
        }
        path = withoutTrailingSlash(path);
        // "$HOME/" alone means the desktop has no pictures folder of its own.
        if (path != home) return path;
    }
    return home + "/Pictures";
}

}  // namespace fl
