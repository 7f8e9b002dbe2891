/*
 * Enables its step, starts the sound, then calls NextStep() without waiting for it.
 */
#include "sound/UIItemSound.h"

#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(UIItemSound) { t.op("Play", &UIItemSound::Play); }

void UIItemSound::Play() {
    SetEnable(true);
    MyPlaySound::Play(soundName);
    NextStep();
}

}  // namespace fl
