#pragma once
// Form bodies for web posts (application/x-www-form-urlencoded).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fl::web {

// Name/value pairs in the order they are sent; a name may repeat.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes a text byte by byte: letters, digits and "-._~" stay, every
// other byte (space and UTF-8 included) becomes %XX with upper-case hex.
std::string percentEncode(std::string_view text);

// "name=value&name=value" in the order given, names and values percent-encoded.
std::string formEncode(const FormFields& fields);

}  // namespace fl::web
