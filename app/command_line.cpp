/*
 * Parses up to three times: the command line alone to find the script, the script's words alone so
 * that their errors are reported against it, then both joined.
 */
#include "app/command_line.h"

#include "app/play_script.h"
#include "engine/platform/files.h"

namespace fl::app {

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult given = parseOptions(args);
    if (!given.options || given.options->script.empty()) return given;
    const std::string& file = given.options->script;
    auto fail = [&](const std::string& msg) { return ParseResult{std::nullopt, "play script " + file + ": " + msg}; };
    std::optional<std::string> text = files::readText(file);
    if (!text) return fail("cannot be read");
    std::vector<std::string> words;
    ScriptResult r = scriptOptionWords(*text, words);
    if (!r.ok) return fail("line " + std::to_string(r.failedLine) + ": " + r.message);
    if (words.empty()) return given;
    ParseResult own = parseOptions(words);
    if (!own.options) return fail("#! options: " + own.error);
    // Checked before joining, because the command line's own --script would then override the
    // script's and hide it.
    if (!own.options->script.empty()) return fail("#! options: a script cannot name another script");
    words.insert(words.end(), args.begin(), args.end());
    return parseOptions(words);
}

}  // namespace fl::app
