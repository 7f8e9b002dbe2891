#pragma once
// A shell that splits open: touched through the TriggerActivation below it
// (found at start-up), it takes no second touch and opens 1.5 s later. Play
// (or AnimPlay) turns the left half to 90° and the right to -90° in 0.5 s,
// fades both out in 0.5 s and sends finishMessage.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

namespace fl {

class TriggerActivation;

class CutOpen : public Component {
    FL_COMPONENT(CutOpen, Component)

    Handle<TriggerActivation> triggerActivation;
    Handle<GameObject> left;
    Handle<GameObject> right;
    MyMessage finishMessage;

    void start() override;
    void Play();
    void AnimPlay() { Play(); }

    void remapAfterClone(const CloneMap& map) override;

private:
    void opened();
    bool m_playing = false;
};

}  // namespace fl
