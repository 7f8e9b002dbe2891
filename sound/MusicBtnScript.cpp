/*
 * Start only schedules Init, which hooks the button and shows the current state. From then on a
 * click flips the audio manager's music setting and runs UpdateDisplay, which reads that setting
 * back, so this component keeps no on/off flag of its own.
 */
#include "sound/MusicBtnScript.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "sound/AudioManager.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(MusicBtnScript) {
    t.op("Init", &MusicBtnScript::Init);
    t.op("OnClick", &MusicBtnScript::OnClick);
    t.op("UpdateDisplay", &MusicBtnScript::UpdateDisplay);
    t.op("ToggleBGMusic", &MusicBtnScript::ToggleBGMusic);
    t.op("ToggleSoundFx", &MusicBtnScript::ToggleSoundFx);
}

namespace {
constexpr float kInitDelay = 0.5f;
}

void MusicBtnScript::start() { invoke("Init", kInitDelay); }

void MusicBtnScript::onDestroy() { m_click.release(); }

void MusicBtnScript::Init() {
    ui::Button* button = btn.get();
    if (!button) {
        log::warn("MusicBtnScript on \"{}\": no button is set; the music switch does nothing", gameObject().name());
        return;
    }
    // Running Init again on the same button adds no second listener, so one click does not flip
    // the switch twice.
    m_click.listen(button, [self = Handle<MusicBtnScript>(this)] {
        if (MusicBtnScript* s = self.get()) s->OnClick();
    });
    UpdateDisplay();
}

void MusicBtnScript::OnClick() {
    // Played before the switch, so it starts under the effects level of the old state.
    MyPlaySound::PlayDef(SoundName::MusicBtn);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicOn(!audio->IsMusicOn());
    UpdateDisplay();
}

void MusicBtnScript::UpdateDisplay() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const bool on = audio->IsMusicOn();
    // Set before the button is looked up, so the effects follow the music even when no button is
    // left.
    audio->SetEffectsMasterVolume(on ? 1.0f : 0.0f);
    ui::Button* button = btn.get();
    if (!button) return;
    if (auto* image = button->gameObject().getComponent<ui::Image>())
        image->setSprite(on ? openSprite : closeSprite);
    else
        log::warn("MusicBtnScript on \"{}\": the button has no image to show the state on", gameObject().name());
}

void MusicBtnScript::ToggleBGMusic(bool flag) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicOn(flag);
}

void MusicBtnScript::ToggleSoundFx(bool flag) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundFxOn(flag);
}

void MusicBtnScript::remapAfterClone(const CloneMap& map) { btn = map.remap(btn); }

}  // namespace fl
