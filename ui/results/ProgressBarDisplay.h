#pragma once
// The fill of a two-part progress bar: an image whose fill amount shows the
// value (0 empty, 1 full).
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

namespace ui {
class Image;
}

class ProgressBarDisplay : public Component {
    FL_COMPONENT(ProgressBarDisplay, Component)

    Handle<ui::Image> fill;
    // The value DisplayUpdateTest() shows.
    float value = 0;

    // The fill grows or shrinks to `value` over `time`, Linear (at once when
    // `time` is 0); a new value replaces the running change.
    void UpdateValue(float value, float time);
    // Stops the running change; the fill stays where it is.
    void Set0();
    void DisplayUpdateTest();

    void remapAfterClone(const CloneMap& map) override;

private:
    ui::Image* fillImage(const char* what);
};

}  // namespace fl
