#pragma once
// A button that sends a named notice when clicked. When it starts it makes
// sure its object has a button (adding one when missing, leaving an existing
// one's switch as it is) and sends `clickMsg` on every click.
#include "engine/core/component.h"
#include "runtime/MyMessage.h"
#include "sound/ButtonClickListener.h"

namespace fl {

class ButtonWithEvent : public Component {
    FL_COMPONENT(ButtonWithEvent, Component)

    MyMessage clickMsg;

    void start() override;
    void onDestroy() override { m_click.release(); }
    void remapAfterClone(const CloneMap& map) override { clickMsg.TargetGO = map.remap(clickMsg.TargetGO); }

private:
    ButtonClickListener m_click;
};

// A button that bounces when clicked: a springy punch of 0.2 on `target`
// (the button itself when empty).
class BtnClickEffect : public Component {
    FL_COMPONENT(BtnClickEffect, Component)

    Handle<GameObject> target;

    void start() override;
    void Click();
    void onDestroy() override { m_click.release(); }
    void remapAfterClone(const CloneMap& map) override { target = map.remap(target); }

private:
    ButtonClickListener m_click;
};

}  // namespace fl
