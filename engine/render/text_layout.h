#pragma once
// Line breaking for texts: explicit line feeds, English wrapped at spaces,
// Chinese wrapped between any two characters (never before a closing mark
// such as "，" or "。", never after an opening one), U+00A0 as a space that
// does not break. A word too long for a line is broken between letters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fl::text_layout {

// Width in pixels of one line of text as drawn.
using Measure = std::function<int(std::string_view)>;

// The lines of `text` as they are drawn (no trailing spaces; U+00A0 turned
// into a plain space). `maxWidth` <= 0 wraps at line feeds only.
std::vector<std::string> breakLines(std::string_view text, int maxWidth, const Measure& measure);

}  // namespace fl::text_layout
