#pragma once
// Stored preferences: ints, floats and texts under UTF-8 keys ("权限获取"),
// kept in one SQLite file ("prefs.sqlite") in the persistent data folder.
//
// Every write is committed and flushed before it returns, so progress
// survives a crash or a killed process. Reads come from memory, cheap enough
// for every frame. A key read with another type than it was stored with gives
// the default. A damaged file is set aside and the game starts with empty
// preferences; a file that can be read but not written is read, and changes
// live in memory for the run; when the folder cannot be used at all, the
// preferences live in memory for the run. Nothing here throws.
#include "engine/platform/prefs_db.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (creating when needed) `folder`/prefs.sqlite. Never fails: see above.
    static std::unique_ptr<Prefs> open(const std::string& folder);
    // Preferences that are never written anywhere.
    static std::unique_ptr<Prefs> inMemory();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Closes the current file and opens `folder`/prefs.sqlite in its place
    // (nothing happens when that folder is the one in use). References to this
    // store stay valid.
    void reopen(const std::string& folder);

    // Deletes the store in `folder` (prefs.sqlite and the journal files SQLite
    // keeps beside it) and nothing else; the paths deleted. The game's store
    // (prefs()) closes first when it has that folder open, and stays empty
    // until it is reopened; other stores must not have it open.
    static std::vector<std::string> deleteFiles(const std::string& folder);

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    // Not-a-number is refused (with a warning): it cannot be stored.
    void setFloat(std::string_view key, float value);
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setString(std::string_view key, std::string_view value);

    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void removeAll();

    // False when changes are kept in memory only (also for a read-only store).
    bool persistent() const;
    // The stored values were read from a file that cannot be written: they
    // are shown, and changes last for this run only.
    bool readOnly() const;
    // The file in use ("" in memory).
    std::string filePath() const;

private:
    Prefs() = default;
    void load(const std::string& folder);
    void store(std::string_view key, PrefValue value);
    template <typename T>
    const T* find(std::string_view key, const char* wanted) const;

    mutable std::mutex mutex_;
    PrefMap values_;
    std::unique_ptr<PrefsDb> db_;
    std::string file_;
    std::string folder_;  // the folder last opened
    bool opened_ = false;
};

// The game's preferences, opened on persistentDataPath() the first time they
// are needed. Move them to another folder with prefs().reopen(folder).
Prefs& prefs();

}  // namespace fl
