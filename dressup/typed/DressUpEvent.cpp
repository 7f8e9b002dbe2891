/*
 * Sends dress-up events through one shared record and passes them to the enabled managers. Each
 * sender fills its own fields before it publishes, and the other fields keep their earlier values,
 * so a handler should go by EventName first.
 */
#include "dressup/typed/DressUpEvent.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fl {
namespace {

void broadcast() {
    // Without an engine nothing is sent, but the shared record has already changed.
    if (Engine::exists()) Engine::instance().events().publish(DressUpEvent::Shared());
}

}  // namespace

FL_REGISTER_COMPONENT(DressUpManagerBase) {}

DressUpEvent& DressUpEvent::Shared() {
    static DressUpEvent shared("");
    if (!e) e = &shared;
    return *e;
}

void DressUpEvent::Trigger(const std::string& name) {
    Shared().EventName = name;
    broadcast();
}

void DressUpEvent::ChangeType(DressType type) {
    Shared().EventName = "ChangeType";
    Shared().dressType = type;
    broadcast();
}

void DressUpEvent::ChangeItem(int itemId) {
    Shared().EventName = "ChangeItem";
    Shared().itemId = itemId;
    broadcast();
}

void DressUpManagerBase::OnDressUpEvent(const DressUpEvent& event) { log::info(" Receive message: {}", event.EventName); }

void DressUpManagerBase::onEnable() {
    m_subscription = Engine::instance().events().subscribe<DressUpEvent>(
        [self = Handle<DressUpManagerBase>(this)](const DressUpEvent& event) {
            if (DressUpManagerBase* m = self.get()) m->OnDressUpEvent(event);
        });
}

void DressUpManagerBase::onDisable() {
    if (m_subscription) Engine::instance().events().unsubscribe<DressUpEvent>(m_subscription);
    // 0 stands for no subscription, so a second disable doesn't unsubscribe again.
    m_subscription = 0;
}

}  // namespace fl
