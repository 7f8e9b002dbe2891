#pragma once
// A step that restarts another step sequence (`manager`) when its button is
// operated: tapped when the button stands outside a list, pulled sideways
// out of a list that scrolls up and down, pulled up or down out of any other
// list. While that sequence plays the button is see-through; after 5 s
// without a touch the button's guide hint plays again.
#include "engine/core/event_list.h"
#include "interaction/touch/GuideInfo.h"
#include "runtime/MyMessage.h"
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class UIInteractiveManager;

class DragBtnSwitch : public UIInteractiveItem {
    FL_COMPONENT(DragBtnSwitch, UIInteractiveItem)

    static constexpr float kHintAfter = 5.0f;
    static constexpr float kFadeSeconds = 0.2f;

    bool isClicked = false;
    Handle<UIInteractiveManager> manager;
    float lastClickTime = 1;
    GuideInfo guideInfo;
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
    void connect();
    void disconnect();
    ListenerId m_listener = 0;
    Handle<Component> m_source;
    bool m_enabled = false;
    int m_shownFor = -1;  // the look last set while enabled: 1 shown, 0 see-through, -1 none yet
};

}  // namespace fl
