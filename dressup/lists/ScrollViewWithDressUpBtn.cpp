#include "dressup/lists/ScrollViewWithDressUpBtn.h"

#include "engine/core/game_object.h"
#include "runtime/touch/PointerDown.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(ScrollViewWithDressUpBtn) {
    t.op("Play", &ScrollViewWithDressUpBtn::Play);
    t.op("Show", &ScrollViewWithDressUpBtn::Show);
    t.op("TargetChangeDisplay", &ScrollViewWithDressUpBtn::TargetChangeDisplay);
    t.op("btnClick", &ScrollViewWithDressUpBtn::btnClick);
}

void ScrollViewWithDressUpBtn::start() {
    if (GameObject* b = finishBtn.get())
        b->getOrAddComponent<PointerDown>()->trigger.addListener([self = Handle<ScrollViewWithDressUpBtn>(this)] {
            if (self) self->btnClick();
        });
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
    viewIsHide = true;
    finMsg.SendMessage();
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Hide(true);
}

}  // namespace fl
