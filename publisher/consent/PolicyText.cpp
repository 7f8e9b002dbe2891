#include "publisher/consent/PolicyText.h"

#include <array>

namespace fl::publisher {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

// Appends `text` with every tag cut: from a "<" to the next ">" inclusive, at
// most kMaxPolicyCuts times. Each "<" looks ahead for its ">" only from where
// it stands and the scan goes on after that ">", so no character is looked at
// twice. A "<" with no ">" after it ends the cutting.
void appendWithoutTags(std::string& out, std::string_view text) {
    std::size_t cuts = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = cuts < kMaxPolicyCuts ? text.find('<', i) : std::string_view::npos;
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        ++cuts;
        i = close + 1;
    }
    out.append(text.substr(i));
}

bool isEntityNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// The length of a real entity starting at text[at] ("&amp;" -> 5), or 0.
std::size_t entityLength(std::string_view text, std::size_t at) {
    constexpr std::size_t kMaxName = 10;
    std::size_t j = at + 1;
    while (j < text.size() && j - at - 1 < kMaxName && isEntityNameChar(text[j])) ++j;
    if (j == at + 1 || j >= text.size() || text[j] != ';') return 0;
    return j - at + 1;
}

std::string withoutEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t cuts = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&' && cuts < kMaxPolicyCuts) {
            if (const std::size_t n = entityLength(text, i); n > 0) {
                ++cuts;
                i += n;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// `text` with every occurrence of each of `marks` replaced by `with`, all in
// one pass (at each place the first mark of the list that matches wins).
template <std::size_t N>
std::string replaced(std::string_view text, const std::array<std::string_view, N>& marks, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool hit = false;
        for (std::string_view m : marks) {
            if (text.substr(i, m.size()) == m) {
                out.append(with);
                i += m.size();
                hit = true;
                break;
            }
        }
        if (!hit) out.push_back(text[i++]);
    }
    return out;
}

}  // namespace

std::string domesticPolicyText(std::string_view html) {
    static constexpr std::array<std::string_view, 3> kLineEnds{"<br/>", "<br>", "</p>"};
    static constexpr std::array<std::string_view, 2> kBlanks{" ", "&nbsp;"};
    std::string out;
    out.reserve(html.size() + html.size() / 8);
    std::size_t start = 0;
    std::size_t i = 0;
    auto endLine = [&](std::size_t end) {
        if (end > start) {
            appendWithoutTags(out, replaced(html.substr(start, end - start), kBlanks, kNoBreakSpace));
            out.push_back('\n');
        }
    };
    while (i < html.size()) {
        std::size_t markLength = 0;
        if (html[i] == '<')
            for (std::string_view m : kLineEnds)
                if (html.substr(i, m.size()) == m) {
                    markLength = m.size();
                    break;
                }
        if (markLength == 0) {
            ++i;
            continue;
        }
        endLine(i);
        i += markLength;
        start = i;
    }
    endLine(html.size());
    return out;
}

std::string overseasPolicyText(std::string_view html) {
    static constexpr std::array<std::string_view, 4> kRemoved{"</p>", "<p>", "&nbsp;", "&emsp;"};
    const std::string plain = replaced(html, kRemoved, "");
    std::string noTags;
    noTags.reserve(plain.size());
    appendWithoutTags(noTags, plain);
    return withoutEntities(noTags);
}

}  // namespace fl::publisher
