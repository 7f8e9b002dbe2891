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

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
