/*
 * Makes hex digests through OpenSSL and converts UTF-8 to UTF-32 with its own decoder. The two
 * functions do not call each other: for the digest of UTF-32 text, a caller passes the output of
 * utf32le to md5Hex. Neither keeps state between calls.
 */
#include "engine/net/md5.h"

#include "engine/core/log.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>

namespace fl {
namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Low byte first, whatever the byte order of the machine: U+20AC is written as AC 20 00 00.
void appendLe(std::string& out, char32_t cp) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((static_cast<std::uint32_t>(cp) >> shift) & 0xFF));
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::string md5Hex(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, ContextFree> ctx(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The chain stops at the first step that fails, so no later step runs on a null or unprepared
    // context.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        log::error("md5: digest failed for {} bytes", bytes.size());
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

std::string utf32le(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 4);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            appendLe(out, lead);
            ++i;
            continue;
        }
        // How many continuation bytes follow, and the allowed range of the
        // first one (this rules out overlong forms, surrogates and > U+10FFFF).
        int needed = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t cp = 0;
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            cp = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // A stray continuation byte, or a byte that can never lead, gets a replacement of its
            // own: 80 80 becomes two.
            appendLe(out, kReplacement);
            ++i;
            continue;
        }
        ++i;
        bool complete = true;
        for (int k = 0; k < needed; ++k) {
            if (i >= utf8.size()) {
                complete = false;
                break;
            }
            const auto next = static_cast<unsigned char>(utf8[i]);
            if (next < low || next > high) {
                complete = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
            // The narrowed range holds for the first continuation byte only; later ones may be
            // anything from 80 to BF.
            low = 0x80;
            high = 0xBF;
            ++i;
        }
        // A broken sequence becomes one replacement; the byte that broke it
        // is read again as the start of what follows.
        appendLe(out, complete ? cp : kReplacement);
    }
    return out;
}

}  // namespace fl
