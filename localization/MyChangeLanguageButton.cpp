/*
 * Turns a click into a language change. start connects the button to Play, which stores the
 * language, then raises the event, then reloads the scene if asked; listeners read the stored
 * value, so the store must come first.
 */
#include "localization/MyChangeLanguageButton.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "localization/MyLanguageEvent.h"
#include "runtime/SceneChange.h"

namespace fl {

FL_REGISTER_COMPONENT(MyChangeLanguageButton) { t.op("Play", &MyChangeLanguageButton::Play); }

void MyChangeLanguageButton::start() {
    ui::Button* b = button.get();
    if (!b) b = gameObject().getComponent<ui::Button>();
    // The callback holds a handle, not `this`, so a click after the component is gone does
    // nothing.
    m_click.listen(b, [self = Handle<MyChangeLanguageButton>(this)] {
        if (MyChangeLanguageButton* s = self.get()) s->Play();
    });
}

void MyChangeLanguageButton::Play() {
    switch (languageType) {
        // The numberings are opposite: Chinese is 0 on the button but 1 in the store, so a plain
        // cast would swap the languages.
        case MyLanguageType::Chinese: MyAppLanguage::SetLanguage(MyAppLanguage::Chinese); break;
        case MyLanguageType::English: MyAppLanguage::SetLanguage(MyAppLanguage::English); break;
        default:
            // An unknown value leaves before the event and the reload, with the stored language
            // unchanged.
            log::warn("MyChangeLanguageButton on \"{}\": unknown language {}", gameObject().name(),
                      static_cast<int>(languageType));
            return;
    }
    MyLanguageEvent::UpdateValue();
    if (reloadScene && Engine::exists())
        if (Scene* scene = Engine::instance().activeScene()) scene_change::load(scene->name());
}

}  // namespace fl
