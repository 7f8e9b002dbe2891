#include "dressup/lists/DressUpBtnClick.h"

#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/data/DressUpDataItem.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "interaction/touch/ItemSelectEffectBG.h"

namespace fl {
namespace {

template <typename C>
void clickCalls(C* self) {
    self->gameObject().template getOrAddComponent<ui::Button>()->onClick.addListener([h = Handle<C>(self)] {
        if (C* c = h.get()) c->Click();
    });
}

}  // namespace

FL_REGISTER_COMPONENT(DressUpClass1BtnClick) { t.op("Click", &DressUpClass1BtnClick::Click); }
FL_REGISTER_COMPONENT(DressUpClass2BtnClick) { t.op("Click", &DressUpClass2BtnClick::Click); }

void DressUpClass1BtnClick::start() { clickCalls(this); }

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
    if (ItemSelectEffectBG* glow = ItemSelectEffectBG::Instance()) glow->Show(&gameObject());
}

}  // namespace fl
