/*
 * Makes an object follow the finger and reacts to what it comes near or rubs over. SetEnable
 * starts the following at once or waits for a press, and update then moves the object and, after
 * enough travel, runs one of two tests. The reach test compares distances to targets and ends in a
 * glide and the next step; the trigger test looks for areas under a point and feeds contact, which
 * handles effects, sound, messages and progress. While inAction is set, update neither moves the
 * object nor looks at the finger.
 */
#include "interaction/drag/FollowMouse.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/move.h"
#include "engine/ui/canvas.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/info/FillCounter.h"
#include "interaction/touch/GuideInfo.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/DestroyByTime.h"
#include "runtime/ObjectLook.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(FollowMouse) {
    t.op("Cancel", &FollowMouse::Cancel);
    t.op("AddPoint", &FollowMouse::AddPoint);
    t.op("OnPointerDown", &FollowMouse::OnPointerDown);
    t.op("ShowGuide", &FollowMouse::ShowGuide);
    t.op("ActionEnd", &FollowMouse::ActionEnd);
    t.op("StopTriggerSoundInvoke", &FollowMouse::StopTriggerSoundInvoke);
}

namespace {
constexpr float kGuideDelay = 0.1f;
constexpr const char* kPickUpSound = "doudou";

float widthInWorld(const GameObject* o) { return pointer::uiToWorld(o->transform().width()); }
}  // namespace

void FollowMouse::Init() {
    // The reach falls back first to the single target's width, then to that of the first array
    // entry. That one value serves all array targets, whatever their own sizes.
    if (targetDistance <= 0 && targetPosGO) targetDistance = widthInWorld(targetPosGO.get());
    if (targetDistance <= 0 && !targetPosGOArray.empty())
        if (GameObject* first = targetPosGOArray.front().get()) targetDistance = widthInWorld(first);
    if (!triggerExportPoint) triggerExportPoint = &gameObject();
}

void FollowMouse::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    GameObject* moved = This();
    if (value) {
        lastClickTime = Time::time();
        if (followStartType == FollowStartType::AutoStart) {
            startDragging();
            invoke("ShowGuide", kGuideDelay);
        } else if (!m_pressSource) {
            auto* press = moved->getOrAddComponent<PointerDown>();
            m_pressListener = press->trigger.addListener([self = Handle<FollowMouse>(this)] {
                if (FollowMouse* step = self.get()) step->OnPointerDown();
            });
            m_pressSource = press;
        }
        // A glide (and its completion) left from an earlier turn is dropped.
        tweener.kill(false);
        tweener = {};
        // The glide's completion may already have scheduled NextStep, which stopping the tween
        // alone would not undo.
        cancelInvoke("NextStep");
        inAction = false;
        look::setTouchable(moved, true);
        if (followStartType == FollowStartType::AutoStart) {
            pointer::placeAt(moved);
            MyPlaySound::Play(kPickUpSound);
        }
        return;
    }
    stopListening();
    stopDragging();
    inAction = false;
    // The stop is delayed and not immediate; a contact that restarts the sound before then cancels
    // it.
    invoke("StopTriggerSoundInvoke", kSoundStopDelay);
    look::setTouchable(moved, false);
}

void FollowMouse::stopListening() {
    // If the press component is already gone the cast gives null and there is nothing to remove;
    // the fields are reset either way, so this can be called repeatedly.
    if (auto* press = dynamic_cast<PointerDown*>(m_pressSource.get())) press->trigger.removeListener(m_pressListener);
    m_pressSource.reset();
    m_pressListener = 0;
}

void FollowMouse::onDestroy() { stopListening(); }

void FollowMouse::NextStep() {
    // NextStep can arrive late from a delayed call, after the sequence has moved on; it is then
    // ignored, so no step is skipped.
    if (IsCurrentStep()) UIInteractiveItem::NextStep();
}

void FollowMouse::startDragging() {
    isDraging = true;
    if (GameObject* effect = dragEffect.get()) {
        effect->setActive(true);
        if (auto* particles = effect->getComponent<ParticleSystem>()) particles->play();
    }
}

void FollowMouse::stopDragging() {
    isDraging = false;
    if (GameObject* effect = dragEffect.get()) effect->setActive(false);
}

void FollowMouse::setOwnSortingOverride(bool on) {
    if (auto* canvas = This()->getComponent<ui::Canvas>()) canvas->overrideSorting = on;
}

