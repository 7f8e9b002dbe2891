#pragma once
// A blinking picture: the image fades in over changeTime, stays for showTime,
// fades out over changeTime, stays away for hideTime, and again. The waits
// are delayed calls of the game (MySuperInvoke), so a change of scene ends
// the blinking.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <cstdint>

namespace fl {

namespace ui {
class Image;
}

class UIimageShowAndFade : public Component {
    FL_COMPONENT(UIimageShowAndFade, Component)

    // The image that blinks: the object's own when the scene sets none.
    Handle<ui::Image> image;
    float showTime = 1;
    float hideTime = 1;
    float changeTime = 0;
    bool autoStart = true;

    void start() override;

    void Show();
    void Hide();
    // No more blinks; the image stays as it is.
    void Stop();

    void remapAfterClone(const CloneMap& map) override;

private:
    void fadeAndThen(float alpha, float wait, bool showNext);
    std::uint32_t m_serial = 0;
};

}  // namespace fl
