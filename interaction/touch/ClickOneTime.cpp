#include "interaction/touch/ClickOneTime.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "runtime/touch/PointerDown.h"

namespace fl {

FL_REGISTER_COMPONENT(ClickOneTime) { t.op("Click", &ClickOneTime::Click); }

void ClickOneTime::Init() {
    GameObject* moved = This();
    if (moved->getComponent<ui::Image>()) return;
    moved->addComponent<ui::Image>()->color = Color(1, 1, 1, 0);
}

void ClickOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    enableButton(value);
    if (!value && isActivationManager) showAgain();
}

void ClickOneTime::listen() {
    unListen();  // enabling twice listens once
    GameObject* moved = This();
    auto onTap = [self = Handle<ClickOneTime>(this)] {
        if (ClickOneTime* step = self.get()) step->Click();
    };
    if (IsPointerDown) {
        auto* down = moved->getOrAddComponent<PointerDown>();
        m_listener = down->trigger.addListener(onTap);
        m_source = down;
    } else {
        auto* button = moved->getOrAddComponent<ui::Button>();
        m_listener = button->onClick.addListener(onTap);
        m_source = button;
    }
}

void ClickOneTime::unListen() {
    if (Component* source = m_source.get()) {
        if (auto* down = dynamic_cast<PointerDown*>(source))
            down->trigger.removeListener(m_listener);
        else if (auto* button = dynamic_cast<ui::Button*>(source))
            button->onClick.removeListener(m_listener);
    }
    m_source.reset();
    m_listener = 0;
}

// The level hears the tap first and the step then moves its sequence on
// only if nobody has yet: a level that answers the tap by pushing the same
// sequence on itself moves it one step, not two.
void ClickOneTime::Click() {
    if (IsPointerDown) isClicked = true;
    noteOperated();
    clickEvent.SendMessage();
    if (oneTimeFinish) NextStepWhileCurrent();
}

// The fade is started when the wanted look changes and is left to run:
// started afresh every frame, a 0.2 s fade would never be seen.
void ClickOneTime::update() {
    if (isActivationManager) standAsideWhileManagerPlays(kFadeSeconds);
    remindWhenQuiet();
}

void ClickOneTime::remapAfterClone(const CloneMap& map) {
    ButtonStep::remapAfterClone(map);
    clickEvent.TargetGO = map.remap(clickEvent.TargetGO);
    m_source.reset();
    m_listener = 0;
}

}  // namespace fl
