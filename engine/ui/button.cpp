/*
 * Turns pointer clicks and the named "Click" operation into onClick calls, both through the
 * interactable test in click().
 */
#include "engine/ui/button.h"

namespace fl::ui {

FL_REGISTER_COMPONENT(Button) {
    t.op("Click", std::function<void(Button&, const Value&)>([](Button& b, const Value&) { b.click(); }));
}

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

void Button::onPointerClick(PointerEventData&) { click(); }

}  // namespace fl::ui
