#pragma once
// The music switch: a button that turns the music, and with it every sound
// effect, on and off, showing `openSprite` while the music is on and
// `closeSprite` while it is off. The switch itself is the audio manager's
// music setting, so it is remembered from one run to the next.
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "sound/ButtonClickListener.h"

namespace fl {

class MusicBtnScript : public Component {
    FL_COMPONENT(MusicBtnScript, Component)

    Handle<ui::Button> btn;
    Sprite openSprite;
    Sprite closeSprite;

    // Half a second after start-up the button is wired up ("Init").
    void start() override;
    void onDestroy() override;

    // Listens to the button's clicks and shows the current state.
    void Init();
    // A click: the click sound, the music switched over, the new state shown.
    void OnClick();
    // The effects' master level follows the music switch (1 on, 0 off) and
    // the button shows the matching sprite.
    void UpdateDisplay();

    // Set the audio manager's music and effects switches.
    void ToggleBGMusic(bool flag);
    void ToggleSoundFx(bool flag);

    void remapAfterClone(const CloneMap& map) override;

private:
    ButtonClickListener m_click;
};

}  // namespace fl
