#pragma once
// The one table of the game's texts in both languages: every dialogue
// bubble, title, caption and setting the player reads. It is a data file,
// assets/texts/game_texts.tsv, read at start-up; scenes name a text by its
// key and never hold the words themselves.
//
// A line of the file is   key <TAB> English <TAB> Chinese
// Blank lines and lines starting '#' are skipped; "\n" in a text is a line
// break. A malformed line (not three fields, an empty field) and a repeated
// key are logged and skipped: the first good line of a key wins.
//
// A key the table does not have is logged once ("missing text \"KEY\"") and
// reads as the key itself, so a bubble never shows empty.
#include "localization/AppLanguage.h"

#include <string>
#include <vector>

namespace fl {

class GameTexts {
public:
    static constexpr const char* kPath = "texts/game_texts.tsv";

    // Reads the table from a resource path, replacing the one read before.
    // False (with a log line) when the file cannot be found or read.
    static bool Load(const std::string& resourcePath = kPath);
    // Reads the table from text; `origin` names it in log lines.
    static void LoadFromText(const std::string& text, const std::string& origin = "texts");

    static bool Has(const std::string& key);
    // The text of `key` in `language` (English for Null). Read at first use
    // when nothing has been loaded yet.
    static std::string Get(const std::string& key, MyAppLanguageType language);
    // The same in the player's language.
    static std::string Get(const std::string& key);
    // Every key, in file order.
    static std::vector<std::string> Keys();
};

}  // namespace fl
