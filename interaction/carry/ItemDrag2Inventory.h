#pragma once
// The end of a carry-into-the-bag game: each time the bag has swallowed a
// goods it looks whether any goods is left in play under GoodsParent (an
// active TriggerActivation); when none is, the start button's and the hand's
// sequences move on, the cheer plays and finMsg is sent, once.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

class ItemDrag2Inventory : public Component {
    FL_COMPONENT(ItemDrag2Inventory, Component)

    Handle<GameObject> StartBtn;
    Handle<GameObject> Hand;
    Handle<GameObject> GoodsParent;
    Handle<GameObject> Inventory;
    MyMessage finMsg;
    // Kept for the scenes that set them; they change nothing.
    Handle<GameObject> HandContent;
    std::vector<Handle<GameObject>> GoodsArray;
    std::string EnterInvSound;

    void start() override;
    // Whether goods are still left under GoodsParent.
    bool GoodsLeft() const;

    void remapAfterClone(const CloneMap& map) override;

private:
    void onSwallowed();
    bool m_finished = false;
};

}  // namespace fl
