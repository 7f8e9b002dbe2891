#include "dressup/controller/DressUpFinishCheck.h"

#include "dressup/controller/DressUpSystemCreate2.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

namespace fl {
namespace {

// Calls `fn` on the component for every change of `controller`, while the component lives.
template <typename C>
void listen(DressUpSystemCreate2* controller, C* self) {
    if (!controller) return;
    controller->dressUpChangeEvent.addListener([h = Handle<C>(self)](std::string type, std::string item) {
        if (C* c = h.get()) c->OnChange(type, item);
    });
}

void reveal(const GameObject& o, int count, int changeCount) {
    if (count < changeCount) return;
    if (auto* c = o.getComponent<DressUpSystemCreate2>()) c->ShowFinishBtn();
}

}  // namespace

FL_REGISTER_COMPONENT(DressUpFinishCheck) {}
FL_REGISTER_COMPONENT(DressUpFinishCheck2) {}
FL_REGISTER_COMPONENT(DressUpFinishBtn) {}

void DressUpFinishCheck::start() { listen(gameObject().getComponent<DressUpSystemCreate2>(), this); }

void DressUpFinishCheck::OnChange(const std::string& typeName, const std::string&) {
    auto it = std::ranges::find(targetTypeNames, typeName);
    if (it == targetTypeNames.end()) return;
    if (oneTypeOneTime) targetTypeNames.erase(it);
    ++count;
    reveal(gameObject(), count, changeCount);
}

void DressUpFinishCheck2::start() { listen(gameObject().getComponent<DressUpSystemCreate2>(), this); }

void DressUpFinishCheck2::OnChange(const std::string& typeName, const std::string&) {
    if (std::ranges::find(targetTypeNames, typeName) == targetTypeNames.end()) return;
    ++count;
    reveal(gameObject(), count, changeCount);
}

void DressUpFinishBtn::start() {
    auto* controller = gameObject().getComponentInParent<DressUpSystemCreate2>(true);
    listen(controller, this);
    if (!controller) return;
    gameObject().getOrAddComponent<ui::Button>()->onClick.addListener(
        [c = Handle<DressUpSystemCreate2>(controller)] {
            if (c) c->Finish();
        });
}

void DressUpFinishBtn::OnChange(const std::string&, const std::string&) {
    ++count;
    if (isShow || count <= 2) return;
    isShow = true;
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Show(true);
}

}  // namespace fl
