/*
 * Animates one display in and out through a single-slot request queue. A queued request passes
 * through TryStartAction to RunShow or RunHide, then to a step that starts one tween per element
 * and hooks the end handler to one of them. That handler clears `isAnimPlaying` and calls
 * TryStartAction again, which keeps the queue moving. The immediate forms and the delayed
 * deactivation work beside the queue, and `m_showSerial` tells an old deactivation that a newer
 * show has happened. The tweens in `tweeners` are killed before a new step starts its own.
 */
#include "ui/views/ViewItemDisplay.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "runtime/MySuperInvoke.h"
#include "ui/views/DefaultUIAnim.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/UIAnimatorSample.h"
#include "ui/views/ViewDisplay.h"
#include "sound/MyPlaySound.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(ViewItemDisplay) {
    // "Show" and "Hide" take what a message carries: nothing (queued), a flag
    // (checkIsShowing) or a number (delayOffset, outside the queue).
    t.op("Show", [](ViewItemDisplay& d, const Value& v) {
        // The payload type picks the overload; a value that is neither bool nor float falls
        // through to the plain queued form.
        if (const bool* b = std::get_if<bool>(&v))
            d.Show(*b);
        else if (const float* f = std::get_if<float>(&v))
            d.Show(*f);
        else
            d.Show();
    });
    t.op("Hide", [](ViewItemDisplay& d, const Value& v) {
        if (const bool* b = std::get_if<bool>(&v))
            d.Hide(*b);
        else if (const float* f = std::get_if<float>(&v))
            d.Hide(*f);
        else
            d.Hide();
    });
    t.op("ShowImmediately", &ViewItemDisplay::ShowImmediately);
    t.op("HideImmediately", &ViewItemDisplay::HideImmediately);
    t.op("CurrentActionEnd", &ViewItemDisplay::CurrentActionEnd);
    t.op("ClearHistory", &ViewItemDisplay::ClearHistory);
    t.op("StartParticles", &ViewItemDisplay::StartParticles);
}

namespace {

// Counted from the hide, not from the end of its exit, so a longer exit is cut off when the object
// is switched off.
constexpr float kDeactivateDelay = 1.5f;
constexpr float kParticleDelay = 1.0f;

// The pointers are null for DIY, so callers must rule that kind out before dereferencing them.
struct KindPresets {
    const ViewAnim* in;
    const ViewAnim* out;
    const char* showSound;  // null: none
};

KindPresets presetsOf(DisplayAnimType kind, const GameObject& owner) {
    switch (kind) {
        case DisplayAnimType::Move:
            return {&DefaultUIAnim::MoveInAnim2(), &DefaultUIAnim::MoveOutAnim2(), "daojuchuxian"};
        case DisplayAnimType::Move2:
            return {&DefaultUIAnim::MoveInAnim(), &DefaultUIAnim::MoveOutAnim(), "daojuchuxian"};
        case DisplayAnimType::MoveUp:
            return {&DefaultUIAnim::MoveUpInAnim(), &DefaultUIAnim::MoveUpOutAnim(), "daojuchuxian"};
        case DisplayAnimType::MoveDown:
            return {&DefaultUIAnim::MoveDownInAnim(), &DefaultUIAnim::MoveDownOutAnim(), "daojuchuxian"};
        case DisplayAnimType::MoveRight:
            return {&DefaultUIAnim::ListMoveInRightAnim(), &DefaultUIAnim::ListMoveOutRightAnim(), "daojuchuxian"};
        case DisplayAnimType::Fade:
            return {&DefaultUIAnim::FadeInAnim(), &DefaultUIAnim::FadeOutAnim(), nullptr};
        case DisplayAnimType::FadeFast:
            return {&DefaultUIAnim::FadeFastInAnim(), &DefaultUIAnim::FadeFastOutAnim(), nullptr};
        case DisplayAnimType::Scale:
            return {&DefaultUIAnim::ScaleInAnim(), &DefaultUIAnim::ScaleOutAnim(), "按钮弹出"};
        case DisplayAnimType::DIY:
            return {nullptr, nullptr, nullptr};
    }
    // Reached only by a value outside the listed kinds, since each case above returns.
    log::warn("ViewItemDisplay on \"{}\": unknown animation kind {}, scaling instead", owner.name(),
              static_cast<int>(kind));
    return {&DefaultUIAnim::ScaleInAnim(), &DefaultUIAnim::ScaleOutAnim(), "按钮弹出"};
}

}  // namespace

