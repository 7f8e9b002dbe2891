/*
 * Plays one fixed sound when the registered operation is called, and logs the call.
 */
#include "sound/ScreenshotSound.h"

#include "engine/core/log.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(ScreenshotSound) { t.op("Sound", &ScreenshotSound::Sound); }

void ScreenshotSound::Sound() {
    log::info("ScreenShot Sound");
    MyPlaySound::Play("拍照");
}

}  // namespace fl
