#include "sound/MyButtonSound.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(MyButtonSound) { t.op("Init", &MyButtonSound::Init); }
FL_REGISTER_COMPONENT(ButtonPressSound) {}

namespace {
constexpr float kInitDelay = 0.1f;
// The touch helper whose presses also sound.
constexpr const char* kPressHelper = "PointerDown";
}  // namespace

void MyButtonSound::start() { invoke("Init", kInitDelay); }

void MyButtonSound::onDestroy() {
    m_click.release();
    if (auto* press = gameObject().getComponent<ButtonPressSound>()) Engine::instance().destroy(press);
}

void MyButtonSound::Init() {
    GameObject& self = gameObject();
    bool hooked = false;
    if (auto* button = self.getComponent<ui::Button>()) {
        m_click.listen(button, [self = Handle<MyButtonSound>(this)] {
            if (MyButtonSound* s = self.get()) MyPlaySound::Play(s->soundName);
        });
        hooked = true;
    }
    if (self.getComponentByName(kPressHelper)) {
        self.getOrAddComponent<ButtonPressSound>()->soundName = soundName;
        hooked = true;
    }
    if (!hooked) log::warn("MyButtonSound on \"{}\": no button and no press helper; it stays silent", self.name());
}

void ButtonPressSound::onPointerDown(ui::PointerEventData&) { MyPlaySound::Play(soundName); }

}  // namespace fl
