#include "ads/manager/MyADEvent.h"

#include "engine/core/engine.h"

namespace fl {

void MyADEvent::Trigger(const std::string& eventName) {
    if (!Engine::exists()) return;
    Engine::instance().events().publish(MyADEvent{eventName});
}

}  // namespace fl
