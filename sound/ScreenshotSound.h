#pragma once
// The camera shutter of photo mode, played from the photo buttons' events.
#include "engine/core/component.h"

namespace fl {

class ScreenshotSound : public Component {
    FL_COMPONENT(ScreenshotSound, Component)

    // Logs "ScreenShot Sound" and plays the shutter ("拍照").
    void Sound();
};

}  // namespace fl
