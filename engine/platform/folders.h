#pragma once
// Where the game keeps its files on this device.
//
// persistentDataPath(): progress, stored preferences, saved puzzle pieces.
// temporaryCachePath(): downloads and icons the game may lose at any time.
//
// On Linux the data folder is $XDG_DATA_HOME/fairyland (default
// ~/.local/share/fairyland) and the cache folder $XDG_CACHE_HOME/fairyland
// (default ~/.cache/fairyland). FAIRYLAND_DATA_DIR and FAIRYLAND_CACHE_DIR
// replace them, and setDataFolders() (the --data-dir option) replaces both.
// Each folder is created the first time it is asked for.
#include <string>

namespace fl {

std::string persistentDataPath();
std::string temporaryCachePath();

// Chooses the folders for the rest of the run; an empty text restores the
// usual choice for that folder. The app's --data-dir DIR sets data=DIR and
// cache=DIR/cache. The stored preferences do not follow by themselves: reopen
// them with prefs().reopen(persistentDataPath()).
void setDataFolders(const std::string& data, const std::string& cache);

// The user's pictures folder: XDG_PICTURES_DIR from
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config/user-dirs.dirs) when it
// is set there, else ~/Pictures. Not created here.
std::string picturesPath();

// The user's home folder ($HOME, else the password database, else /tmp).
std::string homePath();

}  // namespace fl
