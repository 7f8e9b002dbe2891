#pragma once
// The moves of a saw worked by the level itself (the pumpkin's left saw, the
// chestnut's saws): it goes into a slot beside the cut and settles there, the
// slot rocks it back and forth while it saws (the slot's UIMoveAnim), and
// the slot's carrier takes it along the cut (the carrier's UIMovePath).
// A missing object or component is skipped.
//
//   kit::settleInto(saw, slot, {0, 180, 45}, 0.3f);
//   kit::backAndForth(slot, true);
//   kit::runPath(carrier);
#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/rotate.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"

namespace fl::kit {

// `tool` goes into `slot` where it stands and glides to the slot's origin,
// turning to `angles`, over `seconds`.
inline void settleInto(GameObject* tool, GameObject* slot, Vec3 angles, float seconds) {
    if (!tool || !slot) return;
    tween::kill(tool);
    tool->transform().setParent(slot, true);
    tween::localMoveTo(tool, {}, seconds);
    tween::localRotateTo(tool, angles, seconds);
}

// The slot's back-and-forth on or off.
inline void backAndForth(GameObject* slot, bool on) {
    UIMoveAnim* anim = slot ? slot->getComponent<UIMoveAnim>() : nullptr;
    if (!anim) return;
    on ? anim->Play() : anim->Stop();
}

// The carrier's path runs.
inline void runPath(GameObject* carrier) {
    if (UIMovePath* path = carrier ? carrier->getComponent<UIMovePath>() : nullptr) path->Move();
}

}  // namespace fl::kit
