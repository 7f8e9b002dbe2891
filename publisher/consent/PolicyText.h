#pragma once
// The policy texts the publisher's services send come with light HTML. They
// are shown as plain text: these turn them into what the text box shows.
// Each runs in one pass over the text, so a policy of a megabyte costs a
// megabyte of work, however many tags it holds.
#include <cstddef>
#include <string>
#include <string_view>

namespace fl::publisher {

// At most this many tags (and, overseas, entities) are cut from one text;
// what follows the last cut stays as it is.
inline constexpr std::size_t kMaxPolicyCuts = 100000;

// The domestic service's policy: the text is split into lines at "<br>",
// "<br/>" and "</p>" (empty pieces dropped); in each line every blank and
// every "&nbsp;" becomes a no-break space (U+00A0), then every tag (from a
// "<" to the next ">") is cut; a "<" that is never closed keeps the rest of
// the line from that mark on. Each line is followed by a line feed.
//   "a&nbsp;b<br>c<b>d</b>"  ->  "a\u00A0b\ncd\n"
std::string domesticPolicyText(std::string_view html);

// The overseas service's policy: "</p>", "<p>", "&nbsp;" and "&emsp;" are
// removed, then every remaining tag, then every remaining entity. Only real
// entities are cut ("&amp;", "&#169;", "&#x2F;": a name or number of at most
// ten letters and digits between "&" and ";"), so a lone "&" in the text
// stays with the words after it.
std::string overseasPolicyText(std::string_view html);

}  // namespace fl::publisher
