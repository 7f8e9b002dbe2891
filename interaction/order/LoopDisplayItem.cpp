/*
 * Keeps itself going by having ShowNext() queue its own next call, so after the first call from
 * start() no per-frame update is needed.
 */
#include "interaction/order/LoopDisplayItem.h"

#include "engine/core/log.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(LoopDisplayItem) { t.op("ShowNext", &LoopDisplayItem::ShowNext); }

void LoopDisplayItem::start() {
    if (tranArray.empty())
        for (GameObject* child : gameObject().children()) tranArray.emplace_back(child);
    if (tranArray.empty()) {
        log::warn("LoopDisplayItem \"{}\": no pictures to flip through", name());
        return;
    }
    for (std::size_t i = 0; i < tranArray.size(); ++i) MyUGUI::FadeImmediate(tranArray[i].get(), i == 0 ? 1.0f : 0.0f);
    currentIndex = 0;
    ShowNext();
}

void LoopDisplayItem::ShowNext() {
    const int n = static_cast<int>(tranArray.size());
    if (n == 0) return;
    // Hiding comes before showing because a single picture is both the old and the new one and has
    // to end up visible.
    if (currentIndex >= 0 && currentIndex < n) MyUGUI::FadeImmediate(tranArray[static_cast<std::size_t>(currentIndex)].get(), 0.0f);
    // Wraps in both directions: with 3 pictures index 2 goes to 0, and an index set to -5 gives -4
    // % 3 = -1, then 2, where a plain remainder would stay negative.
    currentIndex = ((currentIndex + 1) % n + n) % n;
    MyUGUI::FadeImmediate(tranArray[static_cast<std::size_t>(currentIndex)].get(), 1.0f);
    invoke("ShowNext", time);
}

void LoopDisplayItem::remapAfterClone(const CloneMap& map) {
    for (Handle<GameObject>& h : tranArray) h = map.remap(h);
}

}  // namespace fl