// ---------------------------------------------------------------- creation

void ViewItemDisplay::awake() {
    GameObject& self = gameObject();
    if (displayAnimType == DisplayAnimType::DIY) {
        // A copied display already lists its own (copied) object.
        const bool listed = std::any_of(viewItem.itemGameObjects.begin(), viewItem.itemGameObjects.end(),
                                        [&](const Handle<GameObject>& h) { return h.get() == &self; });
        // Added only when missing, because a second entry would record and animate the same object
        // twice.
        if (!listed) viewItem.itemGameObjects.emplace_back(&self);
    } else {
        const KindPresets kind = presetsOf(displayAnimType, self);
        ViewItem item;
        item.itemGameObjects.emplace_back(&self);
        // Copied rather than referenced, so the duration overrides below stay with this display
        // and leave the shared preset alone.
        item.inAnim = *kind.in;
        item.outAnim = *kind.out;
        // A negative time keeps the preset's duration, while 0 is a real override. Presets without
        // a move part ignore it.
        if (item.inAnim.move.enabled && inAnimTime >= 0) item.inAnim.move.duration = inAnimTime;
        if (item.outAnim.move.enabled && outAnimTime >= 0) item.outAnim.move.duration = outAnimTime;
        viewItem = std::move(item);
    }
    // Must precede the start state below: both immediate forms walk `itemInfos`, which would
    // otherwise lack the elements just listed.
    viewItem.RecordInfos();

    if (particles.empty()) {
        // The effects below the display (its own object excluded: hiding
        // deactivates an effect's object).
        for (ParticleSystem* ps : self.getComponentsInChildren<ParticleSystem>(true))
            if (&ps->gameObject() != &self) particles.emplace_back(ps);
    }

    // HideAtStart wins when both flags are set; with neither, the object is left as it was laid
    // out.
    if (HideAtStart)
        HideImmediately();
    else if (ShowAtStart)
        ShowImmediately();
}

void ViewItemDisplay::remapAfterClone(const CloneMap& map) {
    bgView = map.remap(bgView);
    viewItem.Remap(map);
    for (auto& p : particles) p = map.remap(p);
    // The copy has none of the original's animations running.
    tweeners.clear();
    actions.clear();
    isAnimPlaying = false;
}

// ---------------------------------------------------------------- the queue

// Shows or hides the background display first, guarding against a chain of
// backgrounds that leads back to itself.
void ViewItemDisplay::forwardToBackground(bool show) {
    ViewItemDisplay* bg = bgView.get();
    if (!bg) return;
    // With A and B as each other's background, A.Show() sets A's flag and calls B.Show(); B finds
    // A forwarding, stops there, and still queues its own show.
    if (bg == this || bg->m_forwarding) {
        log::warn("ViewItemDisplay on \"{}\": its background display leads back to itself; not forwarded",
                  gameObject().name());
        return;
    }
    m_forwarding = true;
    if (show)
        bg->Show();
    else
        bg->Hide();
    m_forwarding = false;
}

void ViewItemDisplay::Show() {
    forwardToBackground(true);
    actions.push_back(Request::Show);
    TryStartAction();
}

void ViewItemDisplay::Hide() {
    forwardToBackground(false);
    // Queued before the attempt to start, so an idle display runs it at once and a busy one leaves
    // it in the list.
    actions.push_back(Request::Hide);
    TryStartAction();
    // Timed from the request. RunHide plans another from the moment the exit starts, which matters
    // when this hide had to wait.
    ScheduleDeactivate();
}

void ViewItemDisplay::Show(bool checkIsShowing) {
    // `m_isShowing` changes when a request starts, not when it is queued, so a hide still waiting
    // does not count here.
    if (checkIsShowing && m_isShowing) return;
    Show();
}

void ViewItemDisplay::Hide(bool checkIsShowing) {
    if (checkIsShowing && !m_isShowing) return;
    Hide();
}

void ViewItemDisplay::TryStartAction() {
    if (isAnimPlaying || actions.empty()) return;
    isAnimPlaying = true;
    // If Hide, Show and Hide arrive during a running show, only the last Hide is run. The list is
    // emptied before the run because a step that ends at once re-enters this method.
    const Request latest = actions.back();
    actions.clear();
    if (latest == Request::Show)
        RunShow();
    else
        RunHide();
}

