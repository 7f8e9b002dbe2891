/*
 * Loads a whole SQLite table of typed values into a map once, then writes single changes through
 * three prepared statements. PrefsDb::open tries a read-write open; a damaged file is moved aside
 * and the open tried once more, while an unusable one is opened read-only instead. From then on
 * the map is the caller's, and put, erase and eraseAll share only the connection, their statements
 * and the read-only flag. The connection is opened without SQLite's own mutex, so the caller must
 * not use one PrefsDb from two threads at once.
 */
#include "engine/platform/prefs_db.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace fl {
namespace {

// How each value's type is written in the `kind` column.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with; readRow depends on that when it compares kind with the column's type.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelect = "SELECT key, kind, value FROM prefs";
// An existing key gets its kind and value replaced together, so a key stored first as an int and
// then as a text still has one row whose two columns agree.
constexpr const char* kPut =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";

// Result codes that mean the file itself is bad, as opposed to a folder we
// may not write in or a disk that is full.
bool isDamage(int code) {
    // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    // Other codes, such as SQLITE_BUSY or SQLITE_CANTOPEN, count as unusable, so a file that is
    // merely locked is not renamed.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH || primary == SQLITE_FORMAT;
}

// "<file>.damaged-20240501-153012", with "-2", "-3", ... when that is taken.
std::string damagedName(const std::string& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = file + ".damaged-" + stamp;
    std::string name = base;
    // A rename replaces an existing target, so a free name is looked for first; two damaged files
    // within one second would otherwise leave only the later one.
    for (int n = 2; files::exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Moves a damaged file (and the write-ahead log that belongs to it) aside.
bool setAside(const std::string& file) {
    const std::string target = damagedName(file);
    if (std::rename(file.c_str(), target.c_str()) != 0) {
        log::error("prefs: cannot move the damaged {} aside: {}", file, std::strerror(errno));
        return false;
    }
    // SQLite finds a log by the database's name plus "-wal", so it has to follow the rename; left
    // behind, it would lie beside the fresh file made under the old name.
    if (files::exists(file + "-wal")) std::rename((file + "-wal").c_str(), (target + "-wal").c_str());
    // The shared-memory file is only an index of the log, which SQLite can rebuild, so it is
    // deleted and not moved.
    std::remove((file + "-shm").c_str());
    log::warn("prefs: {} was damaged; moved it to {} and started with empty preferences", file, target);
    return true;
}

// SQLite reads a null text pointer as NULL, so an empty key gets a real "".
const char* textOf(std::string_view s) { return s.data() != nullptr ? s.data() : ""; }

// Adds the current row to the map, or returns false and leaves the map alone when kind and the
// stored type disagree, as with kind 0 beside a text.
bool readRow(sqlite3_stmt* s, PrefMap& rows) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    if (key == nullptr) return false;
    // The byte count is asked for after the text, because it then measures the UTF-8 form; using
    // it also keeps a key with a zero byte inside whole.
    std::string k(key, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    const int kind = sqlite3_column_int(s, 1);
    // The type has to be read before the value is fetched, since a fetch may convert the column
    // and leave its type undefined.
    const int type = sqlite3_column_type(s, 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        // SQLite integers have 64 bits; 2147483648, one past INT_MAX, is refused here and not cut
        // down to a wrong int.
        if (v < INT_MIN || v > INT_MAX) return false;
        rows.insert_or_assign(std::move(k), static_cast<int>(v));
    } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        rows.insert_or_assign(std::move(k), static_cast<float>(sqlite3_column_double(s, 2)));
    } else if (kind == kString && type == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        rows.insert_or_assign(std::move(k), std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 2))));
    } else {
        return false;
    }
    return true;
}

// An SQLite URI for a file name, with `query` ("mode=ro").
std::string uriOf(const std::string& file, const char* query) {
    // Escapes what could end or alter the path inside the URI: "a b?.sqlite" with "mode=ro"
    // becomes "file:a%20b%3F.sqlite?mode=ro". Bytes are taken as unsigned, so UTF-8 bytes above
    // 127 are valid for isalnum and print as two hex digits.
    std::string uri = "file:";
    for (unsigned char c : file) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?" + query;
}

}  // namespace

