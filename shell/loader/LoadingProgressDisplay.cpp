/*
 * Eases the bar's fill toward the loader's progress each frame, starting from empty whenever it is
 * enabled.
 */
#include "shell/loader/LoadingProgressDisplay.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "shell/loader/MySceneLoader.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(LoadingProgressDisplay) {}

void LoadingProgressDisplay::onEnable() {
    if (ui::Image* img = fill.get()) img->fillAmount = 0;
}

void LoadingProgressDisplay::update() {
    ui::Image* img = fill.get();
    MySceneLoader* l = loader.get();
    if (!img || !l) return;
    float target = std::clamp(l->Progress, 0.0f, 1.0f);
    // The cap prevents overshoot: at glideSpeed 3, a 0.5 s frame would otherwise give 1.5.
    float step = std::min(1.0f, glideSpeed * Time::unscaledDeltaTime());
    img->fillAmount += (target - img->fillAmount) * step;
    // Covering a share of the gap per frame slows down near the end, so the last 2% is closed at
    // once.
    if (target >= 1.0f && img->fillAmount > 0.98f) img->fillAmount = 1.0f;
}

}  // namespace fl
