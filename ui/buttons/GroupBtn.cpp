/*
 * Turns a click into a broadcast on the engine's event bus, from which each subscribed button
 * works out its own look. No button stores the choice or knows its neighbours: the clicked one
 * also learns of its click through the broadcast. It therefore has to be subscribed, which
 * onEnable does, before start announces a default choice.
 */
#include "ui/buttons/GroupBtn.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

GroupBtnEvent GroupBtnEvent::e;

void GroupBtnEvent::Click(const std::string& groupId, GameObject* clickGO) {
    e.groupId = groupId;
    e.clickGO = clickGO;
    Trigger(kClickItem);
}

void GroupBtnEvent::Trigger(const std::string& eventName) {
    e.EventName = eventName;
    // Without an engine the shared record is still filled in; only the delivery is dropped.
    if (!Engine::exists()) return;
    const GroupBtnEvent record = e;  // listeners may click again while it is delivered
    Engine::instance().events().publish(record);
}

FL_REGISTER_COMPONENT(GroupBtn) { t.op("Click", &GroupBtn::Click); }

void GroupBtn::onEnable() {
    m_group.subscribe([self = Handle<GroupBtn>(this)](const GroupBtnEvent& e) {
        if (GroupBtn* b = self.get()) b->OnGroupEvent(e);
    });
}

void GroupBtn::start() {
    m_click.listen(gameObject().getComponent<ui::Button>(), [self = Handle<GroupBtn>(this)] {
        if (GroupBtn* b = self.get()) b->Click();
    });
    if (defSelected) GroupBtnEvent::Click(groupId, &gameObject());
}

void GroupBtn::onDisable() { m_group.release(); }

void GroupBtn::onDestroy() {
    onDisable();
    m_click.release();
}

void GroupBtn::Click() {
    MyPlaySound::PlayDef(SoundName::Btn);
    GroupBtnEvent::Click(groupId, &gameObject());
}

void GroupBtn::OnGroupEvent(const GroupBtnEvent& e) {
    if (e.EventName != GroupBtnEvent::kClickItem || e.groupId != groupId) return;
    // A null or expired clickGO equals no button's object, so such a record turns the whole group
    // to its unselected look.
    Display(e.clickGO.get() == &gameObject());
}

void GroupBtn::Display(bool selected) {
    if (GameObject* on = selectedDisplay.get()) MyUGUI::FadeImmediate(on, selected ? 1.0f : 0.0f);
    if (GameObject* off = unselectedDisplay.get()) MyUGUI::FadeImmediate(off, selected ? 0.0f : 1.0f);
}

void GroupBtn::remapAfterClone(const CloneMap& map) {
    selectedDisplay = map.remap(selectedDisplay);
    unselectedDisplay = map.remap(unselectedDisplay);
}

}  // namespace fl
