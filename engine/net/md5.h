#pragma once
// MD5 digests for cache file names (the icon cache names each picture after
// the MD5 of its address), and the UTF-32 encoding those names are made from.
#include <string>
#include <string_view>

namespace fl {

// Lower-case hexadecimal MD5 of the bytes (32 characters). On the unlikely
// failure of the digest itself it logs an error and returns an empty text.
std::string md5Hex(std::string_view bytes);

// The UTF-32 little-endian bytes (4 per code point, no byte-order mark) of a
// UTF-8 text. Each invalid or truncated sequence becomes one U+FFFD, as do
// overlong forms, surrogates and values above U+10FFFF.
std::string utf32le(std::string_view utf8);

}  // namespace fl