std::unique_ptr<PrefsDb> PrefsDb::open(const std::string& file, PrefMap& rows) {
    std::unique_ptr<PrefsDb> db(new PrefsDb());
    Outcome outcome = db->tryOpen(file, rows);
    if (outcome == Outcome::Damaged) {
        // The connection is closed before the rename, so that no handle stays on the file under
        // its new name, and the rows read before the damage showed are dropped.
        db->close();
        rows.clear();
        if (setAside(file)) outcome = db->tryOpen(file, rows);
    }
    // Reading needs an existing file, as a read-only open creates none. A damaged file that could
    // not be moved aside keeps its Damaged outcome and skips this step.
    if (outcome == Outcome::Unusable && files::exists(file)) {
        db->close();
        rows.clear();
        if (db->tryOpenReadOnly(file, rows)) outcome = Outcome::Ok;
    }
    if (outcome == Outcome::Ok && db->readOnly_)
        log::warn("prefs: {} cannot be written; the stored progress is shown, but changes made in this run cannot "
                  "be kept",
                  file);
    if (outcome != Outcome::Ok) {
        db->close();
        rows.clear();
        log::error("prefs: cannot use {}; preferences are kept in memory only for this run", file);
        return nullptr;
    }
    return db;
}

PrefsDb::~PrefsDb() { close(); }

