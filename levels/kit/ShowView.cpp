/*
 * A ViewDisplay is looked for first and wins when the object has both components, so a call drives
 * one of them, not both.
 */
#include "levels/kit/ShowView.h"

#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl::kit {

void showView(GameObject* view, bool show) {
    if (!view) return;
    if (auto* elements = view->getComponent<ViewDisplay>()) {
        show ? elements->Show() : elements->Hide();
        return;
    }
    auto* piece = view->getOrAddComponent<ViewItemDisplay>();
    show ? piece->Show() : piece->Hide();
}

}  // namespace fl::kit
