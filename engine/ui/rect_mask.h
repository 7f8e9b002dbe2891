#pragma once
// Clips everything drawn below it to its rectangle (its bounding box on the
// screen), and keeps touches outside that rectangle from reaching what is
// below it: a scroll view's viewport.
#include "engine/core/component.h"
#include "engine/render/types.h"
#include "engine/ui/camera.h"

namespace fl::ui {

class RectMask : public Component {
    FL_COMPONENT(RectMask, Component)

    // The clip rectangle on the screen, in whole pixels.
    PixelRect screenClip(const View& view) const;
};

}  // namespace fl::ui
