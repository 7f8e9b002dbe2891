#pragma once
// Radio buttons: the buttons of one `groupId` show which one of them is
// chosen. A click plays "click_btn" and tells the group (through the event
// bus, while the button is enabled); the clicked button shows
// `selectedDisplay` and hides `unselectedDisplay`, every other button of the
// group the opposite, at once. Groups with other ids are not touched. A
// button with `defSelected` is chosen when it starts (without the sound).
#include "engine/core/component.h"
#include "runtime/BusSubscription.h"
#include "sound/ButtonClickListener.h"

#include <string>

namespace fl {

// The group's broadcast record, one shared instance `e`.
struct GroupBtnEvent {
    static constexpr const char* kClickItem = "ClickItem";

    std::string EventName;
    std::string groupId;
    Handle<GameObject> clickGO;

    static GroupBtnEvent e;

    // Fills the shared record with "ClickItem", the group and the object, and
    // broadcasts it.
    static void Click(const std::string& groupId, GameObject* clickGO);
    // Broadcasts the shared record under a new event name.
    static void Trigger(const std::string& eventName);
};

class GroupBtn : public Component {
    FL_COMPONENT(GroupBtn, Component)

    std::string groupId = "Group1";
    Handle<GameObject> selectedDisplay;
    Handle<GameObject> unselectedDisplay;
    bool defSelected = false;

    void Click();
    // Shows the chosen or the other state at once.
    void Display(bool selected);

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    void OnGroupEvent(const GroupBtnEvent& e);
    BusSubscription<GroupBtnEvent> m_group;
    ButtonClickListener m_click;
};

}  // namespace fl
