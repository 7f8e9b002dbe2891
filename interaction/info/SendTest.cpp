/*
 * Sends one event over the engine's event bus and logs its receipt. The receiver subscribes in
 * onEnable and unsubscribes in onDisable, so it must be enabled before the sender's start() to
 * hear it.
 */
#include "interaction/info/SendTest.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fl {

FL_REGISTER_COMPONENT(SendTest) {}
FL_REGISTER_COMPONENT(ReceiveTest) {}

void SendTest::start() {
    log::info(" Send message");
    Engine::instance().events().publish(TestMessageEvent{kEventName});
}

void ReceiveTest::onEnable() {
    m_subscription = Engine::instance().events().subscribe<TestMessageEvent>(
        [](const TestMessageEvent& e) { log::info(" Receive message: {}", e.EventName); });
}

void ReceiveTest::onDisable() {
    if (m_subscription != 0) Engine::instance().events().unsubscribe<TestMessageEvent>(m_subscription);
    // Zero marks no subscription, so a repeated onDisable does nothing.
    m_subscription = 0;
}

}  // namespace fl
