#pragma once
// A step sequence: an ordered list of steps (UIInteractiveItem and its kinds)
// on this object and its descendants, enabled one at a time. A tool in a
// level is typically one sequence: appear, wait for a tap, follow the finger
// to the target, play an effect, ...
//
//   Idle      currentIndex = -1                  start-up without AutoPlayFirst
//   Playing   currentIndex = k, step k enabled   Play() (k = 0), PlayNext() (k + 1)
//   Finished  isFinish, currentIndex = steps     PlayNext() past the last step, Finish()
//
// Play() (re)starts from the first step in any state. Levels call Play,
// PlayNext and ShowMark by name; components call PlayNext on sequences of
// objects they refer to.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "runtime/steps/UIInteractiveItem.h"

#include <string_view>
#include <vector>

namespace fl {

class UIInteractiveManager : public Component {
    FL_COMPONENT(UIInteractiveManager, Component)

    // Play the sequence as soon as the scene starts.
    bool AutoPlayFirst = true;
    // Make the object fully transparent at start-up.
    bool HideWhenStart = false;
    // Star burst and sound on finishing.
    bool effectWhenFinish = false;
    // Show the mark on finishing.
    bool MarkWhenFinish = false;
    // The mark is kept for an explicit ShowMark().
    bool MarkWhenCall = false;
    // The tick mark of this sequence.
    Handle<GameObject> mark;
    // Fade the object in when finished.
    bool ShowWhenFinish = false;
    // Taps while the sequence is not playing shake the object with the error sound.
    bool ShakeWhenDisable2 = true;
    // The steps in order: those on this object and its active descendants at
    // start-up, in tree order (this object first, then children depth-first).
    std::vector<Handle<UIInteractiveItem>> items;
    // The current step; -1 before the first Play(), the number of steps once finished.
    int currentIndex = -1;
    // Never raised; scenes may wire it.
    EventList<> StartEvent;
    // The running "not now" shake (empty when none).
    tween::Tween tweener;
    bool isFinish = false;

    void start() override;

    // Every step switched off, then the first one played.
    void Play();
    // Completes the current step and plays the next, or finishes after the last.
    void PlayNext();
    // Switches every step off and marks the sequence finished, with the
    // finishing effects chosen above. Does nothing when already finished.
    void Finish();
    // The mark effect flies to the mark, which appears 2 s later.
    void ShowMark();
    void ShowMark(Vec3 startPos);
    // The "not now" shake with the error sound (the delay is not used).
    void Punch(float delay);
    // Ends a running shake at once, the object turned back to where it was.
    void Stop();
    // A tap on the sequence's object: shakes it while the sequence is not playing.
    void OnTap();

    bool isPlaying() const { return currentIndex != -1 && currentIndex < stepCount(); }
    // The step being played (null when the sequence is not playing).
    UIInteractiveItem* CurrentStep() const { return isPlaying() ? step(currentIndex) : nullptr; }
    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }

    void remapAfterClone(const CloneMap& map) override;

private:
    int stepCount() const { return static_cast<int>(items.size()); }
    UIInteractiveItem* step(int i) const;
    // Collects the steps the first time the sequence needs them: at start-up,
    // or earlier when a level plays the sequence before it has started.
    void collectItems();
    void showFinishEffect();

    // The object's look and touch (its canvas group, through MyUGUI), and
    // the pieces still to come from other kits (see UIInteractiveManager.cpp).
    void setGroupAlpha(float alpha);
    void setBlocksTouches(bool blocks);
    void listenForTaps();
    void shake();
    void playSound(std::string_view name);
    void fadeInGroup(float seconds);
    void flyMarkEffect(const Vec3* startPos, Vec3 endPos);

    bool m_collected = false;
};

}  // namespace fl
