#pragma once
// One group of elements that share an entrance and an exit: a panel group of
// a ViewDisplay, or the element(s) of a ViewItemDisplay.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "ui/views/ItemInfo.h"
#include "ui/views/ViewAnim.h"

#include <vector>

namespace fl {

class CloneMap;

struct ViewItem {
    std::vector<Handle<GameObject>> itemGameObjects;
    // One resting state per element, recorded when the owning display is created.
    std::vector<ItemInfo> itemInfos;
    ViewAnim inAnim{ViewAnim::Phase::In};
    ViewAnim outAnim{ViewAnim::Phase::Out};

    // Records the resting state of every element now (elements already gone are skipped).
    void RecordInfos();
    // Forgets the elements whose objects have been destroyed.
    void DropVanished();
    // Points the references of a copied display at the copied objects.
    void Remap(const CloneMap& map);
};

}  // namespace fl
