/*
 * Watches a held tool and reports the targets it reaches. start() hooks the pick-up and stop
 * events of the DragItem above, which switch isActive on and off. While it is on, update()
 * measures distances each frame and hands the first target in range to reach(), which switches the
 * watch off, sends the messages and shortens the lists. The next pick-up starts the watch again.
 */
#include "interaction/triggers/ItemActionTrigger.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/touch/GuideInfo.h"

#include <limits>

namespace fl {

FL_REGISTER_COMPONENT(ItemActionTrigger) {
    t.op("Activate", &ItemActionTrigger::Activate);
    t.op("AddPoint", &ItemActionTrigger::AddPoint);
}

void ItemActionTrigger::start() {
    DragItem* tool = gameObject().getComponentInParent<DragItem>(true);
    if (!tool) {
        log::error("{}: ItemActionTrigger needs a DragItem on its object or above", name());
        return;
    }
    parentDragItem = tool;
    tool->ChildActionStartEvent.addListener([self = Handle<ItemActionTrigger>(this)] {
        if (ItemActionTrigger* t = self.get()) t->Activate();
    });
    tool->ChildActionStopEvent.addListener([self = Handle<ItemActionTrigger>(this)] {
        if (ItemActionTrigger* t = self.get()) t->isActive = false;
    });
    // The handle is filled here because update() does nothing without a check point.
    if (!checkPoint) checkPoint = &tool->gameObject();
}

void ItemActionTrigger::Activate() {
    isActive = true;
    DragItem* tool = parentDragItem.get();
    if (!tool) return;
    GameObject* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Handle<GameObject>& t : targetTrans) {
        GameObject* target = t.get();
        if (!target) continue;
        // The guide measures from this object, while update() measures from checkPoint, so the
        // hand can point at one target and another be reached first.
        const float d = pointer::planarDistance(&gameObject(), target);
        // Strictly less, so of two equally near targets the earlier in the list wins.
        if (d < best) {
            best = d;
            closest = target;
        }
    }
    // With no live target there is no guide, but isActive stays true.
    if (!closest) return;
    GuideInfo hand;
    hand.guideType = GuideType::Drag;
    hand.dragItemTran = &tool->gameObject();
    hand.dragTargetTran = closest;
    hand.Play();
}

void ItemActionTrigger::update() {
    if (!isActive || targetTrans.empty()) return;
    GameObject* point = checkPoint.get();
    if (!point) return;
    // The default 50 UI units give a radius of 0.5 world units; a target at exactly 0.5 is not yet
    // reached.
    const float radius = pointer::uiToWorld(distance);
    for (std::size_t i = 0; i < targetTrans.size(); ++i) {
        GameObject* target = targetTrans[i].get();
        if (target && pointer::planarDistance(point, target) < radius) {
            reach(i);
            return;
        }
    }
}

void ItemActionTrigger::reach(std::size_t i) {
    // Cleared first, so one pick-up reaches one target even when several lie in range.
    isActive = false;
    GuideInfo::ArrowAt(targetTrans[i].get());
    DragItem* tool = parentDragItem.get();
    GameObject* toolObject = tool ? &tool->gameObject() : nullptr;
    if (tool) tool->ActionStart();
    // The shared receiver wins over the list. With neither, no message goes out, but the target is
    // still removed.
    GameObject* receiver = msgTargetGO ? msgTargetGO.get() : (i < msgTargetGOs.size() ? msgTargetGOs[i].get() : nullptr);
    if (receiver) Engine::instance().sendMessage(receiver, msgName, Value(Handle<GameObject>(toolObject)));
    targetTrans.erase(targetTrans.begin() + static_cast<std::ptrdiff_t>(i));
    // Both lists drop the same index to stay paired: with targets A, B, C and receivers a, b, c,
    // reaching B leaves A, C and a, c.
    if (i < msgTargetGOs.size()) msgTargetGOs.erase(msgTargetGOs.begin() + static_cast<std::ptrdiff_t>(i));
    if (msgTargetGOs.empty()) finMsg.SendMessage();
}

void ItemActionTrigger::AddPoint() {
    if (checkPoint) return;
    GameObject* point = GameObject::createUI("CheckPoint", &gameObject());
    point->transform().setSizeDelta({10, 10});
    checkPoint = point;
}

void ItemActionTrigger::remapAfterClone(const CloneMap& map) {
    for (auto& t : targetTrans) t = map.remap(t);
    for (auto& t : msgTargetGOs) t = map.remap(t);
    msgTargetGO = map.remap(msgTargetGO);
    checkPoint = map.remap(checkPoint);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
    parentDragItem = map.remap(parentDragItem);
}

}  // namespace fl
