#pragma once
// Ties a brush tool to the paint-over picture on ImageTrigger (an
// ImageChange2, added if missing): when the picture is painted, the brush's
// sequence and then the start button's move on by one step, finMsg goes out
// and finEvent is raised.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>

namespace fl {

class GameObject;

class BrushChangeImage : public Component {
    FL_COMPONENT(BrushChangeImage, Component)

    Handle<GameObject> StartBtn;
    Handle<GameObject> BrushDragItem;
    Handle<GameObject> ImageTrigger;
    MyMessage finMsg;
    EventList<> finEvent;
    bool ShowFinishMark = true;    // kept for scenes that set it; it changes nothing
    std::string TriggerSoundName;  // kept for scenes that set it; it changes nothing

    void start() override;
    void Finish();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
