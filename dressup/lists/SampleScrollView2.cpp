/*
 * Enlarges the entries laid out in the scene once at start and hands visibility over to a
 * ViewItemDisplay on the same object. Without that component Show and Hide do nothing, and
 * IsShowing reports whether the object is active in the hierarchy.
 */
#include "dressup/lists/SampleScrollView2.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(SampleScrollView2) {
    t.op("Show", &SampleScrollView2::Show);
    t.op("Hide", &SampleScrollView2::Hide);
    t.op("ToTop", &SampleScrollView2::ToTop);
    t.op("ToBottom", &SampleScrollView2::ToBottom);
    t.op("AddPadding", &SampleScrollView2::AddPadding);
}

void SampleScrollView2::start() { AddPadding(); }

void SampleScrollView2::AddPadding() {
    GameObject* c = content();
    if (!c) return;
    for (GameObject* entry : c->children()) {
        Transform& t = entry->transform();
        // With the defaults a height of 90 becomes 110 and one of 40 becomes 70. The result is
        // stored in the entry, so each further call adds the padding again.
        const float height = std::max(btnHeightMin, t.sizeDelta().y + padding);
        t.setSizeDelta({t.sizeDelta().x, height});
        if (auto* layout = entry->getComponent<ui::LayoutElement>()) layout->preferredHeight = height;
    }
}

ViewItemDisplay* SampleScrollView2::view() const { return gameObject().getComponent<ViewItemDisplay>(); }

void SampleScrollView2::Show() {
    if (ViewItemDisplay* v = view()) v->Show(true);
}

void SampleScrollView2::Hide() {
    if (ViewItemDisplay* v = view()) v->Hide(true);
}

bool SampleScrollView2::IsShowing() const {
    ViewItemDisplay* v = view();
    return v ? v->isShowing() : gameObject().activeInHierarchy();
}

}  // namespace fl
