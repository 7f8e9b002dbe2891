#pragma once
// The end of a touch-all-goods game (the step ItemTrigger): FinishCheck,
// called after each touched goods, counts the goods that are done (gone, or
// out of play: a touched goods loses its collider before the check runs, so
// the goods just handled is counted, and the game ends with the last one).
// completion is the share done, told to CompletionChangeEvent and shown on
// the progress bar; when all are done, Finish moves the start button's and
// the hand's sequences on and sends finMsg, once, and the bar goes away.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

class ItemDrag2Trigger : public Component {
    FL_COMPONENT(ItemDrag2Trigger, Component)

    Handle<GameObject> StartBtn;
    Handle<GameObject> Hand;
    Handle<GameObject> GoodsParent;
    std::vector<Handle<GameObject>> GoodsArray;
    float completion = 0;
    EventList<float> CompletionChangeEvent;
    bool IsShowProgressBar = true;
    MyMessage finMsg;
    // Kept for the scenes that set them; they change nothing.
    float handAnimTime = 0.5f;
    bool sendTrigger2Hand = false;
    std::string triggerSound;

    void FinishCheck();
    void Finish();
    // How many goods are done.
    int DoneCount() const;

    void remapAfterClone(const CloneMap& map) override;

private:
    bool m_finished = false;
};

}  // namespace fl
