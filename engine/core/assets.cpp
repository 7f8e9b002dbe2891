/*
 * Resolves resource paths against one ordered, process-wide folder list, which is built from the
 * defaults on first use. find() refuses unsuitable paths, then returns the first folder's match.
 */
#include "engine/core/assets.h"

#include "engine/core/log.h"

#include <filesystem>

namespace fl::assets {
namespace {

std::vector<std::string> defaults() {
    std::vector<std::string> v;
    if (const char* env = std::getenv("FAIRYLAND_ASSETS")) v.emplace_back(env);
    v.emplace_back(FAIRYLAND_GENERATED_ASSET_DIR);
    v.emplace_back(FAIRYLAND_ASSET_DIR);
    return v;
}

std::vector<std::string>& folders() {
    static std::vector<std::string> f = defaults();
    return f;
}

// An absolute path counts as climbing out because joining it to a folder would discard the folder.
// Whole path parts are compared, so "a..b" is accepted but "a/../b" is not.
bool climbsOut(const std::string& p) {
    std::filesystem::path path(p);
    if (path.is_absolute()) return true;
    for (const auto& part : path)
        if (part == "..") return true;
    return false;
}

}  // namespace

void setSearchFolders(std::vector<std::string> f) { folders() = f.empty() ? defaults() : std::move(f); }

const std::vector<std::string>& searchFolders() { return folders(); }

std::optional<std::string> find(const std::string& resourcePath) {
    if (resourcePath.empty() || climbsOut(resourcePath)) {
        log::warn("asset path refused: \"{}\"", resourcePath);
        return std::nullopt;
    }
    std::error_code ec;
    for (const auto& dir : folders()) {
        std::filesystem::path full = std::filesystem::path(dir) / resourcePath;
        // The error_code form does not throw, so a missing or unreadable folder just passes the
        // search on to the next.
        if (std::filesystem::is_regular_file(full, ec)) return full.string();
    }
    return std::nullopt;
}

}  // namespace fl::assets
