/*
 * Ties an object to a dress-up controller in one call: a record with its names and layer, the
 * component that refers to the controller, and an entry in the controller's list. The two helpers
 * share the record step and differ in layer, component and list. The controller is dereferenced,
 * so it must not be null. Each call adds a new record without looking for an earlier one, so pass
 * an object once.
 */
#include "dressup/lists/DressUpEntries.h"

#include "dressup/controller/DressUpEntityCtrl.h"
#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/data/DressUpDataItem.h"
#include "dressup/lists/DressUpBtnClick.h"
#include "engine/core/game_object.h"

namespace fl {

namespace {

DressUpDataItem* addRecord(GameObject* o, const std::string& type, const std::string& item, DressUpLayer layer) {
    auto* record = o->addComponent<DressUpDataItem>();
    record->typeName = type;
    record->itemName = item;
    record->dressUpLayer = layer;
    return record;
}

}  // namespace

DressUpDataItem* AddDressUpEntity(GameObject* piece, DressUpSystemCreate2* dresser, const std::string& type,
                                  const std::string& item) {
    DressUpDataItem* record = addRecord(piece, type, item, DressUpLayer::Entity);
    piece->addComponent<DressUpEntityCtrl>()->modelManager = Handle<DressUpSystemCreate2>(dresser);
    dresser->entityDataList.emplace_back(record);
    return record;
}

DressUpDataItem* AddDressUpItemButton(GameObject* button, DressUpSystemCreate2* dresser, const std::string& type,
                                      const std::string& item) {
    DressUpDataItem* record = addRecord(button, type, item, DressUpLayer::Class2);
    button->addComponent<DressUpClass2BtnClick>()->modelManager = Handle<DressUpSystemCreate2>(dresser);
    dresser->class2DataList.emplace_back(record);
    return record;
}

}  // namespace fl
