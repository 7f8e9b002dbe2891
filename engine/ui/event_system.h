#pragma once
// Routes the pointer (the first touch, else the mouse) to the UI, once per
// frame after the input has taken the frame's events.
//
// The target is the top-most graphic under the pointer: by canvas sorting
// order, then draw order; graphics with raycastTarget off, subtrees under a
// group that lets touches through, disabled canvases, canvases without a
// GraphicRaycaster and inactive objects are passed over. Each event goes to
// the nearest handler of its kind from that graphic upwards.
//
//  - press: pointer down; the press is taken by the nearest down handler
//    (else the nearest click handler); the drag will go to the nearest drag
//    handler above the pressed graphic.
//  - move while pressed: once the pointer is more than dragThreshold pixels
//    from the press, the drag begins (begin drag, then drag on every move);
//    an object that took the press but not the drag hears pointer up then.
//  - release: pointer up, then a click when it lands on the same clickable
//    element as the press and no drag began, then end drag.
//  - enter and exit follow the graphic under the pointer while it is held,
//    and while the mouse hovers.
#include "engine/ui/draw_order.h"
#include "engine/ui/pointer_events.h"

#include <vector>

namespace fl::ui {

class EventSystem {
public:
    float dragThreshold = 10.0f;  // pixels from the press before a drag begins
    bool enabled = true;

    // One frame of pointer events.
    void process();

    // The graphics under a screen point, top-most first.
    std::vector<RaycastHit> raycastAll(Vec2 screen);
    void raycastAll(Vec2 screen, std::vector<RaycastHit>& out);

    // The graphic under the pointer now (null when none).
    GameObject* hovered() const { return m_data.pointerEnter.get(); }
    // The object holding the press now (null when none).
    GameObject* pressed() const { return m_data.pointerPress.get(); }
    bool isPointerOverUi() const { return hovered() != nullptr; }
    const PointerEventData& pointer() const { return m_data; }

    // Lets go of the press and the hover without sending anything.
    void reset();

private:
    void press(GameObject* hit);
    void moveWhilePressed();
    void release(GameObject* hit);
    void hover(GameObject* hit);

    DrawOrder m_order;
    std::vector<RaycastHit> m_hits;
    PointerEventData m_data;
    Handle<GameObject> m_clickTarget;
    std::vector<Handle<GameObject>> m_hoverChain;  // the hovered graphic and its ancestors
    std::vector<Handle<GameObject>> m_scratchChain;
    bool m_pressActive = false;
    bool m_mouse = false;  // the pointer is a mouse that hovers
    bool m_hasLast = false;
    Vec2 m_last;
    Vec2 m_lastMouse;
};

}  // namespace fl::ui
