#pragma once
// Where the game's files are found. A resource path ("sprites/start/title.svg",
// "sounds/ok.wav") is looked up in the asset folders in order: the folder set
// by --assets (if any), the build's generated assets (synthesised sounds), and
// the source tree's assets/.
#include <optional>
#include <string>
#include <vector>

namespace fl::assets {

// Replaces the search folders (tests, --assets). An empty list restores the defaults.
void setSearchFolders(std::vector<std::string> folders);
const std::vector<std::string>& searchFolders();

// The full file name of a resource path, or nothing when no folder has it.
// Paths that climb out of the asset folders ("..") are refused.
std::optional<std::string> find(const std::string& resourcePath);

}  // namespace fl::assets
