/*
 * ShowNext hides the current entry, advances index and leaves the showing to ShowItem, a delayed
 * call that reads index only when it runs.
 */
#include "ui/buttons/UIButtonChange.h"

#include "engine/core/game_object.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl {

FL_REGISTER_COMPONENT(UIButtonChange) {
    t.op("Play", &UIButtonChange::Play);
    t.op("ShowNext", &UIButtonChange::ShowNext);
    t.op("ShowItem", &UIButtonChange::ShowItem);
}

void UIButtonChange::ShowNext() {
    const int count = static_cast<int>(viewItems.size());
    // With 3 entries, index 2 gives 2 + 1 >= 3 and returns before the hide, so the last panel
    // stays up.
    if (index < 0 || index + 1 >= count) return;
    if (ViewItemDisplay* current = viewItems[index].get()) current->Hide();
    ++index;
    invoke("ShowItem", kShowDelay);
}

void UIButtonChange::ShowItem() {
    if (index < 0 || index >= static_cast<int>(viewItems.size())) return;
    ViewItemDisplay* next = viewItems[index].get();
    if (!next) return;
    next->Show();
    if (auto* steps = next->gameObject().getComponent<UIInteractiveManager>()) steps->Play();
}

void UIButtonChange::remapAfterClone(const CloneMap& map) {
    for (auto& v : viewItems) v = map.remap(v);
}

}  // namespace fl
