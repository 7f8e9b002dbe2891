/*
 * Connects button clicks, and for category buttons also swipes, to the dress-up controller. On
 * start each component subscribes to its object's button; a click then looks up the object's own
 * record and passes it on, or does nothing while the controller or the record is missing. The
 * swipe subscription is remembered so that it can be ended when the button is destroyed.
 */
#include "dressup/lists/DressUpBtnClick.h"

#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/data/DressUpDataItem.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "interaction/buttons/DragDirectionCheckBtn.h"
#include "interaction/touch/ItemSelectEffectBG.h"

namespace fl {
namespace {

// The listener holds a handle rather than the raw pointer, so a click after the component is gone
// does nothing. A Button is added when the object has none.
template <typename C>
void clickCalls(C* self) {
    self->gameObject().template getOrAddComponent<ui::Button>()->onClick.addListener([h = Handle<C>(self)] {
        if (C* c = h.get()) c->Click();
    });
}

}  // namespace

FL_REGISTER_COMPONENT(DressUpClass1BtnClick) {
    t.op("Click", &DressUpClass1BtnClick::Click);
    t.op("InitInvoke", &DressUpClass1BtnClick::InitInvoke);
}
FL_REGISTER_COMPONENT(DressUpClass2BtnClick) { t.op("Click", &DressUpClass2BtnClick::Click); }

void DressUpClass1BtnClick::start() {
    clickCalls(this);
    invoke("InitInvoke", 0.1f);
}

void DressUpClass1BtnClick::InitInvoke() {
    if (m_dragCheck) return;  // already listening
    auto* check = gameObject().getComponent<DragDirectionCheckBtn>();
    if (!check) return;
    const Handle<DressUpClass1BtnClick> self(this);
    auto click = [self] {
        if (DressUpClass1BtnClick* c = self.get()) c->Click();
    };
    // A list that scrolls up and down hears sideways drags; one that scrolls
    // sideways (only) hears up-down drags.
    if (check->checkVertical) {
        // checkVertical is tested first and wins when both flags are set. The side chosen is
        // stored because the listener must be removed from the same side.
        m_acrossIsHorizontal = true;
        m_dragListener = check->AddHorizontalListener(click);
    } else if (check->checkHorizontal) {
        m_acrossIsHorizontal = false;
        m_dragListener = check->AddVerticalListener(click);
    } else {
        return;
    }
    // Set only after a listener was added, so a call that found no direction can be repeated.
    m_dragCheck = Handle(check);
}

void DressUpClass1BtnClick::onDestroy() {
    DragDirectionCheckBtn* check = m_dragCheck.get();
    // With the drag check already gone there is nothing to unsubscribe from.
    if (!check) return;
    if (m_acrossIsHorizontal)
        check->RemoveHorizontalListener(m_dragListener);
    else
        check->RemoveVerticalListener(m_dragListener);
    m_dragCheck = {};
}

void DressUpClass1BtnClick::remapAfterClone(const CloneMap& map) {
    modelManager = map.remap(modelManager);
    m_dragCheck = {};  // a copy listens for itself when it starts
    m_dragListener = 0;
}

void DressUpClass1BtnClick::Click() {
    DressUpDataItem* item = gameObject().getComponent<DressUpDataItem>();
    if (DressUpSystemCreate2* c = modelManager.get(); c && item) c->ChangeClass1(item);
}

void DressUpClass2BtnClick::start() { clickCalls(this); }

void DressUpClass2BtnClick::Click() {
    DressUpDataItem* item = gameObject().getComponent<DressUpDataItem>();
    DressUpSystemCreate2* c = modelManager.get();
    if (!c || !item) return;
    if (item->isClearItem())
        c->ClearType(item);
    else
        c->ChangeItem(item);
    // The glow moves for the clear item too.
    if (ItemSelectEffectBG* glow = ItemSelectEffectBG::Instance()) glow->Show(&gameObject());
}

}  // namespace fl
