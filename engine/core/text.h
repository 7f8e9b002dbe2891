#pragma once
// Small text helpers. Names the game compares are ASCII or Chinese, so lower
// case is ASCII-only: other bytes (UTF-8) pass through unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace fl {

std::string lowerAscii(std::string_view text);
bool startsWith(std::string_view text, std::string_view prefix);
// Splits at every separator; empty parts are kept ("a,,b" gives three parts,
// "" gives one empty part).
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace fl
