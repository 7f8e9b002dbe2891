#pragma once
// A developer's check that game events get through: SendTest logs
// " Send message" at start-up and publishes the event "Test message！";
// ReceiveTest, while enabled, logs " Receive message: " and the name of
// every such event it hears.
#include "engine/core/component.h"
#include "engine/core/event_bus.h"

#include <string>

namespace fl {

// The game event the check sends.
struct TestMessageEvent {
    std::string EventName;
};

class SendTest : public Component {
    FL_COMPONENT(SendTest, Component)

    static constexpr const char* kEventName = "Test message！";

    void start() override;
};

class ReceiveTest : public Component {
    FL_COMPONENT(ReceiveTest, Component)

    void onEnable() override;
    void onDisable() override;

private:
    SubscriptionId m_subscription = 0;
};

}  // namespace fl
