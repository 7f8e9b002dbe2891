/*
 * Makes the install's key from the clock and keeps it in the preferences. deviceKey() looks for a
 * stored key first, then for the consent, and only then turns the present local time into digits
 * and stores them. The digits come from deviceKeyFor(), which depends on its argument alone.
 */
#include "publisher/web/DeviceKey.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "publisher/web/PublisherWeb.h"

#include <spdlog/fmt/fmt.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace fl::publisher {
namespace {

// Milliseconds from 1900-01-01 00:00 to now, both on the local clock.
double millisecondsSince1900Local() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, so the local wall clock counts from the local 1900.
    const double offset = static_cast<double>(local.tm_gmtoff);
    // 1900-01-01 to 1970-01-01: 70 years with 17 leap days.
    constexpr double kEpochGap = (70.0 * 365 + 17) * 86400.0;
    const double unixMs =
        static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
    return unixMs + (offset + kEpochGap) * 1000.0;
}

}  // namespace

std::string deviceKeyFor(double ms) {
    // log10 needs a positive, finite number; anything else, or a value below 1, counts as 1 and
    // gives "100000000000000".
    if (!std::isfinite(ms) || ms < 1) ms = 1;
    const int integerDigits = static_cast<int>(std::floor(std::log10(ms))) + 1;
    // Decimals fill up what the whole part lacks of 15 digits: 3900000000000.25 has 13, so two
    // decimals are written and the key is "390000000000025".
    const int decimals = std::max(0, 15 - integerDigits);
    std::string text = fmt::format("{:.{}f}", ms, decimals);
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

std::string deviceKey() {
    const std::string stored = prefs().getString(kDeviceKeyPref);
    if (!stored.empty()) return stored;
    if (!consentGiven()) {
        log::info("publisher: no device key before the privacy consent");
        return {};
    }
    const std::string key = deviceKeyFor(millisecondsSince1900Local());
    prefs().setString(kDeviceKeyPref, key);
    return key;
}

}  // namespace fl::publisher
