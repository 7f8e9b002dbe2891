/*
 * Answers group() from two caches: the .wav names that scan() lists per folder, and the finished
 * file lists per group name. Both are dropped together by refresh() or by a new scan, which
 * happens when the asset search folders differ from those last scanned.
 */
#include "engine/audio/sound_library.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"

#include <algorithm>
#include <filesystem>

namespace fl::audio {
namespace {
constexpr std::string_view kExtension = ".wav";
}

bool belongsToGroup(const std::string& stem, const std::string& name) {
    if (name.empty()) return false;
    if (stem == name) return true;
    // The two extra characters are the underscore and at least one digit: "pop_2" passes for
    // "pop", while "pop_" is too short and "pop_big" fails the digit test.
    if (stem.size() < name.size() + 2 || stem.compare(0, name.size(), name) != 0 || stem[name.size()] != '_') return false;
    return std::all_of(stem.begin() + static_cast<long>(name.size()) + 1, stem.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

void SoundLibrary::scan() {
    scanned_ = true;
    scannedFrom_ = assets::searchFolders();
    folders_.clear();
    groups_.clear();
    for (const std::string& base : scannedFrom_) {
        Folder folder{(std::filesystem::path(base) / "sounds").string(), {}};
        std::error_code ec;
        std::filesystem::directory_iterator it(folder.path, ec);
        if (ec) continue;  // an asset folder without sounds is normal
        for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (ec) break;
            const auto& path = it->path();
            if (path.extension() == kExtension && it->is_regular_file(ec)) folder.wavs.push_back(path.filename().string());
        }
        std::sort(folder.wavs.begin(), folder.wavs.end());
        log::debug("audio: {} sound files in {}", folder.wavs.size(), folder.path);
        folders_.push_back(std::move(folder));
    }
}

const std::vector<std::string>& SoundLibrary::group(const std::string& name) {
    if (!scanned_ || scannedFrom_ != assets::searchFolders()) scan();
    // Empty results are cached too. The returned reference stays good while other groups are
    // added, but not past a refresh() or a new scan.
    if (auto it = groups_.find(name); it != groups_.end()) return it->second;
    // File name -> full path; the first folder that has a file name wins.
    std::map<std::string, std::string> members;
    for (const Folder& folder : folders_)
        for (const std::string& wav : folder.wavs)
            if (belongsToGroup(wav.substr(0, wav.size() - kExtension.size()), name))
                members.emplace(wav, (std::filesystem::path(folder.path) / wav).string());
    std::vector<std::string> files;
    // The map orders names as text, so pop_10.wav comes before pop_2.wav.
    for (auto& [fileName, path] : members) files.push_back(std::move(path));
    return groups_.emplace(name, std::move(files)).first->second;
}

void SoundLibrary::refresh() {
    scanned_ = false;
    scannedFrom_.clear();
    folders_.clear();
    groups_.clear();
}

}  // namespace fl::audio
