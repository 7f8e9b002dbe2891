/*
 * Activates its object before calling NextStep, all within the one Play call.
 */
#include "ui/tweens/UIItemScale.h"

#include "engine/core/game_object.h"
#include "ui/helpers/GameObjectTools.h"

namespace fl {

FL_REGISTER_COMPONENT(UIItemScale) {}

void UIItemScale::Play() {
    UIInteractiveItem::Play();
    GameObjectTools::SetActive(This(), true);
    NextStep();
}

}  // namespace fl
