#pragma once
// Which addresses the game may fetch: well-formed http and https ones only.
#include <string>
#include <string_view>

namespace fl::web {

// Empty when `url` is a well-formed http or https address; otherwise a short
// text saying why it is refused ("not a valid address", "scheme 'ftp' is not
// allowed (http and https only)").
std::string addressProblem(std::string_view url);

}  // namespace fl::web
