/*
 * Moves one image's fill amount, either by a linear tween or by direct assignment. A missing image
 * makes every operation a no-op.
 */
#include "ui/results/ProgressBarDisplay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"

namespace fl {

FL_REGISTER_COMPONENT(ProgressBarDisplay) {
    t.op("Set0", &ProgressBarDisplay::Set0);
    t.op("DisplayUpdateTest", &ProgressBarDisplay::DisplayUpdateTest);
}

ui::Image* ProgressBarDisplay::fillImage(const char* what) {
    ui::Image* img = fill.get();
    if (!img) log::warn("{}: the progress display has no fill image to {}", name(), what);
    return img;
}

void ProgressBarDisplay::UpdateValue(float to, float time) {
    ui::Image* img = fillImage("update");
    if (!img) return;
    // Must come before both branches: a tween still running would otherwise go on writing over the
    // amount set directly when time is 0 or less.
    tween::kill(img, tween::Channel::Fill);
    if (time > 0)
        tween::fillTo(img, to, time).setEase(tween::Ease::Linear);
    else
        img->fillAmount = to;
}

void ProgressBarDisplay::Set0() {
    // Reads the handle itself instead of using fillImage, so a missing image passes without a
    // warning.
    if (ui::Image* img = fill.get()) tween::kill(img, tween::Channel::Fill);
}

void ProgressBarDisplay::DisplayUpdateTest() {
    if (ui::Image* img = fillImage("show the test value")) img->fillAmount = value;
}

void ProgressBarDisplay::remapAfterClone(const CloneMap& map) { fill = map.remap(fill); }

}  // namespace fl
