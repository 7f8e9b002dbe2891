/*
 * Keeps an item in step with the language through a subscription held only while it is enabled.
 * Start, re-enabling and the event all call UpdateValue(), which passes the stored language to the
 * virtual overload.
 */
#include "localization/MyLocalizationItemBase.h"

#include "engine/core/log.h"

namespace fl {

FL_REGISTER_COMPONENT(MyLocalizationItemBase) {
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    t.op("UpdateValue", static_cast<void (MyLocalizationItemBase::*)()>(&MyLocalizationItemBase::UpdateValue));
}

void MyLocalizationItemBase::OnLanguageEvent(const MyLanguageEvent& e) {
    log::info(" Receive message: {}", e.EventName);
    if (e.EventName == MyLanguageEvent::kUpdateValue) UpdateValue();
}

void MyLocalizationItemBase::UpdateValue() { UpdateValue(MyAppLanguage::Get()); }

void MyLocalizationItemBase::UpdateValue(MyAppLanguageType) {}

void MyLocalizationItemBase::onEnable() {
    m_language.subscribe([self = Handle<MyLocalizationItemBase>(this)](const MyLanguageEvent& e) {
        if (MyLocalizationItemBase* item = self.get()) item->OnLanguageEvent(e);
    });
    // False on an enabling that comes before start, which then applies the language itself.
    if (m_started) UpdateValue();
}

void MyLocalizationItemBase::start() {
    m_started = true;
    UpdateValue();
}

void MyLocalizationItemBase::onDisable() { m_language.release(); }

void MyLocalizationItemBase::onDestroy() { m_language.release(); }

}  // namespace fl
