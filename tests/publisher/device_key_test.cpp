#include "engine/platform/prefs.h"
#include "publisher/web/DeviceKey.h"
#include "publisher/web/PublisherWeb.h"
#include "tests/support/prefs_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fl::publisher;

bool digitsOnly(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

struct DeviceKey : ::testing::Test {
    fltest::PrefsFolder folder;
    void SetUp() override { resetPublisherWeb(); }
    void TearDown() override { resetPublisherWeb(); }
};

TEST_F(DeviceKey, IsNotMadeBeforeConsent) {
    EXPECT_EQ(deviceKey(), "");
    EXPECT_FALSE(fl::prefs().has(kDeviceKeyPref));
}

TEST_F(DeviceKey, IsMadeOnceAsDigitsAndKeptAcrossRuns) {
    setConsentGiven(true);
    const std::string key = deviceKey();
    EXPECT_TRUE(digitsOnly(key)) << key;
    EXPECT_EQ(key.size(), 15u);
    EXPECT_EQ(fl::prefs().getString(kDeviceKeyPref), key);
    EXPECT_EQ(deviceKey(), key);
    folder.reopen();
    resetPublisherWeb();  // a new run: the key is already there, consent or not
    EXPECT_EQ(deviceKey(), key);
}

TEST(DeviceKeyFormat, FifteenSignificantDigitsWithoutThePoint) {
    struct Case {
        double ms;
        const char* key;
    };
    const Case cases[] = {
        {3975123456789.375, "397512345678938"},  // 13 digits before the point, 2 after
        {123.5, "123500000000000"},
        {1e15, "1000000000000000"},  // no digits after the point are left
        {0, "100000000000000"},  // a clock before 1900 counts as 1 ms
    };
    for (const Case& c : cases) EXPECT_EQ(deviceKeyFor(c.ms), c.key) << c.ms;
}

}  // namespace
