#pragma once
// A count-down ("3, 2, 1"): Play shows the first number with the sound
// "3倒数"; each second the next number follows, with the sound again while
// more numbers are to come (not with the last one). A second after the last
// number has had its second, the count-down finishes: pending steps are
// dropped, finishMessage is sent and finishEvent raised. With n numbers it
// finishes n + 1 s after Play.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "interaction/order/ItemDisplayInOrder.h"
#include "runtime/MyMessage.h"

namespace fl {

class CountDown : public Component {
    FL_COMPONENT(CountDown, Component)

    static constexpr const char* kTickSound = "3倒数";

    ItemDisplayInOrder itemDisplayInOrder;
    MyMessage finishMessage;
    EventList<> finishEvent;

    void start() override;

    void Play();
    // The next number (callable by name, as the count-down calls it).
    void ShowNext();
    void Finish();

    void remapAfterClone(const CloneMap& map) override;

private:
    void init();
    bool m_inited = false;
};

}  // namespace fl
