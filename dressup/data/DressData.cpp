/*
 * Finds an item by type and id with a linear scan; the pointer returned refers into `dataList`, so
 * changing the lists can invalidate it.
 */
#include "dressup/data/DressData.h"

#include "engine/core/log.h"

namespace fl {

const DressDataItem* DressData::GetItemWithId(DressType type, int id) const {
    for (const DressDataList& list : dataList) {
        if (list.type != type) continue;
        for (const DressDataItem& item : list.dressItems)
            if (item.id == id) return &item;
    }
    log::warn("dressItem is not exist");
    return nullptr;
}

}  // namespace fl
