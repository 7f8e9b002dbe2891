#pragma once
// The typed catalogue: which items each category offers, the category
// buttons, and the items listed for each category. Read-only while playing;
// loaded from a catalogue file (DressCatalogueFile.h).
//
// Pictures are resource paths of sprites: an item's button picture and the
// up to three pieces that show it on the target.
#include "dressup/data/DressType.h"

#include <string>
#include <vector>

namespace fl {

struct DressDataItem {
    int id = 0;  // the item's number within its type
    std::string iconPrefab;
    std::string prefab;
    std::string prefab2;
    std::string prefab3;
};

struct DressDataList {
    DressType type = DressType::Error;
    std::vector<DressDataItem> dressItems;
};

// A list of entries with the catalogue's three accessors. GetItem outside
// 0 .. count-1 throws std::out_of_range.
template <typename Entry>
struct DressEntryList {
    std::vector<Entry> dataList;

    int GetDataCount() const { return static_cast<int>(dataList.size()); }
    void AddItem(Entry entry) { dataList.push_back(std::move(entry)); }
    const Entry& GetItem(int index) const { return dataList.at(static_cast<std::size_t>(index)); }
    void Clear() { dataList.clear(); }
};

struct DressData : DressEntryList<DressDataList> {
    // The first item with that id among the lists of that type, in order
    // (several lists may carry one type); none, with "dressItem is not exist"
    // in the log, when there is no such item.
    const DressDataItem* GetItemWithId(DressType type, int id) const;
};

// One category button.
struct DressClass1 {
    DressType type = DressType::Error;
    std::string iconPrefab;
};
struct DressClass1Data : DressEntryList<DressClass1> {};

// The ids (within DressData) offered for a type, in display order.
struct DressClass2 {
    DressType type = DressType::Error;
    std::vector<int> dressItems;
};
struct DressClass2Data : DressEntryList<DressClass2> {};

}  // namespace fl
