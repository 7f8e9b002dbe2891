/*
 * Switches a drag task's items and targets on and runs the pulse that draws attention to the
 * items. Play opens both sides to touches and may start the pulse; AnimPlay and AnimStop share
 * isAnimPlaying, which keeps a running pulse from being started again.
 */
#include "interaction/change/RepeatedlyDragItemToChange.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/canvas_group.h"
#include "ui/tweens/UIScaleAnim.h"

namespace fl {

FL_REGISTER_COMPONENT(RepeatedlyDragItemToChange) {
    t.op("Play", &RepeatedlyDragItemToChange::Play);
    t.op("AnimPlay", &RepeatedlyDragItemToChange::AnimPlay);
    t.op("AnimStop", &RepeatedlyDragItemToChange::AnimStop);
}

void RepeatedlyDragItemToChange::Play() {
    // Only a group that is already there is changed; a parent without one is left as it is.
    if (GameObject* items = DragItemParent.get())
        if (auto* group = items->getComponent<ui::CanvasGroup>()) group->blocksRaycasts = true;
    if (useAnim) AnimPlay();
    if (GameObject* targets = TargetParent.get()) {
        for (Collider2D* collider : targets->getComponentsInChildren<Collider2D>(true)) {
            collider->setEnabled(true);
            if (auto* group = collider->gameObject().getComponent<ui::CanvasGroup>()) group->blocksRaycasts = true;
        }
    }
}

void RepeatedlyDragItemToChange::AnimPlay() {
    if (isAnimPlaying) return;
    GameObject* items = DragItemParent.get();
    if (!items) return;
    // Set only once the parent is known, so a call made without one can be repeated later. Items
    // added while this is set do not pulse until AnimStop and another AnimPlay.
    isAnimPlaying = true;
    for (GameObject* item : items->children()) {
        auto* breath = item->getComponent<UIScaleAnim>();
        if (!breath) {
            breath = item->addComponent<UIScaleAnim>();
            // A newly added animation must not start by itself, as Play below starts it after the
            // range is set.
            breath->autoStart = false;
        }
        breath->scaleMax = {1.1f, 1.1f, 1};
        breath->scaleMin = {0.9f, 0.9f, 1};
        breath->Play();
    }
}

void RepeatedlyDragItemToChange::AnimStop() {
    // Cleared even when the parent is gone, so AnimPlay is not blocked afterwards.
    isAnimPlaying = false;
    GameObject* items = DragItemParent.get();
    if (!items) return;
    for (GameObject* item : items->children())
        if (auto* breath = item->getComponent<UIScaleAnim>()) breath->Stop();
}

void RepeatedlyDragItemToChange::remapAfterClone(const CloneMap& map) {
    DragItemParent = map.remap(DragItemParent);
    TargetParent = map.remap(TargetParent);
    particleTemplate = map.remap(particleTemplate);
}

}  // namespace fl
