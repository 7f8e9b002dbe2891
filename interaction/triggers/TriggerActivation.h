#pragma once
// Marks an object as a drop target (or a rub area) and tells who touched it.
// The kit's point queries find the target through its 2D collider; whoever
// touches it calls Activation, and OnTrigger is raised with the check
// position and the touching object. A oneTime target reacts once: on its
// first activation it switches itself off and loses its collider, so the
// very next query no longer finds it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "interaction/triggers/TriggerEvent.h"

namespace fl {

class TriggerActivation : public Component {
    FL_COMPONENT(TriggerActivation, Component)

    bool oneTime = false;
    TriggerEvent OnTrigger;

    // Activation at (0, 0, 0).
    void Activation(GameObject* go);
    void Activation(Vec3 pos, GameObject* go);

    // Scene set-up: makes `go` a target (a TriggerActivation and a trigger box
    // collider when missing); the box is the pixel size of its picture's
    // sprite, or 100 x 100 without one. Returns the target.
    static TriggerActivation* EditorInit(GameObject* go);
};

}  // namespace fl
