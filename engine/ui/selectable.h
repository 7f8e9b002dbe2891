#pragma once
// The base of the controls a child presses: buttons, sliders, scrollbars. A
// control is interactable when its own switch is on, it is enabled, and no
// canvas group above it turns interaction off; otherwise it is inert.
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace fl::ui {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
    FL_COMPONENT(Selectable, Component)

    bool interactable = true;

    bool isInteractable() const;
    // Held down by the pointer (and interactable).
    bool isPressed() const { return m_pressed && isInteractable(); }
    // Under the pointer.
    bool isHovered() const { return m_hovered; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;
    void onDisable() override;

private:
    bool m_pressed = false;
    bool m_hovered = false;
};

}  // namespace fl::ui
