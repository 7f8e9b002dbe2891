#pragma once
// The ad events published on the game's event bus: "ShowBanner",
// "HideBanner" and "UpdateHeight" (the banner's height changed). The
// ad-aware views listen for them.
#include <string>

namespace fl {

struct MyADEvent {
    std::string EventName;

    // Publishes one event with that name (nothing when no engine runs).
    static void Trigger(const std::string& eventName);
    static void ShowBanner() { Trigger("ShowBanner"); }
    static void HideBanner() { Trigger("HideBanner"); }
    static void UpdateHeight() { Trigger("UpdateHeight"); }
};

}  // namespace fl
