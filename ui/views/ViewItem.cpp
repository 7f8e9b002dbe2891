/*
 * Captures a group's resting states, prunes elements whose objects are gone, and repoints the
 * handles in both lists after a clone.
 */
#include "ui/views/ViewItem.h"

#include "engine/core/component.h"

#include <algorithm>

namespace fl {

void ViewItem::RecordInfos() {
    // Cleared first, so recording again replaces the old states instead of adding to them.
    itemInfos.clear();
    itemInfos.reserve(itemGameObjects.size());
    for (const Handle<GameObject>& h : itemGameObjects)
        if (GameObject* o = h.get()) itemInfos.emplace_back(o);
}

void ViewItem::DropVanished() {
    std::erase_if(itemGameObjects, [](const Handle<GameObject>& h) { return !h; });
    std::erase_if(itemInfos, [](const ItemInfo& i) { return !i.go; });
}

void ViewItem::Remap(const CloneMap& map) {
    for (Handle<GameObject>& h : itemGameObjects) h = map.remap(h);
    for (ItemInfo& i : itemInfos) i.go = map.remap(i.go);
}

}  // namespace fl
