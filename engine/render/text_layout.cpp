#include "engine/render/text_layout.h"

#include <cstdint>

namespace fl::text_layout {
namespace {

// One character: its code point and its bytes in the text.
struct Glyph {
    char32_t code;
    std::string_view bytes;
};

std::vector<Glyph> decode(std::string_view s) {
    std::vector<Glyph> out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<std::uint8_t>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (i + len > s.size()) len = 1;
        char32_t code = len == 1 ? (b < 0x80 ? b : 0xFFFD) : (b & (0x7F >> len));
        for (std::size_t k = 1; k < len; ++k) {
            auto c = static_cast<std::uint8_t>(s[i + k]);
            if ((c >> 6) != 0x2) {  // broken sequence: take the lead byte alone
                len = 1;
                code = 0xFFFD;
                break;
            }
            code = (code << 6) | (c & 0x3F);
        }
        out.push_back({code, s.substr(i, len)});
        i += len;
    }
    return out;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Characters that may be broken around, like Chinese.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // vertical forms
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // further ideographs
}

bool closesPhrase(char32_t c) {
    switch (c) {
        case U'，': case U'。': case U'、': case U'；': case U'：': case U'？': case U'！': case U'）':
        case U'」': case U'』': case U'】': case U'》': case U'〉': case U'”': case U'’': case U'…':
        case U'～': case U',': case U'.': case U';': case U':': case U'?': case U'!': case U')':
            return true;
        default: return false;
    }
}

bool opensPhrase(char32_t c) {
    switch (c) {
        case U'（': case U'「': case U'『': case U'【': case U'《': case U'〈': case U'“': case U'‘': case U'(':
            return true;
        default: return false;
    }
}

bool mayBreakBetween(char32_t a, char32_t b) {
    if (isSpace(b)) return false;  // spaces stay with the word before them
    if (isSpace(a)) return true;
    if (!isWide(a) && !isWide(b)) return false;
    return !opensPhrase(a) && !closesPhrase(b);
}

// A piece that cannot be broken, with the spaces that follow it.
struct Piece {
    std::string text;        // as drawn, spaces included
    std::size_t spaces = 0;  // trailing breakable spaces (bytes)
    std::vector<std::string> glyphs;  // for breaking an over-long word

    std::string_view word() const { return std::string_view(text).substr(0, text.size() - spaces); }
};

std::vector<Piece> pieces(std::string_view paragraph) {
    std::vector<Glyph> glyphs = decode(paragraph);
    std::vector<Piece> out;
    Piece cur;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (isSpace(g.code)) {
            cur.text += ' ';
            ++cur.spaces;
        } else {
            std::string bytes = g.code == 0xA0 ? std::string(" ") : std::string(g.bytes);
            cur.text += bytes;
            cur.glyphs.push_back(bytes);
        }
        if (i + 1 == glyphs.size() || mayBreakBetween(g.code, glyphs[i + 1].code)) {
            out.push_back(std::move(cur));
            cur = Piece();
        }
    }
    return out;
}

void wrap(std::string_view paragraph, int maxWidth, const Measure& measure, std::vector<std::string>& lines) {
    std::string line;        // as drawn so far, trailing spaces included
    std::size_t spaces = 0;  // trailing spaces of `line`
    auto flush = [&] {
        lines.push_back(line.substr(0, line.size() - spaces));
        line.clear();
        spaces = 0;
    };
    for (const Piece& p : pieces(paragraph)) {
        std::string_view word = p.word();
        if (!line.empty() && measure(line + std::string(word)) > maxWidth) flush();
        if (line.empty() && p.glyphs.size() > 1 && measure(word) > maxWidth) {
            // Too long for any line: break between its letters.
            for (const std::string& g : p.glyphs) {
                if (!line.empty() && measure(line + g) > maxWidth) flush();
                line += g;
            }
            line.append(p.spaces, ' ');
        } else {
            line += p.text;
        }
        spaces = p.spaces;
    }
    flush();
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidth > 0) wrap(paragraph, maxWidth, measure, lines);
        else wrap(paragraph, 1, [](std::string_view) { return 0; }, lines);  // everything fits
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace fl::text_layout
