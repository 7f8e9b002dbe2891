#pragma once
// One step of a step sequence (UIInteractiveManager). The sequence enables
// its steps one at a time: Play() starts a step, and the step calls
// NextStep() when it is done, which moves the sequence on. Step kinds derive
// from this class and override what they need:
//
//   Init()             once, when the sequence collects its steps (default: nothing)
//   SetEnable(value)   switched on while current, off otherwise (default: the
//                      component's own enabled flag, so its per-frame work runs
//                      only while it is the current step)
//   Play()             start the step (default: SetEnable(true))
//   NextStep()         complete the step (default: the nearest sequence on this
//                      object or above it plays its next step)
//
// Each of the four is callable by name.
//
// A step that tells the level it is done (a notice) and also moves its
// sequence on itself (after a glide, say) ends with NextStepWhileCurrent():
// when the level has already pushed the sequence on in answer to the notice,
// or the step already did, the sequence moves on once, not twice.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace fl {

class UIInteractiveItem : public Component {
    FL_COMPONENT(UIInteractiveItem, Component)

    // The object the step moves or fades; found on first use when not set
    // (see This()).
    Handle<GameObject> InteractiveItem;

    // The object the step acts on: InteractiveItem when set; else, when this
    // object holds the sequence, its parent (the tool that holds the
    // sequence object); else, when the parent holds the sequence, the parent;
    // else this object. The answer is kept in InteractiveItem.
    GameObject* This();

    virtual void Init() {}
    virtual void SetEnable(bool value);
    virtual void Play();
    virtual void NextStep();

    // The nearest sequence on this object or above it (null when none).
    class UIInteractiveManager* Sequence() const;
    // Whether that sequence is playing this step right now.
    bool IsCurrentStep() const;
    // NextStep(), only while this step is the current one of its sequence;
    // false (and nothing moves) once the sequence has gone on without it.
    bool NextStepWhileCurrent();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
