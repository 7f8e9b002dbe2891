/*
 * Checks that the in-memory log keeps debug lines as well as errors, fills in their arguments, and
 * can be searched and cleared.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, MemorySinkKeepsEveryLevel) {
    fl::log::clear();
    fl::log::debug("quiet {}", 1);
    fl::log::error("loud {}", "line");
    EXPECT_TRUE(fl::log::contains("quiet 1"));
    EXPECT_TRUE(fl::log::contains("loud line"));
    // Counts matching lines, not matches: "loud line" holds two of these letters and "quiet 1"
    // none.
    EXPECT_EQ(fl::log::count("l"), 1u);
    fl::log::clear();
    EXPECT_FALSE(fl::log::contains("loud"));
}
