#include "interaction/buttons/DragBtnSwitch.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/control.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/DragDirectionCheckBtn.h"
#include "interaction/drag/PointerFollow.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "runtime/touch/PointerDown.h"

namespace fl {

FL_REGISTER_COMPONENT(DragBtnSwitch) { t.op("ClickSelf", &DragBtnSwitch::ClickSelf); }

void DragBtnSwitch::Init() {
    GameObject* button = This();
    if (!button) return;
    if (!button->getComponent<ui::Image>()) {
        auto* hit = button->addComponent<ui::Image>();
        hit->color.a = 0;
    }
    const auto* list = button->getComponentInParent<ui::ScrollRect>(true);
    isPointCheck = !list;
    isHorizontalCheck = list && list->vertical;
    isVerticalCheck = list && !list->vertical;
}

void DragBtnSwitch::connect() {
    GameObject* button = This();
    if (!button || m_source.get()) return;
    auto click = [self = Handle<DragBtnSwitch>(this)] {
        if (DragBtnSwitch* s = self.get()) s->ClickSelf();
    };
    if (isPointCheck) {
        auto* taps = button->getOrAddComponent<PointerDown>();
        m_listener = taps->trigger.addListener(click);
        m_source = Handle<Component>(taps);
        return;
    }
    auto* judge = button->getOrAddComponent<DragDirectionCheckBtn>();
    m_listener = isHorizontalCheck ? judge->AddHorizontalListener(click) : judge->AddVerticalListener(click);
    m_source = Handle<Component>(judge);
}

void DragBtnSwitch::disconnect() {
    Component* source = m_source.get();
    if (auto* taps = dynamic_cast<PointerDown*>(source)) taps->trigger.removeListener(m_listener);
    if (auto* judge = dynamic_cast<DragDirectionCheckBtn*>(source)) {
        if (isHorizontalCheck)
            judge->RemoveHorizontalListener(m_listener);
        else
            judge->RemoveVerticalListener(m_listener);
    }
    m_source = {};
    m_listener = 0;
}

void DragBtnSwitch::SetEnable(bool value) {
    GameObject* button = This();
    m_enabled = value;
    if (button)
        if (auto* group = button->getComponent<ui::CanvasGroup>()) group->blocksRaycasts = value;
    if (value) {
        lastClickTime = Time::time();
        m_shownFor = -1;
        connect();
        return;
    }
    disconnect();
    isClicked = false;
    if (button) {
        tween::complete(button);
        look::fade(button, 1.0f, kFadeSeconds);
    }
}

void DragBtnSwitch::ClickSelf() {
    isClicked = true;
    if (UIInteractiveManager* sequence = manager.get()) sequence->Play();
    lastClickTime = Time::time();
    ClickMsg.SendMessage();
}

void DragBtnSwitch::update() {
    if (!m_enabled) return;
    UIInteractiveManager* sequence = manager.get();
    if (!sequence) return;
    // The look is set when the wanted one changes; completing the button's
    // tweens every frame would also end a shake hint the moment it began.
    const int wanted = sequence->isPlaying() ? 0 : 1;
    if (GameObject* button = This(); button && wanted != m_shownFor) {
        m_shownFor = wanted;
        tween::complete(button);
        look::setAlpha(button, static_cast<float>(wanted));
    }
    const float now = Time::time();
    if (!guideInfo.isNull() && now - lastClickTime >= kHintAfter) {
        guideInfo.Play();
        lastClickTime = now;
    }
    if (isClicked) {
        lastClickTime = now;
        if (!pointer::held()) isClicked = false;
    }
}

void DragBtnSwitch::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    manager = map.remap(manager);
    guideInfo.remap(map);
    ClickMsg.TargetGO = map.remap(ClickMsg.TargetGO);
    m_source = {};
    m_listener = 0;
}

}  // namespace fl
