/*
 * Runs a tool's trip from its slot to the finger and back. A press enters through DragStart,
 * update moves the tool while the finger is down, and BackHomeSetting ends the trip, with
 * HomeReached called after the glide to restore the icon and show the mark. The flags isActive,
 * isPickUp and isInAction decide which of these may act. The arrow-button variant wraps the same
 * virtual calls to show and hide its button.
 */
#include "interaction/drag/DragItem.h"

#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/rotate.h"
#include "interaction/drag/PointerFollow.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/MarkFlight.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(DragItem) {
    t.op("Play", &DragItem::Play);
    t.op("PlayNext", &DragItem::PlayNext);
    t.op("BackHome", &DragItem::BackHome);
    t.op("BackHomeImmediate", &DragItem::BackHomeImmediate);
    t.op("ActionStart", &DragItem::ActionStart);
    t.op("ActionEnd", &DragItem::ActionEnd);
    t.op("ShowMark", static_cast<void (DragItem::*)()>(&DragItem::ShowMark));
    t.op("HomeReached", &DragItem::HomeReached);
}

void DragItem::start() {
    if (UseMark()) {
        if (!mark)
            if (GameObject* found = gameObject().find("Mark")) mark = found;
        if (GameObject* m = mark.get()) look::setAlpha(m, 0);
    }
    // Remembered now because the tool may be under another parent when it is sent home.
    oldParent = gameObject().parent();
    if (UIIcon && DragImage) showPictures(false);
    if (AutoPlay) isActive = true;
    gameObject().getOrAddComponent<PointerDown>()->trigger.addListener([self = Handle<DragItem>(this)] {
        // DragStart is virtual, so this one listener also serves the arrow-button variant.
        if (DragItem* tool = self.get()) tool->DragStart();
    });
}

void DragItem::showPictures(bool held) {
    if (GameObject* icon = UIIcon.get()) look::setAlpha(icon, held ? 0.0f : 1.0f);
    if (GameObject* image = DragImage.get()) look::setAlpha(image, held ? 1.0f : 0.0f);
}

void DragItem::DragStart() {
    GameObject* tool = &gameObject();
    if (!isActive) {
        if (ShakeWhenDisable) {
            MyUGUI::PunchRotation(UIIcon ? UIIcon.get() : tool);
            MyPlaySound::PlayDef(SoundName::Error);
        }
        return;
    }
    // A tool caught on its way home would otherwise still be pulled towards the slot by the glide.
    tween::kill(tool);
    tool->transform().setLocalPosition({});
    if (UIIcon && DragImage) showPictures(true);
    isPickUp = true;
    ChildActionStartEvent.invoke();
    look::setTouchable(tool, false);
}

void DragItem::update() {
    // During an action the finger is not looked at, so lifting it does not send the tool home;
    // that is noticed in the first update after ActionEnd. PlayNext clears isActive, so a tool
    // finished while held stays put until BackHome is called.
    if (!isPickUp || !isActive || isInAction) return;
    if (!pointer::held()) {
        BackHomeSetting(kHomeSeconds);
        return;
    }
    pointer::placeAt(&gameObject());
}

void DragItem::BackHomeSetting(float duration) {
    GameObject* tool = &gameObject();
    look::setTouchable(tool, true);
    isInAction = false;
    // The parent comes back before the moves below, because their zero position and rotation are
    // relative to the home slot.
    if (GameObject* home = oldParent.get()) tool->transform().setParent(home);
    isPickUp = false;
    ChildActionStopEvent.invoke();
    tween::kill(tool);
    if (duration > 0) {
        tween::localMoveTo(tool, {}, duration);
        tween::localRotateTo(tool, {}, duration);
    } else {
        tool->transform().setLocalPosition({});
        tool->transform().setLocalEulerAngles({});
    }
    // A call left from an earlier return is dropped, so HomeReached is timed from this return
    // alone.
    cancelInvoke("HomeReached");
    invoke("HomeReached", duration);
}

void DragItem::HomeReached() {
    if (UIIcon && DragImage) showPictures(false);
    if (isFinish && MarkWhenFinish && mark) ShowMark();
}

void DragItem::ShowMark() { revealMark(nullptr); }
void DragItem::ShowMark(Vec3 startPos) { revealMark(&startPos); }

void DragItem::revealMark(const Vec3* startPos) {
    GameObject* m = mark.get();
    if (!m) return;
    mark_flight::fly(startPos, m->transform().position());
    // The delayed step holds just a handle to the mark, so it does not depend on the tool still
    // existing, and a mark destroyed in the meantime is skipped.
    MySuperInvoke::Run(kMarkDelay, [target = mark] {
        if (GameObject* shown = target.get()) {
            shown->setActive(true);
            look::fade(shown, 1.0f, kMarkFadeSeconds);
        }
    });
}

void DragItem::remapAfterClone(const CloneMap& map) {
    UIIcon = map.remap(UIIcon);
    DragImage = map.remap(DragImage);
    mark = map.remap(mark);
    oldParent = map.remap(oldParent);
}

// ---- With an arrow button

FL_REGISTER_COMPONENT(DragItemWithArrowBtn) {}

void DragItemWithArrowBtn::start() {
    DragItem::start();
    if (GameObject* b = btn.get()) MyUGUI::FadeWithRay(b, 0.0f, 0.0f);
}

void DragItemWithArrowBtn::DragStart() {
    DragItem::DragStart();
    // The base call returns early for a tool that is not usable; testing isPickUp keeps the button
    // hidden after such a press.
    if (GameObject* b = btn.get(); b && isPickUp) MyUGUI::FadeWithRay(b, 1.0f, kButtonFadeSeconds);
}

// The release in update, BackHome and BackHomeImmediate all come through here, so the button fades
// out on each of these ways home.
void DragItemWithArrowBtn::BackHomeSetting(float duration) {
    DragItem::BackHomeSetting(duration);
    if (GameObject* b = btn.get()) MyUGUI::FadeWithRay(b, 0.0f, kButtonFadeSeconds);
}

void DragItemWithArrowBtn::remapAfterClone(const CloneMap& map) {
    DragItem::remapAfterClone(map);
    btn = map.remap(btn);
}

}  // namespace fl
