/*
 * Keeps preferences in a map and passes each change on to a database in the chosen folder. load()
 * fills the map, the getters read only the map, and the changing methods update both under the
 * store's mutex. Without a database the same methods work on the map alone. The game's own store
 * is made by the first prefs() call; code that needs both locks takes g_gameStoreMutex before the
 * store's own.
 */
#include "engine/platform/prefs.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace fl {
namespace {

// The numbers follow the order of the types in PrefValue, so a change to that order or a new type
// has to be matched here.
const char* typeName(const PrefValue& v) {
    switch (v.index()) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "a text";
    }
}

std::mutex g_gameStoreMutex;

std::unique_ptr<Prefs>& gameStore() {
    static std::unique_ptr<Prefs> store;
    return store;
}

}  // namespace

std::unique_ptr<Prefs> Prefs::open(const std::string& folder) {
    std::unique_ptr<Prefs> p(new Prefs());
    // No lock is needed yet, since no other thread can know the new object.
    p->load(folder);
    return p;
}

// load() is not run, so no file is touched unless reopen() is called later.
std::unique_ptr<Prefs> Prefs::inMemory() { return std::unique_ptr<Prefs>(new Prefs()); }

Prefs::~Prefs() = default;

void Prefs::reopen(const std::string& folder) {
    std::lock_guard lock(mutex_);
    // Folders are compared as text, so "/a" and "/a/" count as different and cause a reload.
    if (opened_ && folder == folder_) return;
    load(folder);
}

std::vector<std::string> Prefs::deleteFiles(const std::string& folder) {
    {
        // The game's store lets go of files it has open there first.
        std::lock_guard lock(g_gameStoreMutex);
        if (Prefs* game = gameStore().get()) {
            std::lock_guard gameLock(game->mutex_);
            // Clearing the map stops later reads from finding values of the deleted file, and
            // clearing opened_ lets reopen() load this same folder again.
            if (game->opened_ && game->folder_ == folder) {
                game->db_.reset();
                game->values_.clear();
                game->file_.clear();
                game->opened_ = false;
            }
        }
    }
    const std::string file = (folder.ends_with('/') ? folder : folder + "/") + kFileName;
    std::vector<std::string> deleted;
    // These are the endings SQLite gives its write-ahead log, shared memory file and rollback
    // journal, which may still hold old data when the main file is gone.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string path = file + suffix;
        if (!files::exists(path)) continue;
        if (std::remove(path.c_str()) == 0)
            deleted.push_back(path);
        else
            log::error("prefs: cannot delete {}: {}", path, std::strerror(errno));
    }
    return deleted;
}

// The caller holds mutex_ or is the object's only user. The old database is let go and the map
// emptied first, so nothing from the former folder remains if the new one fails. opened_ is set
// even then, so reopen() with the same folder does not try again.
void Prefs::load(const std::string& folder) {
    opened_ = true;
    folder_ = folder;
    db_.reset();
    values_.clear();
    file_.clear();
    if (!files::makeFolders(folder)) {
        log::error("prefs: cannot use the folder {}; preferences are kept in memory only for this run", folder);
        return;
    }
    const std::string file = (folder.ends_with('/') ? folder : folder + "/") + kFileName;
    db_ = PrefsDb::open(file, values_);
    if (db_) {
        file_ = file;
        log::info("prefs: {} keys from {}", values_.size(), file);
    }
}

// A value of another type is treated like a missing key and never converted: after setInt("a", 3),
// getFloat("a", 1.5f) returns 1.5. The pointer leads into the map, so it may be used only while
// the caller holds mutex_. The text in wanted serves the log line alone.
template <typename T>
const T* Prefs::find(std::string_view key, const char* wanted) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* v = std::get_if<T>(&it->second);
    if (v == nullptr) log::debug("prefs: '{}' holds {}, not {}; using the default", key, typeName(it->second), wanted);
    return v;
}

int Prefs::getInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex_);
    const int* v = find<int>(key, "an int");
    return v ? *v : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(mutex_);
    const float* v = find<float>(key, "a float");
    return v ? *v : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    const std::string* v = find<std::string>(key, "a text");
    return v ? *v : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) { store(key, value); }

void Prefs::setFloat(std::string_view key, float value) {
    // NaN is unequal even to itself, so the check for an unchanged value in store() could never
    // match it. The key keeps its earlier value.
    if (std::isnan(value)) {
        log::warn("prefs: not storing '{}': not a number", key);
        return;
    }
    store(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

void Prefs::store(std::string_view key, PrefValue value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // Equality covers the type as well, so storing the float 1.0 over the int 1 is a change. The
    // database write below must come before value is moved into the map.
    if (it != values_.end() && it->second == value) return;  // already on the disk
    // The value is kept for this run even when the disk refuses it (logged).
    if (db_) db_->put(key, value);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

bool Prefs::has(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Prefs::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    // An absent key costs no database access.
    if (it == values_.end()) return;
    if (db_) db_->erase(key);
    values_.erase(it);
}

void Prefs::removeAll() {
    std::lock_guard lock(mutex_);
    if (db_) db_->eraseAll();
    values_.clear();
    log::info("prefs: every key removed");
}

bool Prefs::persistent() const {
    std::lock_guard lock(mutex_);
    // A store without a database and one with a read-only database both answer false here;
    // readOnly() tells them apart.
    return db_ != nullptr && !db_->readOnly();
}

bool Prefs::readOnly() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr && db_->readOnly();
}

std::string Prefs::filePath() const {
    std::lock_guard lock(mutex_);
    return file_;
}

Prefs& prefs() {
    // Held while the store is opened, so two threads asking first at the same time still get one
    // store.
    std::lock_guard lock(g_gameStoreMutex);
    std::unique_ptr<Prefs>& store = gameStore();
    if (!store) store = Prefs::open(persistentDataPath());
    return *store;
}

}  // namespace fl
