/*
 * Checks that a quit request sets a flag and is logged, and that the flag stays up until resetQuit
 * lowers it.
 */
#include "engine/platform/quit.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Quit, RequestIsSeenUntilReset) {
    fl::resetQuit();
    fl::log::clear();
    EXPECT_FALSE(fl::quitRequested());
    fl::requestQuit();
    EXPECT_TRUE(fl::quitRequested());
    EXPECT_TRUE(fl::log::contains("quit requested"));
    EXPECT_TRUE(fl::quitRequested()) << "reading the flag does not clear it";
    fl::resetQuit();
    EXPECT_FALSE(fl::quitRequested());
}
