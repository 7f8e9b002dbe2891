/*
 * Shows a task's progress on a slider or, in ProgressBar2, through a separate display with a
 * marker moving along the bar. The isShowing flag lets the base class show and hide only on a real
 * change, while UpdateValue does not look at it and acts on a hidden bar too. Effects gathered in
 * start are played and stopped along with the bar. Linked objects are held by handles that may
 * yield null, so each is fetched and checked at the point of use.
 */
#include "ui/results/ProgressBar.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/slider.h"
#include "runtime/LimitExec.h"
#include "ui/results/ProgressBarDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(ProgressBar) {
    t.op("ShowWithZero", &ProgressBar::ShowWithZero);
    t.op("Hide", &ProgressBar::Hide);
}

FL_REGISTER_COMPONENT(ProgressBar2) {}

// ---------------------------------------------------------------- ProgressBar

void ProgressBar::start() {
    // Rebuilt from empty, so effects already in the list are not entered twice.
    particleSystems.clear();
    // The bar's own object is left out: stopping an effect deactivates its object.
    for (ParticleSystem* ps : gameObject().getComponentsInChildren<ParticleSystem>(true))
        if (&ps->gameObject() != &gameObject()) particleSystems.emplace_back(ps);
}

ViewItemDisplay* ProgressBar::viewDisplay() { return gameObject().getOrAddComponent<ViewItemDisplay>(); }

bool ProgressBar::Show() {
    if (isShowing) return false;
    isShowing = true;
    viewDisplay()->Show();
    for (const auto& h : particleSystems)
        if (ParticleSystem* ps = h.get()) {
            // Hide leaves these objects inactive, so they are switched on before playing.
            ps->gameObject().setActive(true);
            ps->play();
        }
    return true;
}

void ProgressBar::ShowWithZero() {
    if (!Show()) return;
    if (ui::Slider* s = slider.get()) {
        // Hide does not end a glide, so one may still be running from the last task and would
        // overwrite the zero.
        tween::kill(s, tween::Channel::Slider);
        s->setValue(0);
    } else {
        log::warn("{}: the progress bar has no slider", name());
    }
}

void ProgressBar::UpdateValue(float value, float duration) {
    ui::Slider* s = slider.get();
    if (!s) {
        log::warn("{}: the progress bar has no slider", name());
        return;
    }
    tween::kill(s, tween::Channel::Slider);
    tween::sliderTo(s, value, duration);
}

void ProgressBar::Hide(bool /*check: kept for the callers that pass it*/) {
    if (!isShowing) return;
    isShowing = false;
    viewDisplay()->Hide();
    for (const auto& h : particleSystems)
        if (ParticleSystem* ps = h.get()) {
            ps->stop();
            ps->gameObject().setActive(false);
        }
}

void ProgressBar::remapAfterClone(const CloneMap& map) {
    slider = map.remap(slider);
    for (auto& h : particleSystems) h = map.remap(h);
}

// ---------------------------------------------------------------- ProgressBar2

void ProgressBar2::ShowWithZero() {
    GameObject* head = headImg.get();
    GameObject* from = headImgStartPos.get();
    if (head && from) {
        // A glide still running would pull the marker away from the start again.
        tween::kill(head, tween::Channel::LocalPosition);
        head->transform().setPosition(from->transform().position());
    }
    if (!Show()) return;
    if (ProgressBarDisplay* d = display.get())
        d->UpdateValue(0, 0);
    else
        log::warn("{}: the progress bar has no display", name());
}

void ProgressBar2::UpdateValue(float value, float duration) {
    if (ProgressBarDisplay* d = display.get())
        d->UpdateValue(value, duration);
    else
        log::warn("{}: the progress bar has no display", name());
    moveHead(value, duration);
    // The limit covers only the event: the display and marker have already been updated for this
    // call. A change inside the interval is dropped, not queued, so the last value of a task may
    // raise nothing. Without a LimitExec instance the event is not raised.
    if (LimitExec* limiter = LimitExec::Instance())
        if (limiter->IsUsable(kValueEventKey, kValueEventInterval, this)) valueChangeEvent.invoke();
}

// The marker rides on the front of the fill: at headImgStartPos when empty,
// at headImgEndPos when full, in a straight line between. It is carried by
// headImgEndPos, so it stays on the bar wherever the bar goes.
void ProgressBar2::moveHead(float value, float duration) {
    GameObject* head = headImg.get();
    if (!head) return;
    GameObject* from = headImgStartPos.get();
    GameObject* to = headImgEndPos.get();
    if (!from || !to) {
        log::warn("{}: the progress marker needs both its start and its end", name());
        return;
    }
    // Must come before the move, because both the target and the tween are in the local space of
    // this parent.
    if (head->parent() != to) head->transform().setParent(to, true);
    const Vec3 startWorld = from->transform().position();
    const Vec3 endWorld = to->transform().position();
    // With the start at world x 100 and the end at 500, neither scaled nor rotated, a value of
    // 0.25 gives world x 200, which is local x -300; a value of 1 gives local 0.
    const Vec3 target = to->transform().inverseTransformPoint(Vec3::lerp(startWorld, endWorld, value));
    tween::kill(head, tween::Channel::LocalPosition);
    // A duration of zero or less places the marker at once.
    if (duration > 0)
        tween::localMoveTo(head, target, duration).setEase(tween::Ease::Linear);
    else
        head->transform().setLocalPosition(target);
}

void ProgressBar2::Hide(bool check) {
    ProgressBar::Hide(check);
    // Runs even when the base class returned early because the bar was not showing.
    if (ProgressBarDisplay* d = display.get()) d->Set0();
}

void ProgressBar2::remapAfterClone(const CloneMap& map) {
    // The base class covers only the slider and effects. Each handle added to this class needs its
    // own line below, or a clone would keep referring to the original's object.
    ProgressBar::remapAfterClone(map);
    display = map.remap(display);
    headImg = map.remap(headImg);
    headImgStartPos = map.remap(headImgStartPos);
    headImgEndPos = map.remap(headImgEndPos);
}

}  // namespace fl
