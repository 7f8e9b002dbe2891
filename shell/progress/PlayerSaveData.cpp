/*
 * Keeps two integers in the preference store, where progress only rises until it is cleared.
 */
#include "shell/progress/PlayerSaveData.h"

#include "engine/platform/prefs.h"

namespace fl {

int PlayerSaveData::GetLastLevel() { return prefs().getInt(LastLevelKey, 0); }

void PlayerSaveData::SetLastLevel(int value) { prefs().setInt(LastLevelKey, value); }

int PlayerSaveData::GetPassedLevel() {
    Prefs& p = prefs();
    if (!p.has(PassedLevelKey)) p.setInt(PassedLevelKey, -1);
    const int value = p.getInt(PassedLevelKey, -1);
    return value < 0 ? -1 : value;
}

void PlayerSaveData::SetPassedLevel(int value) {
    // With 2 stored, passing 1 or 2 writes nothing and 3 replaces it.
    if (GetPassedLevel() < value) prefs().setInt(PassedLevelKey, value);
}

// Writes directly, because SetPassedLevel ignores -1.
void PlayerSaveData::ClearPassedLevel() { prefs().setInt(PassedLevelKey, -1); }

}  // namespace fl
