/*
 * Pins down the text that percent encoding and form encoding produce, including empty input,
 * repeated keys and names that need escaping.
 */
#include "engine/net/form.h"

#include <gtest/gtest.h>

namespace {

TEST(NetPercentEncode, KeepsUnreservedAndEncodesEverythingElse) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The explicit length of 2 keeps the NUL byte, at which a plain literal would end; 中 is three
    // UTF-8 bytes and so gives three escapes.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"100%", "100%25"},
        {"中", "%E4%B8%AD"},
        {std::string("\0\xFF", 2), "%00%FF"},
        {"/?#", "%2F%3F%23"},
    };
    for (const Case& c : cases) EXPECT_EQ(fl::web::percentEncode(c.in), c.out) << c.in;
}

TEST(NetFormEncode, JoinsPairsInTheGivenOrder) {
    EXPECT_EQ(fl::web::formEncode({}), "");
    EXPECT_EQ(fl::web::formEncode({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
    EXPECT_EQ(fl::web::formEncode({{"k", ""}, {"k", "x y"}}), "k=&k=x%20y");
    EXPECT_EQ(fl::web::formEncode({{"na me", "v&w"}}), "na%20me=v%26w");
}

}  // namespace
