/*
 * Carries a pulled-out copy to a drop target or back home. While the copy is active, update()
 * keeps it under the held finger and runs the trigger check as it moves. A target that is found
 * ends in hit() and a lifted finger in Cancel(), and both lead to leave(). The copies share
 * ActiveDragBtns: start() adds an entry, while leave(), onDestroy() and ClearGroup() take entries
 * out.
 */
#include "interaction/buttons/DragBtn.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/move.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/triggers/TriggerActivation.h"
#include "runtime/ObjectLook.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(DragBtn) {
    t.op("SetActive", &DragBtn::SetActive);
    t.op("Cancel", &DragBtn::Cancel);
}

void DragBtn::start() {
    defPos = transform().position();
    lastPos = defPos;
    myTriggerCheck.InitWithGO(&gameObject());
    myTriggerCheck.InTriggerEvent.addListener([self = Handle<DragBtn>(this)](Vec3, GameObject* target) {
        if (DragBtn* copy = self.get()) copy->hit(target);
    });
    ActiveDragBtns.push_back(Handle<DragBtn>(this));
}

void DragBtn::update() {
    if (!isActive) return;
    // Once m_returning is set, pressing again cannot take the copy back: this falls through to
    // Cancel(), which returns at once.
    if (pointer::held() && !m_returning) {
        pointer::placeAt(&gameObject());
    } else {
        Cancel();
    }
    if (destroyed()) return;
    const Vec3 now = transform().position();
    // Distance counts from the last check, not the last frame. From x = 0, a copy at 0.15 is not
    // tested; at 0.25 it is, and 0.25 becomes the new reference.
    if ((now - lastPos).length() > kCheckDistance) {
        lastPos = now;
        myTriggerCheck.Check();
    }
}

void DragBtn::hit(GameObject* target) {
    if (destroyed() || !target) return;
    log::info("todo: changeItem");
    if (auto* activation = target->getComponent<TriggerActivation>()) activation->Activation(Vec3{}, &gameObject());
    leave();
}

void DragBtn::Cancel() {
    if (m_returning || destroyed()) return;
    m_returning = true;
    GameObject* self = &gameObject();
    look::setTouchable(self, false);
    tween::moveTo(self, defPos, kGlideSeconds).onComplete([copy = Handle<DragBtn>(this)] {
        DragBtn* c = copy.get();
        if (!c) return;
        // The copy may have hit a target during the glide, so its handle is looked up again before
        // each stage.
        look::fade(&c->gameObject(), 0.0f, kFadeSeconds).onComplete([copy] {
            if (DragBtn* gone = copy.get()) gone->leave();
        });
    });
}

void DragBtn::leave() {
    if (destroyed()) return;
    std::erase_if(ActiveDragBtns, [this](const Handle<DragBtn>& h) { return h.get() == this; });
    Engine::instance().destroy(&gameObject());
}

void DragBtn::onDestroy() {
    std::erase_if(ActiveDragBtns, [this](const Handle<DragBtn>& h) { return h.get() == this || !h.get(); });
}

void DragBtn::ClearGroup(const std::string& targetGroupId) {
    for (int i = static_cast<int>(ActiveDragBtns.size()) - 1; i >= 0; --i) {
        // Destroying a copy can run onDestroy(), which erases from this same list, so the index is
        // tested again. Walking backwards keeps unvisited entries in place when one is erased.
        if (i >= static_cast<int>(ActiveDragBtns.size())) continue;
        DragBtn* copy = ActiveDragBtns[i].get();
        if (!copy) {
            ActiveDragBtns.erase(ActiveDragBtns.begin() + i);
            continue;
        }
        if (copy->groupId == targetGroupId) {
            ActiveDragBtns.erase(ActiveDragBtns.begin() + i);
            Engine::instance().destroy(&copy->gameObject());
        }
    }
}

void DragBtn::remapAfterClone(const CloneMap& map) { myTriggerCheck.remap(map); }

}  // namespace fl
