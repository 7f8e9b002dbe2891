/*
 * Checks that --picture-cache takes a folder name, is empty when not given, and is listed in the
 * usage text.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace fl::app {
namespace {

TEST(Options, PictureCacheFolder) {
    auto given = parseOptions({"--picture-cache", "/tmp/pictures"});
    ASSERT_TRUE(given.options);
    EXPECT_EQ(given.options->pictureCache, "/tmp/pictures");
    auto usual = parseOptions({});
    ASSERT_TRUE(usual.options);
    EXPECT_EQ(usual.options->pictureCache, "");
    // A missing value and an empty one are both refused; the printed size, 1 or 2, tells which row
    // failed.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--picture-cache"}, {"--picture-cache", ""}})
        EXPECT_FALSE(parseOptions(args).options) << args.size();
    EXPECT_NE(usage().find("--picture-cache DIR"), std::string::npos);
}

}  // namespace
}  // namespace fl::app
