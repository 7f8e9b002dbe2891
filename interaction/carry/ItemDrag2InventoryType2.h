#pragma once
// The end of a carrying game of units: every time a destination container
// fills up it looks at them all, and when every one is full it plays the
// small-success sound and sends finishMessage (once).
//
// EditorInit sets a scene up: an ItemInventory on every container, a
// "CheckPoint" child under Hand, and an ItemCarry2 on Hand (ClickStart) that
// carries from StartInvs to EndInvs, checking at that point.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <vector>

namespace fl {

class ItemDrag2InventoryType2 : public Component {
    FL_COMPONENT(ItemDrag2InventoryType2, Component)

    std::vector<Handle<GameObject>> StartInvs;
    std::vector<Handle<GameObject>> EndInvs;
    Handle<GameObject> Hand;
    MyMessage finishMessage;

    void start() override;
    void EditorInit();
    // Whether every destination is full (false with none).
    bool AllFull() const;

    void remapAfterClone(const CloneMap& map) override;

private:
    void onFull();
    bool m_finished = false;
};

}  // namespace fl
