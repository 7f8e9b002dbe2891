/*
 * Lets a tap or a sideways or vertical pull start another step sequence. Init() chooses the
 * gesture from the surrounding list, listen() subscribes ClickSelf() to the matching source, and
 * unListen() undoes that using the same flags. m_source and m_listener together record the one
 * live subscription, while update() handles standing aside and the hint.
 */
#include "interaction/buttons/DragBtnSwitch.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/DragDirectionCheckBtn.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "runtime/touch/PointerDown.h"

namespace fl {

FL_REGISTER_COMPONENT(DragBtnSwitch) { t.op("ClickSelf", &DragBtnSwitch::ClickSelf); }

void DragBtnSwitch::Init() {
    GameObject* button = This();
    if (!button) return;
    // A button without a picture gets a fully transparent one, so it has a graphic yet looks
    // unchanged.
    if (!button->getComponent<ui::Image>()) {
        auto* hit = button->addComponent<ui::Image>();
        hit->color.a = 0;
    }
    const auto* list = button->getComponentInParent<ui::ScrollRect>(true);
    // Exactly one of the three flags ends up true. No list means a tap; a list with vertical on
    // means a sideways pull, even if it also scrolls sideways; any other list means a vertical
    // pull.
    isPointCheck = !list;
    isHorizontalCheck = list && list->vertical;
    isVerticalCheck = list && !list->vertical;
}

void DragBtnSwitch::listen() {
    GameObject* button = This();
    // A live source means the button is already subscribed; a second subscription would run
    // ClickSelf() twice per gesture.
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

void DragBtnSwitch::unListen() {
    Component* source = m_source.get();
    if (auto* taps = dynamic_cast<PointerDown*>(source)) taps->trigger.removeListener(m_listener);
    if (auto* judge = dynamic_cast<DragDirectionCheckBtn*>(source)) {
        // The id belongs to one event of the judge, so isHorizontalCheck must still hold the value
        // it had in listen().
        if (isHorizontalCheck)
            judge->RemoveHorizontalListener(m_listener);
        else
            judge->RemoveVerticalListener(m_listener);
    }
    m_source = {};
    m_listener = 0;
}

void DragBtnSwitch::SetEnable(bool value) {
    m_enabled = value;
    enableButton(value);
    if (!value) showAgain();
}

void DragBtnSwitch::ClickSelf() {
    isClicked = true;
    if (UIInteractiveManager* sequence = manager.get()) sequence->Play();
    noteOperated();
    ClickMsg.SendMessage();
}

// The look is set when the wanted one changes: completing the button's
// tweens every frame would also end a shake hint the moment it began.
void DragBtnSwitch::update() {
    if (!m_enabled || !manager) return;
    standAsideWhileManagerPlays(0);
    remindWhenQuiet();
}

void DragBtnSwitch::remapAfterClone(const CloneMap& map) {
    ButtonStep::remapAfterClone(map);
    ClickMsg.TargetGO = map.remap(ClickMsg.TargetGO);
    // The subscription belongs to the original button. Keeping it would make listen() return early
    // on the clone and let unListen() remove the original's listener.
    m_source = {};
    m_listener = 0;
}

}  // namespace fl
