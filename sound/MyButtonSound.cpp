/*
 * Init hooks one shared callback to whichever of the two sources the object has, a button or a
 * press helper; with both, each plays the sound.
 */
#include "sound/MyButtonSound.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(MyButtonSound) { t.op("Init", &MyButtonSound::Init); }

namespace {
constexpr float kButtonSoundInitDelay = 0.1f;
}

void MyButtonSound::start() { invoke("Init", kButtonSoundInitDelay); }

void MyButtonSound::onDestroy() { m_click.release(); }

void MyButtonSound::Init() {
    GameObject& self = gameObject();
    // The name is read when the sound is due, so a later change of soundName counts; once the
    // component is gone the callback does nothing.
    auto sound = [me = Handle<MyButtonSound>(this)] {
        if (MyButtonSound* s = me.get()) MyPlaySound::Play(s->soundName);
    };
    bool hooked = false;
    if (auto* button = self.getComponent<ui::Button>()) {
        m_click.listen(button, sound);
        hooked = true;
    }
    if (auto* presses = self.getComponent<PointerDown>()) {
        presses->trigger.addListener(sound);
        hooked = true;
    }
    if (!hooked) log::warn("MyButtonSound on \"{}\": no button and no press helper; it stays silent", self.name());
}

}  // namespace fl
