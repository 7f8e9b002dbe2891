/*
 * Stateless helpers that fade a container's two inside pictures and hand its pour time to the
 * enclosing fly-in item.
 */
#include "levels/tools/PourParts.h"

#include "engine/core/game_object.h"
#include "interaction/motion/ItemFlyInOut.h"
#include "ui/helpers/MyUGUI.h"

namespace fl::pour {

void setPlayingTime(Component& container, float seconds) {
    if (auto* fly = container.gameObject().getComponentInParent<ItemFlyInOut>(true)) fly->PlayingTime = seconds;
}

// Both alphas are set without a fade, so a following tilt() starts from 1 and 0.
void rest(GameObject* idle, GameObject* pouring) {
    if (idle) MyUGUI::FadeImmediate(idle, 1);
    if (pouring) MyUGUI::FadeImmediate(pouring, 0);
}

void tilt(GameObject* idle, GameObject* pouring) {
    if (idle) MyUGUI::Fade(idle, 0.0f, 0.5f);
    if (pouring) MyUGUI::Fade(pouring, 1.0f, 0.5f);
}

}  // namespace fl::pour
