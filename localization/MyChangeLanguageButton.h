#pragma once
// A language button: its click stores the language it stands for and raises
// "UpdateValue", so every localized item of the open scene redraws itself at
// once. With `reloadScene` the open scene is also loaded afresh through the
// scene loader; the game's own buttons leave it off, so a dialogue that is
// running carries on in the new language instead of starting over.
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "localization/AppLanguage.h"
#include "sound/ButtonClickListener.h"

namespace fl {

class MyChangeLanguageButton : public Component {
    FL_COMPONENT(MyChangeLanguageButton, Component)

    MyLanguageType languageType = MyLanguageType::Chinese;
    bool reloadScene = false;
    // The button listened to; the object's own when empty.
    Handle<ui::Button> button;

    // Stores the language (Chinese 1, English 0: the button's numbering is
    // the other way round), raises "UpdateValue", reloads when asked.
    void Play();

    void start() override;
    void onDestroy() override { m_click.release(); }
    void remapAfterClone(const CloneMap& map) override { button = map.remap(button); }

private:
    ButtonClickListener m_click;
};

}  // namespace fl