void FollowMouse::OnPointerDown() {
    // A second press during a drag would otherwise repeat the sound and the guide.
    if (!enabled() || isDraging) return;
    startDragging();
    MyPlaySound::Play(kPickUpSound);
    if (targetPosGO) invoke("ShowGuide", kGuideDelay);
    setOwnSortingOverride(true);
}

void FollowMouse::update() {
    GameObject* moved = This();
    if (ShakeWhenWait && Time::time() >= lastClickTime + kIdleShakeAfter) {
        lastClickTime = Time::time();
        MyUGUI::PunchRotation(moved);
    }
    if (!isDraging || inAction) return;
    if (!pointer::held()) {
        released(moved);
        return;
    }
    // Renewed on each update while held, so the idle shake counts from when the finger last moved
    // the object, not from the pick-up.
    lastClickTime = Time::time();
    pointer::placeAt(moved);
    const Vec3 now = moved->transform().position();
    // lastPos changes only when a test runs, so slow movement adds up. With a reach of 10 world
    // units and steps of 4 in a straight line, the third step (12) is the first to be tested.
    if ((now - lastPos).length() <= pointer::uiToWorld(checkDistance)) return;
    lastPos = now;
    if (isTriggerCheck) {
        GameObject* point = Point ? Point.get() : moved;
        triggerCheck(point->transform().position());
        return;
    }
    reachTest(moved);
}

void FollowMouse::released(GameObject* moved) {
    // An AutoStart step keeps isDraging, so with NotCancel set it follows the finger again at the
    // next touch without a new press on the object.
    if (followStartType == FollowStartType::ClickStart) stopDragging();
    if (!NotCancel) {
        cancelMessage.SendMessage();
        // Switching off also removes the press listener, so the object cannot be picked up again
        // until the step is enabled anew.
        SetEnable(false);
    }
    if (positionResetWhenUntouch) moved->transform().setLocalPosition({});
    setOwnSortingOverride(false);
}

void FollowMouse::reachTest(GameObject* moved) {
    if (!targetPosGOArray.empty()) {
        for (const Handle<GameObject>& candidate : targetPosGOArray) {
            GameObject* target = candidate.get();
            if (!target) continue;
            // Written before the test, so that on a hit targetPosGO names the target actionStart
            // glides to. The first target within reach wins, not the nearest: with a reach of 2
            // and distances of 1.5 and 0.5, the first is taken.
            targetPosGO = target;
            if (pointer::planarDistance(moved, target) < targetDistance) {
                actionStart(moved);
                return;
            }
        }
        return;
    }
    if (GameObject* target = targetPosGO.get(); target && pointer::planarDistance(moved, target) < targetDistance)
        actionStart(moved);
}

void FollowMouse::actionStart(GameObject* moved) {
    // Holds update back from here on, so the finger does not pull against the glide and the action
    // is not started twice.
    inAction = true;
    actionMessage.SendMessage();
    if (actionOneTimeDestory) {
        look::setAlpha(moved, 0);
        // The sequence moves on without waiting for the glide. The glide below still asks for
        // NextStep when it ends, and that request is dropped if this step is no longer current.
        NextStep();
    }
    GameObject* target = targetPosGO.get();
    if (!target) return;
    tweener = tween::moveTo(moved, target->transform().position(), kGlideSeconds)
                  .onComplete([self = Handle<FollowMouse>(this)] {
                      // The wait begins after the glide, so the step ends kGlideSeconds plus
                      // actionWaitTime after the target was reached.
                      if (FollowMouse* step = self.get()) step->invoke("NextStep", step->actionWaitTime);
                  });
}

void FollowMouse::triggerCheck(Vec3 p) {
    // castLayerMask matters only without a list of accepted objects; with one, the comparison
    // below does the choosing.
    const physics2d::LayerMask mask = targetTriggers.empty() ? castLayerMask : 0;
    bool touched = false;
    for (Collider2D* hit : triggers::hitsAt({p.x, p.y}, mask)) {
        GameObject* hitObject = &hit->gameObject();
        if (targetTriggers.empty()) {
            if (TriggerActivation* area = triggers::targetOf(hit)) {
                touched = true;
                contact(area, p);
            }
            continue;
        }
        for (const Handle<GameObject>& accepted : targetTriggers) {
            if (!accepted || accepted.get() != hitObject) continue;
            touched = true;
            // A listed object needs no TriggerActivation to count; contact accepts null and still
            // runs its effects and messages.
            contact(hitObject->getComponent<TriggerActivation>(), p);
        }
    }
    if (!touched) outOfTriggers();
}

