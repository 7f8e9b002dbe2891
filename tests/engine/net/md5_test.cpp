/*
 * Checks the MD5 hex digest against known values and the conversion from UTF-8 to little-endian
 * UTF-32, then the two chained to turn an address into a name. The helper le() builds the expected
 * bytes from code points, so the tables can speak of characters; a few literals spell the bytes
 * out and so check the conversion without it.
 */
#include "engine/net/md5.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TEST(NetMd5, KnownDigests) {
    struct Case {
        std::string in;
        const char* hex;
    };
    // The last row is one NUL byte, built by count because the literal "\0" would convert to an
    // empty string.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string(1, '\0'), "93b885adfe0da089cdf634904fd59f71"},
    };
    for (const Case& c : cases) EXPECT_EQ(fl::md5Hex(c.in), c.hex) << c.in;
}

std::string le(std::initializer_list<char32_t> codePoints) {
    std::string out;
    for (char32_t cp : codePoints)
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((cp >> shift) & 0xFF));
    return out;
}

TEST(NetUtf32le, EncodesCodePointsLittleEndian) {
    EXPECT_EQ(fl::utf32le("a中"), std::string("\x61\x00\x00\x00\x2D\x4E\x00\x00", 8));
    EXPECT_EQ(fl::utf32le(""), "");
    EXPECT_EQ(fl::utf32le("\xC3\xA9"), le({0xE9}));
    EXPECT_EQ(fl::utf32le("\xF0\x9F\x98\x80"), le({0x1F600}));
    EXPECT_EQ(fl::utf32le(std::string("a\0b", 3)), le({'a', 0, 'b'}));
}

TEST(NetUtf32le, InvalidSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::string out;
    };
    // A sequence that starts well but is cut short gives one U+FFFD for all its bytes. Where the
    // second byte already rules the sequence out, as in overlong forms and surrogates, each byte
    // gives its own. The literal "a\xFF" is split from "b" because b is a hex digit and would join
    // the escape.
    const Case cases[] = {
        {"\xFF", std::string("\xFD\xFF\x00\x00", 4)},
        {"a\xFF" "b", le({'a', 0xFFFD, 'b'})},
        {"\x80", le({0xFFFD})},                             // stray continuation byte
        {"\xE4\xB8", le({0xFFFD})},                         // cut short at the end
        {"\xE4\xB8" "a", le({0xFFFD, 'a'})},                // cut short before a letter
        {"\xC0\xAF", le({0xFFFD, 0xFFFD})},                 // overlong form
        {"\xE0\x80\x80", le({0xFFFD, 0xFFFD, 0xFFFD})},     // overlong form
        {"\xED\xA0\x80", le({0xFFFD, 0xFFFD, 0xFFFD})},     // surrogate
        {"\xF4\x90\x80\x80", le({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},  // above U+10FFFF
        {"\xF4\x8F\xBF\xBF", le({0x10FFFF})},               // the last valid one
    };
    for (const Case& c : cases) EXPECT_EQ(fl::utf32le(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(NetUtf32le, CacheNameOfAnAddressIsTheDigestOfItsUtf32) {
    const std::string address = "https://example.org/icon.png";
    const std::string name = fl::md5Hex(fl::utf32le(address));
    EXPECT_EQ(name.size(), 32u);
    // Hashing the UTF-8 bytes directly gives another name, so a caller that skips the conversion
    // would not find the same entry.
    EXPECT_NE(name, fl::md5Hex(address));
    EXPECT_EQ(name, fl::md5Hex(fl::utf32le(address)));
}

}  // namespace
