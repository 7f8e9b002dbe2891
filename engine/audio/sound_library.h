#pragma once
// Which files belong to a sound name. A sound group "pop" is every "pop.wav"
// and "pop_<n>.wav" (n: digits) in the sounds/ folder of each asset search
// folder. When two folders have a file of the same name, the earlier folder's
// file is used, as for every other asset.
#include <map>
#include <string>
#include <vector>

namespace fl::audio {

class SoundLibrary {
public:
    // The files of a group, sorted by file name; empty for an unknown name.
    // Folders are listed once, on first use, and again after refresh() or when
    // the asset search folders have changed.
    const std::vector<std::string>& group(const std::string& name);

    // Forgets what was listed, for when the search folders or their files change.
    void refresh();

private:
    struct Folder {
        std::string path;
        std::vector<std::string> wavs;  // file names ending in .wav
    };
    void scan();

    bool scanned_ = false;
    std::vector<std::string> scannedFrom_;
    std::vector<Folder> folders_;
    std::map<std::string, std::vector<std::string>, std::less<>> groups_;
};

// True when `fileStem` ("pop", "pop_2") belongs to the group `name` ("pop").
bool belongsToGroup(const std::string& fileStem, const std::string& name);

}  // namespace fl::audio
