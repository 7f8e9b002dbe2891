/*
 * Splits plain delimited texts into strings of their own: a pair parted at the first bar, and a
 * comma-separated list without its blank entries.
 */
#include "publisher/web/PluginTexts.h"

namespace fl::publisher {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

AppPara readAppPara(std::string_view text) {
    const std::size_t bar = text.find('|');
    // Without a bar the whole text is the first part; "a|b|c" gives "a" and "b|c".
    if (bar == std::string_view::npos) return AppPara{std::string(text), {}};
    return AppPara{std::string(text.substr(0, bar)), std::string(text.substr(bar + 1))};
}

std::vector<std::string> readInstalledApps(std::string_view text) {
    std::vector<std::string> apps;
    while (true) {
        const std::size_t comma = text.find(',');
        // With no comma left, substr takes the whole rest, so the last name needs no case of its
        // own.
        const std::string_view name = trimmed(text.substr(0, comma));
        if (!name.empty()) apps.emplace_back(name);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return apps;
}

}  // namespace fl::publisher
