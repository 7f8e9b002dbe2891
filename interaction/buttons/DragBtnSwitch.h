#pragma once
// A step that restarts another step sequence (`manager`) when its button is
// operated: tapped when the button stands outside a list, pulled sideways
// out of a list that scrolls up and down, pulled up or down out of any other
// list. While that sequence plays the button is see-through; after 5 s
// without a touch the button's guide hint plays again.
//
// The stepping aside, the hint and the held finger are ButtonStep's.
#include "engine/core/event_list.h"
#include "interaction/touch/ButtonStep.h"
#include "runtime/MyMessage.h"

namespace fl {

class DragBtnSwitch : public ButtonStep {
    FL_COMPONENT(DragBtnSwitch, ButtonStep)

    static constexpr float kHintAfter = kGuideAfter;

    MyMessage ClickMsg;
    bool isPointCheck = false;
    bool isVerticalCheck = false;
    bool isHorizontalCheck = false;

    void Init() override;
    void SetEnable(bool value) override;
    void ClickSelf();
    void update() override;

    void remapAfterClone(const CloneMap& map) override;

private:
    void listen() override;
    void unListen() override;
    ListenerId m_listener = 0;
    Handle<Component> m_source;
    bool m_enabled = false;
};

}  // namespace fl
