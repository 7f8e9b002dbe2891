#pragma once
// Ties a paint-over picture (ImageChange2 on imageTran) to the sequences of
// the start button and of the brush: Play() starts the button's sequence;
// when the picture is painted, Finish() raises finEvent and moves the
// button's sequence and then the brush's on by one step.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;

class ImageChangeManager : public Component {
    FL_COMPONENT(ImageChangeManager, Component)

    Handle<GameObject> imageTran;
    Handle<GameObject> startUI;
    Handle<GameObject> dragTool;
    EventList<> finEvent;

    void start() override;
    void Play();
    void Finish();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
