/*
 * Checks the two ways of passing events: EventList, which calls its listeners with typed
 * arguments, and EventBus, which sorts subscribers by message type. Most of the tests change the
 * listeners or let one fail while a call is in progress, and each records its calls so that both
 * order and number can be compared.
 */
#include <gtest/gtest.h>

#include "engine/core/event_bus.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"

using namespace fl;

TEST(EventList, RemoveAllKeepsTheScenesOwnListeners) {
    EventList<> ev;
    std::vector<std::string> calls;
    ev.addPersistentListener([&] { calls.push_back("scene"); });
    ev.addListener([&] { calls.push_back("runtime"); });
    ev.invoke();
    ev.removeAllListeners();
    ev.invoke();
    // The first invoke reaches both listeners; after the removal only the persistent one answers,
    // which adds the single last "scene".
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime", "scene"}));
    EXPECT_EQ(ev.listenerCount(), 1u);
}

TEST(EventList, ListenersMayAddAndRemoveDuringInvoke) {
    EventList<float> ev;
    std::vector<float> seen;
    // Declared ahead of the lambda, which captures it by reference and reads it when called, after
    // addListener has filled in the id.
    ListenerId self = 0;
    self = ev.addListener([&](float v) {
        seen.push_back(v);
        ev.removeListener(self);                                 // removes itself
        ev.addListener([&](float w) { seen.push_back(w * 10); });  // called from the next invoke on
    });
    ev.addListener([&](float v) { seen.push_back(v + 100); });
    ev.invoke(1);
    ev.invoke(2);
    // The first invoke gives 1 and 1 + 100; the listener added meanwhile waits. The second gives 2
    // + 100 and then 2 * 10 from the new one, which stands last in the list.
    EXPECT_EQ(seen, (std::vector<float>{1, 101, 102, 20}));
}

TEST(EventList, TypedArgumentsAndCopiesKeepOnlySceneListeners) {
    EventList<Vec3, std::string> ev;
    std::string got;
    ev.addPersistentListener([&](Vec3 p, std::string s) { got = s + std::to_string(int(p.x)); });
    ev.addListener([&](Vec3, std::string) { got += "!"; });
    EventList<Vec3, std::string> copy = ev;
    copy.invoke({7, 0, 0}, "at");
    // Had the runtime listener been copied too, the result would be "at7!".
    EXPECT_EQ(got, "at7");
}

TEST(EventList, FailingListenerDoesNotStopTheOthers) {
    EventList<> ev;
    int n = 0;
    // Registered first, so the counter below moves only if the list carries on after the
    // exception.
    ev.addListener([] { throw std::runtime_error("x"); });
    ev.addListener([&] { ++n; });
    ev.invoke();
    EXPECT_EQ(n, 1);
}

struct Ping {
    std::string EventName;
};

TEST(EventBus, SubscribersGetTheirTypeAndMayUnsubscribeDuringDispatch) {
    EventBus bus;
    std::vector<std::string> seen;
    SubscriptionId a = 0;
    a = bus.subscribe<Ping>([&](const Ping& p) {
        seen.push_back("a:" + p.EventName);
        bus.unsubscribe<Ping>(a);
    });
    bus.subscribe<Ping>([&](const Ping& p) { seen.push_back("b:" + p.EventName); });
    bus.subscribe<int>([&](const int&) { seen.push_back("int"); });
    bus.publish(Ping{"UpdateHeight"});
    bus.publish(Ping{"ShowBanner"});
    // The first subscriber removes itself during the first message, yet the second still gets that
    // message. The int subscriber hears nothing, since no int is published.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:UpdateHeight", "b:UpdateHeight", "b:ShowBanner"}));
    EXPECT_EQ(bus.subscriberCount<Ping>(), 1u);
}
