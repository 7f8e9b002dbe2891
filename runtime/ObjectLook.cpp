/*
 * Changes an object's alpha, touch blocking and rotation. The first two go through group(), so
 * using them adds a canvas group if needed and switches it on. Alpha changes and the punch
 * complete earlier tweens first, so that two do not drive the same value.
 */
#include "runtime/ObjectLook.h"

#include "engine/tween/control.h"
#include "engine/tween/punch.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"

namespace fl::look {

using tween::Channel;

namespace {
constexpr Vec3 kPunchTurn{0, 0, 50};
constexpr float kPunchSeconds = 1.5f;
constexpr int kPunchSwings = 4;
// The punch swings back past the start as far as it went out: the fullest
// springiness a punch has.
constexpr float kPunchElasticity = 1.0f;
}  // namespace

ui::CanvasGroup* group(GameObject* go) {
    if (!go) return nullptr;
    auto* g = go->getOrAddComponent<ui::CanvasGroup>();
    if (g) g->setEnabled(true);
    return g;
}

tween::Tween fade(GameObject* go, float value, float seconds) {
    ui::CanvasGroup* g = group(go);
    if (!g) return {};
    tween::complete(g, Channel::Alpha);
    return tween::fadeTo(g, value, seconds);
}

void setAlpha(GameObject* go, float value) {
    ui::CanvasGroup* g = group(go);
    if (!g) return;
    tween::complete(g, Channel::Alpha);
    // Written after the fade is completed; otherwise the fade's end value would replace it.
    g->alpha = value;
}

void setTouchable(GameObject* go, bool touchable) {
    if (ui::CanvasGroup* g = group(go)) g->blocksRaycasts = touchable;
}

tween::Tween punchRotation(GameObject* go) {
    if (!go) return {};
    // A repeated shake would otherwise start from a half-turned pose.
    tween::complete(go);
    return tween::punchRotation(go, kPunchTurn, kPunchSeconds, kPunchSwings, kPunchElasticity)
        .setEase(tween::Ease::Linear);
}

}  // namespace fl::look
