/*
 * Publishes a named language event on the engine's bus, or drops it when no engine exists.
 */
#include "localization/MyLanguageEvent.h"

#include "engine/core/engine.h"

namespace fl {

void MyLanguageEvent::Trigger(const std::string& eventName) {
    if (!Engine::exists()) return;
    Engine::instance().events().publish(MyLanguageEvent{eventName});
}

}  // namespace fl
