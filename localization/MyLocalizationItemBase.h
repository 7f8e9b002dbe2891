#pragma once
// The base of everything that differs by language (a text, a picture, an
// object): it applies the player's language when it starts, and again at once
// whenever the language-change event "UpdateValue" is raised while it is
// enabled. An item that was disabled while the language changed applies the
// language again when it is enabled, so it never shows the old one.
//
// A stored language other than English or Chinese changes nothing.
#include "engine/core/component.h"
#include "localization/AppLanguage.h"
#include "localization/MyLanguageEvent.h"
#include "runtime/BusSubscription.h"

namespace fl {

class MyLocalizationItemBase : public Component {
    FL_COMPONENT(MyLocalizationItemBase, Component)

    // Every event heard is logged (" Receive message: NAME"); "UpdateValue"
    // applies the language again.
    virtual void OnLanguageEvent(const MyLanguageEvent& e);
    // Applies the player's language.
    virtual void UpdateValue();
    // Applies `language` (the kinds override this).
    virtual void UpdateValue(MyAppLanguageType language);

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    static bool Known(MyAppLanguageType language) {
        return language == MyAppLanguageType::English || language == MyAppLanguageType::Chinese;
    }

private:
    BusSubscription<MyLanguageEvent> m_language;
    bool m_started = false;
};

}  // namespace fl
