/*
 * Holds the on/off and per-frame logic of button steps for a derived class to drive, as
 * ClickOneTime does from its SetEnable() and update().
 */
#include "interaction/touch/ButtonStep.h"

#include "engine/core/time.h"
#include "engine/tween/control.h"
#include "engine/ui/canvas_group.h"
#include "interaction/drag/PointerFollow.h"
#include "runtime/ObjectLook.h"

namespace fl {

FL_REGISTER_COMPONENT(ButtonStep) {}

void ButtonStep::enableButton(bool value) {
    GameObject* moved = This();
    if (moved)
        if (auto* group = moved->getComponent<ui::CanvasGroup>()) group->blocksRaycasts = value;
    if (value) {
        lastClickTime = Time::time();
        // Forgetting the last look makes the next standAsideWhileManagerPlays() set it afresh,
        // even when the wanted one is the same as before.
        m_shownFor = -1;
        listen();
        return;
    }
    unListen();
    isClicked = false;
}

void ButtonStep::showAgain() {
    if (GameObject* moved = This()) {
        tween::complete(moved);
        look::fade(moved, 1.0f, kFadeSeconds);
    }
}

void ButtonStep::standAsideWhileManagerPlays(float seconds) {
    const UIInteractiveManager* m = manager.get();
    const int wanted = (m && m->isPlaying()) ? 0 : 1;
    GameObject* moved = This();
    if (!moved || wanted == m_shownFor) return;
    m_shownFor = wanted;
    // A tween still running is brought to its end first, so that it does not work against the new
    // look.
    tween::complete(moved);
    if (seconds > 0)
        look::fade(moved, static_cast<float>(wanted), seconds);
    else
        look::setAlpha(moved, static_cast<float>(wanted));
}

void ButtonStep::remindWhenQuiet() {
    const float now = Time::time();
    // Last operated at 10 s, the guide plays in the first frame after 15 s, and the next 5 s count
    // from that frame.
    if (!guideInfo.isNull() && now - lastClickTime > kGuideAfter) {
        guideInfo.Play();
        lastClickTime = now;
    }
    if (isClicked) {
        // Moving the time up in each frame of the hold makes the 5 s count from the release, not
        // from the press.
        if (pointer::held())
            lastClickTime = now;
        else
            isClicked = false;
    }
}

void ButtonStep::noteOperated() { lastClickTime = Time::time(); }

void ButtonStep::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    manager = map.remap(manager);
    guideInfo.remap(map);
}

}  // namespace fl
