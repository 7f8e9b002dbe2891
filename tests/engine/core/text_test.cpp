/*
 * Checks the text helpers for ASCII lower-casing, prefix tests and splitting against fixed
 * expected results.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

using namespace fl;

TEST(Text, LowerCaseTouchesAsciiLettersOnly) {
    EXPECT_EQ(lowerAscii("MAP"), "map");
    EXPECT_EQ(lowerAscii("Group_MoveRight"), "group_moveright");
    EXPECT_EQ(lowerAscii("地图 Map"), "地图 map");
    EXPECT_TRUE(startsWith("group_fade", "group_"));
    EXPECT_FALSE(startsWith("grou", "group_"));
}

TEST(Text, SplitKeepsEmptyParts) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    // One more part than separators: "a," has one comma and gives "a" plus an empty part.
    const Case cases[] = {
        {"", {""}},
        {"Window,Chimney", {"Window", "Chimney"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.text, ','), c.parts) << c.text;
}
