#pragma once
// Lenient readers for JSON that comes from outside the game (web answers),
// where a field may be missing, or arrive as "200" one day and 200 the next.
// None of these throw; each falls back to the default it is given.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace fl {

// Parses `text`. Malformed or empty input gives a discarded value
// (`is_discarded()` is true) and a warning log line naming `what`.
nlohmann::json parseJson(std::string_view text, std::string_view what = "json");

// The string field `key` of `object`. A number is turned into its text
// (7 -> "7", 1.5 -> "1.5"); anything else (missing, null, bool, array,
// object, or `object` not being an object) gives `fallback`.
std::string jsonString(const nlohmann::json& object, std::string_view key, std::string_view fallback = "");

// The integer field `key` of `object`. Accepts an integer, a number with no
// fractional part (200.0), or a text holding one (" 200 "). Anything else,
// including values outside the range of int, gives `fallback`.
int jsonInt(const nlohmann::json& object, std::string_view key, int fallback = 0);

// The array field `key` of `object`, or an empty array when it is missing or
// is not an array.
nlohmann::json jsonArray(const nlohmann::json& object, std::string_view key);

}  // namespace fl
