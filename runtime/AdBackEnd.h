#pragma once
// What the game's lower layers may know of the ad layer before it exists, and
// afterwards without depending on it: the build's ad back-end by name, the
// country the ad layer reports, and the in-house interstitial. The ad manager
// sits high above the kits, so it registers itself here when it is linked in;
// until then every question gets the build's default answer.
#include <functional>
#include <string>

namespace fl::ad_backend {

// The back-end a build has when no ad manager answers.
inline constexpr const char* kBuildDefault = "Google";

// The ad manager's answer to "which back-end is this build?" ("Google",
// "Tencent", "Honor", "HonorHaiWai", "Oppo", "Vivo"); an empty function
// unregisters it.
void setProvider(std::function<std::string()> provider);
// The registered answer, or kBuildDefault.
std::string current();

// Who hears the country the ad layer reports (the language decision).
void setCountryListener(std::function<void(const std::string& country)> listener);
// Called by the ad layer once it knows the player's country.
void reportCountry(const std::string& country);

// The in-house interstitial, registered by the ad layer. With none
// registered the request is logged and nothing is shown.
void setHouseInterstitial(std::function<void()> show);
void showHouseInterstitial();

}  // namespace fl::ad_backend
