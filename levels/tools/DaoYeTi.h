#pragma once
// A container that pours a liquid (a jug of milk, a potion bottle). It rides
// in a fly-in item (ItemFlyInOut), which brings it over the target, lets it
// pour for pourTotalTime and takes it away.
//
//   Play      soundName; the liquid inside turns from the idle picture to the
//             tilted one (0.5 s) while the stream fills from the top (0.5 s)
//   poured    the stream is full: startMsg; the tilted liquid thins by
//             waterAlphaChange over the pouring time (pourTotalTime - 1 s,
//             not below 0); after it the stream is cut off from the top and
//             empties from the bottom in 0.5 s
//   finished  finMsg (2 s after Play with the defaults)
//
// Finish sends finMsg at any time.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>

namespace fl {

namespace ui {
class Image;
}

class DaoYeTi : public Component {
    FL_COMPONENT(DaoYeTi, Component)

    Handle<GameObject> waterInsideIdleImage;
    Handle<GameObject> waterInsidePouringImage;
    // The stream: a vertically filled image.
    Handle<ui::Image> waterOutsideImage;
    float waterAlphaChange = 1;
    float pourTotalTime = 2;
    std::string soundName = "倒牛奶";
    MyMessage startMsg;
    MyMessage finMsg;

    void start() override;
    void Play();
    void Finish();
    // Makes the stream a filled image: vertical, from the top, empty.
    void EditorInit();
    // The time between the full stream and its cut-off.
    float PouringTime() const;

    void remapAfterClone(const CloneMap& map) override;

private:
    void streamFull();
};

}  // namespace fl
