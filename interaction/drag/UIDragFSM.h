#pragma once
// A UI object dragged through the interface's own drag events (the drag
// begins after the finger has moved a few pixels on it). While dragged its
// origin sits on the finger; with TopLayerWhenDrag it is lifted under
// parentCanvas so it draws above everything, and put back under parentTran
// when the drag ends; with ResetPosWhenDragEnd it then snaps back to
// defaultPos (its start-up place with UseStartPos).
//
// Trigger checks (the first trigger area under Point whose object carries a
// TriggerActivation is activated, with mainGO as the one who touched): on
// every drag movement (isTriggerWithDraging), where the drag ends
// (isTriggerWithDragEnd), every frame while dragged (isTriggerWithHover),
// and every frame while it follows the finger outside the drag events
// (FollowMouseStart until the finger lifts or FollowMouseEnd).
//
// Switched off, it hears no drag events; a drag under way ends where it is
// (lifted objects go back under parentTran).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/layers.h"
#include "engine/ui/pointer_events.h"

#include <string>

namespace fl {

class UIDragFSM : public Component,
                  public ui::BeginDragHandler,
                  public ui::DragHandler,
                  public ui::EndDragHandler {
    FL_COMPONENT(UIDragFSM, Component)

    bool isDraging = false;
    bool isTriggerWithDraging = false;
    bool isTriggerWithDragEnd = false;
    bool isTriggerWithHover = false;
    // The check point; this object when empty.
    Handle<GameObject> Point;
    // Reported to the target as the one who touched it; this object when empty.
    Handle<GameObject> mainGO;
    bool TopLayerWhenDrag = false;
    Handle<GameObject> parentTran;
    Handle<GameObject> parentCanvas;
    bool ResetPosWhenDragEnd = false;
    bool UseStartPos = false;
    Vec3 defaultPos;
    bool followMouse = false;
    // Filters the check's query when not 0.
    physics2d::LayerMask castLayerMask = 0;

    void start() override;
    void update() override;
    void onDisable() override;

    void onBeginDrag(ui::PointerEventData& e) override;
    void onDrag(ui::PointerEventData& e) override;
    void onEndDrag(ui::PointerEventData& e) override;

    void FollowMouseStart() { followMouse = true; }
    void FollowMouseEnd() { followMouse = false; }
    void TriggerCheck();
    void TriggerCheck(Vec3 position);
    // Nothing (scenes may wire it).
    void SendEvent(const std::string& eventName) {}

    void remapAfterClone(const CloneMap& map) override;

private:
    void follow();
    void putBack();

    bool m_lifted = false;
};

// A picture that can be picked up and moved after a press (Touch, from its
// PointerDown): it draws on top (its own canvas, sorting order 2) while it
// follows the finger, and goes back to its place in the drawing order when
// the finger lifts. Switched off (SetEnable(false)) it ignores presses and
// drops a drag under way.
class UIDragAbility : public Component {
    FL_COMPONENT(UIDragAbility, Component)

    static constexpr int kDragSortingOrder = 2;

    bool m_isDraging = false;
    Handle<Component> canvas;
    bool isEnable = true;

    bool isDraging() const { return m_isDraging; }

    void start() override;
    void update() override;
    void Touch();
    void SetEnable(bool value);

private:
    void stop();
};

}  // namespace fl
