/*
 * Records whether the pointer presses or hovers over a control, and decides whether the control
 * may react. A press is recorded even while the control is inert; disabling clears both flags, so
 * neither state outlasts it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace fl::ui {

FL_REGISTER_COMPONENT(Selectable) {}

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupsAllowInteraction(gameObject());
}

void Selectable::onPointerDown(PointerEventData&) { m_pressed = true; }
void Selectable::onPointerUp(PointerEventData&) { m_pressed = false; }
void Selectable::onPointerEnter(PointerEventData&) { m_hovered = true; }
void Selectable::onPointerExit(PointerEventData&) { m_hovered = false; }

void Selectable::onDisable() {
    m_pressed = false;
    m_hovered = false;
}

}  // namespace fl::ui
