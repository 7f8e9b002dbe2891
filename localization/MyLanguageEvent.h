#pragma once
// The language-change event: raised on the engine's event bus whenever the
// player's language changes, so that every localized item alive redraws
// itself at once. The only event name in use is "UpdateValue".
#include <string>

namespace fl {

struct MyLanguageEvent {
    static constexpr const char* kUpdateValue = "UpdateValue";

    std::string EventName;

    // Raises an event with that name (nothing without an engine).
    static void Trigger(const std::string& eventName);
    // Raises "UpdateValue".
    static void UpdateValue() { Trigger(kUpdateValue); }
};

}  // namespace fl