void ViewItemDisplay::CurrentActionEnd() {
    // Neither stops the tweens nor raises `finishDelegate`. If a pending request starts, its step
    // kills the old tweens.
    isAnimPlaying = false;
    TryStartAction();
}

// The bookkeeping of a request comes before its animation step: a step with
// nothing to animate ends at once and may start the next request right away.
void ViewItemDisplay::RunShow() {
    ++m_showSerial;
    if (ChangeGOActive) Activate();
    // Set after Activate, because an object waking there can run HideImmediately, which sets this
    // to false. The particle start comes later for the same reason: that hide would cancel it.
    m_isShowing = true;
    ScheduleParticles();
    ShowSteps(0);
}

void ViewItemDisplay::RunHide() {
    m_isShowing = false;
    // The effects go off as the exit begins, not when it ends.
    StopParticles();
    ScheduleDeactivate();
    HideNext(false, 0);
}

// ---------------------------------------------------------------- steps

void ViewItemDisplay::Show(float delayOffset) { ShowSteps(delayOffset); }

// Takes over the tweens of a queued request still running; that request then ends when this exit
// does.
void ViewItemDisplay::Hide(float delayOffset) { HideNext(false, delayOffset); }

void ViewItemDisplay::ShowSteps(float delayOffset) {
    if (isAnimOnTop) MyUGUI::ToTop(&transform());
    PlayShowSound();
    // The canvas group is switched at the start of the entrance, but the colliders only in
    // OnShowEnd.
    MyUGUI::DisplayTran(&gameObject(), true);
    currentIndex = 0;
    ShowNext(false, delayOffset);
}

void ViewItemDisplay::ShowNext(bool instantAnimation, float delayOffset) {
    ++currentIndex;
    ClearHistory();
    viewItem.DropVanished();
    UIAnimatorSample::Result last;
    for (std::size_t i = 0; i < viewItem.itemInfos.size(); ++i) {
        const ItemInfo& info = viewItem.itemInfos[i];
        // HideImmediately leaves the elements at alpha 0, so they are raised again before the
        // entrance plays.
        info.setAlpha(1);
        // With `delayTime` 0.1 and an offset of 0.5, three elements wait 0.6, 0.7 and 0.8 seconds;
        // with `delayTime` 0 they start together.
        const float delay = delayTime * static_cast<float>(i + 1) + delayOffset;
        last = UIAnimatorSample::Play(info, viewItem.inAnim, instantAnimation, delay, &tweeners);
    }
    // Each pass overwrote `last`, so the show's end hangs on the final element in the list.
    if (last) {
        // Captures a handle, not `this`: the display may be destroyed before the tween completes,
        // and the handle then yields null.
        last->onComplete([self = Handle<ViewItemDisplay>(this)] {
            if (ViewItemDisplay* d = self.get()) d->OnShowEnd();
        });
    } else {
        // Nothing to wait for (instant, no enabled part or no element left).
        OnShowEnd();
    }
}

void ViewItemDisplay::HideNext(bool instantAnimation, float delayOffset) {
    ClearHistory();
    viewItem.DropVanished();
    UIAnimatorSample::Result first;
    // The index is unsigned, so it is tested before being decremented: three elements give 2, 1, 0
    // and an empty list gives no pass. `first` therefore ends up holding the result for element 0.
    for (std::size_t i = viewItem.itemInfos.size(); i-- > 0;) {
        const ItemInfo& info = viewItem.itemInfos[i];
        // No stagger on the way out: the elements share one delay, 0.6 seconds for a `delayTime`
        // of 0.1 and an offset of 0.5.
        first = UIAnimatorSample::Play(info, viewItem.outAnim, instantAnimation, delayTime + delayOffset, &tweeners);
    }
    if (first) {
        first->onComplete([self = Handle<ViewItemDisplay>(this)] {
            if (ViewItemDisplay* d = self.get()) d->OnHideEnd();
        });
    } else {
        OnHideEnd();
    }
}

void ViewItemDisplay::OnShowEnd() {
    ColliderEnable(&transform(), true);
    // Raised while a queued request still counts as running, so a Show() or Hide() made by a
    // listener waits in the slot until TryStartAction below picks it up.
    finishDelegate.invoke();
    isAnimPlaying = false;
    // Back to the normal order before the next request, which may raise it again.
    if (isAnimOnTop) MyUGUI::ToNormal(&transform(), true);
    TryStartAction();
}

void ViewItemDisplay::OnHideEnd() {
    MyUGUI::DisplayTran(&gameObject(), false);
    ColliderEnable(&transform(), false);
    finishDelegate.invoke();
    isAnimPlaying = false;
    TryStartAction();
}

