/*
 * Keeps no on/off state of its own: the click flips the audio manager's setting and the picture is
 * read back from there. start() hooks the click and draws the first state, and OnClick() ends by
 * drawing again.
 */
#include "sound/SoundFxBtnScript.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "sound/AudioManager.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(SoundFxBtnScript) {
    t.op("OnClick", &SoundFxBtnScript::OnClick);
    t.op("UpdateDisplay", &SoundFxBtnScript::UpdateDisplay);
}

ui::Button* SoundFxBtnScript::Button() const {
    if (ui::Button* b = btn.get()) return b;
    return gameObject().getComponent<ui::Button>();
}

void SoundFxBtnScript::start() {
    // The handle makes a click do nothing once the component is gone.
    m_click.listen(Button(), [self = Handle<SoundFxBtnScript>(this)] {
        if (SoundFxBtnScript* s = self.get()) s->OnClick();
    });
    UpdateDisplay();
}

void SoundFxBtnScript::OnClick() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->SetSoundFxOn(!audio->IsSoundFxOn());
    // Must follow the flip, or the sound would answer to the old setting.
    MyPlaySound::PlayDef(SoundName::MusicBtn);
    UpdateDisplay();
}

void SoundFxBtnScript::UpdateDisplay() {
    AudioManager* audio = AudioManager::Instance();
    ui::Button* button = Button();
    if (!audio || !button) return;
    if (auto* image = button->gameObject().getComponent<ui::Image>())
        image->setSprite(audio->IsSoundFxOn() ? openSprite : closeSprite);
}

}  // namespace fl
