#pragma once
// The effects switch of the settings menu: a button that turns the sound
// effects on and off (the audio manager's stored "SFXMute" setting), showing
// `openSprite` while they are on and `closeSprite` while they are off. The
// music is left as it is.
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "sound/ButtonClickListener.h"

namespace fl {

class SoundFxBtnScript : public Component {
    FL_COMPONENT(SoundFxBtnScript, Component)

    // The button listened to; the object's own when empty.
    Handle<ui::Button> btn;
    Sprite openSprite;
    Sprite closeSprite;

    void start() override;
    void onDestroy() override { m_click.release(); }
    // A click: the effects switched over (the click sound is heard when they
    // come on), the new state shown.
    void OnClick();
    void UpdateDisplay();
    void remapAfterClone(const CloneMap& map) override { btn = map.remap(btn); }

private:
    ui::Button* Button() const;
    ButtonClickListener m_click;
};

}  // namespace fl
