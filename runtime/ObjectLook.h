#pragma once
// How the kit shows an object's state on screen, through its canvas group
// (added on first use): how opaque it is, whether it takes touches, and the
// "not now" shake. Every kit that fades or blocks an object goes through
// these, so a fade started by one kit is completed, not fought, by another.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace fl::ui {
class CanvasGroup;
}

namespace fl::look {

// The object's canvas group, added (and switched on) when missing; null for no object.
ui::CanvasGroup* group(GameObject* go);
// Fades the group's alpha to `value` in `seconds`, completing a fade still running.
tween::Tween fade(GameObject* go, float value, float seconds);
// Sets the alpha at once, completing a fade still running.
void setAlpha(GameObject* go, float value);
// Whether the object (and what lies below it in the tree) takes touches.
void setTouchable(GameObject* go, bool touchable);
// The "not now" shake: a 1.5 s punch turn of 50 degrees, swinging four times.
tween::Tween punchRotation(GameObject* go);

}  // namespace fl::look
