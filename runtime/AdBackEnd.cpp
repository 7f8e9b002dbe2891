/*
 * Keeps three optional callbacks in one static record and forwards calls to them. Setting one
 * replaces the previous, and an empty function removes it. Registration has to come first: a
 * country reported while nobody listens is dropped, not kept for a later listener.
 */
#include "runtime/AdBackEnd.h"

#include "engine/core/log.h"

#include <utility>

namespace fl::ad_backend {
namespace {
struct Registered {
    std::function<std::string()> provider;
    std::function<void(const std::string&)> countryListener;
    std::function<void()> houseInterstitial;
};
Registered& registered() {
    static Registered r;
    return r;
}
}  // namespace

void setProvider(std::function<std::string()> provider) { registered().provider = std::move(provider); }

std::string current() {
    if (const auto& p = registered().provider) {
        std::string name = p();
        // An empty name counts as no answer, so callers always get a non-empty one.
        if (!name.empty()) return name;
    }
    return kBuildDefault;
}

void setCountryListener(std::function<void(const std::string&)> listener) {
    registered().countryListener = std::move(listener);
}

void reportCountry(const std::string& country) {
    if (const auto& l = registered().countryListener) l(country);
}

void setHouseInterstitial(std::function<void()> show) { registered().houseInterstitial = std::move(show); }

void showHouseInterstitial() {
    if (const auto& show = registered().houseInterstitial) {
        show();
        return;
    }
    log::info("house interstitial asked for: no ad layer is registered");
}

}  // namespace fl::ad_backend