// Statements go before the connection, because sqlite3_close refuses while any is left. SQLite
// accepts null in these calls, so with the pointers reset this can run after a half-finished open,
// and again in the destructor.
void PrefsDb::close() {
    sqlite3_finalize(put_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(eraseAll_);
    put_ = erase_ = eraseAll_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

PrefsDb::Outcome PrefsDb::tryOpen(const std::string& file, PrefMap& rows) {
    file_ = file;
    readOnly_ = false;
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still leaves a handle that holds the message; it is null only when
        // SQLite could not allocate one. PrefsDb::open closes it later.
        log::error("prefs: cannot open {}: {}", file, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return isDamage(rc) ? Outcome::Damaged : Outcome::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to two seconds for another connection's lock before a call fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    const auto failed = [&](std::string_view what, int code) {
        log::warn("prefs: {} {}: {}", what, file, sqlite3_errmsg(db_));
        return isDamage(code) ? Outcome::Damaged : Outcome::Unusable;
    };

    // Everything is checked before anything is written, so a file that turns
    // out to be damaged is set aside exactly as it was found.
    std::string check;
    // The check yields the single row "ok" or a row for each problem; the callback keeps the
    // first.
    rc = sqlite3_exec(
        db_, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            auto& first = *static_cast<std::string*>(out);
            if (first.empty()) first = values[0] != nullptr ? values[0] : "?";
            return 0;
        },
        &check, nullptr);
    if (rc != SQLITE_OK) return failed("cannot read", rc);
    if (check != "ok") {
        log::warn("prefs: {} failed its check: {}", file, check);
        return Outcome::Damaged;
    }
    std::string kind;
    rc = sqlite3_exec(
        db_, "SELECT type FROM sqlite_master WHERE name = 'prefs'",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "?";
            return 0;
        },
        &kind, nullptr);
    if (rc != SQLITE_OK) return failed("cannot read the tables of", rc);
    // No row means there is no such table, as in a file just created. In an existing file that
    // cannot be written, the CREATE fails and PrefsDb::open goes on to the read-only way.
    if (kind.empty()) {
        rc = sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed("cannot create the preferences table in", rc);
    } else if (kind != "table") {
        log::warn("prefs: {} has a {} where the preferences table belongs", file, kind);
        return Outcome::Damaged;
    }
    sqlite3_stmt* select = nullptr;
    // Preparing compiles the statements against the real table without running them, so a missing
    // column, or a key without the unique constraint that ON CONFLICT needs, shows up here before
    // any write.
    if (sqlite3_prepare_v2(db_, kSelect, -1, &select, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kPut, -1, &put_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kErase, -1, &erase_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kEraseAll, -1, &eraseAll_, nullptr) != SQLITE_OK) {
        log::warn("prefs: {} has a preferences table we cannot use: {}", file, sqlite3_errmsg(db_));
        sqlite3_finalize(select);
        return Outcome::Damaged;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
        if (!readRow(select, rows)) ++skipped;
    sqlite3_finalize(select);
    // The loop also ends on a read error, so only SQLITE_DONE proves that every row was seen.
    if (rc != SQLITE_DONE) return failed("cannot read", rc);
    if (skipped > 0) log::warn("prefs: skipped {} unreadable entries in {}", skipped, file);
    // SQLite opens a file it may not write read-only without a word.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // Returns before the journal settings, which are of use only to a store that can be
        // written.
        readOnly_ = true;
        return Outcome::Ok;
    }

    // A write-ahead log with full syncs: each commit is on the disk when the
    // write returns, and a killed process loses nothing that was written.
    // Where the write-ahead log is impossible, the rollback journal with full
    // syncs is just as safe, only slower.
    std::string mode;
    rc = sqlite3_exec(
        db_, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
            return 0;
        },
        &mode, nullptr);
    if (rc != SQLITE_OK || mode != "wal") {
        log::warn("prefs: no write-ahead log for {} ({}); using the rollback journal", file,
                  rc != SQLITE_OK ? sqlite3_errmsg(db_) : mode.c_str());
        if ((rc = sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed("cannot choose a journal for", rc);
    }
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed("cannot make writes durable in", rc);
    return Outcome::Ok;
}

bool PrefsDb::tryOpenReadOnly(const std::string& file, PrefMap& rows) {
    file_ = file;
    readOnly_ = true;
    // Read-only first, which also reads a write-ahead log left beside the
    // file; where even that needs a write (no shared-memory file can be made
    // in the folder), as an unchanging file.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        // Drops the connection and any rows of the previous attempt, so the second query starts
        // afresh.
        close();
        rows.clear();
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(uriOf(file, query).c_str(), &db_, flags, nullptr) != SQLITE_OK) continue;
        sqlite3_extended_result_codes(db_, 1);
        std::string kind;
        // Opening reads nothing from the file yet; this first query is what shows whether the mode
        // works, and a failure moves on to the next one.
        int rc = sqlite3_exec(
            db_, "SELECT type FROM sqlite_master WHERE name = 'prefs'",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "?";
                return 0;
            },
            &kind, nullptr);
        if (rc != SQLITE_OK) continue;
        if (kind.empty()) return true;  // an empty store
        sqlite3_stmt* select = nullptr;
        if (kind != "table" || sqlite3_prepare_v2(db_, kSelect, -1, &select, nullptr) != SQLITE_OK) continue;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) readRow(select, rows);
        sqlite3_finalize(select);
        if (rc == SQLITE_DONE) return true;
    }
    close();
    rows.clear();
    readOnly_ = false;
    return false;
}

bool PrefsDb::run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    // No transaction is open, so this one step both executes the statement and commits it. The
    // result is kept before the reset, which makes the statement ready for its next use even after
    // a failure.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    log::error("prefs: cannot {} '{}' in {}: {}", what, key, file_, sqlite3_errmsg(db_));
    return false;
}

bool PrefsDb::put(std::string_view key, const PrefValue& value) {
    if (readOnly_) return false;
    // The key need not end in a zero byte, so its length is passed; SQLITE_TRANSIENT has SQLite
    // take its own copy.
    sqlite3_bind_text(put_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(put_, 2, kInt);
        sqlite3_bind_int(put_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(put_, 2, kFloat);
        // Each finite float fits a double exactly, so the cast back in readRow returns the same
        // value.
        sqlite3_bind_double(put_, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(put_, 2, kString);
        sqlite3_bind_text(put_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    return run(put_, "store", key);
}

bool PrefsDb::erase(std::string_view key) {
    if (readOnly_) return false;
    sqlite3_bind_text(erase_, 1, textOf(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return run(erase_, "remove", key);
}

bool PrefsDb::eraseAll() {
    if (readOnly_) return false;
    return run(eraseAll_, "remove", "every key");
}

}  // namespace fl
