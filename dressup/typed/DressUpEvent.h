#pragma once
// What the typed lists tell their listeners: "ChangeType" (a category was
// chosen) and "ChangeItem" (an item of it was chosen), over the engine's
// event bus. One shared record is reused for every broadcast, so it carries
// the last type and the last item id any broadcast set.
//
// Listeners derive from DressUpManagerBase: subscribed while enabled.
#include "dressup/data/DressType.h"
#include "engine/core/component.h"
#include "engine/core/event_bus.h"

#include <string>

namespace fl {

struct DressUpEvent {
    std::string EventName;
    DressType dressType = DressType::Coat;
    int itemId = 0;

    DressUpEvent() = default;
    explicit DressUpEvent(std::string name) : EventName(std::move(name)) {}

    static inline DressUpEvent* e = nullptr;  // the shared record (made on first broadcast)
    static DressUpEvent& Shared();

    // Broadcasts with a new name only.
    static void Trigger(const std::string& name);
    static void ChangeType(DressType type);
    static void ChangeItem(int itemId);
};

class DressUpManagerBase : public Component {
    FL_COMPONENT(DressUpManagerBase, Component)

    // The default handler logs " Receive message: " + the event name.
    virtual void OnDressUpEvent(const DressUpEvent& event);

    void onEnable() override;
    void onDisable() override;

private:
    SubscriptionId m_subscription = 0;
};

}  // namespace fl
