#pragma once
// Swaps a target's look: the children of `content` are the looks, and the
// one named by the GameObjectInfo of the object that touched the target
// (a decoration dropped on it) is shown, the others hidden, at once; small
// sparkles and the "换装小件" sound go with it. With a TriggerActivation on
// the same object, every touch of it changes the look.
//
// An Association changes along with the same name (without sparkles), and
// its own Association after it: a window and the shutters that match it.
// A chain that comes back on itself stops at the first manager seen twice.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;

class ChangeDisplayManager : public Component {
    FL_COMPONENT(ChangeDisplayManager, Component)

    Handle<GameObject> content;
    Handle<ChangeDisplayManager> Association;
    EventList<> changeDisplayEvent;

    void start() override;
    void ChangeDisplay(GameObject* go);
    void ChangeDisplay(GameObject* go, bool ShowParticle);
    // Shows the look of that name along the chain, without sparkles and
    // without changeDisplayEvent: a look put back (a stored choice, say) is
    // not a choice the child has just made.
    void ShowLook(const std::string& valueName);

    void remapAfterClone(const CloneMap& map) override;

private:
    void changeOne(const std::string* valueName, bool showParticle, bool report);
};

}  // namespace fl
