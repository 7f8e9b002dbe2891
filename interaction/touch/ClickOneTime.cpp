#include "interaction/touch/ClickOneTime.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/control.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "runtime/touch/PointerDown.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(ClickOneTime) { t.op("Click", &ClickOneTime::Click); }

void ClickOneTime::Init() {
    GameObject* moved = This();
    if (moved->getComponent<ui::Image>()) return;
    moved->addComponent<ui::Image>()->color = Color(1, 1, 1, 0);
}

void ClickOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    GameObject* moved = This();
    if (auto* group = moved->getComponent<ui::CanvasGroup>()) group->blocksRaycasts = value;
    if (value) {
        lastClickTime = Time::time();
        m_shownFor = -1;
        connect();
        return;
    }
    disconnect();
    isClicked = false;
    if (isActivationManager) {
        tween::complete(moved);
        MyUGUI::Fade(moved, 1.0f, kFadeSeconds);
    }
}

void ClickOneTime::connect() {
    disconnect();  // enabling twice listens once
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

void ClickOneTime::disconnect() {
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
    lastClickTime = Time::time();
    clickEvent.SendMessage();
    if (oneTimeFinish) NextStepWhileCurrent();
}

void ClickOneTime::update() {
    if (isActivationManager) fadeForManager();
    if (!guideInfo.isNull() && Time::time() - lastClickTime > kGuideAfter) {
        guideInfo.Play();
        lastClickTime = Time::time();
    }
    if (isClicked) {
        if (input().pointerHeld())
            lastClickTime = Time::time();
        else
            isClicked = false;
    }
}

// The fade starts when the wanted look changes and is left to run: started
// afresh every frame, a 0.2 s fade would never be seen.
void ClickOneTime::fadeForManager() {
    const UIInteractiveManager* m = manager.get();
    const int wanted = (m && m->isPlaying()) ? 0 : 1;
    if (wanted == m_shownFor) return;
    m_shownFor = wanted;
    GameObject* moved = This();
    tween::complete(moved);
    MyUGUI::Fade(moved, static_cast<float>(wanted), kFadeSeconds);
}

void ClickOneTime::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    clickEvent.TargetGO = map.remap(clickEvent.TargetGO);
    manager = map.remap(manager);
    guideInfo.remap(map);
    m_source.reset();
    m_listener = 0;
}

}  // namespace fl
