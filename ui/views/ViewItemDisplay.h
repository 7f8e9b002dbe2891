#pragma once
// Shows and hides one screen element (or a short list of elements) with an
// entrance and an exit chosen by `displayAnimType`.
//
// Requests queue in one slot: Show() and Hide() never overlap. While an
// animated show or hide runs, further requests wait and only the latest of
// them survives; it runs when the running one ends. Every element returns to
// the resting state recorded when the display was created, so a show always
// plays from the offset state to the same place, whatever moved it meanwhile.
//
// Touches go through the display's canvas group (blocking while shown) and
// the 2D colliders below it (off while hidden). `finishDelegate` is raised at
// the end of every animated show and hide.
//
// Nothing runs per frame: the work is done by tweens, their completion and a
// few delayed calls.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "ui/views/DisplayAnimType.h"
#include "ui/views/ViewItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fl {

class ParticleSystem;
class Transform;

class ViewItemDisplay : public Component {
    FL_COMPONENT(ViewItemDisplay, Component)

    enum class Request { Show, Hide };

    // A background display shown and hidden together with this one, before it.
    Handle<ViewItemDisplay> bgView;
    // The animated elements and their descriptions. For every kind but DIY the
    // display makes its own on creation (the element is its own object).
    ViewItem viewItem;
    int currentIndex = 0;  // counts show passes
    bool HideAtStart = true;
    bool ShowAtStart = false;  // only when not HideAtStart
    DisplayAnimType displayAnimType = DisplayAnimType::Scale;
    // When 0 or more: the move duration of the in / out description.
    float inAnimTime = -1;
    float outAnimTime = -1;
    EventList<> finishDelegate;
    float delayTime = 0;  // stagger between the elements
    // Delay of the kind's show sound; below 0 the kind's sound is not played.
    float SoundDelayTime = 0.1f;
    // Played at once at every show instead of the kind's sound.
    std::string SoundName;
    std::vector<tween::Tween> tweeners;  // the running tweens of this display
    // Effects started a second after a show and stopped on hide (the systems
    // below the display when left empty).
    std::vector<Handle<ParticleSystem>> particles;
    bool m_isShowing = false;
    // Also activate the object on show and deactivate it on hide.
    bool ChangeGOActive = false;
    // Draw above everything while animating in.
    bool isAnimOnTop = false;
    std::vector<Request> actions;  // pending requests
    bool isAnimPlaying = false;    // an animated show or hide is running

    bool isShowing() const { return m_isShowing; }

    // Queued animated show and hide.
    void Show();
    void Hide();
    // The same, skipped when `checkIsShowing` is set and the display already
    // is in that state.
    void Show(bool checkIsShowing);
    void Hide(bool checkIsShowing);
    // Outside the queue, leaving isShowing alone: the entrance (raised above
    // the rest when asked, sound, canvas group, in step) or the exit (out
    // step), every element waiting `delayOffset` more.
    void Show(float delayOffset);
    void Hide(float delayOffset);
    // The shown or hidden state at once. A request that was animating is over.
    void ShowImmediately();
    void HideImmediately();
    // The animation steps.
    void ShowNext(bool instantAnimation = false, float delayOffset = 0);
    void HideNext(bool instantAnimation = false, float delayOffset = 0);
    // Ends the running request and starts the pending one.
    void CurrentActionEnd();
    // Stops every running tween of the display without completing it.
    void ClearHistory();
    // Enables or disables the 2D colliders on `parentTran` and below it,
    // leaving alone the subtrees of panels with a ViewDisplay of their own.
    static void ColliderEnable(Transform* parentTran, bool enable);
    // Activates and plays the effects (a second after a show).
    void StartParticles();

    void awake() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    void forwardToBackground(bool show);
    void TryStartAction();
    void RunShow();
    void RunHide();
    void ShowSteps(float delayOffset);
    void OnShowEnd();
    void OnHideEnd();
    void EndInterruptedRequest();
    void PlayShowSound() const;
    void StopParticles();
    void ScheduleDeactivate();
    void ScheduleParticles();
    void Activate();

    // Counts shows, so that a deactivation planned by an earlier hide does
    // not switch off a view that has been shown since.
    std::uint32_t m_showSerial = 0;
    bool m_forwarding = false;  // telling the background display
    bool m_activating = false;  // switching the object on for a show
};

}  // namespace fl