// ---------------------------------------------------------------- at once

void ViewItemDisplay::ShowImmediately() {
    // Invalidates a deactivation planned by an earlier hide, as in RunShow.
    ++m_showSerial;
    if (ChangeGOActive) Activate();
    m_isShowing = true;
    ClearHistory();
    for (const ItemInfo& info : viewItem.itemInfos) info.setAlpha(1);
    ColliderEnable(&transform(), true);
    MyUGUI::DisplayTran(&gameObject(), true);
    ScheduleParticles();
    // Comes last, since a pending request may start here and must find the shown state complete.
    // `finishDelegate` is not raised for the interrupted one.
    EndInterruptedRequest();
}

void ViewItemDisplay::HideImmediately() {
    m_isShowing = false;
    ClearHistory();
    for (const ItemInfo& info : viewItem.itemInfos) info.setAlpha(0);
    ColliderEnable(&transform(), false);
    MyUGUI::DisplayTran(&gameObject(), false);
    StopParticles();
    // Woken by the switching on of a show: the object stays on and the show goes on.
    if (m_activating) return;
    if (ChangeGOActive) gameObject().setActive(false);
    EndInterruptedRequest();
}

void ViewItemDisplay::Activate() {
    // An object that starts switched off wakes here, and its creation hides it.
    m_activating = true;
    gameObject().setActive(true);
    m_activating = false;
}

// The immediate forms stop the tweens whose completion would have ended the
// running request; without this the queue would wait for ever.
void ViewItemDisplay::EndInterruptedRequest() {
    if (!isAnimPlaying) return;
    isAnimPlaying = false;
    // OnShowEnd would have lowered the display again, but its tween was killed.
    if (isAnimOnTop) MyUGUI::ToNormal(&transform(), true);
    TryStartAction();
}

void ViewItemDisplay::ClearHistory() {
    // Killed without completing, so the end handlers do not run; the caller must hook a new tween
    // or end the request itself.
    for (tween::Tween& t : tweeners) t.kill(false);
    tweeners.clear();
}

// ---------------------------------------------------------------- touches, sound, effects

void ViewItemDisplay::ColliderEnable(Transform* parentTran, bool enable) {
    ViewDisplay::ColliderEnable(parentTran, enable);
}

void ViewItemDisplay::PlayShowSound() const {
    if (!SoundName.empty()) {
        MyPlaySound::Play(SoundName, 0);
        return;
    }
    // Reached only without a `SoundName`, which plays even for DIY or a negative delay. The fade
    // kinds pass this test but have no sound to play.
    if (SoundDelayTime < 0 || displayAnimType == DisplayAnimType::DIY) return;
    if (const char* name = presetsOf(displayAnimType, gameObject()).showSound) MyPlaySound::Play(name, SoundDelayTime);
}

void ViewItemDisplay::ScheduleParticles() {
    // StopParticles cancels by this same string, so the two must change together.
    if (!particles.empty()) invoke("StartParticles", kParticleDelay);
}

void ViewItemDisplay::StartParticles() {
    for (const Handle<ParticleSystem>& h : particles) {
        ParticleSystem* ps = h.get();
        if (!ps) continue;
        // StopParticles switches the effect's object off, so it has to be on again before playing.
        ps->gameObject().setActive(true);
        ps->play();
    }
}

void ViewItemDisplay::StopParticles() {
    // A hide also calls off the start still planned by a show just before it.
    cancelInvoke("StartParticles");
    for (const Handle<ParticleSystem>& h : particles) {
        ParticleSystem* ps = h.get();
        if (!ps) continue;
        ps->gameObject().setActive(false);
        ps->stop();
    }
}

void ViewItemDisplay::ScheduleDeactivate() {
    if (!ChangeGOActive) return;
    // A hide at serial 3 followed by a show makes the serial 4, so the callback finds a mismatch
    // and leaves the object on. `ChangeGOActive` is read again then, as it may have been cleared
    // during the delay.
    MySuperInvoke::Run(kDeactivateDelay, [self = Handle<ViewItemDisplay>(this), serial = m_showSerial] {
        ViewItemDisplay* d = self.get();
        // Shown again since this hide: it stays on.
        if (!d || d->m_showSerial != serial || !d->ChangeGOActive) return;
        d->gameObject().setActive(false);
    });
}

}  // namespace fl
