/*
 * Runs the one-way course of a style list: the first change of look brings in the done button, and
 * pressing it sends finMsg and hides the list. start connects both listeners, and the flags
 * btnShow and viewIsHide let each step happen once.
 */
#include "dressup/lists/ScrollViewWithDressUpBtn.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "runtime/touch/PointerDown.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(ScrollViewWithDressUpBtn) {
    t.op("Play", &ScrollViewWithDressUpBtn::Play);
    t.op("Show", &ScrollViewWithDressUpBtn::Show);
    t.op("TargetChangeDisplay", &ScrollViewWithDressUpBtn::TargetChangeDisplay);
    t.op("btnClick", &ScrollViewWithDressUpBtn::btnClick);
}

// Without a done button nothing is connected. Without a look changer the button still gets its
// press listener, but something else must show it or call TargetChangeDisplay.
void ScrollViewWithDressUpBtn::start() {
    GameObject* b = finishBtn.get();
    if (!b) return;
    const Handle<ScrollViewWithDressUpBtn> self(this);
    if (GameObject* target = triggerGameObject.get()) {
        if (auto* styles = target->getComponent<ChangeDisplayManager>()) {
            m_styles = Handle(styles);
            m_stylesListener = styles->changeDisplayEvent.addListener([self] {
                if (self) self->TargetChangeDisplay();
            });
        } else {
            log::warn("style list {}: {} has no look changer, the done button will not appear by itself",
                      gameObject().name(), target->name());
        }
    }
    b->getOrAddComponent<PointerDown>()->trigger.addListener([self] {
        if (self) self->btnClick();
    });
}

void ScrollViewWithDressUpBtn::onDestroy() {
    // The look changer sits on another object and may be gone first, hence the check through the
    // handle.
    if (ChangeDisplayManager* styles = m_styles.get()) styles->changeDisplayEvent.removeListener(m_stylesListener);
    m_styles = {};
}

void ScrollViewWithDressUpBtn::remapAfterClone(const CloneMap& map) {
    triggerGameObject = map.remap(triggerGameObject);
    finishBtn = map.remap(finishBtn);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
    // A copy listens for itself when it starts.
    m_styles = {};
    // The id belongs to the source's listener; if kept, destroying the copy could remove that one.
    m_stylesListener = 0;
}

void ScrollViewWithDressUpBtn::Play() {
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Show(true);
}

void ScrollViewWithDressUpBtn::TargetChangeDisplay() {
    if (btnShow) return;
    btnShow = true;
    if (GameObject* b = finishBtn.get())
        if (auto* v = b->getComponent<ViewItemDisplay>()) v->Show(true);
}

void ScrollViewWithDressUpBtn::btnClick() {
    if (viewIsHide) return;
    // Set before the message goes out, so a call that comes back here while it is being sent does
    // nothing.
    viewIsHide = true;
    finMsg.SendMessage();
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Hide(true);
}

}  // namespace fl