// One contact drives three things at different rates: the area is activated on every call, while
// the effect with its sound and the message each keep their own interval. With an effect interval
// of 0.5 and the last effect at 10.0, the next comes only after 10.5.
void FollowMouse::contact(TriggerActivation* area, Vec3 p) {
    if (area) area->Activation(p, &gameObject());
    const float now = Time::time();
    if (now > lastCreateTime + triggerEffectCreateInterval) {
        // Noted even when no effect template is set, because the sound below follows the same
        // interval.
        lastCreateTime = now;
        if (!triggerEffectTemplate.empty()) {
            GameObject* effect = Engine::instance().instantiate(triggerEffectTemplate, gameObject().parent());
            if (effect) {
                if (GameObject* at = triggerExportPoint.get()) effect->transform().setPosition(at->transform().position());
                effect->setActive(true);
                if (auto* particles = effect->getComponent<ParticleSystem>()) particles->play();
                effect->getOrAddComponent<DestroyByTime>()->time = triggerEffectLife;
            } else {
                log::warn("{}: the rub effect \"{}\" could not be made", name(), triggerEffectTemplate);
            }
        }
        // A sound stop still pending from outOfTriggers would cut off the sound started next. The
        // ActionEnd call is scheduled further down, after this, so the cancel does not take it
        // away.
        cancelInvoke();
        MyPlaySound::Play(triggerSound);
    }
    if (now > lastSendTime + triggerMessageSendInterval()) {
        lastSendTime = now;
        InTriggerMessage.SendMessage();
        if (useTriggerValue) {
            // Progress grows per message sent, not per frame, so the message interval also sets
            // how fast the step fills up.
            triggerValue = fill::add(triggerValue);
            if (fill::reached(triggerValue)) NextStep();
        }
    }
    if (InTriggerWaitTime > 0) {
        // The object holds still for this time, and a finger lifted meanwhile is noticed only
        // after ActionEnd.
        inAction = true;
        invoke("ActionEnd", InTriggerWaitTime);
    }
}

void FollowMouse::outOfTriggers() {
    invoke("StopTriggerSoundInvoke", kSoundStopDelay);
    // Sent for every test that touches nothing, not just on leaving an area, so receivers must
    // accept repeats.
    OutTriggerMessage.SendMessage();
}

void FollowMouse::ActionEnd() { inAction = false; }

void FollowMouse::StopTriggerSoundInvoke() {
    if (!triggerSound.empty()) MyPlaySound::Stop(triggerSound);
}

void FollowMouse::Cancel() { cancelMessage.SendMessage(); }

void FollowMouse::ShowGuide() {
    if (isTriggerCheck) {
        GuideInfo::ArrowAtClosest(This(), targetTriggers);
        return;
    }
    GuideInfo::ArrowAt(targetPosGO.get());
}

void FollowMouse::AddPoint() {
    // If either of the two is missing, both are replaced by the new point, which keeps the testing
    // place and the effect place together.
    if (Point && triggerExportPoint) return;
    GameObject* point = GameObject::createUI("Point", &gameObject());
    point->transform().setSizeDelta({10, 10});
    Point = point;
    triggerExportPoint = point;
}

void FollowMouse::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    targetPosGO = map.remap(targetPosGO);
    for (auto& t : targetPosGOArray) t = map.remap(t);
    for (auto& t : targetTriggers) t = map.remap(t);
    actionMessage.TargetGO = map.remap(actionMessage.TargetGO);
    cancelMessage.TargetGO = map.remap(cancelMessage.TargetGO);
    InTriggerMessage.TargetGO = map.remap(InTriggerMessage.TargetGO);
    OutTriggerMessage.TargetGO = map.remap(OutTriggerMessage.TargetGO);
    dragEffect = map.remap(dragEffect);
    Point = map.remap(Point);
    triggerExportPoint = map.remap(triggerExportPoint);
    tweener = {};
    // The copied registration belongs to the source object. Cleared, it lets the clone add its own
    // listener when enabled and keeps it from removing the other's.
    m_pressSource.reset();
    m_pressListener = 0;
}

}  // namespace fl
