/*
 * Steps currentIndex through a list of pictures, hiding the one left behind and showing the one
 * reached through SetDisplay(), which starts the tweens. The base class moves on only when it is
 * called, whereas ItemDisplayInOrderAuto overrides ShowNext() to queue the following step itself.
 * Init() has to come first when displayArray is empty, because the stepping and the delay are both
 * worked out from count().
 */
#include "interaction/order/ItemDisplayInOrder.h"

#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/ui/canvas_group.h"
#include "runtime/MySuperInvoke.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

GameObject* ItemDisplayInOrder::item(int index) const {
    // Null for an index out of range lets ShowNext() and ShowFinal() pass -1 or count() without
    // checks of their own: SetDisplay() then does nothing.
    if (index < 0 || index >= count()) return nullptr;
    return displayArray[static_cast<std::size_t>(index)].get();
}

void ItemDisplayInOrder::stopTweens(GameObject* picture) {
    tween::kill(picture);
    // A fade can run on the canvas group rather than on the object, so both are stopped; one left
    // over would go on changing the look under the next tween.
    if (auto* group = picture->getComponent<ui::CanvasGroup>()) tween::kill(group);
}

void ItemDisplayInOrder::Init() {
    if (displayArray.empty()) {
        if (GameObject* parent = displayTranParent.get())
            for (GameObject* child : parent->children()) displayArray.emplace_back(child);
        else
            log::warn("ItemDisplayInOrder: no pictures and no displayTranParent to take them from");
    }
    HideAllImmediate();
    currentIndex = -1;
}

bool ItemDisplayInOrder::Play() {
    HideAllImmediate();
    currentIndex = -1;
    return ShowNext();
}

bool ItemDisplayInOrder::ShowNext() {
    const int i = currentIndex;
    currentIndex = i + 1;
    if (!(displayLastItem && i + 1 == count())) SetDisplay(i, false);
    SetDisplay(i + 1, true);
    // With 3 pictures and displayLastItem the limit is 2: reaching index 0 or 1 answers true,
    // reaching 2 raises finishEvent. Without displayLastItem the limit is 3, so the end comes one
    // step later, once the last picture is being hidden.
    if (i + 1 < count() - (displayLastItem ? 1 : 0)) return true;
    finishEvent.invoke();
    return false;
}

bool ItemDisplayInOrder::ShowFinal() {
    const int i = currentIndex;
    currentIndex = i - 1;
    SetDisplay(i, false);
    SetDisplay(i - 1, true);
    // From index 2, picture 1 is shown and 0 is still before it, so the answer is true; from index
    // 1, picture 0 is shown and finishEvent is raised.
    if (i - 2 >= 0) return true;
    finishEvent.invoke();
    return false;
}

void ItemDisplayInOrder::SetDisplay(int index, bool value) {
    GameObject* picture = item(index);
    if (!picture) return;
    stopTweens(picture);
    switch (displayAnimType) {
    case DisplayAnimType::Scale:
        if (value)
            MyUGUI::ScaleAndFade(picture, true, kScaleSeconds, tween::Ease::OutBack);
        else
            MyUGUI::Fade(picture, 0.0f, kFastSeconds);
        break;
    case DisplayAnimType::FadeFast:
        MyUGUI::Fade(picture, value ? 1.0f : 0.0f, kFastSeconds);
        break;
    case DisplayAnimType::Fade:
        MyUGUI::Fade(picture, value ? 1.0f : 0.0f, kFadeSeconds);
        break;
    default:
        break;
    }
}

void ItemDisplayInOrder::HideAllImmediate() {
    for (const Handle<GameObject>& h : displayArray) {
        GameObject* picture = h.get();
        if (!picture) continue;
        stopTweens(picture);
        MyUGUI::FadeImmediate(picture, 0.0f);
    }
}

void ItemDisplayInOrder::remap(const CloneMap& map) {
    displayTranParent = map.remap(displayTranParent);
    for (Handle<GameObject>& h : displayArray) h = map.remap(h);
}

// ---- stepping on by itself

void ItemDisplayInOrderAuto::Init() {
    ItemDisplayInOrder::Init();
    if (AutoShowFirstItem)
        if (GameObject* first = item(0)) MyUGUI::FadeImmediate(first, 1.0f);
}

bool ItemDisplayInOrderAuto::Play() {
    m_round.next();
    // Init() has already shown the first picture in this mode, so counting from 0 makes ShowNext()
    // go straight to picture 1.
    currentIndex = AutoShowFirstItem ? 0 : -1;
    return ShowNext();
}

bool ItemDisplayInOrderAuto::ShowNext() {
    const bool more = ItemDisplayInOrder::ShowNext();
    if (currentIndex < count() - 1) scheduleNext();
    return more;
}

void ItemDisplayInOrderAuto::Stop() { m_round.next(); }

void ItemDisplayInOrderAuto::scheduleNext() {
    // 4 pictures and a duration of 2 give 0.5 s a step. After Play() the index is at least 0 and
    // still below count() - 1, so count() is at least 2 and never divides by zero.
    const float delay = duration / static_cast<float>(count());
    // The lambda uses `this` only after the weak pointer has shown that m_round, a member, still
    // exists. Play() and Stop() raise the number, so a step queued in round 1 finds 2 and gives
    // up.
    MySuperInvoke::Run(delay, [this, watch = m_round.watch(), round = m_round.current()] {
        const std::shared_ptr<unsigned> alive = watch.lock();
        if (!alive || *alive != round) return;  // the display is gone, or a new round began
        ShowNext();
    });
}

}  // namespace fl
