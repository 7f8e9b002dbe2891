#pragma once
// A target finished by one touch: on the first trigger of its
// TriggerActivation (added when missing) it is finished, raises TriggerEvent,
// loses its trigger and collider (nothing triggers it twice), tells its
// watcher (StepFinish) to look, and hears "Show".
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"

namespace fl {

class StepFinish;

class ItemFinish : public Component {
    FL_COMPONENT(ItemFinish, Component)

    Handle<StepFinish> stepFinish;
    bool isFinish = false;
    EventList<> TriggerEvent;

    void start() override;
    void Init(StepFinish* stepFinishNew);

    void remapAfterClone(const CloneMap& map) override;

private:
    void onTrigger();
    bool m_listening = false;
};

}  // namespace fl
