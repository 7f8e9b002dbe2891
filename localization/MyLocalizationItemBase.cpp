#include "localization/MyLocalizationItemBase.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fl {

FL_REGISTER_COMPONENT(MyLocalizationItemBase) {
    t.op("UpdateValue", static_cast<void (MyLocalizationItemBase::*)()>(&MyLocalizationItemBase::UpdateValue));
}

void MyLocalizationItemBase::OnLanguageEvent(const MyLanguageEvent& e) {
    log::info(" Receive message: {}", e.EventName);
    if (e.EventName == MyLanguageEvent::kUpdateValue) UpdateValue();
}

void MyLocalizationItemBase::UpdateValue() { UpdateValue(MyAppLanguage::Get()); }

void MyLocalizationItemBase::UpdateValue(MyAppLanguageType) {}

void MyLocalizationItemBase::onEnable() {
    if (m_subscription == 0 && Engine::exists()) {
        m_subscription = Engine::instance().events().subscribe<MyLanguageEvent>(
            [self = Handle<MyLocalizationItemBase>(this)](const MyLanguageEvent& e) {
                if (MyLocalizationItemBase* item = self.get()) item->OnLanguageEvent(e);
            });
    }
    if (m_started) UpdateValue();
}

void MyLocalizationItemBase::start() {
    m_started = true;
    UpdateValue();
}

void MyLocalizationItemBase::onDisable() { unsubscribe(); }

void MyLocalizationItemBase::onDestroy() { unsubscribe(); }

void MyLocalizationItemBase::unsubscribe() {
    if (m_subscription != 0 && Engine::exists()) Engine::instance().events().unsubscribe<MyLanguageEvent>(m_subscription);
    m_subscription = 0;
}

}  // namespace fl
