#pragma once
// The SQLite file behind the stored preferences: opening it (setting a damaged
// file aside), reading every row once, and writing single changes, each one
// committed and flushed to the disk before the call returns.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace fl {

using PrefValue = std::variant<int, float, std::string>;

struct PrefKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

class PrefsDb {
public:
    // Opens (or creates) the file and reads its rows into `rows`. A file that
    // is not a usable preferences database is renamed to
    // "<file>.damaged-<timestamp>" with a warning and a fresh one is made.
    // A file that can be read but not written (a read-only folder or file)
    // is opened read-only, with one warning: its rows are read, changes are
    // not written. Returns nothing (with an error line) when no file can be
    // used at all.
    static std::unique_ptr<PrefsDb> open(const std::string& file, PrefMap& rows);
    ~PrefsDb();
    PrefsDb(const PrefsDb&) = delete;
    PrefsDb& operator=(const PrefsDb&) = delete;

    bool put(std::string_view key, const PrefValue& value);
    bool erase(std::string_view key);
    bool eraseAll();
    // Opened read-only: writes are refused (the warning came at opening).
    bool readOnly() const { return readOnly_; }

private:
    PrefsDb() = default;
    enum class Outcome { Ok, Damaged, Unusable };
    Outcome tryOpen(const std::string& file, PrefMap& rows);
    bool tryOpenReadOnly(const std::string& file, PrefMap& rows);
    void close();
    bool run(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    std::string file_;
    bool readOnly_ = false;
};

}  // namespace fl
