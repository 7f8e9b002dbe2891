/*
 * Forwards two scene operations to the ViewDisplay on the same object, looking it up on each call
 * instead of holding a pointer.
 */
#include "ui/views/ViewController.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/views/ViewDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(ViewController) {
    t.op("Play", &ViewController::Play);
    t.op("End", &ViewController::End);
}

namespace {

// Null, with a warning, when the object has no panel; both callers test it and then do nothing.
ViewDisplay* panelOf(const ViewController& c, const char* what) {
    ViewDisplay* d = c.gameObject().getComponent<ViewDisplay>();
    if (!d) log::warn("ViewController.{} on \"{}\": no ViewDisplay on the object; nothing to do", what, c.gameObject().name());
    return d;
}

}  // namespace

void ViewController::Play() {
    if (ViewDisplay* d = panelOf(*this, "Play")) d->Show();
}

void ViewController::End() {
    if (ViewDisplay* d = panelOf(*this, "End")) d->Hide();
}

}  // namespace fl
