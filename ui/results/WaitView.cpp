/*
 * Forwards both calls to a display component looked up on each call, so the object needs none
 * beforehand.
 */
#include "ui/results/WaitView.h"

#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(WaitView) {
    t.op("Show", &WaitView::Show);
    t.op("Hide", &WaitView::Hide);
}

ViewItemDisplay* WaitView::viewDisplay() { return gameObject().getOrAddComponent<ViewItemDisplay>(); }

void WaitView::Show() { viewDisplay()->ShowImmediately(); }

void WaitView::Hide() { viewDisplay()->HideImmediately(); }

}  // namespace fl
