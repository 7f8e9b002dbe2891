/*
 * Passes the game's calls to the native bridge and judges or cleans text that crosses that border.
 * Both forms of send log first and then call the bridge, with nothing returned to the caller. The
 * name and link tests are separate questions for callers to ask beforehand; send does not run them
 * itself. The functions keep no state between calls.
 */
#include "ads/plugin/AdPlugin.h"

#include "engine/core/log.h"
#include "engine/platform/native_bridge.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace fl::ads {

// Compares the characters, not the pointers, so a name built at run time is recognised too.
bool isCallName(std::string_view name) {
    return std::any_of(kCalls.begin(), kCalls.end(), [name](const char* c) { return name == c; });
}

void send(const char* method) {
    log::info("ADS call {}", method);
    nativeBridge().call(method);
}

void send(const char* method, const std::string& text) {
    // Escaping is for the log line; the plugin receives the text unchanged.
    log::info("ADS call {} {}", method, safeText(text));
    nativeBridge().call(method, text);
}

bool isOpenableLink(std::string_view link) {
    for (std::string_view scheme : {"market:", "https:", "http:"}) {
        // A bare "https:" fails the size test, falls through to the package rules and is refused
        // there for its colon.
        if (link.size() > scheme.size() && link.substr(0, scheme.size()) == scheme) {
            // No spaces or control characters inside an address.
            return std::none_of(link.begin(), link.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
        }
    }
    // A package: letter-led segments of letters, digits and '_' joined by
    // dots, at least two of them.
    if (link.empty()) return false;
    std::size_t segments = 0, start = 0;
    // The bound includes the end, so "com." reaches an empty last segment and is refused.
    // "com.example" gives two segments and passes.
    while (start <= link.size()) {
        const std::size_t dot = std::min(link.find('.', start), link.size());
        const std::string_view seg = link.substr(start, dot - start);
        if (seg.empty()) return false;
        if (segments == 0 && !std::isalpha(static_cast<unsigned char>(seg.front()))) return false;
        for (char c : seg)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        ++segments;
        start = dot + 1;
        if (dot == link.size()) break;
    }
    return segments >= 2;
}

std::string safeText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t used = 0;
    bool cut = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Counts bytes of the input; escapes can make the result longer. A text of exactly
        // maxBytes ends the loop first and gets no "…".
        if (used >= maxBytes) {
            cut = true;
            break;
        }
        if (c >= 0x80) {
            // A whole UTF-8 character or nothing of it.
            std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (used + len > maxBytes) {
                cut = true;
                break;
            }
            bool whole = i + len <= text.size();
            for (std::size_t k = 1; whole && k < len; ++k)
                whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            // A stray or broken byte is written as \xHH and counted alone, and the next byte is
            // then read afresh.
            if (len == 1 || !whole) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                out += buf;
                used += 1;
                continue;
            }
            out.append(text.substr(i, len));
            used += len;
            // The loop adds the last step itself: for a character of 3 bytes, i moves 2 here.
            i += len - 1;
            continue;
        }
        ++used;
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    if (cut) out += "…";
    return out;
}

}  // namespace fl::ads
