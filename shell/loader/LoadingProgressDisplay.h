#pragma once
// The generic loading screen's bar: follows the loader's progress, a little
// smoothed so that it glides rather than jumps, on real time.
#include "engine/core/component.h"

namespace fl {

namespace ui {
class Image;
}
class MySceneLoader;

class LoadingProgressDisplay : public Component {
    FL_COMPONENT(LoadingProgressDisplay, Component)

    Handle<ui::Image> fill;          // a horizontally filled image
    Handle<MySceneLoader> loader;    // the loader whose progress is shown
    float glideSpeed = 3.0f;         // share of the remaining distance covered per second

    void onEnable() override;
    void update() override;
};

}  // namespace fl
