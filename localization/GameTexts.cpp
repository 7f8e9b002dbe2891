/*
 * Parses the text file into one table shared by the whole process and answers lookups from it.
 * Load reads the file and hands its content to LoadFromText, which builds a new table and swaps it
 * in; Has, Get and Keys call Load first if no table has been set. Nothing here locks the table.
 */
#include "localization/GameTexts.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fl {

namespace {

struct Entry {
    std::string english;
    std::string chinese;
};

struct Table {
    bool loaded = false;
    // Keys in file order, which the sorted map loses; each key here has exactly one entry in the
    // map.
    std::vector<std::string> order;
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> reportedMissing;
};

Table& table() {
    static Table t;
    return t;
}

// "\n" written in the file is a line break.
std::string unescape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The four characters a, \, n, b become a, a line break, b. A backslash at the very end,
        // or before another character, is kept as it is.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

bool GameTexts::Load(const std::string& resourcePath) {
    const auto file = assets::find(resourcePath);
    std::ifstream in = file ? std::ifstream(*file, std::ios::binary) : std::ifstream();
    // Both tests are needed: a default-constructed stream has no error set, so `!in` alone would
    // miss a file that was not found.
    if (!file || !in) {
        log::error("game texts: cannot read \"{}\"; every text shows its key", resourcePath);
        // Installs an empty table that counts as loaded, so later lookups do not try the file
        // again each time.
        LoadFromText({}, resourcePath);
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    LoadFromText(content.str(), resourcePath);
    return true;
}

void GameTexts::LoadFromText(const std::string& text, const std::string& origin) {
    Table fresh;
    fresh.loaded = true;
    int lineNumber = 0;
    for (std::string line : split(text, '\n')) {
        ++lineNumber;
        // The file is opened in binary, so a CRLF line still ends in '\r', which would otherwise
        // stay on the Chinese text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> fields = split(line, '\t');
        // The count is tested first, which keeps the three index accesses in range.
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
            log::warn("game texts {}:{}: not \"key<TAB>English<TAB>Chinese\"; skipped", origin, lineNumber);
            continue;
        }
        if (fresh.entries.contains(fields[0])) {
            log::warn("game texts {}:{}: key \"{}\" again; the first one stays", origin, lineNumber, fields[0]);
            continue;
        }
        fresh.order.push_back(fields[0]);
        fresh.entries.emplace(fields[0], Entry{unescape(fields[1]), unescape(fields[2])});
    }
    // Replaces the content of the same static object, so references from table() stay valid. The
    // record of reported keys starts empty again.
    table() = std::move(fresh);
}

bool GameTexts::Has(const std::string& key) {
    if (!table().loaded) Load();
    return table().entries.contains(key);
}

std::string GameTexts::Get(const std::string& key, MyAppLanguageType language) {
    Table& t = table();
    if (!t.loaded) Load();
    auto it = t.entries.find(key);
    if (it == t.entries.end()) {
        // insert reports true only the first time a key goes in, which limits the warning to one
        // per key and table.
        if (t.reportedMissing.insert(key).second) log::warn("missing text \"{}\"", key);
        return key;
    }
    return language == MyAppLanguageType::Chinese ? it->second.chinese : it->second.english;
}

std::string GameTexts::Get(const std::string& key) { return Get(key, MyAppLanguage::Get()); }

std::vector<std::string> GameTexts::Keys() {
    if (!table().loaded) Load();
    return table().order;
}

}  // namespace fl
