/*
 * Assembles a draggable saw and the step sequence that follows its arrival, joined by messages
 * rather than direct calls. The trigger under the saw targets the first waypoint; reaching it
 * messages both the saw and the driver, and the driver then works through its steps in the order
 * they are added here. The returned struct hands the pieces to the level for further wiring.
 */
#include "levels/kit/CutDriver.h"

#include "engine/core/game_object.h"
#include "interaction/drag/DragItem.h"
#include "interaction/triggers/ItemActionTrigger.h"
#include "levels/kit/Steps.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/DelayOneTime.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIItemFade.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl::kit {

CutDriver buildCutDriver(const CutDriverParts& parts) {
    CutDriver out;
    // The saw: a tap-through root (its picture is the blade child) resting at the slot's origin.
    GameObject* saw = build::node(parts.sawName, parts.slot, {}, parts.sawSize);
    // The clear image gives the root a surface to be pressed, since the blade child is made
    // untouchable below and the drag must land on the saw itself.
    build::image(saw, "ui/white", Color{1, 1, 1, 0});
    // This is the group's alpha, not the image's: at 1 it keeps the blade child visible although
    // the root's own image is clear.
    look::setAlpha(saw, 1.0f);
    auto* shown = saw->addComponent<ViewItemDisplay>();
    shown->HideAtStart = !parts.shownAtStart;
    shown->ShowAtStart = parts.shownAtStart;
    out.saw = saw;
    GameObject* display = build::picture("display", saw, parts.sawSprite, {}, parts.sawSize);
    look::setTouchable(display, false);
    auto* sawing = display->addComponent<UIMoveAnim>();
    sawing->AutoStart = false;
    sawing->OffsetX = kSawStroke;
    sawing->OffsetY = 0;
    sawing->timeMin = sawing->timeMax = kSawStrokeSeconds;
    out.display = display;
    out.sawing = sawing;

    auto* tool = saw->addComponent<DragItem>();
    tool->AutoPlay = parts.autoPlay;
    tool->ShakeWhenDisable = true;
    if (parts.withMark) {
        tool->MarkWhenCall = true;
        GameObject* mark = build::picture("Mark", saw, parts.markSprite, {70, 40}, {70, 70});
        look::setTouchable(mark, false);
        tool->mark = mark;
    }
    out.dragItem = tool;

    auto* path = saw->addComponent<UIMovePath>();
    path->moveTran = saw;
    for (GameObject* w : parts.waypoints) path->posArray.emplace_back(w);
    path->timeArray = parts.times;
    out.path = path;

    // The driver: what follows the saw's arrival at the start mark.
    GameObject* driverObject = build::node(parts.driverName, parts.driverParent, {}, {10, 10});
    auto* driver = driverObject->addComponent<UIInteractiveManager>();
    driver->AutoPlayFirst = false;
    driver->ShakeWhenDisable2 = false;
    // The wait is fixed and does not follow parts.times. The default times add up to 0 + 0.6 + 0.6
    // + 0.6 = 1.8 s, which leaves 0.5 s before the saw is called home; a path longer than 2.3 s
    // would be cut short.
    step<DelayOneTime>("Wait", driverObject)->delayTime = kCutSeconds;
    step<SendMessageOneTime>("Home", driverObject)->myMessage = MyMessage(saw, "BackHome", "DragItem");
    // Without marks or an opening, the step is left out altogether and the sequence goes straight
    // on to the next one.
    if (parts.marks) step<UIItemFade>("Clear", driverObject)->InteractiveItem = parts.marks;
    if (parts.opening)
        step<SendMessageOneTime>("Open", driverObject)->myMessage = MyMessage(parts.opening, "Show", "ViewItemDisplay");
    step<SendMessageOneTime>("Report", driverObject)->myMessage = parts.report;
    out.driver = driver;

    GameObject* triggerObject = build::node("Trigger", saw, {}, {10, 10});
    auto* trigger = triggerObject->addComponent<ItemActionTrigger>();
    if (!parts.waypoints.empty()) trigger->targetTrans.emplace_back(parts.waypoints.front());
    trigger->msgTargetGO = saw;
    trigger->msgName = "AnimPlay";
    trigger->finMsg = MyMessage(driverObject, "Play", "UIInteractiveManager");
    out.trigger = trigger;
    return out;
}

}  // namespace fl::kit
