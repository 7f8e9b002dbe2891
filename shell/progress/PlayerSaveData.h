#pragma once
// How far the player has come through the five levels, kept in the stored
// preferences. Nothing is held in memory: every call reads or writes the store.
//
// "PassedLevel" is the progress p: -1 = nothing passed yet; 0..4 = the level
// at play position p + 1 has been passed (4 = all five). So the next level
// after progress p is the scene "Lv" + (p + 2).
// "LastLevel" is the 0-based index of the level button last tapped on the
// template map, read back to place the player marker.
#include <string>

namespace fl {

class PlayerSaveData {
public:
    static inline const std::string LastLevelKey = "LastLevel";
    static inline const std::string PassedLevelKey = "PassedLevel";

    // 0 when nothing is stored.
    static int GetLastLevel();
    static void SetLastLevel(int value);
    // Stores -1 first when nothing is stored yet. Any negative value reads as
    // -1; larger values read as stored.
    static int GetPassedLevel();
    // Raises the progress to `value`; never lowers it.
    static void SetPassedLevel(int value);
    // Back to nothing passed (-1).
    static void ClearPassedLevel();
};

}  // namespace fl
